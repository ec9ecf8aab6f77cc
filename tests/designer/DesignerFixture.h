#pragma once
// Fixtures of the designer tests: a temporary library folder with its
// layout folder, the library's resources, virtual time and scripted input,
// and a plain dialog to attach layouts to.

#include "core/TempFolder.h"
#include "designer/Qvx_DlgDesignerData.h"
#include "platform/paint/Bitmap.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/ScriptedInput.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

// A control of the layout at a rectangle in the picture's pixels.
Qvx_DesignerControl controlAt(const Qvx_DlgDesignerData& layout, Qvx_ControlType type, base::Rect pixels,
                              const Qvx_String& contents);

class DesignerTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The layout folder as the settings spell it, and as a host path.
    Qvx_String root() const { return getDesignerRootFolder(); }
    std::filesystem::path rootPath() const;
    // Writes a file below the layout folder.
    void writeFile(const std::string& relative, const std::string& bytes) const;
    void writePicture(const std::string& relative, const paint::Bitmap& picture) const;
    // A layout file of the property-list form with the given lines after the header.
    void writeLayout(const std::string& relative, const std::string& lines) const;
    // A modeless dialog of the given client size to attach layouts to.
    ui::Dialog& openDialog(int width = 400, int height = 300);

    TempFolder library;
    ui::ScriptedInput input;
    std::unique_ptr<ui::Dialog> dialog;
};

// A document attached in design mode to a dialog with a 400 by 300 picture.
class DesignModeTest : public DesignerTest {
protected:
    void SetUp() override;
    // Appends and draws a control with the given pixel rectangle.
    int addControl(Qvx_ControlType type, int left, int top, int right, int bottom, const Qvx_String& contents = L"x");
    base::Rect windowRectOf(int index) const;
    void select(const std::vector<int>& ids) { data.selectCtrls(ids); }

    Qvx_DlgDesignerData data;
};
