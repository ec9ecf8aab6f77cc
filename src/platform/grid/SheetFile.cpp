/*
 * Turns a sheet into a text of one record per line and back. Writer walks the sheet and collects
 * style definitions apart from the other records, then places them right after the header line.
 * Reader takes the records in order, and that order matters: the size comes before whatever is
 * checked against it, a style before its use, an array formula before the results of its cells. It
 * fills a fresh sheet that is swapped with the caller's only when the whole text was accepted, so
 * a refused file changes nothing. The field order in the writing functions and in their reading
 * partners must stay the same.
 */
#include "platform/grid/SheetFile.h"

#include "platform/base/AtomicFile.h"
#include "platform/base/Text.h"
#include "platform/grid/FormulaParser.h"
#include "platform/grid/Sheet.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <map>
#include <sstream>

namespace grid {

namespace {

constexpr std::string_view kMagic = "QVXSSS";
// The highest style number a file may define. As numbers run without gaps, this also limits how
// long the style table can grow.
constexpr long long kMaxStyles = 1 << 20;

// --- Writing -----------------------------------------------------------------

std::string quote(std::string_view text) {
    // Line breaks have to be escaped because the reader cuts the text into records at each '\n'
    // before it looks at quotes. Other bytes pass unchanged, so UTF-8 text stays intact.
    std::string out = "\"";
    for (char c : text) {
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default: out += c;
        }
    }
    return out + "\"";
}

std::string quote(std::wstring_view text) { return quote(base::toUtf8(text)); }

// 17 significant digits are enough to bring every finite double back exactly. The longest such
// output has 24 characters, so the buffer holds it.
std::string real(double x) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.17g", x);
    return buf;
}

// The result a formula shows, as a type letter and its text, so that a sheet
// read without recalculating shows what it showed when it was saved.
std::string resultText(const Value& v) {
    switch (v.type) {
    case Value::Type::Number:
        // An infinity or NaN gets no result at all, since parsing it back is not provided for; the
        // empty string tells resultField() to leave the field out.
        return std::isfinite(v.number) ? "n" + real(v.number) : std::string();
    case Value::Type::Text:
        return "s" + v.text;
    case Value::Type::Boolean:
        return v.number != 0 ? "b1" : "b0";
    case Value::Type::Error:
        return "e" + std::string(errorText(v.error));
    default:
        return {};
    }
}

// Empty means "no result to store" and adds nothing to the line. An empty text result is not
// mistaken for that, because it still carries its letter: "s".
std::string resultField(const Value& v) {
    const std::string text = resultText(v);
    return text.empty() ? text : " r " + quote(text);
}

// readFont() reads these fields by position, so a new field has to be added at the same place in
// both.
std::string fontFields(const Font& f) {
    return quote(f.face) + " " + std::to_string(f.height) + " " + std::to_string(f.weight) + " " +
           std::to_string(f.italic) + " " + std::to_string(f.underline) + " " + std::to_string(f.charSet);
}

std::string typeFields(const CellType& t) {
    std::wstring items;
    // The items travel as one tab-separated text with their number in front. The number tells no
    // items from a single empty one, which would both join to an empty text.
    for (std::size_t i = 0; i < t.items.size(); ++i)
        items += (i ? L"\t" : L"") + t.items[i];
    std::string out = std::to_string(static_cast<int>(t.kind)) + " " + std::to_string(t.style) + " " +
                      std::to_string(t.maxLength) + " " + std::to_string(t.charSet) + " " +
                      std::to_string(t.textCase) + " " + std::to_string(t.decimals) + " " + real(t.minimum) + " " +
                      real(t.maximum) + " " + std::to_string(t.separator) + " " +
                      std::to_string(static_cast<int>(t.states)) + " " + std::to_string(t.shadow) + " " +
                      quote(t.caption) + " " + std::to_string(t.items.size()) + " " + quote(items);
    // How many pictures there are is not written. readType() expects as many pairs as a newly made
    // CellType holds.
    for (const Picture& p : t.pictures)
        out += " " + std::to_string(p.id) + " " + std::to_string(p.kind);
    return out;
}

