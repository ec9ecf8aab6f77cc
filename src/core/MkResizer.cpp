/*
 * Anchors a window's controls and shows or hides them by group name. setUp must come first, since
 * it gives the resizer its anchors and forgets earlier names. Later calls get the window from its
 * handle and do nothing when that yields none.
 */
#include "core/MkResizer.h"

#include "platform/ui/Window.h"

#include <unordered_set>

bool MkResizer::setUp(ui::Window* window, Follow horizontal, Follow vertical) {
    m_window = {};
    m_names.clear();
    if (!window || !window->isCreated())
        return false;
    std::vector<CResizer::Anchor> anchors;
    // Anchors and names go by id, so children sharing an id get one anchor between them.
    std::unordered_set<int> seen;
    for (ui::Window* child : window->children())
        if (seen.insert(child->id()).second)
            anchors.push_back(CResizer::anchor(child->id(), horizontal, vertical));
    m_window = window->handle();
    return m_resizer.setUp(window, anchors);
}

bool MkResizer::setControl(int id, Follow horizontal, Follow vertical, const Qvx_String& name) {
    if (!m_resizer.setAnchor(CResizer::anchor(id, horizontal, vertical)))
        return false;
    if (!name.isEmpty())
        m_names[id] = name.str();
    return true;
}

int MkResizer::showCtrlsWithName(const Qvx_String& name, bool show) {
    ui::Window* window = m_window.get();
    if (!window)
        return 0;
    int shown = 0;
    for (ui::Window* child : window->children()) {
        auto it = m_names.find(child->id());
        if (it == m_names.end() || it->second != name.str())
            continue;
        child->show(show);
        ++shown;
    }
    return shown;
}

bool MkResizer::stretchWindow(int dx, int dy) {
    ui::Window* window = m_window.get();
    if (!window)
        return false;
    base::Rect r = window->windowRect();
    // The window must have its new size before move runs, as the controls are placed for the
    // current size.
    window->setWindowRect({r.left, r.top, r.right + dx, r.bottom + dy});
    m_resizer.move();
    return true;
}
