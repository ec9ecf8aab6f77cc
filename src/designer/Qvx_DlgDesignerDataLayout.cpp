// Layout geometry: fractions and pixels, rectangles read back from the live
// windows, the tab order, and the designer's editing of the selection.

#include "designer/Qvx_DlgDesignerData.h"

#include "core/Numbers.h"
#include "core/Texts.h"
#include "designer/DesignerLiveControl.h"
#include "designer/DesignerTracker.h"
#include "platform/ui/Dialog.h"
#include "spreadsheet/Qvx_DlgPromptString.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

// A pixel edge as a whole pixel; values that are no numbers or lie far off
// the screen are held to something a window can take.
int wholePixel(double value) {
    double rounded = ObjectExportRoundTo(value, 1);
    // std::clamp lets a NaN through and the cast of a NaN to int is undefined, so this test has to
    // come before the clamp.
    if (!std::isfinite(rounded))
        return 0;
    return static_cast<int>(std::clamp(rounded, -1.0e6, 1.0e6));
}

// Pixels by which a copy is moved right and down, so that it does not cover its original exactly.
constexpr double kCopyOffset = 20;

} // namespace

// Stored edges are fractions of the picture: with a picture 400 pixels wide, a horizontal factor
// of 0.25 gives 100 pixels.
double Qvx_DlgDesignerData::factorToPixels(bool horizontal, double factor) const {
    return factor * (horizontal ? m_pictureWidth : m_pictureHeight);
}

// The inverse of factorToPixels. The picture's size is the divisor and must not be 0;
// getSizeFromControl rules that out before it calls.
double Qvx_DlgDesignerData::pixelsToFactor(bool horizontal, double pixels) const {
    return pixels / (horizontal ? m_pictureWidth : m_pictureHeight);
}

// Changes only the record passed in, which may be a copy that is not in the list yet. A live
// window takes the new place when the controls are redrawn.
void Qvx_DlgDesignerData::setPixels(Qvx_DesignerControl& c, double left, double top, double right, double bottom) const {
    setTopLeftX(c, left);
    setTopLeftY(c, top);
    setBottomRightX(c, right);
    setBottomRightY(c, bottom);
}

// Each edge is rounded on its own, instead of a position and a size, so two controls that share a
// stored edge also share the pixel.
base::Rect Qvx_DlgDesignerData::pixelRect(const Qvx_DesignerControl& c) const {
    return {wholePixel(getTopLeftX(c)), wholePixel(getTopLeftY(c)), wholePixel(getBottomRightX(c)),
            wholePixel(getBottomRightY(c))};
}

// Takes the place of the live window over into the stored fractions. On false the record keeps the
// fractions it had.
bool Qvx_DlgDesignerData::getSizeFromControl(int index) {
    // The same index is used for the record and for its window, which is valid only while both
    // lists have the same length.
    if (!getDlgPtr() || getNrLiveControls() != m_controls.length() || index < 0 || index >= m_controls.length())
        return false;
    // Without a picture every window lies at 0 and no fraction can be
    // computed from it; the stored fractions are kept instead.
    if (m_pictureWidth <= 0 || m_pictureHeight <= 0)
        return false;
    ui::Window* window = liveWindow(index);
    if (!window)
        return false;
    base::Rect r = window->windowRect();
    Qvx_DesignerControl& c = m_controls[index];
    // With a picture 200 pixels wide, a window from 50 to 150 is stored as 0.25 and 0.75.
    c.topLeftX = pixelsToFactor(/*horizontal=*/true, r.left);
    c.topLeftY = pixelsToFactor(/*horizontal=*/false, r.top);
    c.bottomRightX = pixelsToFactor(/*horizontal=*/true, r.right);
    c.bottomRightY = pixelsToFactor(/*horizontal=*/false, r.bottom);
    return true;
}

// Needed before every step that redraws from the records, or a control moved on the screen would
// jump back. Controls that cannot be measured are passed over and keep their fractions.
void Qvx_DlgDesignerData::getSizeFromAllControls() {
    for (int i = 0; i < m_controls.length(); ++i)
        getSizeFromControl(i);
}