// Only the parts that are set are written, each after its keyword, so a part missing from the line
// is read back as unset rather than as some default value.
std::string styleFields(const CellStyle& s) {
    std::string out;
    if (s.type)
        out += " type " + typeFields(*s.type);
    if (s.locked)
        out += std::string(" locked ") + (*s.locked ? "1" : "0");
    if (s.font)
        out += " font " + fontFields(*s.font);
    if (s.backColor)
        out += " back " + std::to_string(*s.backColor);
    if (s.foreColor)
        out += " fore " + std::to_string(*s.foreColor);
    if (s.border)
        out += " border " + std::to_string(s.border->edges) + " " + std::to_string(s.border->style) + " " +
               std::to_string(s.border->color);
    return out;
}

// Meant for one run: the streams and the style numbers build up and are not cleared.
class Writer {
public:
    explicit Writer(const Sheet& sheet) : m_sheet(sheet) {}
    std::string run();
    // False when the file would hold a formula that the reader refuses as
    // too long: such a sheet is not saved.
    bool readable() const { return m_readable; }

private:
    std::uint32_t styleId(std::uint32_t poolIndex);
    void settings();
    void sizes();
    void names();
    void cells();

    const Sheet& m_sheet;
    std::ostringstream m_out;
    // Kept apart from m_out because styles turn up while other records are being written, yet have
    // to stand before them in the file.
    std::ostringstream m_styles;
    // From the index in the sheet's style pool to the number used in the file.
    std::map<std::uint32_t, std::uint32_t> m_ids;
    bool m_readable = true;
};

// Numbers styles in the order of their first use, so the file's numbers run from 1 without gaps
// whatever the pool indexes are: if 17 comes first and 5 next, they become 1 and 2, and a later 17
// gives 1 again. Index 0 stays 0, the empty style the reader starts with, and gets no definition.
std::uint32_t Writer::styleId(std::uint32_t poolIndex) {
    if (poolIndex == 0)
        return 0;
    auto [it, added] = m_ids.emplace(poolIndex, static_cast<std::uint32_t>(m_ids.size() + 1));
    if (added)
        m_styles << "style " << it->second << styleFields(m_sheet.formats().style(poolIndex)) << "\n";
    return it->second;
}

void Writer::settings() {
    const SheetSettings& s = m_sheet.settings();
    m_out << "refstyle " << m_sheet.refStyle() << "\n";
    // The reader holds these bits back until the last record has been read.
    m_out << "options " << s.optionBits() << "\n";
    for (int i = 0; i < 4; ++i) {
        auto [a, b] = s.setting(static_cast<Setting>(i));
        m_out << "setting " << i << " " << a << " " << b << "\n";
    }
    for (int i = 0; i < kActionCount; ++i)
        m_out << "actionkey " << i << " " << s.actionKey(i).key << " " << s.actionKey(i).modifiers << "\n";
    m_out << "look " << s.selectionColors.first << " " << s.selectionColors.second << " " << s.appearance << " "
          << s.backColorStyle << " " << s.colorPairA.first << " " << s.colorPairA.second << " "
          << s.colorPairB.first << " " << s.colorPairB.second << "\n";
    m_out << "tip " << s.textTip.status << " " << s.textTip.delay << " " << s.textTip.backColor << " "
          << s.textTip.foreColor << " " << fontFields(s.textTip.font) << "\n";
}

void Writer::sizes() {
    m_out << "widthdefault " << real(m_sheet.columnWidths().defaultSize()) << "\n";
    for (const auto& [col, w] : m_sheet.columnWidths().custom())
        m_out << "width " << col << " " << real(w) << "\n";
    m_out << "heightdefault " << real(m_sheet.rowHeights().defaultSize()) << "\n";
    for (const auto& [row, h] : m_sheet.rowHeights().custom())
        m_out << "height " << row << " " << real(h) << "\n";
}

