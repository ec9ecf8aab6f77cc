// The scripted form of the grid options dialog. editGridOptions works on a
// grid of the caller's dialog; a script describes that grid instead by its
// header texts and sizes: the form builds such a grid in a hidden window,
// runs the dialog on it and answers with what the grid then holds, its
// changed mark last. The header texts are listed one per line; for a count
// beyond 65,536 lines (no script lists so many) only up to the last named
// line, so that a count at the grid's limit does not make an answer of
// millions of empty texts.

#include "module/LaunchScope.h"
#include "module/LauncherTable.h"
#include "platform/grid/CellRef.h"
#include "spreadsheet/CDlgSSOptions.h"

namespace {

using grid::kHeader;

ui::DialogTemplate hostTemplate() {
    ui::DialogTemplate t;
    t.size = {400, 300};
    t.style = ui::ws::Popup;
    return t;
}

constexpr int kListedLines = 65536;

Qvx_StringArray headerTexts(const TSpread& grid, bool columns) {
    int count = 0;
    columns ? grid.getMaxCols(count) : grid.getMaxRows(count);
    if (count > kListedLines) {
        int namedColumns = 0, namedRows = 0;
        grid.getHeaderTextCount(namedColumns, namedRows);
        count = columns ? namedColumns : namedRows;
    }
    Qvx_StringArray out;
    for (int i = 1; i <= count; ++i) {
        Qvx_String text;
        grid.getCellText(columns ? i : kHeader, columns ? kHeader : i, grid::kValueText, text);
        out.append(text);
    }
    return out;
}

nlohmann::json runOnDescribedGrid(const nlohmann::json& args) {
    const Qvx_StringArray columnNames = module::stringArrayArgument(args, 0);
    const Qvx_StringArray rowNames = module::stringArrayArgument(args, 1);
    const int headerRowHeight = module::intArgument(args, 2);
    const int headerColumnWidth = module::intArgument(args, 3);
    module::LaunchScope scope;
    ui::Dialog host(0);
    host.setTemplate(hostTemplate());
    host.createModeless();
    host.hide();
    TSpread grid;
    grid.create(host, {0, 0, 400, 300}, 1);
    grid.setMaxCols(columnNames.length());
    grid.setMaxRows(rowNames.length());
    for (int c = 0; c < columnNames.length(); ++c)
        grid.setData(c + 1, kHeader, columnNames[c]);
    for (int r = 0; r < rowNames.length(); ++r)
        grid.setData(kHeader, r + 1, rowNames[r]);
    grid.setRowHeightInPixels(kHeader, headerRowHeight);
    grid.setColWidthInPixels(kHeader, headerColumnWidth);
    const bool result = editGridOptions(grid);
    int height = 0, width = 0;
    grid.getRowHeightInPixels(kHeader, height);
    grid.getColWidthInPixels(kHeader, width);
    nlohmann::json out = nlohmann::json::array({result, core::toJson(headerTexts(grid, /*columns=*/true)),
                                                core::toJson(headerTexts(grid, /*columns=*/false)), height, width,
                                                grid.getBool(grid::kOptChanged)});
    grid.destroyWindow();
    host.destroy();
    return out;
}

const module::LauncherEntry kEntry{"editGridOptions", runOnDescribedGrid};

} // namespace
