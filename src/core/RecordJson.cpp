#include "core/RecordJson.h"

#include "platform/base/Text.h"

#include <climits>
#include <cstdint>

namespace core {

using nlohmann::json;

json toJson(const Qvx_String& s) { return base::toUtf8(s.str()); }

json toJson(const Qvx_StringArray& a) {
    json out = json::array();
    for (const auto& s : a)
        out.push_back(toJson(s));
    return out;
}

json toJson(const Qvx_Array<Qvx_StringArray>& rows) {
    json out = json::array();
    for (int i = 0; i < rows.length(); ++i)
        out.push_back(toJson(rows[i]));
    return out;
}

bool isInt(const json& j) {
    if (j.is_number_unsigned())
        return j.get<std::uint64_t>() <= static_cast<std::uint64_t>(INT_MAX);
    return j.is_number_integer() && j.get<std::int64_t>() >= INT_MIN && j.get<std::int64_t>() <= INT_MAX;
}

Qvx_String stringFromJson(const json& j, const std::string& what) {
    if (!j.is_string())
        throw RecordError(what + " must be a text");
    return Qvx_String(base::fromUtf8(j.get<std::string>()));
}

Qvx_StringArray stringArrayFromJson(const json& j, const std::string& what) {
    if (!j.is_array())
        throw RecordError(what + " must be a list of texts");
    Qvx_StringArray out;
    for (const auto& e : j)
        out.append(stringFromJson(e, what + " entry"));
    return out;
}

Qvx_Array<Qvx_StringArray> rowsFromJson(const json& j, const std::string& what) {
    if (!j.is_array())
        throw RecordError(what + " must be a list of rows");
    Qvx_Array<Qvx_StringArray> out;
    for (const auto& row : j)
        out.append(stringArrayFromJson(row, what + " row"));
    return out;
}

RecordReader::RecordReader(const json& j, std::string recordName) : m_json(j), m_name(std::move(recordName)) {
    if (!m_json.is_object())
        throw RecordError(m_name + " must be a record (a JSON object)");
}

const json* RecordReader::take(const char* member) {
    m_read.insert(member);
    auto it = m_json.find(member);
    return it == m_json.end() ? nullptr : &*it;
}

void RecordReader::wrong(const char* member, const char* kind) const {
    throw RecordError(m_name + "." + member + " must be " + kind);
}

void RecordReader::read(const char* member, int& value) {
    if (const json* j = take(member)) {
        if (!isInt(*j))
            wrong(member, "a whole number from -2147483648 to 2147483647");
        value = j->get<int>();
    }
}

void RecordReader::read(const char* member, bool& value) {
    if (const json* j = take(member)) {
        if (!j->is_boolean())
            wrong(member, "true or false");
        value = j->get<bool>();
    }
}

void RecordReader::read(const char* member, double& value) {
    if (const json* j = take(member)) {
        if (!j->is_number())
            wrong(member, "a number");
        value = j->get<double>();
    }
}

void RecordReader::read(const char* member, Qvx_String& value) {
    if (const json* j = take(member))
        value = stringFromJson(*j, m_name + "." + member);
}

void RecordReader::read(const char* member, Qvx_StringArray& value) {
    if (const json* j = take(member))
        value = stringArrayFromJson(*j, m_name + "." + member);
}

void RecordReader::read(const char* member, Qvx_Array<Qvx_StringArray>& value) {
    if (const json* j = take(member))
        value = rowsFromJson(*j, m_name + "." + member);
}

void RecordReader::finish() const {
    for (auto it = m_json.begin(); it != m_json.end(); ++it)
        if (!m_read.count(it.key()))
            throw RecordError(m_name + " has no member " + it.key());
}

} // namespace core
