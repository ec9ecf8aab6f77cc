/*
 * Stores typed values by key and converts them to and from a line-based text. m_entries holds the
 * values in order and m_index maps each key to its position there; store and removeAll change both
 * together, and the lookups rely on that. Reading goes from readFromFile through readFromText and
 * readLine to store, while writeToFile saves what writeToText builds. m_encoding is set by reading
 * and used again by writing.
 */
#include "core/Qvx_PropertiesList.h"

#include "core/FieldEscaping.h"
#include "core/NumberText.h"
#include "core/PathMapper.h"
#include "core/TextCodec.h"
#include "platform/base/AtomicFile.h"
#include "platform/base/Text.h"

#include <climits>
#include <cmath>
#include <limits>

namespace {

constexpr std::wstring_view kHeader = L"QVX-PROPERTIES 1";

// Reals as the file writes them: the shortest exact text, or inf, -inf, nan.
bool parseStoredReal(const std::wstring& text, double& value) {
    if (text == L"inf" || text == L"-inf") {
        value = text[0] == L'-' ? -HUGE_VAL : HUGE_VAL;
        return true;
    }
    // Both spellings give the same quiet NaN, so the sign is not kept.
    if (text == L"nan" || text == L"-nan") {
        value = std::numeric_limits<double>::quiet_NaN();
        return true;
    }
    return core::parseReal(text, value);
}

bool realToInt(double real, int& value) {
    // Casting a real outside the int range is undefined, so the range is checked first. The limits
    // lie one beyond int because the cast drops the fraction: 2147483647.9 gives 2147483647, while
    // 2147483648.0 is refused.
    if (!std::isfinite(real) || real <= double(INT_MIN) - 1 || real >= double(INT_MAX) + 1)
        return false;
    value = static_cast<int>(real);
    return true;
}

} // namespace

// The text a value has in the file (and when asked for as a string).
Qvx_String Qvx_PropertiesList::valueText(const Value& value) {
    if (const Qvx_String* s = std::get_if<Qvx_String>(&value))
        return *s;
    if (const int* i = std::get_if<int>(&value))
        return Qvx_String(*i);
    return Qvx_String(core::formatRealExact(std::get<double>(value)));
}

void Qvx_PropertiesList::setProperty(const Qvx_String& key, int value) {
    store(key, value);
}

void Qvx_PropertiesList::setProperty(const Qvx_String& key, double value) {
    store(key, value);
}

void Qvx_PropertiesList::setProperty(const Qvx_String& key, const Qvx_String& value) {
    store(key, value);
}

void Qvx_PropertiesList::store(const Qvx_String& key, Value value) {
    // The size before the push is the position the new entry will get. A known key keeps its place
    // and takes the new value, even of another kind: setting A, B and A again leaves the order A,
    // B.
    auto [it, added] = m_index.try_emplace(key.str(), m_entries.size());
    if (added)
        m_entries.push_back({key, std::move(value)});
    else
        m_entries[it->second].value = std::move(value);
}

// The pointer leads into m_entries, so it holds only until the next store or removeAll.
const Qvx_PropertiesList::Value* Qvx_PropertiesList::find(const Qvx_String& key) const {
    auto it = m_index.find(key.str());
    return it == m_index.end() ? nullptr : &m_entries[it->second].value;
}

bool Qvx_PropertiesList::getProperty(const Qvx_String& key, int& value) const {
    const Value* stored = find(key);
    if (!stored)
        return false;
    if (const Qvx_String* text = std::get_if<Qvx_String>(stored))
        return core::parseInt(text->str(), value);
    // A stored real loses its fraction here: 2.9 gives 2 and -2.9 gives -2. NaN, the infinities
    // and reals beyond int give false.
    if (const double* real = std::get_if<double>(stored))
        return realToInt(*real, value);
    value = std::get<int>(*stored);
    return true;
}

bool Qvx_PropertiesList::getProperty(const Qvx_String& key, double& value) const {
    const Value* stored = find(key);
    if (!stored)
        return false;
    if (const Qvx_String* text = std::get_if<Qvx_String>(stored))
        return core::parseReal(text->str(), value);
    value = std::holds_alternative<int>(*stored) ? std::get<int>(*stored) : std::get<double>(*stored);
    return true;
}

bool Qvx_PropertiesList::getProperty(const Qvx_String& key, Qvx_String& value) const {
    const Value* stored = find(key);
    if (!stored)
        return false;
    value = valueText(*stored);
    return true;
}

void Qvx_PropertiesList::removeAll() {
    m_entries.clear();
    m_index.clear();
}

bool Qvx_PropertiesList::readLine(std::wstring_view line) {
    std::vector<std::wstring> fields = core::splitFields(line);
    // A line needs a one-character kind, a key that is not empty and a value. The value may be
    // empty, which is valid for S.
    if (fields.size() != 3 || fields[0].size() != 1 || fields[1].empty())
        return false;
    Qvx_String key(std::move(fields[1]));
    switch (fields[0][0]) {
    case L'I': {
        int i = 0;
        if (!core::parseInt(fields[2], i))
            return false;
        // A key that occurs again in the file takes the later value but keeps its first position.
        store(key, i);
        return true;
    }
    case L'R': {
        double d = 0;
        if (!parseStoredReal(fields[2], d))
            return false;
        store(key, d);
        return true;
    }
    case L'S':
        store(key, Qvx_String(std::move(fields[2])));
        return true;
    default:
        return false;
    }
}

int Qvx_PropertiesList::readFromText(std::string_view bytes) {
    removeAll();
    int skipped = 0;
    bool first = true;
    core::forEachLine(bytes, [&](std::wstring_view line) {
        // The header is recognized only as the very first line and is not required: without it,
        // the first line is read as a property. A header line further down has one field and
        // counts as skipped, while empty lines are not counted.
        bool header = first && line == kHeader;
        first = false;
        if (!header && !line.empty() && !readLine(line))
            ++skipped;
    }, &m_encoding);
    return skipped;
}

std::string Qvx_PropertiesList::writeToText() const {
    std::wstring text(kHeader);
    text += L'\n';
    for (const Entry& entry : m_entries) {
        const wchar_t* kind = std::holds_alternative<int>(entry.value)      ? L"I\t"
                              : std::holds_alternative<double>(entry.value) ? L"R\t"
                                                                            : L"S\t";
        text += kind;
        // Key and value are escaped, to be undone by splitFields in readLine. The tabs and the
        // newline added around them stay raw because they separate the fields and lines.
        core::appendEscaped(text, entry.key.str());
        text += L'\t';
        core::appendEscaped(text, valueText(entry.value).str());
        text += L'\n';
    }
    return core::encodeText(text, m_encoding);
}

bool Qvx_PropertiesList::readFromFile(const Qvx_String& path) {
    std::string bytes;
    std::error_code error;
    // The bytes are fetched before the list is cleared, so a file that cannot be read leaves the
    // old contents in place. Skipped lines do not make the result false, and their number is
    // dropped.
    if (!base::readFileBytes(core::hostPath(path), bytes, error))
        return false;
    readFromText(bytes);
    return true;
}

bool Qvx_PropertiesList::writeToFile(const Qvx_String& path) const {
    std::error_code error;
    return base::writeFileAtomically(core::hostPath(path), writeToText(), error);
}
