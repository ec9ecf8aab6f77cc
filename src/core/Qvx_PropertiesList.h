#pragma once
// A keyed list of integer, real and string values, kept in the order the
// keys were first set, with a text file form (docs/property-list-file.md).
// Getting a missing key returns false and leaves the caller's variable as it
// was. Reading a damaged file keeps every line that can be read. A list
// is written in the encoding it was read in (UTF-8 for a new list), so
// that saving an older file does not re-encode it behind the user's back.

#include "core/Qvx_String.h"
#include "core/TextCodec.h"

#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

class Qvx_PropertiesList {
public:
    void setProperty(const Qvx_String& key, int value);
    void setProperty(const Qvx_String& key, double value);
    void setProperty(const Qvx_String& key, const Qvx_String& value);
    void setProperty(const Qvx_String& key, const wchar_t* value) { setProperty(key, Qvx_String(value)); }

    // A value of the other number kind converts (a real toward zero, when it
    // fits in an int); a string converts when it is a number text (a whole
    // number for an int); a number asked for as a string gives its file text.
    bool getProperty(const Qvx_String& key, int& value) const;
    bool getProperty(const Qvx_String& key, double& value) const;
    bool getProperty(const Qvx_String& key, Qvx_String& value) const;

    bool hasProperty(const Qvx_String& key) const { return m_index.count(key.str()) != 0; }
    int count() const { return static_cast<int>(m_entries.size()); }
    void removeAll();

    // Replaces the contents by the file's; false when the file cannot be read.
    bool readFromFile(const Qvx_String& path);
    bool writeToFile(const Qvx_String& path) const;

    // The same on the file's bytes; readFromText returns the number of lines
    // that could not be read and were skipped.
    int readFromText(std::string_view bytes);
    std::string writeToText() const;

    // The encoding of the file read last, which writing keeps.
    core::TextEncoding encoding() const { return m_encoding; }
    void setEncoding(core::TextEncoding encoding) { m_encoding = encoding; }

private:
    using Value = std::variant<int, double, Qvx_String>;
    struct Entry {
        Qvx_String key;
        Value value;
    };

    static Qvx_String valueText(const Value& value);
    void store(const Qvx_String& key, Value value);
    const Value* find(const Qvx_String& key) const;
    bool readLine(std::wstring_view line);

    std::vector<Entry> m_entries;
    std::unordered_map<std::wstring, std::size_t> m_index;
    core::TextEncoding m_encoding = core::TextEncoding::Utf8;
};
