// The member pass behind every record's JSON form: one record of every kind
// of member, written and read back, and each kind of bad value refused with
// the record's and the member's name, leaving the record as it was.

#include "RecordChecks.h"

#include <gtest/gtest.h>

namespace {

// A plain aggregate with no constructors, so tests can write Item{L"bolt", 4}. The order of name
// and count is part of that: swapping them would break every braced Item in these tests.
struct Item {
    Qvx_String name;
    int count = 0;
    // This is the one place where a JSON name is tied to a member. Both directions rely on it, so
    // a name changed here changes what is written and what is accepted.
    void fields(core::RecordFields& f) {
        f.field("name", name);
        f.field("count", count);
    }
    friend bool operator==(const Item&, const Item&) = default;
};

// A new kind of member has to be added in three places: here, in fields() and, with a value that
// is not its default, in filled(). If fields() lacks it, the defaulted comparison in the round
// trip fails, because the read record keeps the default.
struct Everything {
    int whole = 0;
    short small = 0;
    bool flag = false;
    double real = 0;
    Qvx_String text;
    Qvx_StringArray texts;
    Qvx_Array<Qvx_StringArray> rows;
    Qvx_Array<int> wholes;
    Qvx_Array<short> smalls;
    Qvx_Array<long> longs;
    Qvx_Array<double> reals;
    Qvx_Array<Qvx_Array<int>> wholeLists;
    Qvx_Array<Qvx_Array<double>> realLists;
    AcArray<bool> flags;
    AcDbObjectId id;
    AcArray<AcDbObjectId> ids;
    Qvx_Array<AcDbObjectId> idArray;
    AcGeVector2d vector;
    Item item;
    Qvx_Array<Item> items;

