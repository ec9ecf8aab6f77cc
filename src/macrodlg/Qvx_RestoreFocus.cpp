/*
 * Finds tabs by a linear scan and appends an entry on a miss, so a pointer or reference handed out
 * holds only until entry() adds another tab.
 */
#include "macrodlg/Qvx_RestoreFocus.h"

#include <algorithm>

const Qvx_RestoreFocusTab* Qvx_RestoreFocus::find(const Qvx_String& tabName) const {
    auto it = std::find_if(m_tabs.begin(), m_tabs.end(), [&](const Qvx_RestoreFocusTab& t) { return t.tabName == tabName; });
    return it == m_tabs.end() ? nullptr : &*it;
}

Qvx_RestoreFocusTab& Qvx_RestoreFocus::entry(const Qvx_String& tabName) {
    if (const Qvx_RestoreFocusTab* found = find(tabName))
        return const_cast<Qvx_RestoreFocusTab&>(*found);
    m_tabs.push_back({tabName});
    return m_tabs.back();
}
