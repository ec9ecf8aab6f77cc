/*
 * Converts records and plain values to JSON and back. A record's own member pass drives the work:
 * it calls field(), record() or records() for its members, and the Writer or Reader behind the
 * RecordFields interface stores or fetches the JSON value of that name. Item records recurse with
 * a fresh Writer or Reader, so each JSON object has its own set of names. A Reader notes the names
 * asked for during the pass, and finish() must come after it to reject the others. Failures are
 * thrown as RecordError with a path to the value.
 */
#include "core/RecordJson.h"

#include "platform/base/Text.h"

#include <climits>
#include <cstdint>
#include <set>

namespace core {

using nlohmann::json;

json toJson(const Qvx_String& s) { return base::toUtf8(s.str()); }

json toJson(const Qvx_StringArray& a) {
    // Starting from json::array() makes an empty list come out as [] and not as null.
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
    // Unsigned values are compared as unsigned, since one above the int64 range would wrap in the
    // signed test below and could seem to fit. 2147483648 stops here with false.
    if (j.is_number_unsigned())
        return j.get<std::uint64_t>() <= static_cast<std::uint64_t>(INT_MAX);
    // Numbers stored as floating point fail is_number_integer, so 3.0 is not accepted as an int.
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
    // The error names the list but not the position: for "names" it reads "names entry must be a
    // text". The record reader gives indices instead.
    for (const auto& e : j)
        out.append(stringFromJson(e, what + " entry"));
    return out;
}

Qvx_Array<Qvx_StringArray> rowsFromJson(const json& j, const std::string& what) {
    if (!j.is_array())
        throw RecordError(what + " must be a list of rows");
    Qvx_Array<Qvx_StringArray> out;
    // The words add up through the levels, so a bad cell in "table" is reported as "table row
    // entry".
    for (const auto& row : j)
        out.append(stringArrayFromJson(row, what + " row"));
    return out;
}

namespace {

// Plain values: their JSON form and, for reading, the check of the kind
// with the words of the error ("must be ...").

bool isWhole(const json& j, std::int64_t low, std::int64_t high) {
    if (j.is_number_unsigned())
        return j.get<std::uint64_t>() <= static_cast<std::uint64_t>(high);
    return j.is_number_integer() && j.get<std::int64_t>() >= low && j.get<std::int64_t>() <= high;
}

// As this never returns, the readers below can convert the value straight after their check
// without an else.
[[noreturn]] void wrong(const std::string& what, const char* kind) { throw RecordError(what + " must be " + kind); }

const char* const kIntKind = "a whole number from -2147483648 to 2147483647";
const char* const kShortKind = "a whole number from -32768 to 32767";
const char* const kIdKind = "a drawing object id (a whole number, 0 for none)";

int readInt(const json& j, const std::string& what) {
    if (!isInt(j))
        wrong(what, kIntKind);
    return j.get<int>();
}

short readShort(const json& j, const std::string& what) {
    if (!isWhole(j, SHRT_MIN, SHRT_MAX))
        wrong(what, kShortKind);
    // The range was checked above, so narrowing to short loses nothing.
    return static_cast<short>(j.get<int>());
}

double readDouble(const json& j, const std::string& what) {
    // Whole numbers pass as well, so 3 is read as 3.0; true and false do not count as numbers.
    if (!j.is_number())
        wrong(what, "a number");
    return j.get<double>();
}

bool readBool(const json& j, const std::string& what) {
    if (!j.is_boolean())
        wrong(what, "true or false");
    return j.get<bool>();
}

AcDbObjectId readId(const json& j, const std::string& what) {
    // Negative ids are refused, while 0 passes and stands for no object.
    if (!isWhole(j, 0, INT64_MAX))
        wrong(what, kIdKind);
    return AcDbObjectId(j.get<std::int64_t>());
}

// Checks the kind and hands back the same object by reference, so the result lives only as long as
// j.
const json& listOf(const json& j, const std::string& what, const char* kind) {
    if (!j.is_array())
        wrong(what, kind);
    return j;
}

// Extends the path of an error message: "r.parts" and 2 give "r.parts[2]".
std::string at(const std::string& what, std::size_t index) { return what + "[" + std::to_string(index) + "]"; }

// Reads a list by calling read for each element with that element's own path. The result is built
// apart, so an exception in the middle leaves the caller's array as it was. When read is itself a
// readArray call the indices chain, and the second element of the first inner list becomes
// "r.rows[0][1]".
template <class T, class Read>
Qvx_Array<T> readArray(const json& j, const std::string& what, const char* kind, Read read) {
    Qvx_Array<T> out;
    const json& list = listOf(j, what, kind);
    for (std::size_t i = 0; i < list.size(); ++i)
        out.append(read(list[i], at(what, i)));
    return out;
}

template <class T>
json writeArray(const Qvx_Array<T>& values) {
    json out = json::array();
    for (int i = 0; i < values.length(); ++i)
        out.push_back(values[i]);
    return out;
}

// Writes a list of lists; an empty inner list stays in place as [], so the outer positions are
// kept.
template <class T>
json writeNested(const Qvx_Array<Qvx_Array<T>>& lists) {
    json out = json::array();
    for (int i = 0; i < lists.length(); ++i)
        out.push_back(writeArray(lists[i]));
    return out;
}

json writeIds(const AcArray<AcDbObjectId>& ids) {
    json out = json::array();
    for (const auto& id : ids)
        out.push_back(id.asOldId());
    return out;
}

class Writer final : public RecordFields {
public:
    // Starts as an object so that a record with no members is written as {} and not as null.
    json out = json::object();

