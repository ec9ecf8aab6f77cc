/*
 * Turns a tab's kind into a page object owned by the caller. Profile pages come from a maker that
 * installProfilePage() stores and makeMacroPage() calls, so this code does not depend on their
 * class.
 */
#include "macrodlg/MacroPageFactory.h"

#include "macrodlg/CMacroTabGeneral.h"

namespace {

// A function-local static is built on first use, so a maker can be installed even while other
// files' static objects are still being initialised.
ProfilePageMaker& profilePageMaker() {
    static ProfilePageMaker maker;
    return maker;
}

} // namespace

void installProfilePage(ProfilePageMaker maker) { profilePageMaker() = std::move(maker); }

std::unique_ptr<MacroPage> makeMacroPage(int kind, MacroPageHost& host, int index, AcDbObjectId temporaryObject) {
    switch (kind) {
    case 0:
    case 1:
    case 3:
        return std::make_unique<CMacroTabGeneral>(host, index);
    case 2:
        // An empty maker is tested first, since calling an empty std::function throws.
        return profilePageMaker() ? profilePageMaker()(host, index, temporaryObject) : nullptr;
    default:
        return nullptr;
    }
}
