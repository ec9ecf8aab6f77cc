#pragma once
// A dialog from an inline template with a grid placed by its class name,
// the notifications the dialog heard (with the cell each was about), and
// real input aimed at cells.

#include "ui/UiFixture.h"

#include "platform/grid/GridWindow.h"

#include <vector>

struct Heard {
    int code = 0;
    grid::CellRef cell;
    grid::CellRef old;
    friend bool operator==(const Heard&, const Heard&) = default;
};

class GridDialog : public RecordingDialog {
public:
    using RecordingDialog::RecordingDialog;
    std::vector<Heard> heard;

protected:
    void onCommand(const ui::CommandEvent& e) override;
};

class GridTest : public UiTest {
protected:
    static constexpr int kGridId = 100;

    void SetUp() override;
    grid::GridWindow& grid() { return *dialog.itemAs<grid::GridWindow>(kGridId); }
    grid::Sheet& sheet() { return grid().sheet(); }
    ui::WindowHandle handle() { return grid().handle(); }

    // The screen point at the centre of a cell, scrolled into view.
    ui::Point cellPoint(int col, int row);
    void clickCell(int col, int row, ui::MouseButton button = ui::MouseButton::Left, ui::Modifiers mods = {});
    void doubleClickCell(int col, int row);
    void dragCells(int col1, int row1, int col2, int row2);
    std::vector<int> codes() const;
    int countOf(int code) const;
    // The last notification with that code, or a default one.
    Heard last(int code) const;

    GridDialog dialog{901};
};
