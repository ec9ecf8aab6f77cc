/*
 * Turns the text description of a dialog into a DialogTemplate and looks up the text references
 * that such a template may hold. The parser works line by line: splitWords cuts a line into words,
 * and the first word decides whether parseControl adds a control or parseHeader sets a property of
 * the dialog. The first error ends the parse. References stay in the parsed texts as written and
 * are resolved separately, through a resolver function kept in a global.
 */
#include "platform/ui/DialogTemplate.h"

#include "platform/base/Text.h"

#include <cstdlib>
#include <map>
#include <sstream>

namespace ui {

namespace {

TextResolver g_resolver = nullptr;

// The name is compared with the first word of a line; the other fields are what a control starts
// with before its flag words apply. The entry "control" is a Static without extra style bits, to
// be shaped by "class" and "style".
struct Kind {
    const char* name;
    const wchar_t* className;
    Style style;
    Style exStyle;
};

// Default styles of each control kind, as a dialog editor would give them.
const Kind kKinds[] = {
    {"ltext", L"Static", ss::Left, 0},
    {"ctext", L"Static", ss::Center, 0},
    {"rtext", L"Static", ss::Right, 0},
    {"icon", L"Static", ss::Icon, 0},
    {"picture", L"Static", ss::Bitmap, 0},
    {"placeholder", L"Static", ss::Left, 0},
    {"groupbox", L"Button", bs::GroupBox, 0},
    {"pushbutton", L"Button", bs::PushButton | ws::TabStop, 0},
    {"defpushbutton", L"Button", bs::DefPushButton | ws::TabStop, 0},
    {"checkbox", L"Button", bs::AutoCheckBox | ws::TabStop, 0},
    {"auto3state", L"Button", bs::Auto3State | ws::TabStop, 0},
    {"radio", L"Button", bs::AutoRadioButton | ws::TabStop, 0},
    {"edit", L"Edit", es::AutoHScroll | ws::TabStop, wsx::ClientEdge},
    {"combobox", L"ComboBox", cbs::DropDownList | ws::VScroll | ws::TabStop, 0},
    {"listbox", L"ListBox", lbs::Notify | ws::VScroll | ws::TabStop, wsx::ClientEdge},
    {"tabcontrol", L"SysTabControl32", ws::TabStop, 0},
    {"listview", L"SysListView32", ws::TabStop, wsx::ClientEdge},
    {"richedit", L"RichEdit20W", es::MultiLine | es::AutoVScroll | es::WantReturn | ws::VScroll | ws::TabStop,
     wsx::ClientEdge},
    {"control", L"Static", 0, 0},
};

// One flag word and its effect: the remove bits are cleared, then the add bits are set, in the
// extended style if ex is true. The table is not tied to a control kind, so a word sets its bits
// on whatever control it follows.
struct Flag {
    const char* name;
    Style add;
    Style remove;
    bool ex;
};

const Flag kFlags[] = {
    {"tabstop", ws::TabStop, 0, false},
    {"notabstop", 0, ws::TabStop, false},
    {"group", ws::Group, 0, false},
    {"disabled", ws::Disabled, 0, false},
    {"border", ws::Border, 0, false},
    {"vscroll", ws::VScroll, 0, false},
    {"hscroll", ws::HScroll, 0, false},
    {"multiline", es::MultiLine, 0, false},
    {"readonly", es::ReadOnly, 0, false},
    {"autohscroll", es::AutoHScroll, 0, false},
    {"noautohscroll", 0, es::AutoHScroll, false},
    {"autovscroll", es::AutoVScroll, 0, false},
    {"wantreturn", es::WantReturn, 0, false},
    {"number", es::Number, 0, false},
    {"password", es::Password, 0, false},
    {"pushlike", bs::PushLike, 0, false},
    {"bsicon", bs::Icon, 0, false},
    {"bsbitmap", bs::Bitmap, 0, false},
    {"flat", bs::Flat, 0, false},
    {"notify", ss::Notify, 0, false},
    {"sort", cbs::Sort, 0, false},
    {"vcenter", bs::VCenter, 0, false},
    {"bsmultiline", bs::MultiLine, 0, false},
    {"dropdown", cbs::DropDown, cbs::KindMask, false},
    {"dropdownlist", cbs::DropDownList, cbs::KindMask, false},
    {"simple", cbs::Simple, cbs::KindMask, false},
    {"clientedge", wsx::ClientEdge, 0, true},
    {"noclientedge", 0, wsx::ClientEdge, true},
    {"staticedge", wsx::StaticEdge, 0, true},
    {"topmost", wsx::Topmost, 0, true},
};

const std::map<std::string, Style>& dialogStyles() {
    static const std::map<std::string, Style> m = {
        {"popup", ws::Popup},       {"caption", ws::Caption},   {"sysmenu", ws::SysMenu},
        {"modalframe", ws::DlgFrame}, {"resizable", ws::ThickFrame}, {"child", ws::Child},
        {"border", ws::Border},     {"clipchildren", ws::ClipChildren},
    };
    return m;
}

// Splits a line into words; a double-quoted word may hold spaces and \" escapes.
bool splitWords(const std::string& line, std::vector<std::string>& out, std::string& error) {
    out.clear();
    std::size_t i = 0;
    while (i < line.size()) {
        if (line[i] == ' ' || line[i] == '\t' || line[i] == '\r') {
            ++i;
            continue;
        }
        // A # starts a comment only where a word would begin; inside a word, as in a#b, or inside
        // quotes it is an ordinary character.
        if (line[i] == '#')
            break;
        std::string w;
        if (line[i] == '"') {
            ++i;
            bool closed = false;
            while (i < line.size()) {
                char c = line[i++];
                if (c == '\\' && i < line.size()) {
                    char n = line[i++];
                    // \n and \t become a line feed and a tab; any other escaped character stands
                    // for itself, which covers \" and \\.
                    w.push_back(n == 'n' ? '\n' : n == 't' ? '\t' : n);
                } else if (c == '"') {
                    closed = true;
                    break;
                } else {
                    w.push_back(c);
                }
            }
            if (!closed) {
                error = "unterminated text";
                return false;
            }
            // The mark keeps a quoted "12" apart from the number 12, and stays on the word until
            // unquote removes it.
            out.push_back("\x01" + w); // marks a quoted word
            continue;
        }
        while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r')
            w.push_back(line[i++]);
        out.push_back(w);
    }
    return true;
}

bool isQuoted(const std::string& w) { return !w.empty() && w[0] == '\x01'; }
std::string unquote(const std::string& w) { return isQuoted(w) ? w.substr(1) : w; }

// Accepts a word only if strtoll consumes all of it, so 12px fails. Base 0 takes the C prefixes:
// 0x10 gives 16 and 010 gives 8. Quoted words are refused even when they hold digits.
bool parseInt(const std::string& w, long long& v) {
    if (w.empty() || isQuoted(w))
        return false;
    char* end = nullptr;
    v = std::strtoll(w.c_str(), &end, 0);
    return end && *end == '\0';
}

// Applies the word at index i to the control. A word that takes a value moves i onto that value,
// so the caller's loop goes on behind it.
bool applyControlWord(ControlTemplate& c, const std::vector<std::string>& words, std::size_t& i,
                      std::string& error) {
    const std::string& w = words[i];
    for (const auto& f : kFlags) {
        if (w == f.name) {
            Style& s = f.ex ? c.exStyle : c.style;
            // For example, "dropdown" clears all bits of KindMask before it sets its own, because
            // a plain OR would mix them with the kind the combo box has by default.
            s = (s & ~f.remove) | f.add;
            return true;
        }
    }
    if (w == "hidden") {
        c.style &= ~ws::Visible;
        return true;
    }
    auto takeValue = [&](long long& v) {
        if (i + 1 >= words.size() || !parseInt(words[i + 1], v)) {
            error = "'" + w + "' needs a number";
            return false;
        }
        ++i;
        return true;
    };
    long long v = 0;
    if (w == "style") {
        if (!takeValue(v))
            return false;
        c.style |= static_cast<Style>(v);
        return true;
    }
    if (w == "exstyle") {
        if (!takeValue(v))
            return false;
        c.exStyle |= static_cast<Style>(v);
        return true;
    }
    if (w == "class") {
        if (i + 1 >= words.size()) {
            error = "'class' needs a name";
            return false;
        }
        c.className = base::fromUtf8(unquote(words[++i]));
        return true;
    }
    error = "unknown flag '" + w + "'";
    return false;
}

// Reads a line such as: edit 100 "" 8 36 120 20 readonly. Words 1 to 6 have fixed places and flags
// start at index 7, so this gives an edit at 8,36, 120 wide and 20 high, with the edit defaults
// plus ReadOnly.
bool parseControl(const Kind& kind, const std::vector<std::string>& words, ControlTemplate& c,
                  std::string& error) {
    // kind id "text" x y w h [flags]
    if (words.size() < 7) {
        error = "a control needs: kind id \"text\" x y width height";
        return false;
    }
    long long id, x, y, w, h;
    if (!parseInt(words[1], id) || !isQuoted(words[2]) || !parseInt(words[3], x) ||
        !parseInt(words[4], y) || !parseInt(words[5], w) || !parseInt(words[6], h)) {
        error = "a control needs: kind id \"text\" x y width height";
        return false;
    }
    if (w < 0 || h < 0 || w > 10000 || h > 10000) {
        error = "control size out of range";
        return false;
    }
    c.className = kind.className;
    c.id = static_cast<int>(id);
    c.text = base::fromUtf8(unquote(words[2]));
    c.rect = base::Rect::fromSize(int(x), int(y), int(w), int(h));
    // The defaults must be in place before the flag loop, or words such as notabstop and hidden
    // would have nothing to clear.
    c.style = ws::Child | ws::Visible | kind.style;
    c.exStyle = kind.exStyle;
    for (std::size_t i = 7; i < words.size(); ++i)
        if (!applyControlWord(c, words, i, error))
            return false;
    return true;
}

// Handles a line that is not a control. An unknown key returns false with error left untouched,
// which parseDialogTemplate relies on to tell it from a bad value.
bool parseHeader(DialogTemplate& t, const std::vector<std::string>& words, std::string& error) {
    const std::string& key = words[0];
    long long a = 0, b = 0;
    if (key == "dialog") {
        if (words.size() != 2 || !parseInt(words[1], a)) {
            error = "'dialog' needs a number";
            return false;
        }
        t.id = static_cast<int>(a);
    } else if (key == "caption") {
        if (words.size() != 2 || !isQuoted(words[1])) {
            error = "'caption' needs a quoted text";
            return false;
        }
        t.caption = base::fromUtf8(unquote(words[1]));
    } else if (key == "size") {
        if (words.size() != 3 || !parseInt(words[1], a) || !parseInt(words[2], b) || a <= 0 || b <= 0 ||
            a > 10000 || b > 10000) {
            error = "'size' needs a width and a height";
            return false;
        }
        t.size = {int(a), int(b)};
    } else if (key == "style") {
        for (std::size_t i = 1; i < words.size(); ++i) {
            auto it = dialogStyles().find(words[i]);
            if (it == dialogStyles().end()) {
                error = "unknown dialog style '" + words[i] + "'";
                return false;
            }
            // Names add up, over several style lines too. As t.style starts at 0, giving any name
            // also replaces the default frame set at the end of parseDialogTemplate.
            t.style |= it->second;
        }
    } else if (key == "font") {
        if (words.size() != 3 || !isQuoted(words[1]) || !parseInt(words[2], a) || a <= 0 || a > 200) {
            error = "'font' needs a quoted face and a pixel height";
            return false;
        }
        t.font.face = base::fromUtf8(unquote(words[1]));
        t.font.height = int(a);
    } else {
        return false;
    }
    return true;
}

} // namespace

std::optional<DialogTemplate> parseDialogTemplate(std::string_view text, std::string* errorOut) {
    DialogTemplate t;
    // getline strips only the line feed; a carriage return left from Windows line ends is skipped
    // by splitWords as a blank.
    std::istringstream in{std::string(text)};
    std::string line, error;
    std::vector<std::string> words;
    int lineNo = 0;
    auto fail = [&](const std::string& why) -> std::optional<DialogTemplate> {
        if (errorOut)
            *errorOut = std::to_string(lineNo) + ": " + why;
        return std::nullopt;
    };
    while (std::getline(in, line)) {
        ++lineNo;
        if (!splitWords(line, words, error))
            return fail(error);
        if (words.empty())
            continue;
        const Kind* kind = nullptr;
        for (const auto& k : kKinds)
            if (words[0] == k.name)
                kind = &k;
        if (kind) {
            ControlTemplate c;
            c.line = lineNo;
            if (!parseControl(*kind, words, c, error))
                return fail(error);
            t.controls.push_back(std::move(c));
            continue;
        }
        // Every earlier error has already ended the parse, so an empty error here means an unknown
        // first word.
        if (!parseHeader(t, words, error))
            return fail(error.empty() ? "unknown word '" + words[0] + "'" : error);
    }
    // These checks follow the loop, so their message carries the number of the last line read. A
    // written "dialog 0" counts as missing too.
    if (t.id == 0)
        return fail("missing 'dialog NUMBER'");
    if (t.size.width == 0)
        return fail("missing 'size'");
    if (t.style == 0)
        t.style = ws::Popup | ws::Caption | ws::SysMenu | ws::DlgFrame;
    return t;
}

void setTemplateTextResolver(TextResolver resolver) { g_resolver = resolver; }

// Takes an optional s and then digits up to the end: "@s45" gives String and 45. "@", "@s", "@12a"
// and "@@x" are literal texts and give nullopt.
std::optional<std::pair<TextTable, int>> templateTextReference(const std::wstring& text) {
    if (text.size() < 2 || text[0] != L'@')
        return std::nullopt;
    std::size_t i = 1;
    TextTable table = TextTable::Dialog;
    if (text[1] == L's') {
        table = TextTable::String;
        i = 2;
    }
    if (i >= text.size())
        return std::nullopt;
    int n = 0;
    for (; i < text.size(); ++i) {
        // The bound is tested before the multiplication: n is at most 100000000 there, so n * 10 +
        // 9 is at most 1000000009 and fits a 32-bit int.
        if (text[i] < L'0' || text[i] > L'9' || n > 100000000)
            return std::nullopt;
        n = n * 10 + (text[i] - L'0');
    }
    return std::make_pair(table, n);
}

std::wstring resolveTemplateText(const std::wstring& text) {
    // rfind from position 0 is a prefix test. Dropping one sign turns "@@home" into "@home";
    // templateTextReference would reject the text and leave both signs.
    if (text.rfind(L"@@", 0) == 0)
        return text.substr(1);
    auto ref = templateTextReference(text);
    if (!ref || !g_resolver)
        return text;
    return g_resolver(ref->first, ref->second);
}

} // namespace ui
