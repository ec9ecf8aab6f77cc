#include "platform/ui/ControlFactory.h"

#include "platform/ui/Button.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Edit.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/ListView.h"
#include "platform/ui/RichEdit.h"
#include "platform/ui/Static.h"
#include "platform/ui/TabControl.h"

#include <cwctype>
#include <map>

namespace ui {

namespace {

std::wstring lower(const std::wstring& s) {
    std::wstring out = s;
    for (auto& c : out)
        c = static_cast<wchar_t>(std::towlower(c));
    return out;
}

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
    return classes().emplace(lower(className), factory).second;
}

void unregisterWindowClass(const std::wstring& className) { classes().erase(lower(className)); }

bool isWindowClassRegistered(const std::wstring& className) { return classes().count(lower(className)) > 0; }

Window* makeWindowOfClass(const std::wstring& className) {
    auto it = classes().find(lower(className));
    return it == classes().end() ? nullptr : it->second();
}

Window* createChildWindow(const CreateParams& params) {
    Window* w = makeWindowOfClass(params.className);
    if (!w)
        return nullptr;
    if (!w->create(params)) {
        delete w;
        return nullptr;
    }
    w->setDeleteWithWindow(true);
    return w;
}

} // namespace ui
