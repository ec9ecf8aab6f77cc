#pragma once
// What the records need of the drawing: the record operations that look at
// the drawing, change it or wait for the user to pick in it call through
// this interface. The simulated drawing model implements it and installs
// itself with setDrawingLink; without a drawing every call fails (false,
// nothing changed), as the core module's operations do without one.

#include "core/Qvx_Array.h"
#include "core/Qvx_String.h"
#include "core/Qvx_StringArray.h"
#include "platform/host/AcArray.h"

class MacroData;

namespace core {

class DrawingLink {
public:
    virtual ~DrawingLink() = default;

    // Turns the view to the macro of the tab; direction as Qvx_ViewDirection
    // (3 gives back the view from before).
    virtual bool changeView(const MacroData& data, const Qvx_String& tabName, int direction) = 0;
    // Applies the record's macros to the drawing once more; true when the
    // macro dialog may close.
    virtual bool reApply(MacroData& data) = 0;

    // Waits for the user to pick a macro in the drawing.
    virtual bool userSelectMacro(AcDbObjectId& macroId) = 0;
    // The module names of a macro of the drawing.
    virtual bool macroModules(const AcDbObjectId& macroId, Qvx_StringArray& modules) = 0;
    // Whether a module of a macro already has a cut of that name.
    virtual bool cutNameInUse(const AcDbObjectId& macroId, const Qvx_String& module, const Qvx_String& cutName,
                              bool& inUse) = 0;

    // The dimension names that an array of the tab of those macros may use
    // in a mode, for its dimension list 1, 2 or 3.
    virtual bool validDimNames(const AcArray<AcDbObjectId>& macroIds, const Qvx_String& tabName, int mode,
                               int list, Qvx_StringArray& names) = 0;

    // The cuts of a profile, one description each, in the profile's order.
    virtual bool profileCuts(const AcDbObjectId& profileId, Qvx_StringArray& descriptions) = 0;
    // Draws a preview of a cut of the profile as a temporary object.
    virtual bool drawCutPreview(const AcDbObjectId& profileId, int index, AcDbObjectId& previewId) = 0;
    virtual bool removeCut(const AcDbObjectId& profileId, int index) = 0;
    // Waits for the user to pick a profile in the drawing.
    virtual bool userSelectProfile(AcDbObjectId& profileId) = 0;
    virtual bool eraseObject(const AcDbObjectId& id) = 0;

    // The macro drawing files of the library (full paths) and, per file, its
    // modules: one row per module, the module's name followed by the names
    // of the properties it has.
    virtual bool libraryMacros(Qvx_StringArray& files) = 0;
    virtual bool macroFileModules(const Qvx_String& file, Qvx_Array<Qvx_StringArray>& modules) = 0;
};

// The installed drawing, or null.
DrawingLink* drawingLink();
void setDrawingLink(DrawingLink* link);

} // namespace core