    void fields(core::RecordFields& f) {
        f.field("whole", whole);
        f.field("small", small);
        f.field("flag", flag);
        f.field("real", real);
        f.field("text", text);
        f.field("texts", texts);
        f.field("rows", rows);
        f.field("wholes", wholes);
        f.field("smalls", smalls);
        f.field("longs", longs);
        f.field("reals", reals);
        f.field("wholeLists", wholeLists);
        f.field("realLists", realLists);
        f.field("flags", flags);
        f.field("id", id);
        f.field("ids", ids);
        f.field("idArray", idArray);
        f.field("vector", vector);
        // Nested records go through record() and records() instead of field(), because they have a
        // fields() of their own. Their errors carry the full path, such as
        // Everything.items[1].count.
        f.record("item", item);
        f.records("items", items);
    }
    nlohmann::json toJson() const { return core::recordToJson(*this); }
    // The name handed over becomes the start of every refusal message, so it must match the prefix
    // in the table of bad values.
    void fromJson(const nlohmann::json& j) { core::recordFromJson(*this, j, "Everything"); }
    friend bool operator==(const Everything&, const Everything&) = default;
};

// Each member gets a value different from its default. A member that is lost on the way therefore
// shows up as a difference instead of matching by chance.
Everything filled() {
    Everything e;
    e.whole = -7;
    e.small = 300;
    e.flag = true;
    e.real = 2.5;
    e.text = L"Stütze";
    e.texts = {L"a", L""};
    e.rows.append({L"x", L"y"});
    // An empty row after a filled one: it must come back as an empty list in second place and not
    // be dropped.
    e.rows.append({});
    e.wholes.append(3);
    e.smalls.append(-2);
    e.longs.append(123456);
    // 0.1 has no exact binary form and the records are compared exactly, so the number must come
    // back as the very same double.
    e.reals.append(0.1);
    Qvx_Array<int> pair;
    pair.append(1);
    pair.append(2);
    e.wholeLists.append(pair);
    Qvx_Array<double> angles;
    angles.append(30);
    e.realLists.append(angles);
    e.flags.append(true).append(false);
    e.id = AcDbObjectId(42);
    e.ids.append(AcDbObjectId(1)).append(AcDbObjectId(2));
    e.idArray.append(AcDbObjectId(9));
    e.vector = {1.5, -3};
    e.item = {L"bolt", 4};
    e.items.append({L"first", 1});
    e.items.append({L"second", 2});
    return e;
}

TEST(RecordJson, RoundTripKeepsEveryKindOfMember) {
    const Everything e = filled();
    const nlohmann::json j = core::recordToJson(e);
    // These spot checks pin the form itself, which a round trip cannot do: a mistake made alike in
    // writing and reading would still come back equal. The wide text becomes a narrow one here,
    // and an id becomes a plain number.
    EXPECT_EQ(j["text"], "Stütze");
    EXPECT_EQ(j["id"], 42);
    EXPECT_EQ(j["vector"], nlohmann::json::parse("[1.5, -3.0]"));
    EXPECT_EQ(j["items"][1]["name"], "second");

    // The target starts from defaults, so whatever equals the filled record afterwards came out of
    // the JSON.
    Everything read;
    core::recordFromJson(read, j, "Everything");
    EXPECT_EQ(read, e);
}

TEST(RecordJson, MembersLeftOutKeepTheirValues) {
    Everything e = filled();
    // Reading changes only what the JSON names, at each level of nested records: whole goes from
    // -7 to 5 and item.count from 4 to 9, while item.name stays "bolt".
    core::recordFromJson(e, nlohmann::json::parse(R"({"whole": 5, "item": {"count": 9}})"), "Everything");
    Everything expected = filled();
    expected.whole = 5;
    expected.item.count = 9;
    EXPECT_EQ(e, expected) << "an item record keeps its members left out, too";

    // Lists follow another rule than single records. The two old items are dropped, and the new
    // entry starts from a default Item, so its name is empty and not "first".
    core::recordFromJson(e, nlohmann::json::parse(R"({"items": [{"count": 3}]})"), "Everything");
    ASSERT_EQ(e.items.length(), 1) << "a list given replaces the list";
    EXPECT_EQ(e.items[0], (Item{L"", 3})) << "list entries start from a new item";
}

TEST(RecordJson, BadValuesAreRefusedByNameAndChangeNothing) {
    struct Case {
        const char* json;
        const char* message;
    };
    // Range cases sit just past or well past the limit: 2147483648 is one more than the largest
    // int. Kinds are not converted into each other, so true is no number and 1 is no flag. Indices
    // in messages count from zero: in [[1], [true]] the bad value is wholeLists[1][0]. The last
    // row puts good values beside a bad one, so a partly applied record would be noticed.
    const Case cases[] = {
        {R"([])", "Everything must be a record (a JSON object)"},
        {R"({"colour": 1})", "Everything has no member colour"},
        {R"({"whole": 2147483648})", "Everything.whole must be a whole number from -2147483648 to 2147483647"},
        {R"({"whole": 1.5})", "Everything.whole must be a whole number"},
        {R"({"whole": true})", "Everything.whole must be a whole number"},
        {R"({"small": 40000})", "Everything.small must be a whole number from -32768 to 32767"},
        {R"({"flag": 1})", "Everything.flag must be true or false"},
        {R"({"real": "2"})", "Everything.real must be a number"},
        {R"({"text": 3})", "Everything.text must be a text"},
        {R"({"texts": "a"})", "Everything.texts must be a list of texts"},
        {R"({"texts": ["a", 1]})", "Everything.texts[1] must be a text"},
        {R"({"rows": [["a"], "b"]})", "Everything.rows[1] must be a list of texts"},
        {R"({"wholes": [1, "2"]})", "Everything.wholes[1] must be a whole number"},
        {R"({"smalls": [70000]})", "Everything.smalls[0] must be a whole number from -32768"},
        {R"({"longs": [1.5]})", "Everything.longs[0] must be a whole number"},
        {R"({"reals": [null]})", "Everything.reals[0] must be a number"},
        {R"({"wholeLists": [[1], [true]]})", "Everything.wholeLists[1][0] must be a whole number"},
        {R"({"realLists": [1]})", "Everything.realLists[0] must be a list of numbers"},
        {R"({"flags": [true, 0]})", "Everything.flags[1] must be true or false"},
        {R"({"id": -1})", "Everything.id must be a drawing object id"},
        {R"({"ids": [1, "x"]})", "Everything.ids[1] must be a drawing object id"},
        {R"({"idArray": {}})", "Everything.idArray must be a list of drawing object ids"},
        {R"({"vector": [1]})", "Everything.vector must be a pair of numbers [x, y]"},
        {R"({"item": []})", "Everything.item must be a record (a JSON object)"},
        {R"({"item": {"size": 1}})", "Everything.item has no member size"},
        {R"({"items": {}})", "Everything.items must be a list of records"},
        {R"({"items": [{"name": "a"}, {"count": "b"}]})", "Everything.items[1].count must be a whole number"},
        {R"({"whole": 1, "items": [{"name": "a"}, 3]})", "Everything.items[1] must be a record"},
    };
    // Each case gets a fresh filled record, so one case cannot influence the next, and an unwanted
    // reset to defaults would be visible.
    for (const Case& c : cases)
        expectRefused(filled(), c.json, c.message);
}

} // namespace
