/*
 * Builds a message box as an ordinary dialog whose template is worked out at run time from the
 * text and the type bits. The constructor picks the button ids, lays out the controls and hands
 * the template to Dialog; onInitDialog then chooses the default button, and onCommand and onCancel
 * turn clicks and dismissal into the result. These steps share the list of button ids, so it has
 * to exist before the layout is made.
 */
#include "platform/ui/MessageBox.h"

#include "platform/paint/TextMetrics.h"
#include "platform/ui/Application.h"
#include "platform/ui/Button.h"

#include <algorithm>

namespace ui {

namespace {

constexpr int kTextId = 0xFFFF;
constexpr int kIconId = 0x14;
constexpr int kMargin = 12;
constexpr int kButtonW = 75;
constexpr int kButtonH = 23;
constexpr int kButtonGap = 6;

// Values without a case, mb::Ok among them, give a single OK button. The list is therefore never
// empty, which onInitDialog relies on when it computes size() - 1.
std::vector<int> buttonsFor(unsigned type) {
    switch (type & mb::ButtonsMask) {
    case mb::OkCancel: return {id::Ok, id::Cancel};
    case mb::AbortRetryIgnore: return {id::Abort, id::Retry, id::Ignore};
    case mb::YesNoCancel: return {id::Yes, id::No, id::Cancel};
    case mb::YesNo: return {id::Yes, id::No};
    case mb::RetryCancel: return {id::Retry, id::Cancel};
    default: return {id::Ok};
    }
}

const wchar_t* captionOf(int id) {
    switch (id) {
    case id::Ok: return L"OK";
    case id::Cancel: return L"Cancel";
    case id::Abort: return L"&Abort";
    case id::Retry: return L"&Retry";
    case id::Ignore: return L"&Ignore";
    case id::Yes: return L"&Yes";
    case id::No: return L"&No";
    default: return L"";
    }
}

DialogTemplate layout(const std::wstring& text, const std::wstring& caption, unsigned type,
                      const std::vector<int>& buttons) {
    DialogTemplate t;
    t.caption = caption;
    t.style = ws::Popup | ws::Caption | ws::SysMenu | ws::DlgFrame;
    bool icon = (type & mb::IconMask) != 0;
    int textLeft = kMargin + (icon ? 32 + kMargin : 0);
    // The text's own width sets the wrap width within limits: a text 900 wide wraps at 420, one 20
    // wide gets 60.
    int wrap = std::clamp(paint::textExtent(t.font, text).width, 60, 420);
    base::Size extent = paint::textExtentWrapped(t.font, text, wrap);
    // The last button has no gap after it: three buttons take 3 * 81 - 6 = 237.
    int buttonsW = static_cast<int>(buttons.size()) * (kButtonW + kButtonGap) - kButtonGap;
    int contentH = std::max(extent.height, icon ? 32 : 0);
    int width = std::max(textLeft + extent.width + kMargin, buttonsW + 2 * kMargin);
    int height = kMargin + contentH + kMargin + kButtonH + kMargin;
    t.size = {width, height};
    if (icon)
        t.controls.push_back({L"Static", kIconId, L"", base::Rect::fromSize(kMargin, kMargin, 32, 32),
                              ws::Child | ws::Visible | ss::Icon, 0, 0});
    // A text lower than the icon is centred beside it: 16 high against 32 puts its top at 12 + 8 =
    // 20.
    int textTop = kMargin + (contentH - extent.height) / 2;
    t.controls.push_back({L"Static", kTextId, text, base::Rect::fromSize(textLeft, textTop, extent.width, extent.height),
                          ws::Child | ws::Visible | ss::Left, 0, 0});
    int x = (width - buttonsW) / 2;
    for (int id : buttons) {
        t.controls.push_back({L"Button", id, captionOf(id),
                              base::Rect::fromSize(x, height - kMargin - kButtonH, kButtonW, kButtonH),
                              ws::Child | ws::Visible | ws::TabStop | bs::PushButton, 0, 0});
        x += kButtonW + kButtonGap;
    }
    return t;
}

} // namespace

MessageBoxDialog::MessageBoxDialog(std::wstring text, std::wstring caption, unsigned type)
    : Dialog(0), m_text(std::move(text)), m_type(type), m_buttons(buttonsFor(type)) {
    setTemplate(layout(m_text, caption, type, m_buttons));
}

bool MessageBoxDialog::onInitDialog() {
    std::size_t def = (m_type & mb::DefMask) == mb::DefButton3 ? 2 : (m_type & mb::DefMask) == mb::DefButton2 ? 1 : 0;
    // A default beyond the last button falls back to the last one: DefButton3 with YesNo gives
    // index 1, the No button.
    def = std::min(def, m_buttons.size() - 1);
    setDefaultId(m_buttons[def]);
    if (auto* b = itemAs<Button>(m_buttons[def])) {
        b->setDefaultLook(true);
        gotoControl(b);
    }
    // The static control gets the icon kind as a decimal text, so IconWarning (0x30) becomes "3".
    // Without icon bits the layout made no such control.
    if (auto* icon = item(kIconId))
        icon->setText(std::to_wstring(iconKind()));
    return false;
}

// Cancel can arrive without a button of that id. It then goes through onCancel, which answers OK
// in a box with one button and leaves a Yes/No box open.
void MessageBoxDialog::onCommand(const CommandEvent& e) {
    if (e.code == notify::Clicked && std::find(m_buttons.begin(), m_buttons.end(), e.id) != m_buttons.end())
        endDialog(e.id);
    else if (e.code == notify::Clicked && e.id == id::Cancel)
        onCancel();
}

void MessageBoxDialog::onCancel() {
    // Escape and the close box answer Cancel where there is one, OK in a
    // box that only informs, and nothing in a question without Cancel.
    if (std::find(m_buttons.begin(), m_buttons.end(), id::Cancel) != m_buttons.end())
        endDialog(id::Cancel);
    else if (m_buttons.size() == 1)
        endDialog(m_buttons.front());
}

int messageBox(Window* owner, const std::wstring& text, const std::wstring& caption, unsigned type) {
    MessageBoxDialog box(text, caption, type);
    return box.doModal(owner ? owner : app().activeWindow());
}

} // namespace ui
