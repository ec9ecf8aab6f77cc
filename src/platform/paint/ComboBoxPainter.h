#pragma once
// Painting and geometry of combo boxes in their three kinds. Closed: the
// sunken field with the edit part (drop-down) or the selected item (drop-down
// list) and the arrow button. Simple combo boxes show their list below the
// field all the time; a dropped list is a list box with a thin black border
// (ListBoxPainter), placed by comboDroppedRect.

#include "platform/base/Geometry.h"
#include "platform/paint/EditPainter.h"
#include "platform/paint/Font.h"
#include "platform/paint/ListBoxPainter.h"

#include <string>

namespace paint {

class Canvas;

enum class ComboKind { Simple, DropDown, DropDownList };

struct ComboBoxState {
    ComboKind kind = ComboKind::DropDownList;
    std::wstring text; // the selected item's text (drop-down list)
    ListRowLead lead;  // the selected item's check box and picture (drop-down list)
    Font font;
    bool enabled = true;
    bool focused = false;
    bool showFocus = true;
    bool buttonPressed = false;
    // The edit part of the other kinds (with WindowEdge::None), painted in
    // comboTextRect.
    const EditState* edit = nullptr;
};

// Height of the closed field for a font, as the desktop sizes it.
int comboFieldHeight(const Font& font);

void paintComboBox(Canvas& canvas, const base::Rect& field, const ComboBoxState& state);

// Parts of the closed field (rect is the field, not including a list).
base::Rect comboArrowRect(const base::Rect& field, const ComboBoxState& state);
base::Rect comboTextRect(const base::Rect& field, const ComboBoxState& state);
// The list of a simple combo box: the rest of the control below its field.
base::Rect comboSimpleListRect(const base::Rect& control, int fieldHeight);
// The dropped list under a field, showing up to maxVisible rows.
base::Rect comboDroppedRect(const base::Rect& field, int itemCount, int itemHeight,
                            int maxVisible = 8);

} // namespace paint
