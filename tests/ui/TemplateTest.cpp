// The template language.

#include "platform/ui/DialogTemplate.h"

#include <gtest/gtest.h>

using namespace ui;

TEST(TemplateTest, ReadsHeaderControlsDefaultsAndFlags) {
    auto t = parseDialogTemplate(R"(# a comment
dialog 242
caption "@1463"
size 300 200
style popup caption sysmenu modalframe resizable
font "Tahoma" 13
edit 1367 "" 10 10 50 20 readonly number
combobox 5 "" 1 2 3 4 dropdown
pushbutton 1 "&OK" 10 40 60 22 hidden
control 1004 "" 0 0 100 100 class "fpUSpread70" style 0x10
)");
    ASSERT_TRUE(t);
    EXPECT_EQ(t->id, 242);
    EXPECT_EQ(t->caption, L"@1463");
    EXPECT_EQ(t->size, (base::Size{300, 200}));
    EXPECT_TRUE(t->style & ws::ThickFrame);
    ASSERT_EQ(t->controls.size(), 4u);
    const auto& e = t->controls[0];
    EXPECT_EQ(e.className, L"Edit");
    // The edit line names only readonly and number. Visible, the tab stop and the client edge must
    // come from the keyword's defaults, while hidden on the push button takes Visible away again.
    EXPECT_EQ(e.style & (es::ReadOnly | es::Number | ws::TabStop | ws::Visible),
              es::ReadOnly | es::Number | ws::TabStop | ws::Visible);
    EXPECT_TRUE(e.exStyle & wsx::ClientEdge);
    EXPECT_EQ(t->controls[1].style & cbs::KindMask, cbs::DropDown);
    EXPECT_FALSE(t->controls[2].style & ws::Visible);
    EXPECT_EQ(t->controls[3].className, L"fpUSpread70");
    EXPECT_TRUE(t->controls[3].style & 0x10);
}

// Each bad text must fail with a message that contains the given fragment. The first lacks the
// height of the edit on its third line, so the message has to contain "3:".
TEST(TemplateTest, ErrorsNameTheLine) {
    struct Case {
        const char* text;
        const char* reason;
    } cases[] = {
        {"dialog 1\nsize 10 10\nedit 1 \"x\" 1 2 3\n", "3:"},
        {"dialog 1\nsize 10 10\nbutton 1 \"x\" 1 2 3 4\n", "unknown"},
        {"dialog 1\nsize 10 10\nedit 1 \"x 1 2 3 4\n", "unterminated"},
        {"size 10 10\n", "dialog"},
        {"dialog 1\nsize 10 10\nedit 1 \"\" 1 2 3 4 sparkly\n", "sparkly"},
        {"dialog 1\nsize -1 10\n", "size"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(parseDialogTemplate(c.text, &error)) << c.text;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.text << " gave " << error;
    }
}

TEST(TemplateTest, TextReferencesResolveThroughTheRegisteredTables) {
    // The resolver is global and stays set until the null at the end of the test. Its prefix shows
    // which table was asked: @12 goes to the dialog table and gives d12, @s7 to the other and
    // gives s7.
    setTemplateTextResolver([](TextTable table, int n) {
        return std::wstring(table == TextTable::Dialog ? L"d" : L"s") + std::to_wstring(n);
    });
    EXPECT_EQ(resolveTemplateText(L"@12"), L"d12");
    EXPECT_EQ(resolveTemplateText(L"@s7"), L"s7");
    // A doubled @ yields a literal one without a lookup, and an @ with no number after it stays as
    // written.
    EXPECT_EQ(resolveTemplateText(L"@@12"), L"@12");
    EXPECT_EQ(resolveTemplateText(L"@x"), L"@x");
    EXPECT_EQ(resolveTemplateText(L"plain"), L"plain");
    setTemplateTextResolver(nullptr);
}