void Writer::names() {
    // Names are written ahead of the cells, so they are defined by the time a formula using them
    // is read.
    const FormulaEngine& engine = m_sheet.formulas();
    for (const std::string& name : engine.names()) {
        std::string spelling, text;
        engine.nameText(name, spelling, text);
        m_out << "name " << quote(spelling) << " " << quote(text) << "\n";
    }
}

// An array formula is written once, before the first cell of its block;
// the block's cells keep their own results.
void Writer::cells() {
    const FormulaEngine& engine = m_sheet.formulas();
    // The walk starts at 0 to take in the header row and column.
    m_sheet.cells().forEachIn({0, 0, kMaxColumns, kMaxRows}, [&](int row, const CellView& cell) {
        CellRange block;
        // arrayBlock() is asked only for cells with a formula, and the block is looked at only
        // when the answer was true.
        bool member = cell.hasFormula() && engine.arrayBlock(cell.col, row, block);
        if (member && block.col1 == cell.col && block.row1 == row) {
            const std::string formula = engine.formulaTextA1(cell.formula);
            // One formula over the limit turns the flag off for good. Writing goes on, and save()
            // looks at the flag afterwards.
            m_readable = m_readable && formula.size() <= FormulaParser::kMaxStoredLength;
            m_out << "array " << block.col1 << " " << block.row1 << " " << block.col2 << " " << block.row2 << " "
                  << quote(formula) << "\n";
        }
        m_out << "cell " << cell.col << " " << row;
        if (member) {
            // Each cell of a block has its own element of the array, so the result is asked for by
            // address and not just by formula.
            m_out << resultField(engine.cellResult(cell.formula, cell.col, row));
        } else if (cell.hasFormula()) {
            const std::string formula = engine.formulaTextA1(cell.formula);
            m_readable = m_readable && formula.size() <= FormulaParser::kMaxStoredLength;
            m_out << " f " << quote(formula) << resultField(engine.result(cell.formula));
        } else if (cell.isNumber) {
            // Needs no escaping, but the quotes must be there because the reader takes every cell
            // field as quoted text.
            m_out << " v \"" << formatNumber(cell.number) << '"';
        } else if (!cell.text.empty()) {
            m_out << " v " << quote(cell.text);
        }
        // A cell that holds only a tag, or nothing but its place in the store, still gets its
        // line.
        if (cell.tag)
            m_out << " t " << quote(*cell.tag);
        m_out << "\n";
        return true;
    });
}

std::string Writer::run() {
    // Automatic recalculation may be deferred, and the results stored below must be the current
    // ones.
    m_sheet.settle();
    m_out << kMagic << " " << SheetFile::kVersion << "\n";
    m_out << "size " << m_sheet.columnCount() << " " << m_sheet.rowCount() << "\n";
    settings();
    sizes();
    names();
    const FormatLayers& f = m_sheet.formats();
    // styleId() may add a definition in the middle of this statement. That goes to m_styles, so it
    // cannot end up inside the half-written line.
    m_out << "sheetstyle " << styleId(f.sheetIndex()) << "\n";
    for (const StyleRuns::Run& run : f.columnLayers().runs())
        m_out << "colstyles " << run.first << " " << run.last << " " << styleId(run.style) << "\n";
    for (const StyleRuns::Run& run : f.rowLayers().runs())
        m_out << "rowstyles " << run.first << " " << run.last << " " << styleId(run.style) << "\n";
    for (const auto& [col, runs] : f.cellLayers())
        for (const StyleRuns::Run& run : runs.runs())
            m_out << "cellstyles " << col << " " << run.first << " " << run.last << " " << styleId(run.style)
                  << "\n";
    cells();
    // A span is stored as its anchor and its size, not as two corners, which is what addSpan()
    // takes on reading.
    for (const auto& s : m_sheet.spans().all())
        m_out << "span " << s.col1 << " " << s.row1 << " " << s.columns() << " " << s.rows() << "\n";
    // Lets the reader notice a file cut off between two records.
    m_out << "end\n";
    // Styles first, so that every reference to a style follows its definition.
    std::string body = m_out.str();
    // The definitions go in after the first line and thus ahead of the size record, which is why
    // the reader accepts style lines before it knows the size.
    std::size_t afterHeader = body.find('\n') + 1;
    return body.substr(0, afterHeader) + m_styles.str() + body.substr(afterHeader);
}