    void field(const char* name, int& v) override { out[name] = v; }
    void field(const char* name, short& v) override { out[name] = v; }
    void field(const char* name, bool& v) override { out[name] = v; }
    void field(const char* name, double& v) override { out[name] = v; }
    void field(const char* name, Qvx_String& v) override { out[name] = toJson(v); }
    void field(const char* name, Qvx_StringArray& v) override { out[name] = toJson(v); }
    void field(const char* name, Qvx_Array<Qvx_StringArray>& v) override { out[name] = toJson(v); }
    void field(const char* name, Qvx_Array<int>& v) override { out[name] = writeArray(v); }
    void field(const char* name, Qvx_Array<short>& v) override { out[name] = writeArray(v); }
    void field(const char* name, Qvx_Array<long>& v) override { out[name] = writeArray(v); }
    void field(const char* name, Qvx_Array<double>& v) override { out[name] = writeArray(v); }
    void field(const char* name, Qvx_Array<Qvx_Array<int>>& v) override { out[name] = writeNested(v); }
    void field(const char* name, Qvx_Array<Qvx_Array<double>>& v) override { out[name] = writeNested(v); }
    void field(const char* name, AcArray<bool>& v) override {
        json list = json::array();
        for (bool b : v)
            list.push_back(b);
        out[name] = list;
    }
    void field(const char* name, AcDbObjectId& v) override { out[name] = v.asOldId(); }
    void field(const char* name, AcArray<AcDbObjectId>& v) override { out[name] = writeIds(v); }
    void field(const char* name, Qvx_Array<AcDbObjectId>& v) override {
        json list = json::array();
        for (int i = 0; i < v.length(); ++i)
            list.push_back(v[i].asOldId());
        out[name] = list;
    }
    // Written as [x, y], the form the Reader expects back.
    void field(const char* name, AcGeVector2d& v) override { out[name] = json::array({v.x, v.y}); }

protected:
    // The item gets a Writer of its own inside writeRecord, so its member names cannot collide
    // with those of the outer record.
    void nested(const char* name, void* item, Visit visit) override { out[name] = writeRecord(item, visit); }
    void list(const char* name, const ItemList& items) override {
        json list = json::array();
        // The item type is unknown here; length, at and visit are functions made for that type in
        // RecordFields::records().
        for (int i = 0; i < items.length(items.items); ++i)
            list.push_back(writeRecord(items.at(items.items, i), items.visit));
        out[name] = list;
    }
};

// Reads the members of one JSON object into the record it visits; the
// caller checks with finish() that the object named no other member.
class Reader final : public RecordFields {
public:
    // Only a reference to the JSON is kept, so it must outlive the Reader. The object check has to
    // come first: in a null, for one, every member would look left out and finish() would find
    // nothing to reject.
    Reader(const json& j, std::string what) : m_json(j), m_what(std::move(what)) {
        if (!m_json.is_object())
            wrong(m_what, "a record (a JSON object)");
    }

