#pragma once
// The rich edit control as the dialogs use it: a multi-line text field.

#include "platform/ui/Edit.h"

namespace ui {

class RichEdit : public Edit {};

} // namespace ui
