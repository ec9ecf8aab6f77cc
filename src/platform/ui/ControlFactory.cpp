/*
 * Keeps a table from lower-case class names to functions that build window objects, filled at
 * first with the standard controls. createChildWindow looks up a name, builds the object and
 * creates its window; libraries add and remove their own entries in the same table.
 */
#include "platform/ui/ControlFactory.h"

#include "platform/base/CaseFold.h"
#include "platform/ui/Button.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Edit.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/ListView.h"
#include "platform/ui/RichEdit.h"
#include "platform/ui/Static.h"
#include "platform/ui/TabControl.h"

#include <map>

namespace ui {

namespace {

// Built on first use, so registration works even during static initialisation. New keys here must
// be lower case, because lookups lower the name first.
std::map<std::wstring, WindowFactory>& classes() {
    static std::map<std::wstring, WindowFactory> m = {
        {L"static", []() -> Window* { return new Static(); }},
        {L"button", []() -> Window* { return new Button(); }},
        {L"edit", []() -> Window* { return new Edit(); }},
        {L"combobox", []() -> Window* { return new ComboBox(); }},
        {L"listbox", []() -> Window* { return new ListBox(); }},
        {L"systabcontrol32", []() -> Window* { return new TabControl(); }},
        {L"syslistview32", []() -> Window* { return new ListView(); }},
        {L"richedit20w", []() -> Window* { return new RichEdit(); }},
        {L"richedit", []() -> Window* { return new RichEdit(); }},
    };
    return m;
}

} // namespace

bool registerWindowClass(const std::wstring& className, WindowFactory factory) {
    // emplace keeps an existing entry, so registering "Edit" again returns false and the built-in
    // factory stays.
    return classes().emplace(base::lowerCase(className), factory).second;
}

void unregisterWindowClass(const std::wstring& className) { classes().erase(base::lowerCase(className)); }

bool isWindowClassRegistered(const std::wstring& className) { return classes().count(base::lowerCase(className)) > 0; }

Window* makeWindowOfClass(const std::wstring& className) {
    auto it = classes().find(base::lowerCase(className));
    return it == classes().end() ? nullptr : it->second();
}

Window* createChildWindow(const CreateParams& params) {
    Window* w = makeWindowOfClass(params.className);
    if (!w)
        return nullptr;
    // The window takes ownership only after a successful create; until then a failure must delete
    // the object here.
    if (!w->create(params)) {
        delete w;
        return nullptr;
    }
    w->setDeleteWithWindow(true);
    return w;
}

} // namespace ui