    // The pattern of all the overloads: take() marks the name as known, a missing member leaves v
    // alone, and a wrong value throws before v is assigned.
    void field(const char* name, int& v) override {
        if (const json* j = take(name))
            v = readInt(*j, member(name));
    }
    void field(const char* name, short& v) override {
        if (const json* j = take(name))
            v = readShort(*j, member(name));
    }
    void field(const char* name, bool& v) override {
        if (const json* j = take(name))
            v = readBool(*j, member(name));
    }
    void field(const char* name, double& v) override {
        if (const json* j = take(name))
            v = readDouble(*j, member(name));
    }
    void field(const char* name, Qvx_String& v) override {
        if (const json* j = take(name))
            v = stringFromJson(*j, member(name));
    }
    void field(const char* name, Qvx_StringArray& v) override {
        if (const json* j = take(name))
            v = readTexts(*j, member(name));
    }
    void field(const char* name, Qvx_Array<Qvx_StringArray>& v) override {
        if (const json* j = take(name))
            v = readArray<Qvx_StringArray>(*j, member(name), "a list of rows (lists of texts)", readTexts);
    }
    void field(const char* name, Qvx_Array<int>& v) override {
        if (const json* j = take(name))
            v = readArray<int>(*j, member(name), "a list of whole numbers", readInt);
    }
    void field(const char* name, Qvx_Array<short>& v) override {
        if (const json* j = take(name))
            v = readArray<short>(*j, member(name), "a list of whole numbers", readShort);
    }
    void field(const char* name, Qvx_Array<long>& v) override {
        if (const json* j = take(name))
            v = readArray<long>(*j, member(name), "a list of whole numbers",
                                [](const json& e, const std::string& w) { return long{readInt(e, w)}; });
    }
    void field(const char* name, Qvx_Array<double>& v) override {
        if (const json* j = take(name))
            v = readArray<double>(*j, member(name), "a list of numbers", readDouble);
    }
    void field(const char* name, Qvx_Array<Qvx_Array<int>>& v) override {
        if (const json* j = take(name))
            v = readArray<Qvx_Array<int>>(*j, member(name), "a list of lists of whole numbers",
                                          [](const json& e, const std::string& w) {
                                              return readArray<int>(e, w, "a list of whole numbers", readInt);
                                          });
    }
    void field(const char* name, Qvx_Array<Qvx_Array<double>>& v) override {
        if (const json* j = take(name))
            v = readArray<Qvx_Array<double>>(*j, member(name), "a list of lists of numbers",
                                             [](const json& e, const std::string& w) {
                                                 return readArray<double>(e, w, "a list of numbers", readDouble);
                                             });
    }
    void field(const char* name, AcArray<bool>& v) override {
        if (const json* j = take(name)) {
            // Filled on the side and moved over at the end, so a bad element leaves v untouched.
            AcArray<bool> read;
            const json& list = listOf(*j, member(name), "a list of true or false");
            for (std::size_t i = 0; i < list.size(); ++i)
                read.append(readBool(list[i], at(member(name), i)));
            v = std::move(read);
        }
    }
    void field(const char* name, AcDbObjectId& v) override {
        if (const json* j = take(name))
            v = readId(*j, member(name));
    }
    void field(const char* name, AcArray<AcDbObjectId>& v) override {
        if (const json* j = take(name)) {
            AcArray<AcDbObjectId> read;
            const json& list = listOf(*j, member(name), "a list of drawing object ids");
            for (std::size_t i = 0; i < list.size(); ++i)
                read.append(readId(list[i], at(member(name), i)));
            v = std::move(read);
        }
    }
    void field(const char* name, Qvx_Array<AcDbObjectId>& v) override {
        if (const json* j = take(name))
            v = readArray<AcDbObjectId>(*j, member(name), "a list of drawing object ids", readId);
    }
    void field(const char* name, AcGeVector2d& v) override {
        if (const json* j = take(name)) {
            // The size is tested before the elements are looked at; [1, 2, 3] and [1] are both
            // refused.
            if (!j->is_array() || j->size() != 2 || !(*j)[0].is_number() || !(*j)[1].is_number())
                wrong(member(name), "a pair of numbers [x, y]");
            v = {(*j)[0].get<double>(), (*j)[1].get<double>()};
        }
    }

