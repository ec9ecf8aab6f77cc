/*
 * Holds the evaluation grid in one file-local handle; each GridScope remembers the previous value,
 * so nested scopes restore it in reverse order.
 */
#include "spreadsheet/FormulaEvaluation.h"

namespace {
ui::WindowHandle g_evaluationGrid;
}

ui::WindowHandle FormulaEvaluation::grid() { return g_evaluationGrid; }

void FormulaEvaluation::setGrid(ui::WindowHandle grid) { g_evaluationGrid = grid; }

FormulaEvaluation::GridScope::GridScope(ui::WindowHandle grid) : m_previous(g_evaluationGrid) {
    g_evaluationGrid = grid;
}

FormulaEvaluation::GridScope::~GridScope() { g_evaluationGrid = m_previous; }