// ---- tab order -----------------------------------------------------------------

bool Qvx_DlgDesignerData::isTabCandidate(const Qvx_DesignerControl& c) const {
    // Controls left out here get no number from sortAllControls and keep whatever tabOrder they
    // had.
    return !c.readOnly && c.type != CtrlLabel && c.type != CtrlFrame;
}

// Numbers the candidates from 1 without gaps, row by row and from left to right within a row.
// handleTabKey steps by 1 and depends on this.
void Qvx_DlgDesignerData::sortAllControls() {
    std::vector<int> byTop;
    for (int i = 0; i < m_controls.length(); ++i)
        if (isTabCandidate(m_controls[i]))
            byTop.push_back(i);
    // Ordered by top edge, list order among equals: the first remaining
    // candidate is the row leader, and a row (every candidate whose top lies
    // at or above the leader's bottom) is a run from there. A leader whose
    // top is no number or 100 or more (no stored fraction comes near) is
    // taken as it comes, so that the numbering always ends.
    std::stable_sort(byTop.begin(), byTop.end(), [this](int a, int b) {
        double ya = m_controls[a].topLeftY, yb = m_controls[b].topLeftY;
        // A NaN compares false with everything, which would break the strict ordering that
        // std::stable_sort requires. Sorting the NaN tops behind all numbers, and equal among
        // themselves, keeps the order valid.
        if (std::isnan(ya) || std::isnan(yb))
            return !std::isnan(ya) && std::isnan(yb);
        return ya < yb;
    });
    int number = 1;
    std::size_t start = 0;
    while (start < byTop.size()) {
        // Only the leader's bottom bounds the row, not that of a taller neighbour. With tops 0.10,
        // 0.12 and 0.30 and a leader's bottom of 0.15, the first two form a row and the third
        // leads the next one.
        double bottom = m_controls[byTop[start]].bottomRightY;
        // The leader belongs to its row without a test, so each pass takes at least one control
        // and the loop ends even if its bottom lies above its top.
        std::size_t end = start + 1;
        while (end < byTop.size() && m_controls[byTop[end]].topLeftY <= bottom)
            ++end;
        std::vector<int> row(byTop.begin() + static_cast<std::ptrdiff_t>(start), byTop.begin() + static_cast<std::ptrdiff_t>(end));
        std::sort(row.begin(), row.end()); // list order, for the ties of the left-to-right order
        // keys[k] is the left edge of row[k]; the sort needs both arrays in step to arrange the
        // indices by these edges.
        std::vector<double> keys;
        for (int i : row)
            keys.push_back(m_controls[i].topLeftX);
        ObjectExportSort(keys.data(), row.data(), static_cast<int>(row.size()));
        // The number runs on from row to row: after a row of two, the next row starts at 3.
        for (int i : row)
            m_controls[i].tabOrder = number++;
        start = end;
    }
}

// Takes the first match in list order. Without a match index is left untouched, so callers set it
// to -1 beforehand if they need to tell.
bool Qvx_DlgDesignerData::findCtrlWithTabOrder(int number, int& index) const {
    for (int i = 0; i < m_controls.length(); ++i) {
        if (m_controls[i].tabOrder == number) {
            index = i;
            return true;
        }
    }
    return false;
}

// ---- the selection ---------------------------------------------------------------

int Qvx_DlgDesignerData::controlIndexOf(const DesignerLiveControl* wrapper) const {
    // With equal counts, the position of the wrapper is the index of its record, which also tells
    // controls with the same resource id apart. If a window could not be created or was removed
    // alone, the positions no longer match and the resource id decides.
    if (getNrLiveControls() == m_controls.length()) {
        for (int i = 0; i < getNrLiveControls(); ++i)
            if (m_liveControls[static_cast<std::size_t>(i)].get() == wrapper)
                return i;
        return -1;
    }
    int index = -1;
    return wrapper && findCtrlFromResource(wrapper->resourceId(), index) ? index : -1;
}

