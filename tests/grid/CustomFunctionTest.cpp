// Custom functions: argument records of every kind, result records, and
// callbacks that recalculate other sheets (nested) or this one (refused).

#include "platform/base/Text.h"
#include "platform/grid/Sheet.h"
#include "platform/grid/SheetFile.h"

#include <gtest/gtest.h>

using namespace grid;

namespace {

// Registers callbacks as formula functions and checks the records that pass between them and the
// sheet. Arguments arrive as an array of records with a status, a kind and a value; the callback
// fills one result record and returns non-zero, or 0 to fail the formula. Texts travel in global
// memory blocks, so several tests compare the number of live blocks before and after. The later
// tests act from inside a callback: calculating other sheets, writing to the calling sheet,
// changing its structure or throwing. They reach the sheet through static variables, because a
// callback is a plain function pointer without a sheet argument.
std::wstring blockText(base::GlobalHandle handle) {
    std::wstring text;
    textFromBlock(handle, text);
    return text;
}

// Describes each argument record as "kind:value" and returns the list as text.
long describeArgs(FunctionRecord* result, FunctionRecord* args, short count) {
    std::wstring out;
    for (short i = 0; i < count; ++i) {
        const FunctionRecord& a = args[i];
        out += i ? L" " : L"";
        // The status comes first: a record that is not ok is described by its status alone, and
        // its kind and value are not read.
        if (a.status != kRecordOk) {
            out += L"status" + std::to_wstring(a.status);
            continue;
        }
        switch (a.kind) {
        case kRecordWhole: out += L"whole:" + std::to_wstring(a.value.whole); break;
        case kRecordDouble: out += L"double:" + base::fromUtf8(formatNumber(a.value.real)); break;
        case kRecordText: out += L"text:" + blockText(a.value.text); break;
        case kRecordCell:
            out += L"cell:" + std::to_wstring(a.value.cell.col) + L"," + std::to_wstring(a.value.cell.row);
            break;
        default:
            out += L"range:" + std::to_wstring(a.value.range.col1) + L"," + std::to_wstring(a.value.range.row1) +
                   L"-" + std::to_wstring(a.value.range.col2) + L"," + std::to_wstring(a.value.range.row2);
        }
    }
    result->status = kRecordOk;
    result->kind = kRecordText;
    // The new block passes to the sheet with the result and is not freed here; the tests count
    // live blocks to see that it goes.
    result->value.text = textToBlock(out);
    return 1;
}

struct ArgCase {
    unsigned flags;
    const wchar_t* formula;
    const wchar_t* expected;
};

class ArgumentKinds : public ::testing::TestWithParam<ArgCase> {};

TEST_P(ArgumentKinds, EachArgumentArrivesAsItsRecordKind) {
    Sheet sheet;
    sheet.setText(1, 1, L"42");
    sheet.setText(1, 2, L"beam");
    ASSERT_TRUE(sheet.addCustomFunction("DESCRIBE", 0, 8, describeArgs, GetParam().flags));
    // Counted after the registration and before the formula, so the comparison covers the blocks
    // of the arguments and of the result. The formula sits in (5, 9), outside the cells that the
    // cases refer to, so no case is circular.
    std::size_t blocksBefore = base::GlobalMemory::liveBlocks();
    ASSERT_TRUE(sheet.setFormula(5, 9, GetParam().formula));
    EXPECT_EQ(sheet.text(5, 9), GetParam().expected);
    EXPECT_EQ(base::GlobalMemory::liveBlocks(), blocksBefore) << "every text block is freed";
}

// Without kPassReferences a single cell arrives as its value, A1 as the whole number 42, but a
// range stays a range either way. The error of 1/0 gives status 1 and the empty D9 status 2. The
// last case shows that names match in any letter case and that a call without arguments gets a
// count of 0.
INSTANTIATE_TEST_SUITE_P(
    Records, ArgumentKinds,
    ::testing::Values(
        ArgCase{0, L"DESCRIBE(7, 2.5, \"plate\")", L"whole:7 double:2.5 text:plate"},
        ArgCase{kPassReferences, L"DESCRIBE(A1, B2:C4)", L"cell:1,1 range:2,2-3,4"},
        ArgCase{0, L"DESCRIBE(A1, A2, B2:C4)", L"whole:42 text:beam range:2,2-3,4"},
        ArgCase{0, L"DESCRIBE(1/0, D9, TRUE)", L"status1 status2 whole:1"},
        ArgCase{0, L"describe()", L""}));

TEST(CustomFunctionResults, ResultRecordsBecomeValues) {
    std::size_t blocksBefore = base::GlobalMemory::liveBlocks();
    Sheet sheet;
    sheet.setText(2, 2, L"from B2");
    // NOTHING leaves its record untouched and shows an empty cell, so the record is already set up
    // before the call. REFUSED sets an ok status but returns 0, and the return value wins. ECHO
    // copies its argument record, handle included, so two records name one block, and the live
    // count must still come back to its start.
    struct Case {
        const char* name;
        long (*fn)(FunctionRecord*, FunctionRecord*, short);
        std::wstring shown;
    } cases[] = {
        {"WHOLE", [](FunctionRecord* r, FunctionRecord*, short) { r->status = 0; r->kind = kRecordWhole; r->value.whole = 12; return 1L; }, L"12"},
        {"REAL", [](FunctionRecord* r, FunctionRecord*, short) { r->status = 0; r->kind = kRecordDouble; r->value.real = 0.25; return 1L; }, L"0.25"},
        {"CELL", [](FunctionRecord* r, FunctionRecord*, short) { r->status = 0; r->kind = kRecordCell; r->value.cell = {2, 2}; return 1L; }, L"from B2"},
        {"FAILED", [](FunctionRecord* r, FunctionRecord*, short) { r->status = kRecordError; return 1L; }, L"#VALUE!"},
        {"NOTHING", [](FunctionRecord*, FunctionRecord*, short) { return 1L; }, L""},
        {"REFUSED", [](FunctionRecord* r, FunctionRecord*, short) { r->status = 0; return 0L; }, L"#VALUE!"},
        {"ECHO", [](FunctionRecord* r, FunctionRecord* a, short) { *r = a[0]; return 1L; }, L"echoed"},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(sheet.addCustomFunction(c.name, 0, 1, c.fn, 0));
        ASSERT_TRUE(sheet.setFormula(1, 1, base::fromUtf8(c.name) + L"(\"echoed\")"));
        EXPECT_EQ(sheet.text(1, 1), c.shown) << c.name;
    }
    EXPECT_EQ(base::GlobalMemory::liveBlocks(), blocksBefore);
}

TEST(CustomFunctionRegistry, NamesArgumentCountsAndLateRegistration) {
    Sheet sheet;
    EXPECT_FALSE(sheet.addCustomFunction("SUM", 0, 1, describeArgs, 0)) << "built-in names are taken";
    EXPECT_FALSE(sheet.addCustomFunction("", 0, 1, describeArgs, 0));
    EXPECT_FALSE(sheet.addCustomFunction("BAD NAME", 0, 1, describeArgs, 0));
    // The smallest argument count, 3, is above the largest, 2.
    EXPECT_FALSE(sheet.addCustomFunction("X", 3, 2, describeArgs, 0));
    // An unknown name does not make the formula invalid: it is stored and shows #NAME?, and once
    // the function is registered a recalculation finds it without the formula being entered again.
    ASSERT_TRUE(sheet.setFormula(1, 1, L"LATER(1)"));
    EXPECT_EQ(sheet.text(1, 1), L"#NAME?");
    ASSERT_TRUE(sheet.addCustomFunction("later", 2, 4, describeArgs, 0));
    sheet.recalcAll();
    EXPECT_EQ(sheet.text(1, 1), L"#VALUE!") << "too few arguments";
    sheet.setFormula(1, 1, L"LATER(1,2)");
    EXPECT_EQ(sheet.text(1, 1), L"whole:1 whole:2");
}

// NESTED(n): builds the next sheet of a stack, whose A1 calls NESTED(n-1)
// again, recalculates it, and returns its A1 plus 1, as a table lookup does
// when its table has lookups of its own. With tryReentry it first asks the
// calling sheet to recalculate, which must be refused.
struct NestedLookup {
    // The sheets now being calculated, innermost last. back() is therefore the sheet that called
    // the running callback, which has to be pushed before its calculation starts.
    static inline std::vector<Sheet*> stack;
    static inline int refusedReentries = 0;
    static inline bool tryReentry = false;