// --- Reading -----------------------------------------------------------------

// Reads the fields of one line: bare words and quoted texts.
class Fields {
public:
    explicit Fields(std::string_view line) : m_line(line) {}

    // Fails at the end of the line and on a quoted text, so a text cannot pass for a bare word.
    // The position moves on even then; callers give up the whole file on a failure and do not go
    // back.
    bool word(std::string_view& out) {
        skipBlanks();
        std::size_t start = m_pos;
        while (m_pos < m_line.size() && m_line[m_pos] != ' ')
            ++m_pos;
        out = m_line.substr(start, m_pos - start);
        return !out.empty() && out.front() != '"';
    }

    bool integer(long long& out, long long lo, long long hi) {
        std::string_view w;
        if (!word(w))
            return false;
        auto [ptr, ec] = std::from_chars(w.data(), w.data() + w.size(), out);
        // The number must use up the whole word, so "12x" is refused, and so is a value too large
        // for the type.
        return ec == std::errc() && ptr == w.data() + w.size() && out >= lo && out <= hi;
    }

    // Checks the range in the wide type before narrowing. The cast keeps the value as long as the
    // caller's limits fit into T.
    template <class T> bool integer(T& out, long long lo, long long hi) {
        long long v = 0;
        if (!integer(v, lo, hi))
            return false;
        out = static_cast<T>(v);
        return true;
    }

    bool real(double& out) {
        std::string_view w;
        if (!word(w))
            return false;
        auto [ptr, ec] = std::from_chars(w.data(), w.data() + w.size(), out, std::chars_format::general);
        // from_chars() accepts spellings such as "inf" and "nan"; the last test keeps them out of
        // sizes and limits.
        return ec == std::errc() && ptr == w.data() + w.size() && std::isfinite(out);
    }

    // Undoes quote(). Text without a closing quote and escapes that quote() does not produce are
    // refused.
    bool text(std::string& out) {
        skipBlanks();
        if (m_pos >= m_line.size() || m_line[m_pos] != '"')
            return false;
        out.clear();
        for (++m_pos; m_pos < m_line.size(); ++m_pos) {
            char c = m_line[m_pos];
            if (c == '"') {
                ++m_pos;
                // The closing quote must end the field: "a"b is refused instead of being read as
                // two fields.
                return m_pos >= m_line.size() || m_line[m_pos] == ' ';
            }
            if (c != '\\') {
                out += c;
                continue;
            }
            if (++m_pos >= m_line.size())
                return false;
            switch (m_line[m_pos]) {
            case '"': out += '"'; break;
            case '\\': out += '\\'; break;
            case 'n': out += '\n'; break;
            case 'r': out += '\r'; break;
            case 't': out += '\t'; break;
            default: return false;
            }
        }
        return false;
    }

    bool wide(std::wstring& out) {
        std::string t;
        if (!text(t))
            return false;
        out = base::fromUtf8(t);
        return true;
    }

    // Skips blanks first, so trailing blanks do not count as a leftover field.
    bool atEnd() {
        skipBlanks();
        return m_pos >= m_line.size();
    }

private:
    void skipBlanks() {
        while (m_pos < m_line.size() && m_line[m_pos] == ' ')
            ++m_pos;
    }

    std::string_view m_line;
    std::size_t m_pos = 0;
};

constexpr long long kU32 = 0xFFFFFFFFll;