// Keeps the order of the tracker's selection and drops wrappers that have no record. Unlike
// wrapper pointers, these indices remain usable after a redraw.
std::vector<int> Qvx_DlgDesignerData::selectedIndices() const {
    std::vector<int> indices;
    if (!m_tracker)
        return indices;
    for (const DesignerLiveControl* w : m_tracker->selection())
        if (int i = controlIndexOf(w); i >= 0)
            indices.push_back(i);
    return indices;
}

// The ids come straight from the wrappers, without a look at the records.
std::vector<int> Qvx_DlgDesignerData::getSelectedIds() const {
    std::vector<int> ids;
    if (m_tracker)
        for (const DesignerLiveControl* w : m_tracker->selection())
            ids.push_back(w->resourceId());
    return ids;
}

// Replaces the selection instead of adding to it; an empty list just clears it.
void Qvx_DlgDesignerData::selectIndices(const std::vector<int>& indices) {
    if (!m_tracker)
        return;
    m_tracker->clearSelection();
    bool aligned = getNrLiveControls() == m_controls.length();
    for (int i : indices) {
        // getLiveControl gives null for an index out of range, and such an index is skipped below.
        DesignerLiveControl* wrapper = aligned ? getLiveControl(i) : nullptr;
        int live = -1;
        if (!aligned && i >= 0 && i < m_controls.length())
            findDrawnCtrlFromResource(m_controls[i].resourceId, live, wrapper);
        if (wrapper)
            m_tracker->select(wrapper);
    }
    repaint();
}

// Identifiers without a record are dropped. If none is left, the selection ends up empty.
void Qvx_DlgDesignerData::selectCtrls(const std::vector<int>& identifiers) {
    std::vector<int> indices;
    for (int id : identifiers)
        if (int i = -1; findCtrlFromResource(id, i))
            indices.push_back(i);
    selectIndices(indices);
}

bool Qvx_DlgDesignerData::findMostLeftIndex(const std::vector<int>& indices, int& index) const {
    // An upper bound in pixels: a control at 100000 or further right is not found. The strict
    // comparison keeps the first of several equal ones in the order given and passes over a NaN.
    double least = 100000;
    int found = -1;
    for (int i : indices) {
        const Qvx_DesignerControl* c = getControl(i);
        if (c && getTopLeftX(*c) < least) {
            least = getTopLeftX(*c);
            found = i;
        }
    }
    if (found < 0)
        return false;
    index = found;
    return true;
}

bool Qvx_DlgDesignerData::findMostLeftCtrl(const std::vector<int>& identifiers, int& index) const {
    std::vector<int> indices;
    for (int id : identifiers)
        if (int i = -1; findCtrlFromResource(id, i))
            indices.push_back(i);
    return findMostLeftIndex(indices, index);
}

// ---- editing commands --------------------------------------------------------------

void Qvx_DlgDesignerData::changeCtrlSize(int index, bool horizontal, double pixels) {
    Qvx_DesignerControl* c = getControlWrite(index);
    if (!c)
        return;
    // The top left corner stays where it is; only the right or the bottom edge moves. A left edge
    // at 40 and 30 pixels put the right edge at 70.
    if (horizontal)
        setBottomRightX(*c, getTopLeftX(*c) + pixels);
    else
        setBottomRightY(*c, getTopLeftY(*c) + pixels);
}

void Qvx_DlgDesignerData::changeCtrlSize(bool horizontal) {
    // Indices are held through the prompt and the redraw, because the redraw destroys the wrappers
    // the selection consists of.
    std::vector<int> selected = selectedIndices();
    if (!m_tracker || selected.empty())
        return;
    // The redraw at the end builds the windows from the records, so places changed on the screen
    // must be stored first.
    getSizeFromAllControls();
    Qvx_DlgPromptString prompt;
    prompt.caption = dialString(horizontal ? 90 : 744);
    prompt.label = dialString(horizontal ? 825 : 826);
    prompt.value = horizontal ? L"30" : L"18";
    prompt.okCaption = dialString(1);
    prompt.cancelCaption = dialString(2);
    if (prompt.doModal(getDlgPtr()) != ui::id::Ok)
        return;
    // The text entered counts as pixels, not as a fraction, and goes to each selected control
    // alike.
    double pixels = prompt.value.toDouble();
    for (int i : selected)
        changeCtrlSize(i, horizontal, pixels);
    redrawAndSelect(selected);
}

