#pragma once
// Measuring text as the windows need it: the extent of one line, of text
// word-wrapped to a width, the widest of many texts, and the mapping between
// caret positions and x coordinates that an edit control needs for its caret
// and for mouse selection. All values are whole pixels; results are cached
// and the same on every machine with the bundled fonts (FontSystem).

#include "platform/base/Geometry.h"
#include "platform/paint/Font.h"
#include "platform/paint/FontMetrics.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace paint {

// Width and height of text on one line. Empty text is one line high.
base::Size textExtent(const Font& font, std::wstring_view text);

// Size of text broken at word boundaries (and at line feeds) to lines no
// wider than width; a word longer than width is broken between characters.
base::Size textExtentWrapped(const Font& font, std::wstring_view text, int width);

// Width of the widest text on one line; 0 for no texts.
int widestText(const Font& font, std::span<const std::wstring> texts);

// The caret position (0 .. text.size()) nearest to x, where x is measured
// from the start of the single line.
int charIndexAtX(const Font& font, std::wstring_view text, int x);

// The x of caret position index (clamped to 0 .. text.size()).
int xOfCharIndex(const Font& font, std::wstring_view text, int index);

// A line of a longer text: where it starts and how many characters it has.
struct TextLine {
    int start = 0;
    int length = 0;
    friend bool operator==(const TextLine&, const TextLine&) = default;
};

// The lines a multi-line field shows: the text broken at line feeds ("\n",
// with a "\r" before it; neither belongs to a line) and, when width > 0, at
// word boundaries to fit width, exactly as drawText breaks it. At least one
// line; the work is linear in the text's length.
std::vector<TextLine> wrapLines(const Font& font, std::wstring_view text, int width);

const FontMetrics& fontMetrics(const Font& font);

// The family the font's face resolves to ("Tahoma", "DejaVu Sans", ...).
std::string resolvedFamily(const Font& font);

} // namespace paint
