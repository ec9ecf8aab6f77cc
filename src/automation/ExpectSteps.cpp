// Expectations: what a control, a grid cell, the target window, the
// message box on top, the command line and the files show.

#include "automation/ControlItems.h"
#include "automation/StepContext.h"
#include "automation/StepTable.h"
#include "platform/base/PathLookup.h"
#include "platform/base/Text.h"
#include "platform/host/HostCommandLine.h"
#include "platform/ui/Application.h"
#include "platform/ui/Button.h"
#include "platform/ui/CellView.h"
#include "platform/ui/MessageBox.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace automation {

namespace {

using nlohmann::json;

// Dumping through json adds the quotes and escapes line breaks and tabs, so that they can be seen
// in a failure message.
std::string jsonQuoted(const std::string& s) { return json(s).dump(); }

// The control an `expect ID ...` step checks.
ui::Window& checked(StepContext& c, const Step& s) { return c.control(s, s.integer(0)); }

// A VALUE that is not a string is compared through its JSON form: the number 3000 matches the text
// "3000", but 1.50 is dumped as 1.5, so a text with a trailing zero has to be given as a string.
void expectText(StepContext& c, const Step& s) {
    const json& value = s.words[2].value;
    std::string actual = base::toUtf8(checked(c, s).text());
    std::string want = value.is_string() ? value.get<std::string>() : value.dump();
    if (actual != want)
        c.expected(s, "control " + s.words[0].raw + " to show " + jsonQuoted(want), "it shows " + jsonQuoted(actual));
}

// Shared by `enabled` and `visible`. Only the words true and 1 ask for true; the step forms leave
// false and 0 as the others.
void expectFlag(StepContext& c, const Step& s, bool actual) {
    const bool want = s.words[2].is("true") || s.words[2].is("1");
    if (want != actual)
        c.expected(s, "control " + s.words[0].raw + " " + s.words[1].raw + " " + (want ? "true" : "false"),
                   "it is " + std::string(actual ? "true" : "false"));
}

void expectEnabled(StepContext& c, const Step& s) { expectFlag(c, s, checked(c, s).isEnabled()); }

// Visible as a person sees it: a control on a hidden page is not.
void expectVisible(StepContext& c, const Step& s) { expectFlag(c, s, checked(c, s).isVisibleOnScreen()); }

// The state is compared as a number, not as a flag, so 2 is a state of its own and does not pass
// for 1. A control that is no button fails with code 2, apart from an expectation that is not met.
void expectChecked(StepContext& c, const Step& s) {
    auto* b = dynamic_cast<ui::Button*>(&checked(c, s));
    if (!b)
        c.fail(2, s, "control " + s.words[0].raw + " is not a button");
    if (s.integer(2) != b->check())
        c.expected(s, "control " + s.words[0].raw + " checked " + s.words[2].raw, "it is " + std::to_string(b->check()));
}

// An INDEX of -1 expects that nothing is selected. That differs from a control without items, for
// which selectionOf gives nullopt and the step fails with code 2.
void expectSelected(StepContext& c, const Step& s) {
    auto sel = selectionOf(checked(c, s));
    if (!sel)
        c.fail(2, s, "control " + s.words[0].raw + " has no selection");
    if (s.integer(2) != *sel)
        c.expected(s, "control " + s.words[0].raw + " selected " + s.words[2].raw, "it is " + std::to_string(*sel));
}

json itemsShown(StepContext& c, const Step& s) {
    ui::Window& w = checked(c, s);
    // Asked before the items are read: itemsOf gives an empty list for a control of another kind,
    // and `expect ID count 0` would then pass on a plain button.
    if (!selectionOf(w))
        c.fail(2, s, "control " + s.words[0].raw + " has no items");
    json items = json::array();
    for (const auto& t : itemsOf(w))
        items.push_back(base::toUtf8(t));
    return items;
}

// Compares the whole list with plain JSON equality, so order, number and text must all agree. The
// looser rules of jsonMatches do not hold here: a null in ITEMS skips nothing.
void expectItems(StepContext& c, const Step& s) {
    const json items = itemsShown(c, s);
    if (s.words[2].value != items)
        c.expected(s, "control " + s.words[0].raw + " items " + s.words[2].value.dump(), "they are " + items.dump());
}

void expectCount(StepContext& c, const Step& s) {
    const json items = itemsShown(c, s);
    if (s.words[2].value.get<std::size_t>() != items.size())
        c.expected(s, "control " + s.words[0].raw + " count " + s.words[2].raw,
                   "it has " + std::to_string(items.size()));
}

// The word `cell` itself is word 0 here, so the control's ID is word 1, unlike in the `expect ID
// ...` steps; that is why checked() cannot be used.
void expectCell(StepContext& c, const Step& s) {
    auto* cells = dynamic_cast<ui::CellView*>(&c.control(s, s.integer(1)));
    if (!cells)
        c.fail(2, s, "control " + s.words[1].raw + " is not a grid");
    std::string actual = base::toUtf8(cells->shownText(s.integer(2), s.integer(3)));
    if (actual != s.text(4))
        c.expected(s, "cell (" + s.words[2].raw + ", " + s.words[3].raw + ") to show " + s.words[4].raw,
                   "it shows " + jsonQuoted(actual));
}

// Builds the very words describeTarget() gives for the expected window, for example "dialog 120"
// for the number 120, and compares the two strings. A change of wording on either side breaks the
// step; `none` falls through to "no window".
void expectDialog(StepContext& c, const Step& s) {
    const Word& what = s.words[1];
    std::string want = what.value.is_number_integer() ? "dialog " + what.raw
                       : what.is("messagebox")         ? "a message box"
                       : what.is("filedialog")         ? "a file dialog"
                       : what.is("menu")               ? "a menu"
                                                       : "no window";
    std::string actual = c.describeTarget();
    if (actual != want)
        c.expected(s, want, "the target is " + actual);
}

void expectTitle(StepContext& c, const Step& s) {
    ui::Window* t = c.openTarget();
    std::string actual = t ? base::toUtf8(t->text()) : "";
    // The pointer is tested as well as the text: with no window open, actual is empty and would
    // otherwise satisfy an expected empty title.
    if (!t || actual != s.text(1))
        c.expected(s, "the title " + s.words[1].raw, t ? "it is " + jsonQuoted(actual) : "no window is open");
}

void expectMessage(StepContext& c, const Step& s) {
    // With no window open the cast of a null pointer gives null, so that case ends in the same
    // failure as a window of another kind.
    auto* box = dynamic_cast<ui::MessageBoxDialog*>(c.openTarget());
    if (!box)
        c.expected(s, "a message box", "the target is " + c.describeTarget());
    std::string text = base::toUtf8(box->message());
    if (text.find(s.text(1)) == std::string::npos)
        c.expected(s, "a message containing " + s.words[1].raw, "it says " + jsonQuoted(text));
}

// Each `expect print` reads on from the end of the line the last one found.
void expectPrint(StepContext& c, const Step& s) {
    // printOffset counts wide characters of the transcript, whereas the search below runs on UTF-8
    // bytes. Clamping it to the transcript's size keeps substr from throwing when the transcript
    // is shorter than the offset.
    const std::wstring& transcript = host::HostCommandLine::instance().transcript();
    std::string t = base::toUtf8(transcript.substr(std::min(c.printOffset, transcript.size())));
    std::string want = s.text(1);
    auto at = t.find(want);
    if (at == std::string::npos)
        c.expected(s, "a printed line containing " + s.words[1].raw, "the command line shows " + jsonQuoted(t));
    // Searched from the end of the match, so that a wanted text which itself holds a line break
    // does not end the line too early.
    auto lineEnd = t.find('\n', at + want.size());
    std::string prefix = t.substr(0, lineEnd == std::string::npos ? t.size() : lineEnd);
    // The prefix is turned back into wide characters before it is counted. For "Träger\nBolt" and
    // the wanted text "äger", the line is 7 bytes long but 6 characters, so the offset grows by 6
    // and the next search starts at the line break. Adding bytes would push later searches too far
    // with each such letter.
    c.printOffset += base::fromUtf8(prefix).size();
}

void expectFile(StepContext& c, const Step& s) {
    std::string text = s.text(1);
    std::replace(text.begin(), text.end(), '\\', '/');
    std::filesystem::path p = text;
    // A relative path is looked up below the library folder, an absolute one below its own root.
    // Both are handed over as a starting folder and the rest, so "out\a.txt" becomes libraryDir
    // and "out/a.txt".
    p = base::lookUpFolded(p.is_relative() ? c.options().libraryDir : p.root_path(), p.relative_path());
    std::ifstream in(p, std::ios::binary);
    if (!in)
        c.expected(s, "a file " + p.string(), "there is none");
    // Three words, counting `file`, mean that TEXT was given; without it the step asks only that
    // the file can be opened. The file is read in binary mode, so its line ends are searched as
    // they stand.
    if (s.words.size() == 3) {
        std::stringstream ss;
        ss << in.rdbuf();
        if (ss.str().find(s.text(2)) == std::string::npos)
            c.expected(s, p.string() + " to contain " + s.words[2].raw, "it does not");
    }
}

// The control of the target window that has the keyboard focus: the one
// with that id or a part of it (the edit of a combo box, the cell editor of
// a grid); 0 means the window itself.
void expectFocus(StepContext& c, const Step& s) {
    const int id = s.integer(1);
    ui::Window& t = *c.target(s);
    ui::Window* focus = ui::app().focusWindow();
    std::string actual;
    if (!focus) {
        actual = "nothing has the focus";
    } else if (focus == &t) {
        if (id == 0)
            return;
        actual = "the window itself has it";
    } else if (!t.isAncestorOf(focus)) {
        // From here on the focus is known to lie inside the target window, which is what lets the
        // loop below climb by parent() and be sure to meet &t before a null.
        actual = "the focus is in another window, " + jsonQuoted(base::toUtf8(focus->topLevel()->text()));
    } else {
        // Follows one step behind w and so ends as the direct child of the window. With the focus
        // in part 1001 of combo box 10, `expect focus 10` passes on the second round; `expect
        // focus 20` climbs to the top and reports "control 10 has it (its part 1001)".
        ui::Window* outer = focus;
        for (ui::Window* w = focus; w != &t; w = w->parent()) {
            // The id 0 stands for the window itself, so it must not be matched by a control whose
            // own id happens to be 0.
            if (id != 0 && w->id() == id)
                return;
            outer = w;
        }
        actual = "control " + std::to_string(outer->id()) + " has it";
        if (outer != focus)
            actual += " (its part " + std::to_string(focus->id()) + ")";
    }
    c.expected(s, id == 0 ? "the window itself to have the focus" : "control " + s.words[1].raw + " to have the focus",
               actual);
}

// The handlers pick their words by position in these forms, with `expect` not counted and literal
// words such as `text` or `cell` counted. Moving a word in a form means changing the indexes in
// its handler.
const StepDefinition kSteps[] = {
    {StepForm("expect ID text VALUE"), expectText},
    {StepForm("expect ID enabled true|false|1|0"), expectEnabled},
    {StepForm("expect ID visible true|false|1|0"), expectVisible},
    {StepForm("expect ID checked 0|1|2"), expectChecked},
    {StepForm("expect ID selected INDEX"), expectSelected},
    {StepForm("expect ID items ITEMS"), expectItems},
    {StepForm("expect ID count COUNT"), expectCount},
    {StepForm("expect cell ID COL ROW TEXT"), expectCell},
    {StepForm("expect dialog NUMBER|messagebox|filedialog|menu|none"), expectDialog},
    {StepForm("expect focus ID"), expectFocus},
    {StepForm("expect title TEXT"), expectTitle},
    {StepForm("expect message TEXT"), expectMessage},
    {StepForm("expect print TEXT"), expectPrint},
    {StepForm("expect file PATH [TEXT]"), expectFile},
};

} // namespace

std::span<const StepDefinition> expectSteps() { return kSteps; }

} // namespace automation
