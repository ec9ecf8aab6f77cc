/*
 * Finds the window or control a step acts on and words the messages for when that fails. target
 * builds on openTarget and control on target, each adding a check that ends in fail, so their
 * callers need no test for null. fail throws a StepFailure, which leaves the step and the modal
 * loops around it.
 */
#include "automation/StepContext.h"

#include "platform/base/Text.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/PopupMenu.h"

namespace automation {

namespace {

// The descendant with the id that is on screen, else the first one: the
// pages of a tab control may hold controls of the same ids, and a person
// reaches those of the page shown.
ui::Window* shownDescendant(const ui::Window& parent, int id, ui::Window*& first) {
    // The search goes depth first and `first` is kept across the recursion. With a hidden control
    // 5 on one page and a visible 5 on the next, the visible one is returned and `first` holds the
    // hidden one.
    for (ui::Window* c : parent.children()) {
        if (c->id() == id) {
            if (c->isVisibleOnScreen())
                return c;
            if (!first)
                first = c;
        }
        if (ui::Window* shown = shownDescendant(*c, id, first))
            return shown;
    }
    return nullptr;
}

} // namespace

ui::Window* StepContext::openTarget() const {
    auto& app = ui::app();
    ui::Window* w = app.activeWindow();
    if (w == app.mainWindow())
        w = nullptr;
    return w ? w : app.topPopup(); // a menu opened without a window of its own
}

ui::Window* StepContext::target(const Step& s) const {
    ui::Window* w = openTarget();
    if (!w)
        fail(2, s, "'" + s.verb + "' needs a window, but no window is open");
    return w;
}

ui::Window& StepContext::control(const Step& s, int id) const {
    ui::Window* t = target(s);
    if (id == 0)
        return *t;
    ui::Window* first = nullptr;
    ui::Window* c = shownDescendant(*t, id, first);
    // Without a match on screen the step gets the hidden one; it fails only when the id is
    // nowhere.
    if (!c)
        c = first;
    if (!c)
        fail(2, s, describeTarget() + " has no control " + std::to_string(id));
    return *c;
}

std::string StepContext::describeTarget() const {
    auto& app = ui::app();
    if (dynamic_cast<ui::MenuWindow*>(app.topPopup()))
        return "a menu";
    ui::Window* w = app.activeWindow();
    if (!w || w == app.mainWindow())
        return "no window";
    // Special kinds come before the general Dialog test, so one that is also a Dialog keeps its
    // own name.
    if (dynamic_cast<ui::MessageBoxDialog*>(w))
        return "a message box";
    if (dynamic_cast<ui::FileDialog*>(w))
        return "a file dialog";
    if (auto* d = dynamic_cast<ui::Dialog*>(w))
        return "dialog " + std::to_string(d->templateId());
    // dump puts the title in quotes and escapes those inside it.
    return "window " + nlohmann::json(base::toUtf8(w->text())).dump();
}

std::string StepContext::describeWaiting() const {
    if (ui::app().hasAppInputHandler() && !ui::app().appInputWaitingFor().empty())
        return ui::app().appInputWaitingFor();
    return describeTarget() + " is still open";
}

[[noreturn]] void StepContext::fail(int code, const Step& s, const std::string& what) const {
    throw StepFailure{code, m_options.scriptName + ":" + std::to_string(s.line) + ": " + what};
}

[[noreturn]] void StepContext::expected(const Step& s, const std::string& expectation, const std::string& actual) const {
    // The text in `actual` has to read on after "but", as in "dialog 208 is open".
    fail(1, s, "expected " + expectation + " but " + actual);
}

} // namespace automation
