/*
 * Keeps an in-process copy of the text and hands reads and writes to the provider's callbacks when
 * set.
 */
#include "platform/ui/Clipboard.h"

namespace ui {

void Clipboard::setText(const std::wstring& text) {
    m_text = text;
    if (m_provider.setText)
        m_provider.setText(text);
}

std::wstring Clipboard::text() const {
    if (m_provider.text)
        return m_provider.text();
    return m_text;
}

} // namespace ui
