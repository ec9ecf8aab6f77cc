#pragma once
// Message boxes: a text with an icon and a set of buttons, as a real
// dialog of the platform, so that it can be seen, driven and answered.

#include "platform/ui/Dialog.h"

namespace ui {

namespace mb {
inline constexpr unsigned Ok = 0x0;
inline constexpr unsigned OkCancel = 0x1;
inline constexpr unsigned AbortRetryIgnore = 0x2;
inline constexpr unsigned YesNoCancel = 0x3;
inline constexpr unsigned YesNo = 0x4;
inline constexpr unsigned RetryCancel = 0x5;
inline constexpr unsigned ButtonsMask = 0xF;
inline constexpr unsigned IconError = 0x10;
inline constexpr unsigned IconQuestion = 0x20;
inline constexpr unsigned IconWarning = 0x30;
inline constexpr unsigned IconInformation = 0x40;
inline constexpr unsigned IconMask = 0xF0;
inline constexpr unsigned DefButton2 = 0x100;
inline constexpr unsigned DefButton3 = 0x200;
inline constexpr unsigned DefMask = 0xF00;
} // namespace mb

class MessageBoxDialog : public Dialog {
public:
    MessageBoxDialog(std::wstring text, std::wstring caption, unsigned type);
    const std::wstring& message() const { return m_text; }
    unsigned type() const { return m_type; }
    // The ids of the buttons shown, left to right.
    const std::vector<int>& buttons() const { return m_buttons; }
    int iconKind() const { return static_cast<int>((m_type & mb::IconMask) >> 4); }

protected:
    bool onInitDialog() override;
    void onCommand(const CommandEvent& e) override;
    void onCancel() override;

private:
    std::wstring m_text;
    unsigned m_type;
    std::vector<int> m_buttons;
};

// Shows a message box modally over `owner` (null: the active window) and
// returns the id of the button that closed it.
int messageBox(Window* owner, const std::wstring& text, const std::wstring& caption, unsigned type = mb::Ok);

} // namespace ui
