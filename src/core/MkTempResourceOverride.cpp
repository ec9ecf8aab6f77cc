/*
 * Swaps the current resource instance and stacks the previous ones, so nested overrides are undone
 * in reverse order.
 */
#include "core/MkTempResourceOverride.h"

#include "platform/ui/ResourceSet.h"

void MkTempResourceOverride::SetDefaultResource() {
    m_previous.push_back(ui::ResourceRegistry::instance().setCurrent(m_instance));
}

void MkTempResourceOverride::RestoreOriginalResource() {
    if (m_previous.empty())
        return;
    ui::ResourceRegistry::instance().setCurrent(m_previous.back());
    m_previous.pop_back();
}
