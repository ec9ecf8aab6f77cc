// The macro dialog's launchers and their scripted forms. StartDlgMacro,
// EndDlgMacroModeless and DestroyAllMacroDlgs keep the caller's resource
// context; StartDlgMacroModeless and GetDlgMacroData switch to the
// library's for the call.

#include "macrodlg/MacroDlgLaunchers.h"

#include "macrodlg/MacroDlgTable.h"
#include "module/LaunchScope.h"
#include "module/LauncherTable.h"
#include "platform/host/HostSession.h"
#include "platform/ui/Application.h"

void StartDlgMacro(MacroData& data) {
    CDlgMacro dialog;
    // The dialog works on its own copy of the record. The copy is taken back after doModal()
    // without looking at its result, so a cancelled dialog also overwrites the caller's data.
    dialog.data() = data;
    dialog.doModal();
    data = dialog.data();
}

bool StartDlgMacroModeless(bool keepFocus, MacroData& data, int& slot) {
    module::LaunchScope scope;
    slot = -1;
    MacroDlgTable& table = MacroDlgTable::instance();
    slot = table.takeSlot();
    // The slot is taken first because the dialog is built with its number. Until store() the slot
    // stays empty, so when no window can be made the dialog is freed on return and the next
    // takeSlot() sees the slot as free.
    auto dialog = std::make_unique<CDlgMacro>(slot);
    // The record goes in before the window is made, so that creation already finds it.
    dialog->data() = data;
    if (!dialog->createModeless(adsw_acadMainWnd()))
        return false;
    table.store(slot, std::move(dialog));
    if (!keepFocus)
        if (ui::Window* main = adsw_acadMainWnd()) {
            ui::app().activate(main);
            main->setFocus();
        }
    return true;
}

bool GetDlgMacroData(int slot, MacroData& data) {
    module::LaunchScope scope;
    CDlgMacro* dialog = MacroDlgTable::instance().dialogAt(slot);
    if (!dialog)
        return false;
    data = dialog->data();
    return true;
}

bool EndDlgMacroModeless(int slot) { return MacroDlgTable::instance().end(slot); }

void DestroyAllMacroDlgs() {
    MacroDlgTable& table = MacroDlgTable::instance();
    // Ending the last slot may also trim free slots below it, so the size is tested again on each
    // round. With dialogs in 0 and 2 and slot 1 free, ending 2 leaves size 1; slot 1 is then
    // skipped and 0 is ended. A busy dialog only gets its close deferred and stays in the table.
    for (int slot = table.size() - 1; slot >= 0; --slot)
        if (slot < table.size())
            EndDlgMacroModeless(slot);
}

namespace {

const module::LauncherEntry kModal{"StartDlgMacro", [](const nlohmann::json& args) {
    MacroData data;
    module::recordArgument(args, 0, data);
    StartDlgMacro(data);
    // The reply holds the return value first, null for a void launcher, and then the arguments as
    // the call left them.
    return nlohmann::json::array({nullptr, data.toJson()});
}};

const module::LauncherEntry kModeless{"StartDlgMacroModeless", [](const nlohmann::json& args) {
    const bool keepFocus = module::boolArgument(args, 0);
    MacroData data;
    module::recordArgument(args, 1, data);
    // The slot is output only: the launcher sets it to -1 before it takes one, so a script may
    // leave the argument out.
    int slot = args.size() > 2 ? module::intArgument(args, 2) : -1;
    const bool result = StartDlgMacroModeless(keepFocus, data, slot);
    return nlohmann::json::array({result, keepFocus, data.toJson(), slot});
}};

const module::LauncherEntry kGet{"GetDlgMacroData", [](const nlohmann::json& args) {
    const int slot = module::intArgument(args, 0);
    MacroData data;
    // The record may be left out too; for a free slot the reply then carries a default one.
    if (args.size() > 1)
        module::recordArgument(args, 1, data);
    const bool result = GetDlgMacroData(slot, data);
    return nlohmann::json::array({result, slot, data.toJson()});
}};

const module::LauncherEntry kEnd{"EndDlgMacroModeless", [](const nlohmann::json& args) {
    const int slot = module::intArgument(args, 0);
    return nlohmann::json::array({EndDlgMacroModeless(slot), slot});
}};

const module::LauncherEntry kDestroyAll{"DestroyAllMacroDlgs", [](const nlohmann::json&) {
    DestroyAllMacroDlgs();
    return nlohmann::json::array({nullptr});
}};

} // namespace