    static void install(Sheet& sheet) { sheet.addCustomFunction("NESTED", 1, 1, call, 0); }

    static long call(FunctionRecord* result, FunctionRecord* args, short) {
        long depth = args[0].value.whole;
        if (tryReentry) {
            // Being allowed to recalculate here would be the failure, so it ends the call with 0.
            // After a refusal the callback carries on as usual.
            if (stack.back()->recalcAll())
                return 0;
            ++refusedReentries;
        }
        result->status = kRecordOk;
        result->kind = kRecordWhole;
        result->value.whole = 100;
        if (depth == 0)
            return 1;
        Sheet inner;
        install(inner);
        // With automatic recalculation on, setFormula would already run the nested callback,
        // before this sheet is on the stack.
        inner.setOption(kOptAutoRecalc, false);
        inner.setFormula(1, 1, L"NESTED(" + std::to_wstring(depth - 1) + L")");
        stack.push_back(&inner);
        bool calculated = inner.recalcAll();
        // Popped before the result is checked, so the early return below cannot leave a pointer to
        // a sheet that is about to be destroyed.
        stack.pop_back();
        double x = 0;
        // getDouble fails when the inner A1 holds an error, so a failure further down is passed up
        // and not counted as a number.
        if (!calculated || !inner.getDouble(1, 1, x))
            return 0;
        result->value.whole = static_cast<long>(x) + 1;
        return 1;
    }

