#pragma once
// The platform clipboard: text only. In the interactive front end a
// provider connects it to the X11 clipboard; otherwise it is in-process.

#include <functional>
#include <string>

namespace ui {

class Clipboard {
public:
    struct Provider {
        std::function<void(const std::wstring&)> setText;
        std::function<std::wstring()> text;
    };

    void setText(const std::wstring& text);
    std::wstring text() const;
    bool hasText() const { return !text().empty(); }
    void setProvider(Provider provider) { m_provider = std::move(provider); }

private:
    std::wstring m_text;
    Provider m_provider;
};

} // namespace ui
