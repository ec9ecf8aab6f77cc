/*
 * Decides whether a typed name can serve as a file name and tells the user when it cannot.
 * checkFileName runs its tests in a fixed order and returns the first problem found;
 * fileNameProblemText turns that into a text number, and warnInvalidFileName hands the finished
 * message to the installed receiver or, without one, to a message box.
 */
#include "core/FileNameCheck.h"

#include "core/Texts.h"
#include "platform/base/CaseFold.h"
#include "platform/base/Text.h"
#include "platform/ui/Application.h"
#include "platform/ui/MessageBox.h"

namespace core {

namespace {

// Counted in UTF-8 bytes, not characters: 100 letters of two bytes each still fit, 101 do not.
constexpr std::size_t kMaxNameBytes = 200;

FileNameWarning& currentWarning() {
    static FileNameWarning warning;
    return warning;
}

bool isDeviceName(const std::wstring& name) {
    // The stem ends at the first point, so "nul.tar.gz" is tested as "NUL"; without a point the
    // whole name is taken.
    std::wstring stem = base::upperCase(name.substr(0, name.find(L'.')));
    // Blanks before the point do not hide a device name: "con .txt" is tested as "CON".
    while (!stem.empty() && stem.back() == L' ')
        stem.pop_back();
    if (stem == L"CON" || stem == L"PRN" || stem == L"AUX" || stem == L"NUL")
        return true;
    bool numbered = stem.size() == 4 && (stem.starts_with(L"COM") || stem.starts_with(L"LPT"));
    // Only one digit from 1 to 9 counts, so "COM0" and "COM10" are ordinary names.
    return numbered && stem[3] >= L'1' && stem[3] <= L'9';
}

bool hasReservedCharacter(const std::wstring& name) {
    for (wchar_t c : name) {
        if (c < 0x20 || c == 0x7F || std::wstring_view(L"<>:\"|?*").find(c) != std::wstring_view::npos)
            return true;
    }
    return false;
}

} // namespace

FileNameProblem checkFileName(const Qvx_String& name) {
    const std::wstring& text = name.str();
    // Must stay ahead of the test that calls text.back(), which needs a non-empty string. A name
    // of blanks alone counts as empty.
    if (text.find_first_not_of(L' ') == std::wstring::npos)
        return FileNameProblem::Empty;
    if (text.find_first_of(L"/\\") != std::wstring::npos)
        return FileNameProblem::Separator;
    // Two points in a row are refused anywhere in the name, so "a..b" fails as well.
    if (text.find(L"..") != std::wstring::npos || text == L".")
        return FileNameProblem::DotDot;
    if (hasReservedCharacter(text))
        return FileNameProblem::ReservedCharacter;
    if (isDeviceName(text))
        return FileNameProblem::DeviceName;
    if (text.back() == L'.' || text.back() == L' ')
        return FileNameProblem::TrailingDotOrBlank;
    if (base::toUtf8(text).size() > kMaxNameBytes)
        return FileNameProblem::TooLong;
    return FileNameProblem::None;
}

int fileNameProblemText(FileNameProblem problem) {
    switch (problem) {
    case FileNameProblem::Empty: return 1901;
    case FileNameProblem::Separator: return 1902;
    case FileNameProblem::DotDot: return 1903;
    case FileNameProblem::ReservedCharacter: return 1904;
    case FileNameProblem::DeviceName: return 1905;
    case FileNameProblem::TrailingDotOrBlank: return 1906;
    case FileNameProblem::TooLong: return 1907;
    case FileNameProblem::None: break;
    }
    return 0;
}

void setFileNameWarning(FileNameWarning warning) {
    currentWarning() = std::move(warning);
}

} // namespace core

bool warnInvalidFileName(const Qvx_String& name) {
    core::FileNameProblem problem = core::checkFileName(name);
    if (problem == core::FileNameProblem::None)
        return false;
    Qvx_String caption = dialString(884);
    Qvx_String message = Qvx_String(L"\"") + name + L"\"\n" + dialString(core::fileNameProblemText(problem));
    // A default-constructed or null std::function tests as false, which selects the message box.
    if (core::currentWarning())
        core::currentWarning()(caption, message);
    else
        ui::messageBox(ui::app().activeWindow(), message.str(), caption.str(), ui::mb::Ok | ui::mb::IconWarning);
    return true;
}