// The chain stops at the first bad field and leaves the font partly filled, which does no harm as
// the caller then drops the file.
bool readFont(Fields& f, Font& font) {
    return f.wide(font.face) && f.integer(font.height, 1, 1000) && f.integer(font.weight, 0, 1000) &&
           f.integer(font.italic, 0, 1) && f.integer(font.underline, 0, 1) && f.integer(font.charSet, 0, 255);
}

bool readType(Fields& f, CellType& t) {
    long long itemCount = 0;
    std::wstring items;
    bool ok = f.integer(t.kind, 0, static_cast<int>(CellKind::Button)) && f.integer(t.style, 0, kU32) &&
              f.integer(t.maxLength, 0, 1 << 30) && f.integer(t.charSet, 0, 255) && f.integer(t.textCase, 0, 2) &&
              f.integer(t.decimals, 0, 15) && f.real(t.minimum) && f.real(t.maximum) &&
              f.integer(t.separator, 0, 1) && f.integer(t.states, 2, 3) && f.integer(t.shadow, 0, 1000) &&
              f.wide(t.caption) && f.integer(itemCount, 0, 1 << 20) && f.wide(items);
    if (!ok)
        return false;
    t.items.clear();
    // combo() is used here only to split the joined text again. The check after it refuses a line
    // whose stated number and actual items disagree.
    if (itemCount > 0)
        t.items = CellType::combo(0, items).items;
    if (static_cast<long long>(t.items.size()) != itemCount)
        return false;
    for (Picture& p : t.pictures)
        if (!f.integer(p.id, INT64_MIN + 1, INT64_MAX) || !f.integer(p.kind, 0, 1000))
            return false;
    // A type whose limits are the wrong way round is refused.
    return t.minimum <= t.maximum;
}

// Reads keyword groups until the line ends; a line with none is a valid style with nothing set. An
// unknown keyword leaves ok false and is refused, since the number of fields to skip would not be
// known.
bool readStyle(Fields& f, CellStyle& s) {
    std::string_view key;
    while (!f.atEnd()) {
        if (!f.word(key))
            return false;
        bool ok = false;
        if (key == "type") {
            ok = readType(f, s.type.emplace());
        } else if (key == "locked") {
            ok = f.integer(s.locked.emplace(), 0, 1);
        } else if (key == "font") {
            ok = readFont(f, s.font.emplace());
        } else if (key == "back") {
            ok = f.integer(s.backColor.emplace(), 0, kU32);
        } else if (key == "fore") {
            ok = f.integer(s.foreColor.emplace(), 0, kU32);
        } else if (key == "border") {
            Border& b = s.border.emplace();
            ok = f.integer(b.edges, 0, 15) && f.integer(b.style, 0, 100) && f.integer(b.color, 0, kU32);
        }
        if (!ok)
            return false;
    }
    return true;
}

// Applies records to the sheet as it reads them. After a failure the sheet is left half filled, so
// it must be one that the caller can throw away.
class Reader {
public:
    explicit Reader(Sheet& sheet) : m_sheet(sheet) {}
    bool run(std::string_view text);

private:
    bool line(std::string_view key, Fields& f);
    bool settingsLine(std::string_view key, Fields& f, bool& known);
    bool cell(Fields& f);
    bool style(Fields& f);
    bool styleRef(Fields& f, CellStyle& out);

    Sheet& m_sheet;
    // Index 0 is the empty style from the start, so a style's number in the file is also its index
    // here.
    std::vector<CellStyle> m_styles{CellStyle{}};
    // Held until the end because run() switches automatic recalculation off while it reads.
    std::uint64_t m_options = 0;
    int m_version = 0;
    bool m_sized = false;
    bool m_ended = false;
};

// The limit is the last style defined so far, so a reference to a style further down is refused.
bool Reader::styleRef(Fields& f, CellStyle& out) {
    std::size_t id = 0;
    if (!f.integer(id, 0, static_cast<long long>(m_styles.size()) - 1))
        return false;
    out = m_styles[id];
    return true;
}

