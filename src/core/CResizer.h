#pragma once
// Moves a window's controls when the window changes size, by a table of
// anchors. Each side of a control is tied to a side of the window's client
// area or of a control listed earlier in the table: it keeps its distance to
// that side, keeps its place in proportion to the reference's extent, or
// follows the control's opposite side so that the control keeps its size.
// Distances and proportions are taken from the layout at set-up; controls
// are placed in table order, so a control tied to another follows that
// one's new place. Controls that share an id (labels with id -1) share one
// entry of the table and move alike.

#include "platform/base/Geometry.h"
#include "platform/ui/WindowHandle.h"

#include <array>
#include <unordered_map>
#include <vector>

namespace ui {
class Window;
}

class CResizer {
public:
    // The reference of a side tied to the window's client area.
    static constexpr int kWindow = -0x7FFFFFFF;

    enum class Edge { Left, Top, Right, Bottom };
    enum class Rule { Distance, Proportional, KeepSize };
    struct Side {
        Rule rule = Rule::Distance;
        int reference = kWindow;
        Edge edge = Edge::Left; // the reference's side, for Distance
    };
    struct Anchor {
        int id = 0;
        Side left, top, right, bottom;
    };

    static Side distance(Edge edge, int reference = kWindow) { return {Rule::Distance, reference, edge}; }
    static Side proportional(int reference = kWindow) { return {Rule::Proportional, reference, Edge::Left}; }
    static Side keepSize() { return {Rule::KeepSize, kWindow, Edge::Left}; }

    // The common cases against the window, per direction: Near keeps the
    // distance to the left or top edge and the size, Far the distance to the
    // right or bottom edge and the size, Both both distances (the control
    // stretches), Scale both sides in proportion to the window.
    enum class Follow { Near, Far, Both, Scale };
    static Anchor anchor(int id, Follow horizontal, Follow vertical);

    // Takes the table for the window's controls as they are placed now. False,
    // with nothing set up, without a window, for an id that no child has or
    // that is listed twice, a reference that is not the window or an earlier
    // entry with a single control, a Distance side tied to an edge of the
    // other direction, or a direction whose two sides both keep the size.
    bool setUp(ui::Window* window, const std::vector<Anchor>& anchors);
    // New sides for a listed control, against the layout taken at set-up;
    // false, changing nothing, when it is not listed or the sides are invalid.
    bool setAnchor(const Anchor& anchor);
    // Places the controls for the window's current client size, all at once.
    void move();

    bool isSetUp() const { return m_window.isValid(); }
    // Table entries (a control id counts once).
    int count() const { return static_cast<int>(m_rows.size()); }

private:
    // A table entry with its references resolved: -1 is the window, other
    // values index m_rows.
    struct Row {
        Anchor anchor;
        std::array<int, 4> refs{};
        int firstEntry = 0;
        int controls = 0;
    };
    struct Entry {
        ui::WindowHandle control;
        int row = 0;
        base::Rect start; // at set-up, in the window's client coordinates
    };

    void clear();
    bool resolve(const Anchor& anchor, int position, std::array<int, 4>& refs) const;
    base::Rect place(const Entry& entry, base::Size now, const std::vector<base::Rect>& placed) const;

    ui::WindowHandle m_window;
    base::Size m_startSize;
    std::vector<Row> m_rows;
    std::vector<Entry> m_entries; // one per control, in table order
    std::unordered_map<int, int> m_rowOfId;
};
