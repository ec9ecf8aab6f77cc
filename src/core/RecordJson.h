#pragma once
// The JSON form of the records the launchers exchange, keyed by member
// name. A record lists its members once, in `void fields(core::RecordFields&)`;
// the same list writes the record (recordToJson) and reads it
// (recordFromJson). Scripts give records as objects: members left out keep
// their values, an unknown member or a value of the wrong kind is an error
// naming the record and the member, and a record that fails to read is left
// as it was (reading goes into a copy that replaces the record at the end).
// docs/records.md shows the whole convention.

#include "core/Qvx_Array.h"
#include "core/Qvx_String.h"
#include "core/Qvx_StringArray.h"
#include "platform/host/AcArray.h"
#include "platform/host/AcGe.h"

#include <nlohmann/json.hpp>

#include <stdexcept>
#include <string>

namespace core {

class RecordError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One pass over the members of a record, each named once. A record's
// fields() calls field() for its plain members, record() for an item record
// and records() for a list of item records; item records have a fields() of
// their own.
class RecordFields {
public:
    virtual void field(const char* name, int& value) = 0;
    virtual void field(const char* name, short& value) = 0;
    virtual void field(const char* name, bool& value) = 0;
    virtual void field(const char* name, double& value) = 0;
    virtual void field(const char* name, Qvx_String& value) = 0;
    virtual void field(const char* name, Qvx_StringArray& value) = 0;
    virtual void field(const char* name, Qvx_Array<Qvx_StringArray>& value) = 0;
    virtual void field(const char* name, Qvx_Array<int>& value) = 0;
    virtual void field(const char* name, Qvx_Array<short>& value) = 0;
    virtual void field(const char* name, Qvx_Array<long>& value) = 0;
    virtual void field(const char* name, Qvx_Array<double>& value) = 0;
    virtual void field(const char* name, Qvx_Array<Qvx_Array<int>>& value) = 0;
    virtual void field(const char* name, Qvx_Array<Qvx_Array<double>>& value) = 0;
    virtual void field(const char* name, AcArray<bool>& value) = 0;
    virtual void field(const char* name, AcDbObjectId& value) = 0;
    virtual void field(const char* name, AcArray<AcDbObjectId>& value) = 0;
    virtual void field(const char* name, Qvx_Array<AcDbObjectId>& value) = 0;
    virtual void field(const char* name, AcGeVector2d& value) = 0;

    template <class Item>
    void record(const char* name, Item& item) {
        nested(name, &item, &visitOf<Item>);
    }
    template <class Item>
    void records(const char* name, Qvx_Array<Item>& items) {
        list(name, ItemList{&items, &visitOf<Item>, &lengthOf<Item>, &itemOf<Item>, &clearOf<Item>, &appendOf<Item>});
    }

    using Visit = void (*)(RecordFields&, void*);

    // A list of item records seen through plain functions, so that the
    // passes themselves need no templates.
    struct ItemList {
        void* items;
        Visit visit;
        int (*length)(void*);
        void* (*at)(void*, int);
        void (*clear)(void*);
        void* (*appendNew)(void*);
    };

protected:
    ~RecordFields() = default;
    virtual void nested(const char* name, void* item, Visit visit) = 0;
    virtual void list(const char* name, const ItemList& items) = 0;

private:
    template <class Item>
    static void visitOf(RecordFields& f, void* item) {
        static_cast<Item*>(item)->fields(f);
    }
    template <class Item>
    static int lengthOf(void* items) {
        return static_cast<Qvx_Array<Item>*>(items)->length();
    }
    template <class Item>
    static void* itemOf(void* items, int index) {
        return &(*static_cast<Qvx_Array<Item>*>(items))[index];
    }
    template <class Item>
    static void clearOf(void* items) {
        static_cast<Qvx_Array<Item>*>(items)->removeAll();
    }
    template <class Item>
    static void* appendOf(void* items) {
        auto* list = static_cast<Qvx_Array<Item>*>(items);
        return &(*list)[list->append(Item{})];
    }
};

// The passes behind recordToJson and recordFromJson. The writer only reads
// the record, whatever fields() is given.
nlohmann::json writeRecord(void* record, RecordFields::Visit visit);
// Reads json into the record; throws RecordError naming recordName and the member.
void readRecord(void* record, RecordFields::Visit visit, const nlohmann::json& json, const std::string& recordName);

template <class Record>
nlohmann::json recordToJson(const Record& record) {
    return writeRecord(const_cast<Record*>(&record), [](RecordFields& f, void* r) { static_cast<Record*>(r)->fields(f); });
}

template <class Record>
void recordFromJson(Record& record, const nlohmann::json& json, const char* recordName) {
    Record read(record);
    readRecord(&read, [](RecordFields& f, void* r) { static_cast<Record*>(r)->fields(f); }, json, recordName);
    record = std::move(read);
}

nlohmann::json toJson(const Qvx_String& s);
nlohmann::json toJson(const Qvx_StringArray& a);
nlohmann::json toJson(const Qvx_Array<Qvx_StringArray>& rows);

// Conversions of plain values for launcher arguments.
// True for a whole number that an int holds: larger ones would wrap.
bool isInt(const nlohmann::json& j);
Qvx_String stringFromJson(const nlohmann::json& j, const std::string& what);
Qvx_StringArray stringArrayFromJson(const nlohmann::json& j, const std::string& what);
Qvx_Array<Qvx_StringArray> rowsFromJson(const nlohmann::json& j, const std::string& what);

} // namespace core
