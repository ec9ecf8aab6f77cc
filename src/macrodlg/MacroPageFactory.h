#pragma once
// The page a tab of the macro dialog gets by its kind: kinds 0, 1 and 3 a
// general page, kind 2 a profile page; other kinds get none. The profile
// page is built in its own files, which install its maker when the library
// loads; until then a profile tab gets no page either.

#include "platform/host/AcArray.h"

#include <functional>
#include <memory>

class MacroPage;
class MacroPageHost;

// The profile page for the tab `index`; temporaryObject is the one
// temporary object it works on (null when it works on the macros).
using ProfilePageMaker =
    std::function<std::unique_ptr<MacroPage>(MacroPageHost& host, int index, AcDbObjectId temporaryObject)>;
void installProfilePage(ProfilePageMaker maker);

std::unique_ptr<MacroPage> makeMacroPage(int kind, MacroPageHost& host, int index, AcDbObjectId temporaryObject);