    static std::wstring run(bool reentry) {
        tryReentry = reentry;
        refusedReentries = 0;
        Sheet outer;
        install(outer);
        stack = {&outer};
        outer.setOption(kOptAutoRecalc, false);
        outer.setFormula(2, 2, L"NESTED(5)*2");
        outer.setText(1, 1, L"3");
        EXPECT_TRUE(outer.recalcAll());
        std::wstring shown = outer.text(2, 2);
        // Automatic recalculation is still off, so the new formula needs recalcCell; with 3 in A1
        // it gives 4.
        outer.setFormula(1, 2, L"A1+1");
        EXPECT_TRUE(outer.recalcCell(1, 2));
        EXPECT_EQ(outer.text(1, 2), L"4") << "the sheet calculates normally afterwards";
        return shown;
    }
};

TEST(ReentrantCallbacks, NestedSheetsRecalculateInsideACallback) {
    // NESTED(0) gives 100 and the five levels above it add 1 each, which makes 105, doubled by the
    // outer formula to 210.
    EXPECT_EQ(NestedLookup::run(false), L"210");
}

TEST(ReentrantCallbacks, RecalculatingTheCallingSheetIsRefusedWithAnError) {
    // The refused request itself turns the calling formula into #CIRC!, whatever its callback
    // returns. The depths 5 down to 0 each ask once, hence 6 refusals.
    EXPECT_EQ(NestedLookup::run(true), L"#CIRC!");
    EXPECT_EQ(NestedLookup::refusedReentries, 6);
}

// A callback that writes into the sheet being calculated (as a lookup that
// copies a value into a cell does) is allowed; the written cell's readers
// are recalculated once the calculation is over.
TEST(ReentrantCallbacks, CallbackMayWriteIntoTheCallingSheet) {
    static Sheet* target = nullptr;
    Sheet sheet;
    target = &sheet;
    sheet.addCustomFunction("PUT", 1, 1, [](FunctionRecord*, FunctionRecord* args, short) {
        target->setText(3, 5, std::to_wstring(args[0].value.whole));
        return 1L;
    }, 0);
    // D1 reads C5 while it is still empty. PUT then fills C5 during the calculation of A1, and D1
    // must follow to 42 without another call from the test.
    ASSERT_TRUE(sheet.setFormula(4, 1, L"C5*2"));
    ASSERT_TRUE(sheet.setFormula(1, 1, L"PUT(21)"));
    EXPECT_EQ(sheet.text(1, 1), L"") << "no result";
    EXPECT_EQ(sheet.text(3, 5), L"21");
    EXPECT_EQ(sheet.text(4, 1), L"42");
}

TEST(ReentrantCallbacks, CallbackReplacingItsOwnFormulaLeavesTheSheetSound) {
    static Sheet* target = nullptr;
    Sheet sheet;
    target = &sheet;
    sheet.addCustomFunction("SELFERASE", 0, 0, [](FunctionRecord* r, FunctionRecord*, short) {
        // This replaces the very formula being calculated. The text must stay, so the result 1
        // returned below has to be dropped and not written over it.
        target->setText(1, 1, L"gone");
        EXPECT_FALSE(target->insertRows(1, 1)) << "structure cannot change during a calculation";
        EXPECT_FALSE(SheetFile::read("QVXSSS 1\nsize 1 1\nend\n", *target)) << "nor can a load replace it";
        EXPECT_FALSE(target->reset());
        r->status = kRecordOk;
        r->kind = kRecordWhole;
        r->value.whole = 1;
        return 1L;
    }, 0);
    ASSERT_TRUE(sheet.setFormula(1, 1, L"SELFERASE()"));
    EXPECT_EQ(sheet.text(1, 1), L"gone");
    EXPECT_EQ(sheet.formulas().formulaCount(), 0u);
    ASSERT_TRUE(sheet.setFormula(1, 2, L"1+1"));
    EXPECT_EQ(sheet.text(1, 2), L"2");
}

} // namespace

