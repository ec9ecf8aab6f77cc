#pragma once
// Painting and geometry of edit fields, single-line and multi-line (rich
// text fields are painted as multi-line edits): the client edge, the text
// scrolled horizontally by characters (and by lines), the selection, the
// caret, and the grey background of read-only and disabled fields. The same
// geometry maps a mouse position to a caret position, so a click lands
// where it shows. A single-line field lays out only the characters that can
// be seen from its first shown one, so its cost follows the field's width,
// not the length of its text.

#include "platform/base/Color.h"
#include "platform/base/Geometry.h"
#include "platform/paint/Edge3D.h"
#include "platform/paint/Font.h"
#include "platform/paint/TextFormat.h"
#include "platform/paint/TextMetrics.h"

#include <optional>
#include <string>
#include <vector>

namespace paint {

class Canvas;

struct EditState {
    std::wstring_view text; // the field's own text, alive while the state is used
    Font font;
    bool multiLine = false;
    bool wordWrap = true; // multi-line: break lines at the field's width
    // Multi-line: the lines as wrapLines gives them for the text rectangle's
    // width; computed when left empty.
    std::vector<TextLine> lines;
    int firstChar = 0; // single-line: the character shown at the left edge
    int firstLine = 0; // multi-line: first line shown
    int selStart = 0;  // selection between two caret positions, in any order
    int selEnd = 0;
    int caret = 0;
    bool focused = false;
    bool caretVisible = true; // the caret's blink phase
    bool hideSelection = true; // no selection shown without the focus
    bool enabled = true;
    bool readOnly = false;
    HAlign horizontal = HAlign::Left;
    wchar_t passwordChar = 0; // shown instead of every character when not 0
    WindowEdge edge = WindowEdge::Client;
    std::optional<base::Color> background;
    std::optional<base::Color> textColor;
};

void paintEdit(Canvas& canvas, const base::Rect& rect, const EditState& state);

// The rectangle the text is laid out in (inside the edge and margins).
base::Rect editTextRect(const base::Rect& rect, const EditState& state);
// The lines shown: one for a single-line field.
std::vector<TextLine> editLines(const base::Rect& rect, const EditState& state);
int editVisibleLines(const base::Rect& rect, const EditState& state);
// The caret position nearest to a point (in the same coordinates as rect).
int editCharIndexAt(const base::Rect& rect, const EditState& state, base::Point point);
// Where the caret is drawn for a caret position: one pixel wide, a line high.
base::Rect editCaretRect(const base::Rect& rect, const EditState& state, int index);
// Single-line: the first character to show so that caret position `index`
// lies at the right edge of the text rectangle, or 0 when the text up to it
// fits; measures no more of the text than the field can show.
int editFirstCharShowing(const base::Rect& rect, const EditState& state, int index);

} // namespace paint
