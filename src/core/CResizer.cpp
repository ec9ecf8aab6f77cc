/*
 * Computes and applies new control rectangles from a table of anchors when a window changes size.
 * setUp turns the table into m_rows, one per id, and m_entries, one per control, and records the
 * starting rectangles and client size, while resolve checks an anchor and turns its reference ids
 * into row indices. move then walks m_entries in table order and has place compute each rectangle
 * from those already placed, which is why a row may refer only to rows before it. Positions are
 * derived from the starting layout and not from the previous move, so rounding does not build up.
 */
#include "core/CResizer.h"

#include "platform/ui/Window.h"
#include "platform/ui/WindowPosBatch.h"

#include <cmath>

namespace {

using Edge = CResizer::Edge;
using Rule = CResizer::Rule;

// Sides in the order left, top, right, bottom: even indices are horizontal.
constexpr Edge kSideEdge[4] = {Edge::Left, Edge::Top, Edge::Right, Edge::Bottom};

const CResizer::Side& sideAt(const CResizer::Anchor& anchor, int index) {
    switch (index) {
    case 0: return anchor.left;
    case 1: return anchor.top;
    case 2: return anchor.right;
    default: return anchor.bottom;
    }
}

bool isHorizontal(Edge edge) { return edge == Edge::Left || edge == Edge::Right; }

int edgeOf(const base::Rect& r, Edge edge) {
    switch (edge) {
    case Edge::Left: return r.left;
    case Edge::Top: return r.top;
    case Edge::Right: return r.right;
    case Edge::Bottom: return r.bottom;
    }
    return 0;
}

// Sets the two sides of one direction and leaves their references at the default, the window.
void follow(CResizer::Follow how, Edge nearEdge, Edge farEdge, CResizer::Side& nearSide, CResizer::Side& farSide) {
    switch (how) {
    case CResizer::Follow::Near:
        nearSide = CResizer::distance(nearEdge);
        farSide = CResizer::keepSize();
        break;
    case CResizer::Follow::Far:
        nearSide = CResizer::keepSize();
        farSide = CResizer::distance(farEdge);
        break;
    case CResizer::Follow::Both:
        nearSide = CResizer::distance(nearEdge);
        farSide = CResizer::distance(farEdge);
        break;
    case CResizer::Follow::Scale:
        nearSide = CResizer::proportional();
        farSide = CResizer::proportional();
        break;
    }
}

} // namespace

CResizer::Anchor CResizer::anchor(int id, Follow horizontal, Follow vertical) {
    Anchor a;
    a.id = id;
    follow(horizontal, Edge::Left, Edge::Right, a.left, a.right);
    follow(vertical, Edge::Top, Edge::Bottom, a.top, a.bottom);
    return a;
}

// Checks the anchor as if it stood at row `position` and fills refs with row indices. On false
// refs may be half written, so callers pass an array they then drop.
bool CResizer::resolve(const Anchor& anchor, int position, std::array<int, 4>& refs) const {
    // Sides 0 and 2 are left and right, 1 and 3 top and bottom. If both sides of a pair kept the
    // size, neither would give a position to start from.
    for (int axis = 0; axis < 2; ++axis)
        if (sideAt(anchor, axis).rule == Rule::KeepSize && sideAt(anchor, axis + 2).rule == Rule::KeepSize)
            return false;
    for (int i = 0; i < 4; ++i) {
        const Side& side = sideAt(anchor, i);
        refs[i] = -1;
        if (side.rule == Rule::KeepSize)
            continue;
        // Even sides are horizontal: a left side (0) tied to Edge::Top would mix x with y and is
        // refused.
        if (side.rule == Rule::Distance && isHorizontal(side.edge) != (i % 2 == 0))
            return false;
        if (side.reference == kWindow)
            continue;
        auto found = m_rowOfId.find(side.reference);
        // setUp enters an anchor's own id before calling this, so a self-reference finds
        // `position` itself and fails the >= test. The same test keeps the m_rows index in range.
        // The reference must have one control because place reads a single rectangle for it.
        if (found == m_rowOfId.end() || found->second >= position || m_rows[found->second].controls != 1)
            return false;
        refs[i] = found->second;
    }
    return true;
}

// m_startSize may stay, since place reads it for an entry and none are left.
void CResizer::clear() {
    m_window = {};
    m_rows.clear();
    m_entries.clear();
    m_rowOfId.clear();
}

