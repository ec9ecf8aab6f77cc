/*
 * Walks a window's tree and turns each breach of the layout rules into a line of text. checkTree
 * runs the three checks on one parent's direct children, then calls itself for the visible ones,
 * and all of them append to the one vector that liveLayoutProblems returns. A caption is first
 * reduced to a CaptionPlace, with the room and format taken from the control's paint state, so
 * that fits can measure labels, buttons and group boxes the same way.
 */
#include "support/LayoutChecks.h"

#include "platform/base/CaseFold.h"
#include "platform/base/Text.h"
#include "platform/paint/ComboBoxPainter.h"
#include "platform/paint/ControlText.h"
#include "platform/paint/Mnemonic.h"
#include "platform/paint/TextMetrics.h"
#include "platform/ui/Button.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Static.h"
#include "platform/ui/Styles.h"

#include <optional>
#include <sstream>

namespace {

std::string inQuotes(const std::wstring& text) { return "\"" + base::toUtf8(text) + "\""; }

// --- Captions ----------------------------------------------------------------------

// A caption, the room its painter gives it and the format it is laid out in.
struct CaptionPlace {
    std::wstring text;
    paint::Font font;
    base::Rect room;
    paint::TextFormat format;
};

paint::TextFormat captionFormat(bool wrap, paint::HAlign horizontal = paint::HAlign::Left) {
    paint::TextFormat f;
    f.horizontal = horizontal;
    f.wrap = wrap ? paint::TextWrap::WordBreak : paint::TextWrap::SingleLine;
    f.prefix = paint::Prefix::Show;
    return f;
}

std::optional<CaptionPlace> staticCaption(const ui::Static& s) {
    const paint::StaticState state = s.paintState();
    if (state.kind != paint::StaticKind::Text)
        return std::nullopt;
    // Vertical centring overrides word wrap: such a label is measured as one line, so its whole
    // width must fit the room.
    const bool wrap = state.wordWrap && !state.centerVertically;
    return CaptionPlace{state.text, state.font, paint::windowEdgeInterior(s.clientRect(), state.edge),
                        captionFormat(wrap, state.horizontal)};
}

std::optional<CaptionPlace> buttonCaption(const ui::Button& b) {
    if (b.kind() == ui::Button::Kind::GroupBox) {
        // The caption's box on the frame is cut to the frame's width.
        const paint::GroupBoxState state = b.groupBoxState();
        return CaptionPlace{state.text, state.font, paint::groupBoxCaptionRect(b.clientRect(), state),
                            captionFormat(false)};
    }
    if (b.paintsPushFace()) {
        // Any push button shows the narrower default frame while it has the focus.
        paint::PushButtonState state = b.pushButtonState();
        state.isDefault = b.kind() == ui::Button::Kind::Push;
        return CaptionPlace{state.text, state.font, paint::pushButtonContentRect(b.clientRect(), state),
                            captionFormat(state.multiLine, state.horizontal)};
    }
    // A button that is neither a group box nor painted with a push face ends up here, radio
    // buttons included.
    const paint::CheckBoxState state = b.checkBoxState();
    return CaptionPlace{state.text, state.font, paint::checkBoxTextRect(b.clientRect(), state),
                        captionFormat(state.multiLine, state.horizontal)};
}

// Word-broken text fits when its lines fit the height and no word had to
// be broken between its letters.
bool fits(const CaptionPlace& c) {
    // Word-broken text is laid out at the room's width, so its height already counts the lines
    // that wrapping adds.
    const base::Size size = paint::controlTextExtent(c.text, c.font, c.format, c.room.width());
    if (size.height > c.room.height())
        return false;
    if (c.format.wrap == paint::TextWrap::SingleLine)
        return size.width <= c.room.width();
    // The height alone would miss a word that is too wide: in a room 60 wide, a word measuring 70
    // fails here even when the lines fit the height. Mnemonic marks are stripped first because
    // they are not drawn, so "&Three" is measured as "Three".
    std::wistringstream words(paint::stripMnemonics(c.text));
    for (std::wstring word; words >> word;)
        if (paint::textExtent(c.font, word).width > c.room.width())
            return false;
    return true;
}

std::string describe(const ui::Window& w) { return "control " + std::to_string(w.id()) + " " + inQuotes(w.text()); }

// --- Places ------------------------------------------------------------------------

// Group boxes, tab controls, placeholders (statics without text that a
// grid or another control replaces) and pages hold other controls.
bool holdsOthers(const ui::Window& w) {
    if (auto* b = dynamic_cast<const ui::Button*>(&w))
        return b->kind() == ui::Button::Kind::GroupBox;
    if (dynamic_cast<const ui::Static*>(&w)) {
        const ui::Style type = w.style() & ui::ss::TypeMask;
        // A static of the icon or bitmap type shows a picture and may well have no text, so an
        // empty text alone does not make it a placeholder.
        return w.text().empty() && type != ui::ss::Icon && type != ui::ss::Bitmap;
    }
    const std::wstring cls = base::lowerCase(w.className());
    return cls == L"systabcontrol32" || cls == L"#32770" || (w.exStyle() & ui::wsx::ControlParent);
}

// A combo box's window includes its dropped list; only the closed field
// takes room in the layout.
base::Rect placeOf(const ui::Window& w) {
    const base::Rect r = w.windowRect();
    // The height is the closed field plus the frame above and below it. A field 20 high with
    // insets of 2 and 2, starting at top 100, ends at 124 however long its list is. A simple combo
    // box keeps its full rectangle, since its list is always open.
    if (auto* c = dynamic_cast<const ui::ComboBox*>(&w); c && c->kind() != ui::ComboBox::Kind::Simple)
        return {r.left, r.top, r.right, r.top + c->hitRect().height() + w.nonClientInsets().top + w.nonClientInsets().bottom};
    return r;
}

// Holding means containing completely. A group box at (0, 0, 100, 50) holds a button at (10, 10,
// 60, 30). A button at (80, 10, 120, 30) is cut by the intersection to (80, 10, 100, 30), which
// differs from it, so that pair is reported as overlapping.
bool holds(const ui::Window& outer, const base::Rect& inner) {
    return holdsOthers(outer) && placeOf(outer).intersect(inner) == inner;
}

std::string rectText(const base::Rect& r) {
    return "(" + std::to_string(r.left) + ", " + std::to_string(r.top) + ", " + std::to_string(r.right) + ", " +
           std::to_string(r.bottom) + ")";
}

void checkPlaces(const ui::Window& parent, const std::string& name, std::vector<std::string>& problems) {
    // Hidden children are left out first, so controls that take turns in one spot are not reported
    // as overlapping.
    std::vector<const ui::Window*> shown;
    for (const ui::Window* c : parent.children())
        if (c->isVisible())
            shown.push_back(c);
    const base::Rect client = parent.clientRect();
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const base::Rect a = placeOf(*shown[i]);
        // The intersection equals the child's rectangle only when no edge sticks out. Both
        // rectangles have to be in the parent's client coordinates.
        if (client.intersect(a) != a)
            problems.push_back(name + ": " + describe(*shown[i]) + " at " + rectText(a) +
                               " lies outside the client area " + rectText(client) + " of " + describe(parent));
        // Starting at i + 1 visits each pair once, which is why the test below asks in both
        // directions whether one holds the other.
        for (std::size_t j = i + 1; j < shown.size(); ++j) {
            const base::Rect b = placeOf(*shown[j]);
            if (!a.intersects(b) || holds(*shown[i], b) || holds(*shown[j], a))
                continue;
            problems.push_back(name + ": " + describe(*shown[i]) + " at " + rectText(a) + " and " +
                               describe(*shown[j]) + " at " + rectText(b) + " overlap");
        }
    }
}

