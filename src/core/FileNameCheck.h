#pragma once
// Names that users type and that become file or folder names. A name must
// stay inside its folder and be one the desktop platform's file system
// could hold: no separators, no "..", no device names (CON, PRN, AUX, NUL,
// COM1-9, LPT1-9, with or without extension), none of < > : " | ? * or
// control characters, no blank or point at the end, and short enough to
// leave room for an extension and for the temporary file of an atomic write.

#include "core/Qvx_String.h"

#include <functional>

namespace core {

enum class FileNameProblem { None, Empty, Separator, DotDot, ReservedCharacter, DeviceName, TrailingDotOrBlank, TooLong };

FileNameProblem checkFileName(const Qvx_String& name);
// The dialog text number that explains a problem.
int fileNameProblemText(FileNameProblem problem);

// Receives the warning of warnInvalidFileName (caption and message) in
// place of the default, a warning message box over the active window that
// the user (or a script, with "answer ok") closes. Null restores the default.
using FileNameWarning = std::function<void(const Qvx_String& caption, const Qvx_String& message)>;
void setFileNameWarning(FileNameWarning warning);

} // namespace core

// True when the name is invalid; the warning has then been shown.
bool warnInvalidFileName(const Qvx_String& name);
