// Every dialog template of the library lays its controls out so that each
// caption fits its control at the template's font, with the texts resolved
// through the core module's English tables, and no two controls overlap
// unless a group box, a tab control or a placeholder holds the other. The
// templates are the library's embedded ones, so a template is checked as
// soon as it is added to resources/templates.

#include "core/Texts.h"
#include "module/ModuleResources.h"
#include "platform/base/CaseFold.h"
#include "platform/base/Text.h"
#include "platform/paint/ComboBoxPainter.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/ResourceSet.h"
#include "support/LayoutChecks.h"

#include <gtest/gtest.h>


namespace {

std::wstring coreText(ui::TextTable table, int number) {
    return (table == ui::TextTable::Dialog ? dialString(number) : string(number)).str();
}

std::string inQuotes(const std::wstring& text) { return "\"" + base::toUtf8(text) + "\""; }

// --- Overlaps ----------------------------------------------------------------------

bool isClass(const ui::ControlTemplate& c, const wchar_t* name) { return base::lowerCase(c.className) == name; }

// Group boxes, tab controls and placeholders (statics without text that a
// grid or other control replaces) hold other controls.
bool holdsOthers(const ui::ControlTemplate& c) {
    if (isClass(c, L"button"))
        return (c.style & ui::bs::TypeMask) == ui::bs::GroupBox;
    if (isClass(c, L"static")) {
        const ui::Style type = c.style & ui::ss::TypeMask;
        return c.text.empty() && type != ui::ss::Icon && type != ui::ss::Bitmap;
    }
    return isClass(c, L"systabcontrol32");
}

// A combo box's rectangle includes its dropped list; only the closed field
// takes room in the layout.
base::Rect placeOf(const ui::ControlTemplate& c, const paint::Font& font) {
    if (isClass(c, L"combobox") && (c.style & ui::cbs::KindMask) != ui::cbs::Simple)
        return {c.rect.left, c.rect.top, c.rect.right, c.rect.top + std::min(c.rect.height(), paint::comboFieldHeight(font))};
    return c.rect;
}

bool holds(const ui::ControlTemplate& outer, const base::Rect& outerPlace, const base::Rect& inner) {
    return holdsOthers(outer) && outerPlace.intersect(inner) == inner;
}

void checkOverlaps(const ui::DialogTemplate& t, const std::string& name, std::vector<std::string>& problems) {
    for (std::size_t i = 0; i < t.controls.size(); ++i) {
        const ui::ControlTemplate& a = t.controls[i];
        const base::Rect ra = placeOf(a, t.font);
        for (std::size_t j = i + 1; j < t.controls.size(); ++j) {
            const ui::ControlTemplate& b = t.controls[j];
            const base::Rect rb = placeOf(b, t.font);
            if (!ra.intersects(rb) || holds(a, ra, rb) || holds(b, rb, ra))
                continue;
            problems.push_back(name + ": controls " + std::to_string(a.id) + " " +
                               inQuotes(ui::resolveTemplateText(a.text)) + " (line " + std::to_string(a.line) +
                               ") and " + std::to_string(b.id) + " " + inQuotes(ui::resolveTemplateText(b.text)) +
                               " (line " + std::to_string(b.line) + ") overlap");
        }
    }
}

// The problems of one template of the resources in the chain; a child
// template is built into a window of its own.
std::vector<std::string> layoutProblems(int number) {
    std::vector<std::string> problems;
    const ui::DialogTemplate* t = ui::ResourceRegistry::instance().dialogTemplate(number);
    if (!t)
        return {"no template " + std::to_string(number)};
    const std::string name = t->source.empty() ? "template " + std::to_string(number) : t->source;
    checkOverlaps(*t, name, problems);
    ui::Window host;
    host.create({L"Host", L"", ui::ws::Popup, 0, base::Rect::fromSize(0, 0, 1200, 900)});
    ui::Dialog d(number);
    if (!d.createModeless(&host)) {
        problems.push_back(name + ": the dialog cannot be built");
    } else {
        checkCaptions(d, name, problems);
        d.destroy();
    }
    host.destroy();
    ui::app().processPending();
    return problems;
}

// --- The library's templates -------------------------------------------------------

ui::ResourceSet& libraryResources() {
    static ui::ResourceSet set = [] {
        ui::ResourceSet s("library templates");
        module::loadModuleResources(s);
        return s;
    }();
    return set;
}

// The library's resources are current and its texts resolve through the
// core module's tables while a suite runs.
class LibraryResources : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        ui::app().clock().setMode(ui::Clock::Mode::Virtual);
        ui::setTemplateTextResolver(&coreText);
        ui::ResourceRegistry::instance().addToChain(&libraryResources());
        previous = ui::ResourceRegistry::instance().setCurrent(&libraryResources());
    }
    static void TearDownTestSuite() {
        ui::ResourceRegistry::instance().setCurrent(previous);
        ui::ResourceRegistry::instance().removeFromChain(&libraryResources());
        ui::setTemplateTextResolver(nullptr);
    }
    static inline ui::ResourceSet* previous = nullptr;
};

