/*
 * Builds a dialog window from a template, runs it modally or modelessly, and handles its keyboard
 * navigation. Both ways of running create the window hidden, add the controls, call onInitDialog
 * through initialise, and only then show it. The end is signalled through m_ended and m_result: a
 * modal loop polls the flag, while a modeless window is destroyed at once. Key presses enter
 * through preTranslateKey, which searches a flat list of controls for the next tab stop, mnemonic
 * or default button, and button presses come back through onCommand.
 */
#include "platform/ui/Dialog.h"

#include "platform/base/CaseFold.h"
#include "platform/ui/Application.h"
#include "platform/ui/Button.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/ControlFactory.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Metrics.h"
#include "platform/ui/ResourceSet.h"
#include "platform/ui/TextMeasure.h"

#include <algorithm>

namespace ui {

namespace {

// Controls in navigation order: z-order, descending into control parents.
void collectControls(const Window& parent, std::vector<Window*>& out) {
    // Parents are listed before their children, an order nextTabStop relies on. A hidden or
    // disabled control parent is still listed, but its children are left out.
    for (Window* c : parent.children()) {
        out.push_back(c);
        if ((c->exStyle() & wsx::ControlParent) && c->isVisible() && c->isEnabled())
            collectControls(*c, out);
    }
}

// A control takes part in the dialog's keyboard handling when it and its
// parents up to the dialog are visible and enabled. The dialog itself does
// not count: it is not shown yet while it initialises, and the first tab
// stop is chosen then.
bool usable(const Window* w) {
    for (; w && !w->isTopLevel(); w = w->parent())
        if (!w->isVisible() || !w->isEnabled())
            return false;
    // False for a null pointer, and for a chain that ends without meeting a top-level window.
    return w != nullptr;
}

Button* asRadio(Window* w) {
    auto* b = dynamic_cast<Button*>(w);
    return b && b->kind() == Button::Kind::Radio ? b : nullptr;
}

// A radio button takes part in Tab only as its group's checked button (or
// the group's first tab stop when none is checked).
bool isTabCandidate(Window* w) {
    if (!(w->style() & ws::TabStop) || !usable(w))
        return false;
    Button* r = asRadio(w);
    if (!r)
        return true;
    // A checked button counts only while usable; otherwise hiding or disabling it would make the
    // whole group unreachable by Tab.
    auto group = r->radioGroup();
    auto checked = std::find_if(group.begin(), group.end(), [](Button* b) { return b->check() != 0 && usable(b); });
    if (checked != group.end())
        return *checked == r;
    // With nothing checked, any radio button that has the tab stop style qualifies, so the search
    // order decides which is reached.
    return true;
}

} // namespace

Dialog::Dialog(int templateId) : m_templateId(templateId) {}

Dialog::~Dialog() {
    if (isCreated())
        destroy();
}

const DialogTemplate* Dialog::resolveTemplate() const {
    if (m_hasOwnTemplate)
        return &m_ownTemplate;
    return ResourceRegistry::instance().dialogTemplate(m_templateId);
}

// A usable parent is widened to its top-level window, so passing a nested control disables the
// whole window around it in doModal.
Window* Dialog::ownerFor(Window* parent) const {
    if (parent && parent->isCreated())
        return parent->topLevel();
    if (Window* main = app().mainWindow())
        return main;
    return app().activeWindow();
}

bool Dialog::buildFromTemplate(Window* owner) {
    const DialogTemplate* t = resolveTemplate();
    if (!t)
        return false;
    DialogTemplate tpl = *t; // the resources may change while the dialog runs
    bool child = (tpl.style & ws::Child) != 0;
    Rect insets = metrics::nonClientInsets(tpl.style, tpl.exStyle, !child);
    // The template gives the client size, so the frame is added: a 200 wide client with insets of
    // 3 on both sides makes a 206 wide window.
    int w = tpl.size.width + insets.left + insets.right;
    int h = tpl.size.height + insets.top + insets.bottom;
    Rect area = owner && owner->isVisible() ? owner->screenRect()
                                            : Rect{0, 0, metrics::screenWidth, metrics::screenHeight};
    CreateParams p;
    p.className = L"#32770";
    p.text = resolveTemplateText(tpl.caption);
    // Visible is stripped so that the window stays hidden until its controls exist and
    // onInitDialog has run.
    p.style = tpl.style & ~ws::Visible;
    p.exStyle = tpl.exStyle;
    // Centres over the owner or screen: with area.left 100, area width 800 and w 300, left is 100
    // + 250 = 350. Negative positions are clamped to 0, which keeps the top left corner reachable
    // when the dialog is larger than the area.
    p.rect = child ? Rect::fromSize(0, 0, w, h)
                   : Rect::fromSize(std::max(0, area.left + (area.width() - w) / 2),
                                    std::max(0, area.top + (area.height() - h) / 2), w, h);
    p.parent = child ? owner : nullptr;
    p.owner = child ? nullptr : owner;
    if (!create(p))
        return false;
    setFont(tpl.font);
    for (const ControlTemplate& c : tpl.controls) {
        CreateParams cp;
        cp.className = c.className;
        cp.text = resolveTemplateText(c.text);
        cp.style = c.style | ws::Child;
        cp.exStyle = c.exStyle;
        cp.rect = c.rect;
        cp.id = c.id;
        cp.parent = this;
        // A control that cannot be created is skipped and the build still succeeds, so lookups by
        // id must allow for null.
        if (Window* made = createChildWindow(cp))
            made->setFont(tpl.font);
    }
    return true;
}

int Dialog::doModal(Window* parent) {
    Window* owner = ownerFor(parent);
    m_ended = false;
    m_result = -1;
    if (!buildFromTemplate(owner))
        return -1;
    m_modal = true;
    // Held as a handle, not a pointer, because the owner may be destroyed while the loop runs;
    // Cleanup asks the handle again before using it.
    WindowHandle ownerHandle = owner ? owner->handle() : WindowHandle{};
    // An owner that was already disabled, for example by another modal dialog, must stay disabled
    // afterwards.
    bool ownerWasEnabled = owner && owner->isEnabled();
    if (ownerWasEnabled)
        owner->enable(false);
    // Runs on every way out, exceptions included: the owner is enabled
    // again before the dialog goes, so that activation returns to it.
    struct Cleanup {
        Dialog& dialog;
        WindowHandle owner;
        bool reenable;
        ~Cleanup() {
            if (Window* o = owner.get(); o && reenable)
                o->enable(true);
            dialog.hide();
            dialog.destroy();
            // Cleared last, so that an endDialog call during the teardown still sees a modal
            // dialog and does not call destroy a second time.
            dialog.m_modal = false;
        }
    } cleanup{*this, ownerHandle, ownerWasEnabled};
    // A set-up that runs out of memory ends the dialog as one that could not
    // be built.
    if (!app().runGuarded([this] { initialise(); }))
        return -1;
    // onInitDialog may already have called endDialog; the dialog is then never shown and its
    // result is returned directly.
    if (isCreated() && !m_ended) {
        show(true);
        app().runModalLoop([this] { return m_ended || !isCreated(); });
    }
    // The value is copied before Cleanup runs, so handlers called during the teardown cannot
    // change it. It is still -1 if the window went away without endDialog.
    return m_result;
}

bool Dialog::createModeless(Window* owner) {
    m_ended = false;
    m_modal = false;
    if (!buildFromTemplate(ownerFor(owner)))
        return false;
    if (!app().runGuarded([this] { initialise(); })) {
        destroy();
        return false;
    }
    // endDialog inside onInitDialog destroys a modeless window immediately, hence the check here
    // and in the return value.
    if (isCreated())
        show(true);
    return isCreated();
}

// As the desktop's dialog manager does after the initialise step: unless the
// dialog set the focus itself (and said so by returning false), the first
// tab stop takes it, an edit with its text selected; the default button
// shows its frame.
void Dialog::initialise() {
    const bool focusFirst = onInitDialog();
    if (!isCreated())
        return;
    if (focusFirst)
        if (Window* first = firstTabStop())
            gotoControl(first);
    markDefaultButton();
}

Window* Dialog::focusOnActivation() {
    Window* first = firstTabStop();
    return first ? first : this;
}

void Dialog::setDefaultId(int id) {
    m_defaultId = id;
    if (isCreated())
        markDefaultButton();
}

// The default button carries the default push-button style, and no other
// push button does, as the dialog manager restyles them.
void Dialog::markDefaultButton() {
    // Read before the loop, since defaultId may find its answer from the very button styles that
    // the loop changes.
    const int defId = defaultId();
    std::vector<Window*> all;
    collectControls(*this, all);
    for (Window* w : all) {
        auto* b = dynamic_cast<Button*>(w);
        // Anything that is not a button is given the group box type, so the test below skips it
        // along with the other button kinds.
        const Style type = b ? b->style() & bs::TypeMask : bs::GroupBox;
        if ((type != bs::PushButton && type != bs::DefPushButton) || b->isDefault() == (b->id() == defId))
            continue;
        b->modifyStyle(bs::TypeMask, b->id() == defId ? bs::DefPushButton : bs::PushButton);
    }
}

// For a modal dialog this only sets the flag, and doModal tears the window down once its loop
// notices. A modeless window is gone when this returns, so callers must not touch its controls
// afterwards.
void Dialog::endDialog(int result) {
    m_result = result;
    m_ended = true;
    if (!m_modal && isCreated())
        destroy();
}

Window* Dialog::item(int id) const { return descendant(id); }

std::wstring Dialog::itemText(int id) const {
    Window* w = item(id);
    return w ? w->text() : std::wstring{};
}

bool Dialog::setItemText(int id, const std::wstring& text) {
    Window* w = item(id);
    if (!w)
        return false;
    w->setText(text);
    return true;
}

// 0 means either unchecked or that no button has this id.
int Dialog::isChecked(int id) const {
    auto* b = itemAs<Button>(id);
    return b ? b->check() : 0;
}

bool Dialog::setChecked(int id, int state) {
    auto* b = itemAs<Button>(id);
    if (!b)
        return false;
    b->setCheck(state);
    return true;
}

// Ids in the range that are missing or not buttons are passed over. A checkId outside the range
// clears every button in it.
void Dialog::checkRadioButton(int firstId, int lastId, int checkId) {
    for (int id = firstId; id <= lastId; ++id)
        if (auto* b = itemAs<Button>(id))
            b->setCheck(id == checkId ? 1 : 0);
}

int Dialog::checkedRadioButton(int firstId, int lastId) const {
    for (int id = firstId; id <= lastId; ++id)
        if (isChecked(id))
            return id;
    return 0;
}

bool Dialog::enableItem(int id, bool enable) {
    Window* w = item(id);
    if (!w)
        return false;
    w->enable(enable);
    return true;
}

bool Dialog::showItem(int id, bool show) {
    Window* w = item(id);
    if (!w)
        return false;
    w->show(show);
    return true;
}

Window* Dialog::nextTabStop(Window* from, bool previous) const {
    std::vector<Window*> all;
    collectControls(*this, all);
    if (all.empty())
        return nullptr;
    int n = static_cast<int>(all.size());
    int start = previous ? 0 : n - 1; // so that the first step lands on the first or last
    if (from)
        for (int i = 0; i < n; ++i)
            if (all[i] == from || all[i]->isAncestorOf(from))
                start = i;
    // Wraps in both directions: with n = 4 and no `from`, forward gives (3 + 1) % 4 = 0 and
    // backward gives -1, which becomes 3. As k reaches n, `from` itself is tried last and is
    // returned when it is the only tab stop.
    for (int k = 1; k <= n; ++k) {
        int i = ((start + (previous ? -k : k)) % n + n) % n;
        if (isTabCandidate(all[i]))
            return all[i];
    }
    return nullptr;
}

Window* Dialog::nextGroupItem(Window* from, bool previous) const {
    if (!from || !from->parent())
        return nullptr;
    const auto& sib = from->parent()->children();
    auto self = std::find(sib.begin(), sib.end(), from);
    if (self == sib.end())
        return nullptr;
    // A group runs from the nearest sibling at or before `from` with the Group style up to, but
    // not including, the next one. With Group on siblings 0 and 3, starting at 1 yields 0, 1 and
    // 2.
    auto first = self;
    while (first != sib.begin() && !((*first)->style() & ws::Group))
        --first;
    auto last = self + 1;
    while (last != sib.end() && !((*last)->style() & ws::Group))
        ++last;
    std::vector<Window*> group(first, last);
    int n = static_cast<int>(group.size());
    int at = static_cast<int>(std::find(group.begin(), group.end(), from) - group.begin());
    // Stops short of n so that `from` is never returned; null means there is no other usable,
    // non-static member.
    for (int k = 1; k < n; ++k) {
        Window* w = group[((at + (previous ? -k : k)) % n + n) % n];
        if (usable(w) && !(w->dialogCode() & dlgc::Static))
            return w;
    }
    return nullptr;
}

void Dialog::gotoControl(Window* control) {
    if (!control || !control->isCreated())
        return;
    app().setFocus(control);
    if (!(control->dialogCode() & dlgc::HasSetSel))
        return;
    if (auto* e = dynamic_cast<Edit*>(control))
        e->setSel(0, -1);
    else if (auto* c = dynamic_cast<ComboBox*>(control))
        c->setEditSel(0, -1);
}

// An id set through setDefaultId wins, then the first button styled as default, then id::Ok. The
// stored id is not checked against existing controls.
int Dialog::defaultId() const {
    if (m_defaultId)
        return m_defaultId;
    std::vector<Window*> all;
    collectControls(*this, all);
    for (Window* w : all)
        if (auto* b = dynamic_cast<Button*>(w); b && b->isDefault())
            return b->id();
    return id::Ok;
}

void Dialog::pressButton(int id) {
    Window* w = item(id);
    if (w && !usable(w))
        return; // a disabled default or Cancel button swallows the key
    // Sent even when no control has the id, so Escape works in a dialog without a Cancel button:
    // onCommand looks only at the code and id.
    sendCommand(id, notify::Clicked, w ? w->handle() : WindowHandle{});
}

bool Dialog::handleMnemonic(wchar_t letter) {
    std::vector<Window*> all;
    collectControls(*this, all);
    letter = base::upperCase(letter);
    // The first usable match takes the letter, so a later control with the same mnemonic is not
    // reached.
    for (std::size_t i = 0; i < all.size(); ++i) {
        Window* w = all[i];
        if (!usable(w) || mnemonicOf(w->text()) != letter)
            continue;
        auto* b = dynamic_cast<Button*>(w);
        if (b && b->kind() != Button::Kind::GroupBox) {
            gotoControl(b);
            b->click();
            return true;
        }
        // A label or frame passes the focus to the next control.
        if (Window* next = nextTabStop(w, false))
            gotoControl(next);
        return true;
    }
    return false;
}

// True means the key is used up; false leaves it for normal handling by the focused control.
bool Dialog::preTranslateKey(const KeyEvent& key) {
    if (!isTopLevel() || key.kind != KeyEvent::Kind::Down)
        return false;
    Window* focus = app().focusWindow();
    if (focus && focus != this && !isAncestorOf(focus))
        return false;
    // With focus on the dialog itself or nowhere, code is 0, so no control claims the key. A
    // non-zero code therefore also guarantees that focus is not null.
    int code = focus && focus != this ? focus->dialogCode() : 0;
    switch (key.key) {
    case vk::Tab:
        // Ctrl+Tab leaves a control that keeps Tab for itself (a grid, a
        // multi-line field), as on the desktop.
        if (key.mods.alt || (!key.mods.ctrl && (code & (dlgc::WantTab | dlgc::WantAllKeys))))
            return false;
        gotoControl(nextTabStop(focus, key.mods.shift));
        return true;
    case vk::Left:
    case vk::Up:
    case vk::Right:
    case vk::Down: {
        if (key.mods.alt || (code & (dlgc::WantArrows | dlgc::WantAllKeys)) || !focus || focus == this)
            return false;
        bool previous = key.key == vk::Left || key.key == vk::Up;
        Window* next = nextGroupItem(focus, previous);
        // The arrow is consumed even when the group has nowhere to go.
        if (!next)
            return true;
        app().setFocus(next);
        // Moving onto an automatic radio button also clicks it, so the choice follows the focus.
        if (Button* r = asRadio(next); r && r->isAuto())
            r->click();
        return true;
    }
    case vk::Return:
        // A focused push button takes Enter ahead of the dialog's default button.
        if (code & (dlgc::UndefPushButton | dlgc::DefPushButton)) {
            pressButton(focus->id());
            return true;
        }
        if (code & (dlgc::WantAllKeys | dlgc::WantEnter))
            return false;
        pressButton(defaultId());
        return true;
    case vk::Escape:
        if (code & dlgc::WantAllKeys)
            return false;
        pressButton(id::Cancel);
        return true;
    default:
        break;
    }
    bool letter = (key.key >= 'A' && key.key <= 'Z') || (key.key >= '0' && key.key <= '9');
    // Alt+letter is tried as a mnemonic regardless of the focused control; a bare letter only when
    // that control does not want characters.
    if (letter && !key.mods.ctrl && (key.mods.alt || !(code & dlgc::WantChars)))
        return handleMnemonic(static_cast<wchar_t>(key.key));
    return false;
}

// Other ids are ignored here, so an override must pass OK and Cancel on to keep onOK and onCancel
// working.
void Dialog::onCommand(const CommandEvent& e) {
    if (e.code != notify::Clicked)
        return;
    if (e.id == id::Ok)
        onOK();
    else if (e.id == id::Cancel)
        onCancel();
}

} // namespace ui
