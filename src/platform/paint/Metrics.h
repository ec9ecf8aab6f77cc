#pragma once
// Sizes of the classic desktop's standard parts, in pixels, shared by the
// painters and by the window system's layout and hit testing.

namespace paint::metrics {

inline constexpr int kScrollBar = 16;     // width of a vertical bar, height of a horizontal one
inline constexpr int kMinThumb = 8;       // shortest scroll box
inline constexpr int kEdge = 2;           // a 3D edge (client edge, button edge)
inline constexpr int kBorder = 1;         // a thin border
inline constexpr int kCheckGlyph = 13;    // check box and radio button square
inline constexpr int kGlyphTextGap = 4;   // between that square and the text
inline constexpr int kCaption = 18;       // caption bar of a dialog frame
inline constexpr int kDialogFrame = 3;    // border of a dialog frame
inline constexpr int kSizingFrame = 4;    // border of a resizable frame
inline constexpr int kCaptionButtonWidth = 16;
inline constexpr int kCaptionButtonHeight = 14;
inline constexpr int kSmallIcon = 16;
inline constexpr int kTrackerHandle = 5;  // designer resize handles
// Where the text of a field starts inside its edge, the same in edits, combo
// boxes and list rows, so that texts stacked in a column line up.
inline constexpr int kFieldTextInset = 2;
inline constexpr int kMenuFrame = 3;
inline constexpr int kMenuCheckColumn = 17;
inline constexpr int kMenuSeparator = 9;

} // namespace paint::metrics