    // Must run after the visit, because a name is known only once the pass has asked for it.
    // Misspelt members are caught here: they would otherwise be ignored and the real member would
    // silently keep its old value.
    void finish() const {
        for (auto it = m_json.begin(); it != m_json.end(); ++it)
            if (!m_read.count(it.key()))
                throw RecordError(m_what + " has no member " + it.key());
    }

protected:
    // Reads into the existing item, so members left out of the inner object keep their values too.
    void nested(const char* name, void* item, Visit visit) override {
        if (const json* j = take(name))
            readItem(*j, member(name), item, visit);
    }
    void list(const char* name, const ItemList& items) override {
        const json* j = take(name);
        // Returning before the clear matters: a member left out keeps the old list, while an
        // explicit [] empties it.
        if (!j)
            return;
        const json& list = listOf(*j, member(name), "a list of records");
        // The whole record is a copy until it has been read, so the list
        // can be refilled in place.
        items.clear(items.items);
        // Each element fills a newly appended default item, so members left out get the defaults
        // of the item type and not the values of the entry that stood there before. The pointer
        // from appendNew is finished with before the next append, so it need not survive the list
        // growing.
        for (std::size_t i = 0; i < list.size(); ++i)
            readItem(list[i], at(member(name), i), items.appendNew(items.items), items.visit);
    }

private:
    static Qvx_StringArray readTexts(const json& j, const std::string& what) {
        Qvx_StringArray out;
        const json& list = listOf(j, what, "a list of texts");
        for (std::size_t i = 0; i < list.size(); ++i)
            out.append(stringFromJson(list[i], at(what, i)));
        return out;
    }

    // A Reader per item gives each its own set of known names and its own path. Items may hold
    // further items, in which case visit comes back here one level deeper.
    static void readItem(const json& j, const std::string& what, void* item, Visit visit) {
        Reader r(j, what);
        visit(r, item);
        r.finish();
    }

    const json* take(const char* name) {
        // The name is noted even when the object lacks it; finish() only looks up names that are
        // present, so the extra entry does no harm.
        m_read.insert(name);
        auto it = m_json.find(name);
        return it == m_json.end() ? nullptr : &*it;
    }
    // Builds the path used in errors: "r" and "width" give "r.width", and inside a list
    // "r.parts[2].width".
    std::string member(const char* name) const { return m_what + "." + name; }

    const json& m_json;
    std::string m_what;
    std::set<std::string> m_read;
};

} // namespace

json writeRecord(void* record, RecordFields::Visit visit) {
    Writer w;
    visit(w, record);
    // out is a member of w and not a local variable, so without std::move the whole tree would be
    // copied.
    return std::move(w.out);
}

// Reads straight into the record, so when a member fails, those visited before it have already
// changed. recordFromJson therefore passes a copy and replaces the real record only after this
// returns; a direct caller has to do the same to keep its record intact.
void readRecord(void* record, RecordFields::Visit visit, const json& j, const std::string& recordName) {
    Reader r(j, recordName);
    visit(r, record);
    r.finish();
}

} // namespace core