bool Reader::style(Fields& f) {
    std::size_t id = 0;
    CellStyle s;
    // The number must be the next free index: with the empty style and two others in the table,
    // only 3 is accepted. This keeps number and index equal without a lookup.
    if (!f.integer(id, 1, kMaxStyles) || id != m_styles.size() || !readStyle(f, s))
        return false;
    m_styles.push_back(std::move(s));
    return true;
}

// The reverse of resultText(): the first character gives the type and the rest is the payload.
// Empty text is refused, because the writer leaves the field out instead of writing an empty one.
bool readResult(std::string_view text, Value& out) {
    const std::string_view payload = text.empty() ? text : text.substr(1);
    switch (text.empty() ? '\0' : text[0]) {
    case 'n':
        // Sets the type first; parseNumber() then replaces the 0 with the stored number.
        out = Value::fromNumber(0);
        return parseNumber(payload, out.number);
    case 's':
        out = Value::fromText(std::string(payload));
        return true;
    case 'b':
        out = Value::fromBool(payload == "1");
        return payload == "0" || payload == "1";
    case 'e':
        out = Value::fromError(errorFromText(payload));
        // An error text that is not known maps to None, which cannot be a stored result.
        return out.error != ErrorCode::None;
    default:
        return false;
    }
}

// Reads the address and then pairs of a letter and a quoted text: cell 2 5 v "12" t "x" gives
// column 2, row 5 the value 12 and the tag x.
bool Reader::cell(Fields& f) {
    int col = 0, row = 0;
    CellStyle s;
    // Files of version 1 give each cell's own format on its line.
    if (!f.integer(col, 0, m_sheet.columnCount()) || !f.integer(row, 0, m_sheet.rowCount()) ||
        (m_version == 1 && !styleRef(f, s)))
        return false;
    // From version 2 on, s is still empty here and the formats come from the cellstyles records.
    if (!s.isEmpty())
        m_sheet.formats().apply({col, row, col, row}, s);
    std::string_view key;
    while (!f.atEnd()) {
        std::string text;
        if (!f.word(key) || !f.text(text))
            return false;
        if (key == "v") {
            m_sheet.setValue(col, row, base::fromUtf8(text));
        } else if (key == "f") {
            if (!m_sheet.formulas().setFormulaA1(col, row, text))
                return false;
        } else if (key == "r") {
            // The result goes to a formula that is already in place, from the f field earlier on
            // this line or, in an array block, from the array record before it.
            Value result;
            if (!readResult(text, result) || !m_sheet.formulas().restoreResult(col, row, std::move(result)))
                return false;
        } else if (key == "t") {
            m_sheet.setTag(col, row, base::fromUtf8(text));
        } else {
            return false;
        }
    }
    return true;
}

// `known` separates two kinds of false: a settings record with bad fields, which refuses the file,
// and a key that belongs to another record, which line() goes on to try.
bool Reader::settingsLine(std::string_view key, Fields& f, bool& known) {
    SheetSettings& s = m_sheet.settings();
    known = true;
    if (key == "refstyle") {
        int style = 0;
        return f.integer(style, 0, 2) && m_sheet.setRefStyle(style);
    }
    // Only remembered here; run() puts the bits in force.
    if (key == "options")
        return f.integer(m_options, 0, INT64_MAX);
    if (key == "setting") {
        int which = 0, a = 0, b = 0;
        if (!f.integer(which, 0, 3) || !f.integer(a, INT32_MIN, INT32_MAX) || !f.integer(b, INT32_MIN, INT32_MAX))
            return false;
        s.setSetting(static_cast<Setting>(which), a, b);
        return true;
    }
    if (key == "actionkey") {
        int action = 0;
        ActionKey k;
        return f.integer(action, 0, kActionCount - 1) && f.integer(k.key, 0, 0xFFFF) &&
               f.integer(k.modifiers, 0, 7) && s.setActionKey(action, k);
    }
    if (key == "look")
        return f.integer(s.selectionColors.first, 0, kU32) && f.integer(s.selectionColors.second, 0, kU32) &&
               f.integer(s.appearance, INT32_MIN, INT32_MAX) && f.integer(s.backColorStyle, INT32_MIN, INT32_MAX) &&
               f.integer(s.colorPairA.first, 0, kU32) && f.integer(s.colorPairA.second, 0, kU32) &&
               f.integer(s.colorPairB.first, 0, kU32) && f.integer(s.colorPairB.second, 0, kU32);
    if (key == "tip")
        return f.integer(s.textTip.status, 0, 10) && f.integer(s.textTip.delay, 0, 1 << 30) &&
               f.integer(s.textTip.backColor, 0, kU32) && f.integer(s.textTip.foreColor, 0, kU32) &&
               readFont(f, s.textTip.font);
    known = false;
    return false;
}