namespace {

// A callback whose dialog loop is left by an exception (the session ended
// while a nested dialog was open): the exception passes, the argument
// blocks are freed, and the sheet calculates normally afterwards.
TEST(ReentrantCallbacks, ExceptionThroughACallbackLeavesTheEngineUsable) {
    static bool fail = true;
    Sheet sheet;
    sheet.addCustomFunction("MAYFAIL", 1, 1, [](FunctionRecord* result, FunctionRecord* args, short) {
        if (fail)
            throw std::runtime_error("left the loop");
        result->status = kRecordOk;
        result->kind = kRecordWhole;
        result->value.whole = 7;
        return 1L;
    }, 0);
    // Otherwise setFormula would run the callback at once and the exception would leave from
    // there, outside the EXPECT_THROW.
    ASSERT_TRUE(sheet.setOption(kOptAutoRecalc, false));
    ASSERT_TRUE(sheet.setFormula(1, 1, L"MAYFAIL(\"text\")"));
    ASSERT_TRUE(sheet.setFormula(2, 1, L"A1+1"));
    std::size_t before = base::GlobalMemory::liveBlocks();
    EXPECT_THROW(sheet.recalcAll(), std::runtime_error);
    EXPECT_EQ(base::GlobalMemory::liveBlocks(), before) << "the text argument's block is freed";
    fail = false;
    EXPECT_TRUE(sheet.recalcAll()) << "not left busy";
    EXPECT_EQ(sheet.text(1, 1), L"7");
    EXPECT_EQ(sheet.text(2, 1), L"8");
    EXPECT_TRUE(sheet.reset()) << "not left calculating";
}

} // namespace
