// Steps that answer the platform's own windows (message boxes, file
// dialogs, popup menus, the host's picks), activate a window, and take
// pictures.

#include "automation/StepContext.h"
#include "automation/StepTable.h"
#include "platform/base/Text.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/KeyTranslation.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/PopupMenu.h"
#include "platform/ui/Snapshot.h"

#include <map>

namespace automation {

namespace {

using ui::synth::click;

// Relies on c.expected() not returning, here and in the steps below: the pointer just tested is
// used right after it.
void answer(StepContext& c, const Step& s) {
    auto* box = dynamic_cast<ui::MessageBoxDialog*>(c.target(s));
    if (!box)
        c.expected(s, "a message box", "the target is " + c.describeTarget());
    // The keys must cover every choice of the "answer" form in kSteps, because at() throws for a
    // word that is not in the map.
    static const std::map<std::string, int> ids = {{"ok", ui::id::Ok},       {"cancel", ui::id::Cancel},
                                                   {"yes", ui::id::Yes},     {"no", ui::id::No},
                                                   {"abort", ui::id::Abort}, {"retry", ui::id::Retry},
                                                   {"ignore", ui::id::Ignore}};
    ui::Window* b = box->item(ids.at(s.words[0].raw));
    if (!b)
        c.expected(s, "a button '" + s.words[0].raw + "'", "the message box has none");
    c.input().push(click(*b));
}

void file(StepContext& c, const Step& s) {
    auto* dlg = dynamic_cast<ui::FileDialog*>(c.target(s));
    if (!dlg)
        c.expected(s, "a file dialog", "the target is " + c.describeTarget());
    if (s.words[0].is("cancel")) {
        c.input().push(click(*dlg->item(ui::id::Cancel)));
        return;
    }
    // The name field must have the focus before the text is pushed, as synthetic typing goes to
    // the focused control. Return comes last so that the dialog accepts the complete name.
    dlg->gotoControl(dlg->item(ui::FileDialog::kNameId));
    c.input().push(ui::synth::replaceText(base::fromUtf8(s.text(0))));
    c.input().push(ui::synth::key(ui::vk::Return));
}

// Works on the topmost popup and not on the step's target, which serves only for the message when
// no menu is open.
void menu(StepContext& c, const Step& s) {
    auto* menu = dynamic_cast<ui::MenuWindow*>(ui::app().topPopup());
    if (!menu && c.target(s))
        c.expected(s, "a menu", "the target is " + c.describeTarget());
    if (s.words[0].is("cancel")) {
        // Escape closes one level at a time until no menu is left.
        for (int i = 0; i <= menu->level(); ++i)
            c.input().push(ui::synth::key(ui::vk::Escape));
        return;
    }
    // INDEX counts only the entries that can be chosen. If just the first and last of four items
    // can be, "menu 1" clicks the last one, at i = 3. The kind also lets -1 through, which matches
    // no entry and ends in the message below, where seen has become the full count.
    int want = s.integer(0), seen = 0;
    const auto& items = menu->menu().items();
    for (int i = 0; i < static_cast<int>(items.size()); ++i) {
        if (!items[i].canChoose())
            continue;
        if (seen++ == want) {
            c.input().push(click(menu->clientToScreen(menu->itemRect(i).center())));
            return;
        }
    }
    c.expected(s, "entry " + std::to_string(want), "the menu has " + std::to_string(seen) + " entries to choose");
}

// A click on the window's caption, as a person activates a window.
void activate(StepContext& c, const Step& s) {
    const int templateId = s.integer(0);
    ui::Dialog* found = nullptr;
    // The first visible dialog with the template number wins; the test of found keeps later ones
    // from replacing it.
    for (ui::Window* w : ui::app().topLevelWindows())
        if (auto* d = dynamic_cast<ui::Dialog*>(w); !found && d && d->isVisible() && d->templateId() == templateId)
            found = d;
    if (!found)
        c.expected(s, "an open dialog " + s.words[0].raw, "there is none");
    if (!found->isEnabled())
        c.expected(s, "dialog " + s.words[0].raw + " to take activation", "a modal window has it disabled");
    const ui::Rect r = found->screenRect();
    const int caption = found->nonClientInsets().top;
    // Without a caption there is nothing to click, so the window is activated directly.
    if (caption <= 0) {
        ui::app().activate(found);
        return;
    }
    // The middle of the caption strip: left 100, width 300, top 50 and a caption of 20 give the
    // point (250, 60).
    c.input().push(click(ui::Point{r.left + r.width() / 2, r.top + caption / 2}));
}

void pick(StepContext& c, const Step& s) {
    if (!ui::app().hasAppInputHandler())
        c.fail(2, s, "the host is not waiting for a pick");
    const Word& w = s.words[0];
    // A quoted word is written out again as JSON text, while the bare word is sent as plain
    // cancel. A quoted "cancel" keeps its quotation marks in the dump and so stays distinct from
    // it.
    c.input().push(ui::AppInput{"pick", w.quoted ? w.value.dump() : std::string("cancel")});
}

void snapshot(StepContext& c, const Step& s) {
    // With no window open, the picture is of the host's main window: the drawing.
    ui::Window* t = c.openTarget();
    if (!t)
        t = ui::app().mainWindow();
    if (!t)
        c.fail(2, s, "'snapshot' needs a window, but no window is open");
    // Only a relative path is placed under snapshotsDir; an absolute one is used as given.
    std::filesystem::path p = s.text(0);
    if (p.is_relative() && !c.options().snapshotsDir.empty())
        p = c.options().snapshotsDir / p;
    // The callback replaces the writing altogether: no folder is created and the scale is not
    // passed on.
    if (c.options().onSnapshot) {
        c.options().onSnapshot(*t, p);
        return;
    }
    // With an error code create_directories does not throw. The code is not looked at; the result
    // of writeSnapshot decides whether the step fails.
    std::error_code ec;
    if (p.has_parent_path())
        std::filesystem::create_directories(p.parent_path(), ec);
    // Stays empty without a second word, leaving the scale to writeSnapshot. The SCALE kind has
    // already limited the number to 1 to 4, and get<double>() takes whole numbers too.
    std::optional<double> scale;
    if (s.words.size() > 1)
        scale = s.words[1].value.get<double>();
    std::string error;
    if (!ui::writeSnapshot(*t, p.string(), &error, scale))
        c.fail(2, s, "cannot write " + p.string() + ": " + error);
}

// The forms guard the functions beside them: each has a required first word, so words[0] can be
// read without a size test once definitionOf() has accepted the step.
const StepDefinition kSteps[] = {
    {StepForm("answer ok|cancel|yes|no|abort|retry|ignore"), answer},
    {StepForm("file PATH|cancel"), file},
    {StepForm("menu INDEX|cancel"), menu},
    {StepForm("activate TEMPLATE"), activate},
    {StepForm("pick JSON|cancel"), pick},
    {StepForm("snapshot PATH [SCALE]"), snapshot},
};

} // namespace

std::span<const StepDefinition> windowSteps() { return kSteps; }

} // namespace automation