bool Reader::line(std::string_view key, Fields& f) {
    if (key == "size") {
        int cols = 0, rows = 0;
        // A second size record makes this false because m_sized is already true, so the counts
        // cannot change once records have been checked against them.
        m_sized = !m_sized && f.integer(cols, 0, kMaxColumns) && f.integer(rows, 0, kMaxRows) &&
                  m_sheet.setColumnCount(cols) && m_sheet.setRowCount(rows);
        return m_sized;
    }
    if (key == "style")
        return style(f);
    // The records below check their addresses against the sheet's counts, which mean nothing
    // before the size is set.
    if (!m_sized)
        return false;
    bool known = false;
    bool ok = settingsLine(key, f, known);
    if (known)
        return ok;
    double size = 0;
    int line = 0;
    if (key == "cell")
        return cell(f);
    if (key == "name") {
        std::string name, text;
        return f.text(name) && f.text(text) && m_sheet.formulas().defineName(name, text);
    }
    if (key == "array") {
        int c1 = 0, r1 = 0, c2 = 0, r2 = 0;
        std::string text;
        // Array blocks start at 1, leaving out the header lines. Taking c1 and r1 as lower limits
        // for the far corner rules out a reversed block.
        return f.integer(c1, 1, m_sheet.columnCount()) && f.integer(r1, 1, m_sheet.rowCount()) &&
               f.integer(c2, c1, m_sheet.columnCount()) && f.integer(r2, r1, m_sheet.rowCount()) && f.text(text) &&
               m_sheet.formulas().setArrayFormulaA1({c1, r1, c2, r2}, text);
    }
    // kAll makes the call set the default size instead of one line's.
    if (key == "widthdefault")
        return f.real(size) && m_sheet.setColumnWidth(kAll, size);
    if (key == "heightdefault")
        return f.real(size) && m_sheet.setRowHeight(kAll, size);
    if (key == "width")
        return f.integer(line, 0, m_sheet.columnCount()) && f.real(size) && m_sheet.setColumnWidth(line, size);
    if (key == "height")
        return f.integer(line, 0, m_sheet.rowCount()) && f.real(size) && m_sheet.setRowHeight(line, size);
    CellStyle s;
    if (key == "sheetstyle") {
        if (!styleRef(f, s))
            return false;
        m_sheet.formats().setSheetStyle(s);
        return true;
    }
    if (key == "colstyle" || key == "rowstyle" || key == "colstyles" || key == "rowstyles") {
        const bool col = key.starts_with("col");
        const int count = col ? m_sheet.columnCount() : m_sheet.rowCount();
        // The plural keys carry a first and a last line; the singular ones carry one line, which
        // is then treated as a run from that line to itself.
        const bool runs = key.ends_with("s");
        int last = 0;
        if (!f.integer(line, 0, count) || (runs && !f.integer(last, line, count)) || !styleRef(f, s))
            return false;
        if (!runs)
            last = line;
        col ? m_sheet.formats().setColumnStyles(line, last, s) : m_sheet.formats().setRowStyles(line, last, s);
        return true;
    }
    if (key == "cellstyles") {
        int col = 0, last = 0;
        if (!f.integer(col, 0, m_sheet.columnCount()) || !f.integer(line, 0, m_sheet.rowCount()) ||
            !f.integer(last, line, m_sheet.rowCount()) || !styleRef(f, s))
            return false;
        m_sheet.formats().setCellStyles(col, line, last, s);
        return true;
    }
    if (key == "span") {
        int c = 0, r = 0, nc = 0, nr = 0;
        // Only the anchor is checked against the counts here; the size is held to the overall
        // limits, and addSpan() has the final say.
        return f.integer(c, 0, m_sheet.columnCount()) && f.integer(r, 0, m_sheet.rowCount()) &&
               f.integer(nc, 1, kMaxColumns) && f.integer(nr, 1, kMaxRows) && m_sheet.addSpan(c, r, nc, nr);
    }
    if (key == "end") {
        m_ended = true;
        return true;
    }
    // An unknown key refuses the file, so nothing in it is dropped silently.
    return false;
}