// Common start of the aligning commands. The windows are read back before the leftmost is looked
// for, so the choice follows what is on the screen.
bool Qvx_DlgDesignerData::measureSelection(std::vector<int>& selected, int& leftmost) {
    selected = selectedIndices();
    if (!m_tracker || selected.empty())
        return false;
    getSizeFromAllControls();
    return findMostLeftIndex(selected, leftmost);
}

// The order matters: the redraw drops the old wrappers together with the selection, so the new
// ones can be selected only afterwards.
void Qvx_DlgDesignerData::redrawAndSelect(const std::vector<int>& indices) {
    redrawAllControls();
    selectIndices(indices);
}

// Sets the selected controls on the bottom line of the leftmost one, with their heights and
// horizontal places unchanged.
bool Qvx_DlgDesignerData::outlineCurCtrls() {
    std::vector<int> selected;
    int leftmost = -1;
    if (!measureSelection(selected, leftmost))
        return false;
    double reference = getBottomRightY(m_controls[leftmost]);
    for (int i : selected) {
        Qvx_DesignerControl& c = m_controls[i];
        // With the reference at 100, a control 18 high gets the edges 82 and 100. All arguments
        // are computed before setPixels writes the first edge, so the height is still the old one.
        if (i != leftmost)
            setPixels(c, getTopLeftX(c), reference - getHeight(c), getBottomRightX(c), reference);
    }
    redrawAndSelect(selected);
    return true;
}

// Works on exactly two controls: the one further right is attached to the right edge of the other.
bool Qvx_DlgDesignerData::stickRightCurCtrls() {
    std::vector<int> selected;
    int leftmost = -1;
    if (selectedIndices().size() != 2 || !measureSelection(selected, leftmost))
        return false;
    const Qvx_DesignerControl& l = m_controls[leftmost];
    Qvx_DesignerControl& c = m_controls[selected[0] == leftmost ? selected[1] : selected[0]];
    double right = getBottomRightX(l), bottom = getBottomRightY(l);
    // The moved control keeps its width but takes the height of the left one. If the left one
    // spans 10 to 60 across and 20 to 40 down, a control 30 wide ends up at 60 to 90 and 20 to 40.
    setPixels(c, right, bottom - getHeight(l), right + getWidth(c), bottom);
    redrawAndSelect(selected);
    return true;
}

void Qvx_DlgDesignerData::copyCurCtrls() {
    std::vector<int> selected = selectedIndices();
    if (!m_tracker || selected.empty())
        return;
    getSizeFromAllControls();
    std::vector<int> copies;
    for (int i : selected) {
        // Copied by value, so that the shift below leaves the original where it is.
        Qvx_DesignerControl copy = m_controls[i];
        setPixels(copy, getTopLeftX(copy) + kCopyOffset, getTopLeftY(copy) + kCopyOffset,
                  getBottomRightX(copy) + kCopyOffset, getBottomRightY(copy) + kCopyOffset);
        append(copy);
        // The new record stands at the end of the list, so its index is the last one.
        copies.push_back(m_controls.length() - 1);
        drawControl(m_controls[m_controls.length() - 1]);
    }
    redrawAndSelect(copies);
}

bool Qvx_DlgDesignerData::removeCurControls() {
    if (!m_tracker)
        return false;
    // A copy of the selection, because removeLive takes each wrapper out of the tracker while the
    // loop runs.
    std::vector<DesignerLiveControl*> selected = m_tracker->selection();
    for (DesignerLiveControl* wrapper : selected) {
        // The index has to be looked up first: removeLive frees the wrapper, and until then
        // windows and records still match. Removing both in the same pass makes the lists match
        // again for the next one.
        int index = controlIndexOf(wrapper);
        removeLive(wrapper);
        removeControl(index);
    }
    // True also when nothing was selected; false means that there is no tracker.
    return true;
}
