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
        {L"static", [] { return new Static(); }},
        {L"button", [] { return new Button(); }},
        {L"edit", [] { return new Edit(); }},
        {L"combobox", [] { return new ComboBox(); }},
        {L"listbox", [] { return new ListBox(); }},
        {L"systabcontrol32", [] { return new TabControl(); }},
        {L"syslistview32", [] { return new ListView(); }},
        {L"richedit20w", [] { return new RichEdit(); }},
        {L"richedit", [] { return new RichEdit(); }},
    };
    return m;
}

} // namespace

bool registerWindowClass(const std::wstring& className, WindowFactory factory) {
    return classes().emplace(lower(className), std::move(factory)).second;
}

void unregisterWindowClass(const std::wstring& className) { classes().erase(lower(className)); }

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