// A command button made to show a picture shows one, not its caption as a
// stand-in.
void checkPictures(const ui::Window& parent, const std::string& name, std::vector<std::string>& problems) {
    for (const ui::Window* w : parent.children()) {
        auto* b = dynamic_cast<const ui::Button*>(w);
        if (b && b->isVisible() && b->paintsPushFace() && (b->style() & (ui::bs::Icon | ui::bs::Bitmap)) &&
            !b->pushButtonState().image)
            problems.push_back(name + ": " + describe(*b) + " is a picture button without a picture");
    }
}

void checkTree(const ui::Window& parent, const std::string& name, std::vector<std::string>& problems) {
    checkPlaces(parent, name, problems);
    checkCaptions(parent, name, problems);
    checkPictures(parent, name, problems);
    // A hidden child is not entered, so nothing beneath it is checked.
    for (const ui::Window* c : parent.children())
        if (c->isVisible())
            checkTree(*c, name, problems);
}

} // namespace

void checkCaptions(const ui::Window& parent, const std::string& name, std::vector<std::string>& problems) {
    // Hidden children are measured too, unlike in checkPlaces, so a caption that is shown only
    // later is covered.
    for (const ui::Window* w : parent.children()) {
        std::optional<CaptionPlace> place;
        if (auto* s = dynamic_cast<const ui::Static*>(w))
            place = staticCaption(*s);
        else if (auto* b = dynamic_cast<const ui::Button*>(w))
            place = buttonCaption(*b);
        if (!place || place->text.empty() || fits(*place))
            continue;
        const base::Size size = paint::controlTextExtent(place->text, place->font, place->format, place->room.width());
        problems.push_back(name + ": the caption " + inQuotes(place->text) + " of control " + std::to_string(w->id()) +
                           " needs " + std::to_string(size.width) + " x " + std::to_string(size.height) +
                           " pixels, its control gives it " + std::to_string(place->room.width()) + " x " +
                           std::to_string(place->room.height()));
    }
}

std::vector<std::string> liveLayoutProblems(const ui::Window& window, const std::string& name) {
    std::vector<std::string> problems;
    checkTree(window, name, problems);
    return problems;
}

std::string joinedLines(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& l : lines)
        out += l + "\n";
    return out;
}
