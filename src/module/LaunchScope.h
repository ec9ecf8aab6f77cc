#pragma once
// The common pattern of the launchers: the library's resources are current
// while the dialog runs and the caller's are back on every way out,
// exceptions included; the dialog works on its own copy of the record,
// which is copied back only when it ends with OK.

#include "core/MkTempResourceOverride.h"
#include "module/ModuleState.h"
#include "platform/ui/Styles.h"

namespace module {

class LaunchScope {
public:
    LaunchScope() { resourceOverride().SetDefaultResource(); }
    ~LaunchScope() { resourceOverride().RestoreOriginalResource(); }
    LaunchScope(const LaunchScope&) = delete;
    LaunchScope& operator=(const LaunchScope&) = delete;
};

// Runs a dialog whose record is reachable as dialog.data(): the record is
// copied in, the dialog runs modally, and on OK the dialog's copy goes back.
template <class DialogT, class Record>
bool runModalOnCopy(Record& record) {
    LaunchScope scope;
    DialogT dialog;
    dialog.data() = record;
    if (dialog.doModal() != ui::id::Ok)
        return false;
    record = dialog.data();
    return true;
}

} // namespace module
