// The bill output accepts a feed of any length and reports at its end that
// no grid received it; copies equal their source member by member.

#include "spreadsheet/MkSSBillOutput.h"

#include <gtest/gtest.h>

namespace {

// Feeds rows through the list-output protocol as the core module does,
// through the base class, with a page, subtotals and separations among them.
std::pair<Acad::ErrorStatus, Acad::ErrorStatus> feed(Qvx_ListOutputCallback& output, int rows) {
    const Acad::ErrorStatus start = output.onStartFeed();
    for (int i = 0; i < rows; ++i) {
        if (i % 10 == 9)
            output.onNewPage();
        output.onAddRow(Qvx_StringArray{L"HEA 200", Qvx_String(i), L"42.3"});
        if (i % 5 == 4) {
            output.onAddSubTotals(Qvx_StringArray{L"Total"}, Qvx_StringArray{Qvx_String(i)}, i == rows - 1, i / 5);
            output.onAddSeperation(1);
        }
    }
    return {start, output.onEndFeed()};
}

TEST(BillOutput, AFeedOfAnyLengthStartsWithStatusZeroAndEndsWithStatusThree) {
    for (int rows : {0, 1, 4, 5, 23}) {
        MkSSBillOutput output;
        EXPECT_EQ(output.init(L"bill", Qvx_StringArray{L"a"}, AcArray<int>().append(1), AcArray<int>()), Acad::eOk);
        output.init(L"c:\\bills\\settings.sss");
        const auto [start, end] = feed(output, rows);
        EXPECT_EQ(start, 0) << rows;
        EXPECT_EQ(end, 3) << rows;
        EXPECT_EQ(output, MkSSBillOutput()) << "the feed keeps nothing, " << rows << " rows";
    }
}

TEST(BillOutput, TheBaseAcceptsEveryFeedAsDone) {
    Qvx_ListOutputCallback base;
    const auto [start, end] = feed(base, 12);
    EXPECT_EQ(start, Acad::eOk);
    EXPECT_EQ(end, Acad::eOk);
}

TEST(BillOutput, CopiesAndAssignmentsEqualTheirSource) {
    MkSSBillOutput source;
    feed(source, 7);
    const MkSSBillOutput copy(source);
    EXPECT_EQ(copy, source);
    EXPECT_EQ(copy.rowCounter(), source.rowCounter());
    EXPECT_EQ(copy.billName(), source.billName());
    EXPECT_EQ(copy.variableNames(), source.variableNames());
    EXPECT_EQ(copy.variableValues(), source.variableValues());
    MkSSBillOutput assigned;
    assigned = source;
    EXPECT_EQ(assigned, source);
    EXPECT_EQ(feed(assigned, 3).second, 3);
}

} // namespace
