#pragma once
// Open and save file dialogs as real dialogs of the platform: a folder
// listing filtered by pattern, a name field, a type list, the initial
// folder and name, a default extension, the must-exist check and the
// overwrite question.

#include "platform/ui/Dialog.h"

#include <functional>
#include <string>
#include <vector>

namespace ui {

class FileDialog : public Dialog {
public:
    enum class Mode { Open, Save };
    struct Filter {
        std::wstring description;
        std::wstring patterns; // "*.txt;*.bmp"
    };
    struct Options {
        Mode mode = Mode::Open;
        std::wstring title;
        std::wstring folder;        // host path; empty: the working folder
        std::wstring fileName;      // initial name
        std::wstring defaultExtension; // without point, added to names without one
        std::vector<Filter> filters;
        bool mustExist = true;      // open: the file must exist
        bool overwritePrompt = true; // save: ask before replacing a file
        // Turns a typed name into a host path, given the folder shown, for
        // callers with path conventions of their own; without it a typed
        // name is a host path, relative to the folder shown.
        std::function<std::wstring(const std::wstring& folder, const std::wstring& typed)> mapTypedPath;
    };

    // Control ids of the dialog.
    static constexpr int kFolderId = 1101;
    static constexpr int kUpId = 1102;
    static constexpr int kListId = 1103;
    static constexpr int kNameId = 1104;
    static constexpr int kTypeId = 1105;

    explicit FileDialog(Options options);
    // The chosen file (host path) after OK.
    const std::wstring& path() const { return m_path; }
    const std::wstring& folder() const { return m_folder; }
    const Options& options() const { return m_options; }
    // Runs the dialog; true with path() set when a file was chosen.
    bool run(Window* owner = nullptr);

protected:
    bool onInitDialog() override;
    void onOK() override;
    void onCommand(const CommandEvent& e) override;

private:
    void fillList();
    void enter(const std::wstring& folder);
    bool accept(const std::wstring& typed);
    std::vector<std::wstring> currentPatterns() const;

    Options m_options;
    std::wstring m_folder;
    std::wstring m_path;
    std::vector<std::pair<std::wstring, bool>> m_entries; // name, is folder
};

} // namespace ui
