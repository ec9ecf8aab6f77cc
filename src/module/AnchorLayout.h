#pragma once
// Moves a dialog's controls with the dialog's size. Each control keeps, per
// direction, its size (bit 1), its near edge (bit 2) and/or the distance of
// its far edge to the window's far edge (bit 4); with no bit it scales with
// the window. The dialog calls move() after every size change.

#include "platform/ui/Window.h"

#include <vector>

class AnchorLayout {
public:
    static constexpr int KeepSize = 1;
    static constexpr int KeepNear = 2;
    static constexpr int KeepFar = 4;

    // Forgets all entries and takes the window's children as they are now
    // (toolbars excepted), with no anchors.
    void setUp(ui::Window* window);
    // Sets the anchors of the child with that id; false when it has no entry.
    bool anchor(int controlId, int horizontal, int vertical);
    void move();

    struct Entry {
        base::Rect rect; // at set-up, in the window's client coordinates
        ui::WindowHandle child;
        int horizontal = 0;
        int vertical = 0;
    };
    const std::vector<Entry>& entries() const { return m_entries; }
    base::Rect setupRect() const { return m_setupRect; }

private:
    ui::WindowHandle m_window;
    base::Rect m_setupRect;
    std::vector<Entry> m_entries;
};