bool Reader::run(std::string_view text) {
    std::size_t pos = 0;
    bool first = true;
    // Formulas are calculated once everything is in place.
    m_sheet.setOption(kOptAutoRecalc, false);
    while (pos < text.size() && !m_ended) {
        std::size_t end = text.find('\n', pos);
        if (end == std::string_view::npos)
            return false; // every record ends with a line break; anything else is truncated
        std::string_view raw = text.substr(pos, end - pos);
        // Accepts files whose lines end in CR LF.
        if (!raw.empty() && raw.back() == '\r')
            raw.remove_suffix(1);
        pos = end + 1;
        Fields f(raw);
        std::string_view key;
        if (first) {
            // The first line must be the header with nothing after it, and a version newer than
            // this code writes is refused. Since blank lines are skipped only further down, one at
            // the top is refused too.
            if (!f.word(key) || key != kMagic || !f.integer(m_version, 1, SheetFile::kVersion) || !f.atEnd())
                return false;
            first = false;
            continue;
        }
        if (raw.empty())
            continue;
        // Fields left over after a record refuse the file just as missing ones do. Reading stops
        // after the end record, so text behind it is not looked at.
        if (!f.word(key) || !line(key, f) || !f.atEnd())
            return false;
    }
    if (!m_ended)
        return false;
    // This comes last because it replaces all option bits, including the recalculation option that
    // was switched off above.
    m_sheet.settings().setOptionBits(m_options);
    return true;
}

} // namespace

// Returns the text even when it holds a formula too long to be read back; the test for that is in
// save().
std::string SheetFile::write(const Sheet& sheet) { return Writer(sheet).run(); }

bool SheetFile::read(std::string_view text, Sheet& sheet) {
    // swapContent() would refuse a calculating sheet anyway; asking first saves reading the whole
    // text for nothing.
    if (sheet.formulas().busy() || text.size() > kMaxFileSize)
        return false;
    // All records go into this sheet, so the caller's stays as it was unless the whole text is
    // accepted.
    Sheet fresh;
    if (!Reader(fresh).run(text) || !sheet.swapContent(fresh))
        return false;
    // The option bits came in through the settings, so the engine is told separately. Doing it
    // after the swap matters: custom functions stay with their sheet, and `fresh` has none of the
    // program's.
    if (sheet.option(kOptAutoRecalc))
        sheet.formulas().setAutoRecalc(true);
    return true;
}

// What is saved must load: a file the reader would refuse (too large, or
// with a formula too long) is not written, and the old file stays.
bool SheetFile::save(const Sheet& sheet, const std::string& path) {
    if (path.empty())
        return false;
    Writer writer(sheet);
    // run() has to come before readable(), because the flag is worked out while the cells are
    // being written.
    const std::string text = writer.run();
    std::error_code error;
    return writer.readable() && text.size() <= kMaxFileSize && base::writeFileAtomically(path, text, error);
}

bool SheetFile::load(Sheet& sheet, const std::string& path) {
    std::string text;
    std::error_code error;
    // A file that cannot be read in full never reaches read(), and the sheet keeps its content.
    return base::readFileBytes(path, text, error) && read(text, sheet);
}

} // namespace grid
