/*
 * Remembers dialog rectangles and on/off flags in two maps backed by a text file of tab-separated
 * lines. The whole file is read on construction and whenever setFile() names another one; reads
 * are then answered from memory, while each change rewrites the whole file. An empty path keeps
 * everything in memory only. The free functions at the end reach the flags of the one shared
 * store.
 */
#include "core/DlgSizeStore.h"

#include "core/CommandLine.h"
#include "core/FieldEscaping.h"
#include "core/NumberText.h"
#include "core/TextCodec.h"
#include "platform/base/AtomicFile.h"
#include "platform/base/Text.h"

#include <cstdlib>
#include <vector>

namespace core {

namespace fs = std::filesystem;

namespace {

constexpr std::wstring_view kHeader = L"QVX-DIALOGS 1";

std::pair<std::wstring, std::wstring> flagKey(const Qvx_String& dialog, const Qvx_String& flag) {
    return {dialog.str(), flag.str()};
}

// Fields 0 and 1 hold the record's kind and name, so the numbers start at field 2; the caller must
// have checked that there are six. The rectangle is set only after all four have parsed.
bool parseRect(const std::vector<std::wstring>& fields, base::Rect& rect) {
    int v[4] = {};
    for (int i = 0; i < 4; ++i) {
        if (!parseInt(fields[static_cast<std::size_t>(i) + 2], v[i]))
            return false;
    }
    rect = {v[0], v[1], v[2], v[3]};
    return true;
}

} // namespace

DlgSizeStore::DlgSizeStore(fs::path file) : m_file(std::move(file)) {
    load();
}

// The first setting that applies wins: QVX_CONFIG_DIR counts even when QVX_TEST is 1, which
// otherwise gives an empty path and so no file. XDG_CONFIG_HOME comes before HOME, and an empty
// variable is treated as unset.
fs::path DlgSizeStore::defaultFile() {
    const char* own = std::getenv("QVX_CONFIG_DIR");
    if (own && *own)
        return fs::path(own) / "dialogs.txt";
    const char* test = std::getenv("QVX_TEST");
    if (test && std::string(test) == "1")
        return {};
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    const char* home = std::getenv("HOME");
    fs::path base = xdg && *xdg ? fs::path(xdg) : (home && *home ? fs::path(home) / ".config" : fs::path());
    if (base.empty())
        return {};
    return base / "quorvex-dialogs" / "dialogs.txt";
}

DlgSizeStore& DlgSizeStore::instance() {
    // Built on the first call, so later changes to the environment do not move the file; setFile()
    // does.
    static DlgSizeStore store(defaultFile());
    return store;
}

void DlgSizeStore::setFile(fs::path file) {
    m_file = std::move(file);
    load();
}

void DlgSizeStore::load() {
    // Emptied before reading, so a file that is absent or unreadable gives an empty store and not
    // the previous file's entries.
    m_rects.clear();
    m_flags.clear();
    std::string bytes;
    std::error_code error;
    if (m_file.empty() || !base::readFileBytes(m_file, bytes, error))
        return;
    forEachLine(bytes, [&](std::wstring_view line) {
        std::vector<std::wstring> f = splitFields(line);
        base::Rect rect;
        // A line that fits neither form is passed over by itself, the header among them, and the
        // rest still load. If a name occurs twice, the later line wins.
        if (f.size() == 6 && f[0] == L"size" && parseRect(f, rect))
            m_rects[f[1]] = rect;
        else if (f.size() == 4 && f[0] == L"flag" && (f[3] == L"0" || f[3] == L"1"))
            m_flags[{f[1], f[2]}] = f[3] == L"1";
    });
}

bool DlgSizeStore::save() const {
    // Having no file counts as success, since the maps already hold the values.
    if (m_file.empty())
        return true;
    std::wstring text(kHeader);
    text += L'\n';
    for (const auto& [name, r] : m_rects) {
        // A rectangle from (10, 20) to (410, 320) is written as "size", the name, 10, 20, 410 and
        // 320, with a tab between each: the six fields load() expects.
        text += L"size\t";
        appendEscaped(text, name);
        for (int v : {r.left, r.top, r.right, r.bottom})
            text += L'\t' + std::to_wstring(v);
        text += L'\n';
    }
    for (const auto& [key, value] : m_flags) {
        text += L"flag\t";
        appendEscaped(text, key.first);
        text += L'\t';
        appendEscaped(text, key.second);
        text += value ? L"\t1\n" : L"\t0\n";
    }
    std::error_code error;
    fs::create_directories(m_file.parent_path(), error);
    if (base::writeFileAtomically(m_file, base::toUtf8(text), error))
        return true;
    // The dialogs store their sizes as they close and cannot say so; the
    // command line does, and the file keeps the sizes it had.
    commandLine().print(L"*Error* Dialog sizes not saved to %s: %s\n", base::fromUtf8(m_file.string()).c_str(),
                        base::fromUtf8(error.message()).c_str());
    return false;
}

bool DlgSizeStore::getRect(const Qvx_String& name, base::Rect& rect) const {
    auto it = m_rects.find(name.str());
    if (it == m_rects.end())
        return false;
    rect = it->second;
    return true;
}

bool DlgSizeStore::setRect(const Qvx_String& name, const base::Rect& rect) {
    // The map changes before the file is written, so the new rectangle holds for this session even
    // when false is returned.
    m_rects[name.str()] = rect;
    return save();
}

bool DlgSizeStore::getFlag(const Qvx_String& dialog, const Qvx_String& flag, bool& value) const {
    auto it = m_flags.find(flagKey(dialog, flag));
    // For an unknown flag the value stays untouched, so a caller can set its default beforehand.
    if (it == m_flags.end())
        return false;
    value = it->second;
    return true;
}

bool DlgSizeStore::setFlag(const Qvx_String& dialog, const Qvx_String& flag, bool value) {
    m_flags[flagKey(dialog, flag)] = value;
    return save();
}

} // namespace core

bool readDlgRegBool(const Qvx_String& dialog, const Qvx_String& flag, bool& value) {
    return core::DlgSizeStore::instance().getFlag(dialog, flag, value);
}

bool writeDlgRegBool(const Qvx_String& dialog, const Qvx_String& flag, bool value) {
    return core::DlgSizeStore::instance().setFlag(dialog, flag, value);
}
