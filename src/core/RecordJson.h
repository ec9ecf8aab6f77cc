#pragma once
// The JSON form of the records the launchers exchange, keyed by member
// name. Scripts give records as objects: members left out keep their
// values, an unknown member or a value of the wrong kind is an error.

#include "core/Qvx_Array.h"
#include "core/Qvx_String.h"
#include "core/Qvx_StringArray.h"

#include <nlohmann/json.hpp>

#include <set>
#include <stdexcept>
#include <string>

namespace core {

class RecordError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

nlohmann::json toJson(const Qvx_String& s);
nlohmann::json toJson(const Qvx_StringArray& a);
nlohmann::json toJson(const Qvx_Array<Qvx_StringArray>& rows);

// Reads members of one record; finish() reports members nobody read.
class RecordReader {
public:
    RecordReader(const nlohmann::json& json, std::string recordName);
    void read(const char* member, int& value);
    void read(const char* member, bool& value);
    void read(const char* member, double& value);
    void read(const char* member, Qvx_String& value);
    void read(const char* member, Qvx_StringArray& value);
    void read(const char* member, Qvx_Array<Qvx_StringArray>& value);
    void finish() const;

private:
    const nlohmann::json* take(const char* member);
    [[noreturn]] void wrong(const char* member, const char* kind) const;
    const nlohmann::json& m_json;
    std::string m_name;
    std::set<std::string> m_read;
};

// Conversions of plain values for launcher arguments.
// True for a whole number that an int holds: larger ones would wrap.
bool isInt(const nlohmann::json& j);
Qvx_String stringFromJson(const nlohmann::json& j, const std::string& what);
Qvx_StringArray stringArrayFromJson(const nlohmann::json& j, const std::string& what);
Qvx_Array<Qvx_StringArray> rowsFromJson(const nlohmann::json& j, const std::string& what);

} // namespace core
