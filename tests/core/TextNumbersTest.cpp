// Every text number that the dialog templates and the code use has an
// English text. The templates ("@N", "@sN") and every source file under src/
// (dialString(N) and string(N) with a literal number) are read as they are
// in the tree, so texts missing for new dialogs show up here with the file
// and line that use them.

#include "core/Texts.h"
#include "platform/base/Text.h"
#include "platform/ui/DialogTemplate.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <regex>
#include <sstream>

namespace {

namespace fs = std::filesystem;

struct Use {
    std::string where; // file and line
    bool general;      // string(N) rather than dialString(N)
    int number;
    friend bool operator==(const Use&, const Use&) = default;
};

std::string readAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string inTree(const fs::path& file) { return fs::relative(file, QVX_SOURCE_DIR).generic_string(); }

// Calls with a literal number; member calls, qualified names (std::string)
// and longer names (to_string, wstring) are not text lookups.
std::vector<Use> codeUses(const std::string& text, const std::string& file) {
    static const std::regex call(R"((^|[^A-Za-z0-9_:.>])(dialString|string)\s*\(\s*(-?[0-9]+)\s*\))");
    std::vector<Use> uses;
    std::istringstream lines(text);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        if (line.find("tring") == std::string::npos)
            continue;
        for (std::sregex_iterator it(line.begin(), line.end(), call), end; it != end; ++it)
            uses.push_back({file + ":" + std::to_string(number), (*it)[2] == "string", std::stoi((*it)[3])});
    }
    return uses;
}

// References in a template's caption and control texts; false with the
// parser's message when the template cannot be read.
bool templateUses(const fs::path& file, std::vector<Use>& uses, std::string& error) {
    auto parsed = ui::parseDialogTemplate(readAll(file), &error);
    if (!parsed)
        return false;
    auto add = [&](const std::wstring& text, const std::string& where) {
        if (auto ref = ui::templateTextReference(text))
            uses.push_back({inTree(file) + where, ref->first == ui::TextTable::String, ref->second});
    };
    add(parsed->caption, " caption");
    for (const ui::ControlTemplate& control : parsed->controls)
        add(control.text, ":" + std::to_string(control.line));
    return true;
}

std::vector<fs::path> filesBelow(const fs::path& folder, const std::vector<std::string>& extensions) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        std::string ext = entry.path().extension().string();
        if (entry.is_regular_file() && std::find(extensions.begin(), extensions.end(), ext) != extensions.end())
            files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

std::string describe(const Use& use) {
    return use.where + ": " + (use.general ? "string(" : "dialString(") + std::to_string(use.number) + ")";
}

TEST(TextNumbers, OnlyTextLookupsWithALiteralNumberCount) {
    std::string code = "x = dialString(12) + string( 7 );\n"
                       "std::string(5); to_string(3); wstring(4); path.string(); p->string(8); dialString(n);\n"
                       "// shown as dialString(840) followed by a pattern\n"
                       "if (f(string(-2)))\n";
    EXPECT_EQ(codeUses(code, "a.cpp"), (std::vector<Use>{{"a.cpp:1", false, 12}, {"a.cpp:1", true, 7},
                                                         {"a.cpp:3", false, 840}, {"a.cpp:4", true, -2}}));
}

TEST(TextNumbers, EveryNumberTheTemplatesAndTheCodeUseHasAnEnglishText) {
    const fs::path root(QVX_SOURCE_DIR);
    std::vector<Use> uses;
    std::string unreadable;
    for (const fs::path& file : filesBelow(root / "resources" / "templates", {".dlg"})) {
        std::string error;
        if (!templateUses(file, uses, error))
            unreadable += "  " + inTree(file) + ": " + error + "\n";
    }
    for (const fs::path& file : filesBelow(root / "src", {".cpp", ".h"})) {
        std::vector<Use> found = codeUses(readAll(file), inTree(file));
        uses.insert(uses.end(), found.begin(), found.end());
    }
    EXPECT_TRUE(unreadable.empty()) << "templates that cannot be read:\n" << unreadable;
    std::string missing;
    for (const Use& use : uses)
        if (!(use.general ? hasString(use.number) : hasDialString(use.number)))
            missing += "  " + describe(use) + "\n";
    EXPECT_TRUE(missing.empty()) << "text numbers without an English entry in resources/texts/en/"
                                    "(dialog.txt for dialString, general.txt for string):\n"
                                 << missing;
}

} // namespace