bool CResizer::setUp(ui::Window* window, const std::vector<Anchor>& anchors) {
    clear();
    if (!window || !window->isCreated())
        return false;
    // Children may share an id, so they are gathered per id in the order the window lists them.
    std::unordered_map<int, std::vector<ui::Window*>> childrenById;
    for (ui::Window* child : window->children())
        childrenById[child->id()].push_back(child);
    for (const Anchor& anchor : anchors) {
        int position = static_cast<int>(m_rows.size());
        auto children = childrenById.find(anchor.id);
        Row row{anchor, {}, static_cast<int>(m_entries.size()), 0};
        // The emplace fails for an id listed twice, and it has to come before resolve, which looks
        // ids up in the same map.
        if (children == childrenById.end() || !m_rowOfId.emplace(anchor.id, position).second ||
            !resolve(anchor, position, row.refs)) {
            clear();
            return false;
        }
        for (ui::Window* child : children->second)
            m_entries.push_back({child->handle(), position, child->windowRect()});
        row.controls = static_cast<int>(children->second.size());
        m_rows.push_back(row);
    }
    // Stored last, so that a table refused halfway leaves no window set.
    m_window = window->handle();
    m_startSize = window->clientRect().size();
    return true;
}

// Resolves into a local array first, so a refused anchor leaves the row untouched. The row's own
// position is passed, so references must still lie earlier. The controls stay where they are until
// the next move.
bool CResizer::setAnchor(const Anchor& anchor) {
    auto found = m_rowOfId.find(anchor.id);
    std::array<int, 4> refs{};
    if (found == m_rowOfId.end() || !resolve(anchor, found->second, refs))
        return false;
    m_rows[found->second].anchor = anchor;
    m_rows[found->second].refs = refs;
    return true;
}

// Needs `placed` to hold the new rectangles of the rows this one refers to. v collects left, top,
// right and bottom as doubles, and rounding waits until the end.
base::Rect CResizer::place(const Entry& entry, base::Size now, const std::vector<base::Rect>& placed) const {
    const Row& row = m_rows[entry.row];
    const base::Rect windowStart{0, 0, m_startSize.width, m_startSize.height};
    const base::Rect windowNow{0, 0, now.width, now.height};
    double v[4] = {};
    for (int i = 0; i < 4; ++i) {
        const Side& side = sideAt(row.anchor, i);
        if (side.rule == Rule::KeepSize)
            continue;
        int ref = row.refs[i];
        const base::Rect& refStart = ref < 0 ? windowStart : m_entries[m_rows[ref].firstEntry].start;
        const base::Rect& refNow = ref < 0 ? windowNow : placed[ref];
        int own = edgeOf(entry.start, kSideEdge[i]);
        if (side.rule == Rule::Distance) {
            // With a window going from 400 to 500 wide, a right side at 390 tied to the right edge
            // becomes 500 + (390 - 400) = 490.
            v[i] = edgeOf(refNow, side.edge) + (own - edgeOf(refStart, side.edge));
            continue;
        }
        bool horizontal = i % 2 == 0;
        int near0 = horizontal ? refStart.left : refStart.top;
        int extent0 = horizontal ? refStart.width() : refStart.height();
        int near1 = horizontal ? refNow.left : refNow.top;
        int extent1 = horizontal ? refNow.width() : refNow.height();
        // A left side at 100 in a window going from 400 to 500 wide becomes 0 + 100 * 500 / 400 =
        // 125. A reference that had no extent at set-up gives no proportion, so the offset is kept
        // and no division by zero occurs.
        v[i] = near1 + (extent0 ? double(own - near0) * extent1 / extent0 : own - near0);
    }
    // Runs after the other sides are known, as a KeepSize side is derived from its opposite: a
    // control 90 wide whose right side is now 490 gets its left side at 400.
    for (int axis = 0; axis < 2; ++axis) {
        int size = axis == 0 ? entry.start.width() : entry.start.height();
        if (sideAt(row.anchor, axis).rule == Rule::KeepSize)
            v[axis] = v[axis + 2] - size;
        else if (sideAt(row.anchor, axis + 2).rule == Rule::KeepSize)
            v[axis + 2] = v[axis] + size;
    }
    auto px = [](double x) { return static_cast<int>(std::lround(x)); };
    return {px(v[0]), px(v[1]), px(v[2]), px(v[3])};
}

void CResizer::move() {
    ui::Window* window = m_window.get();
    if (!window)
        return;
    base::Size now = window->clientRect().size();
    // Indexed by row, not by entry. Controls sharing a row overwrite one another here, which does
    // no harm because resolve refuses references to such a row.
    std::vector<base::Rect> placed(m_rows.size());
    ui::WindowPosBatch batch;
    for (const Entry& entry : m_entries) {
        base::Rect r = place(entry, now, placed);
        // Recorded even if the control itself is gone, so that controls tied to it still find its
        // place.
        placed[entry.row] = r;
        if (ui::Window* control = entry.control.get())
            batch.add(*control, r);
    }
    batch.apply();
}