class TemplateLayoutTest : public LibraryResources, public ::testing::WithParamInterface<int> {};

TEST(TemplateLayout, TheLibraryHasTemplatesToCheck) { EXPECT_FALSE(libraryResources().templateNumbers().empty()); }

TEST_P(TemplateLayoutTest, CaptionsFitAndControlsDoNotOverlap) {
    const std::vector<std::string> problems = layoutProblems(GetParam());
    EXPECT_TRUE(problems.empty()) << joinedLines(problems);
}

INSTANTIATE_TEST_SUITE_P(Library, TemplateLayoutTest, ::testing::ValuesIn(libraryResources().templateNumbers()),
                         [](const ::testing::TestParamInfo<int>& info) { return "T" + std::to_string(info.param); });

// --- The rules, on templates made to break them ------------------------------------

struct RuleCase {
    const char* controls;
    const char* problem; // a part of the one problem expected; null: none
};

class LayoutRulesTest : public LibraryResources, public ::testing::WithParamInterface<RuleCase> {};

TEST_P(LayoutRulesTest, AProblemNamesTheTemplateTheControlsAndTheirTexts) {
    const RuleCase& c = GetParam();
    std::string text = std::string("dialog 9990\ncaption \"Rules\"\nsize 300 200\nfont \"Tahoma\" 13\n") + c.controls;
    ui::ResourceSet set("rules");
    ASSERT_TRUE(set.addFile("templates/9990.dlg", {reinterpret_cast<const unsigned char*>(text.data()), text.size()})
                    .empty());
    ui::ResourceRegistry::instance().setCurrent(&set);
    const std::vector<std::string> problems = layoutProblems(9990);
    ui::ResourceRegistry::instance().setCurrent(&libraryResources());
    if (!c.problem) {
        EXPECT_TRUE(problems.empty()) << joinedLines(problems);
        return;
    }
    ASSERT_EQ(problems.size(), 1u) << joinedLines(problems);
    EXPECT_NE(problems[0].find("9990.dlg"), std::string::npos) << problems[0];
    EXPECT_NE(problems[0].find(c.problem), std::string::npos) << problems[0];
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LayoutRulesTest,
    ::testing::Values(
        RuleCase{"checkbox 10 \"Number from the other end\" 10 10 90 16\n", "\"Number from the other end\" of control 10"},
        // The text alone is narrower than the button; the glyph takes the rest.
        RuleCase{"radio 11 \"Per part\" 10 10 45 16\n", "\"Per part\" of control 11"},
        RuleCase{"ltext 12 \"Distances between lines\" 10 10 60 14\n", "control 12"},
        RuleCase{"ltext 12 \"Distances between lines\" 10 10 80 28\n", nullptr},
        RuleCase{"ltext 12 \"Extraordinarily\" 10 10 40 28\n", "control 12"},
        RuleCase{"pushbutton 13 \"Select all profiles\" 10 10 60 23\n", "control 13"},
        RuleCase{"groupbox 14 \"Properties of the second direction\" 10 10 80 60\n", "control 14"},
        RuleCase{"defpushbutton 1 \"@1\" 10 10 40 23\n", nullptr},
        RuleCase{"edit 20 \"\" 10 10 100 20\nedit 21 \"\" 100 15 100 20\n", "controls 20 \"\" (line 5) and 21"},
        RuleCase{"groupbox 14 \"@1464\" 10 10 200 80\nedit 20 \"\" 20 30 100 20\n", nullptr},
        RuleCase{"groupbox 14 \"Values\" 10 10 200 80\nedit 20 \"\" 150 30 100 20\n",
                 "controls 14 \"Values\" (line 5) and 20"},
        RuleCase{"ltext 15 \"\" 10 10 200 100\nedit 20 \"\" 20 30 100 20\n", nullptr},
        RuleCase{"combobox 30 \"\" 10 10 100 120\nedit 20 \"\" 10 40 100 20\n", nullptr},
        RuleCase{"combobox 30 \"\" 10 10 100 120\nedit 20 \"\" 10 25 100 20\n", "controls 30"}));

} // namespace
