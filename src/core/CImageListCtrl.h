#pragma once
// A list of thumbnails with labels, on a list view of a dialog: one
// thumbnail per picture file, shrunk to the thumbnail size with its
// proportions kept (a file that cannot be read shows an empty cell with its
// label). A click selects, a double click or Enter reaches the dialog as
// ui::notify::ItemDoubleClick from the list view. Thumbnails made before
// are kept while their file stays unchanged, so that redrawing a filtered
// list reads only new pictures.

#include "core/ImageListData.h"
#include "platform/paint/Bitmap.h"
#include "platform/ui/WindowHandle.h"

#include <filesystem>
#include <map>
#include <string>

namespace ui {
class Dialog;
class ListView;
} // namespace ui

class CImageListCtrl {
public:
    // Takes over the dialog's list view `id`; false when it is missing.
    bool SubclassDlgItem(int id, ui::Dialog* dialog);
    bool isAttached() const { return list() != nullptr; }
    ui::ListView* list() const;

    void Init(const ImageListData& data) { m_data = data; }
    const ImageListData& data() const { return m_data; }
    void SetThumbnailSize(int width, int height);
    void SetImages(const Qvx_StringArray& files, const Qvx_StringArray& labels);

    // Shows the thumbnails of data() in order and clears the selection;
    // returns how many pictures could be read (0 when not attached).
    int DrawThumbnails();
    // The picture file of the selected thumbnail as given; empty without a selection.
    Qvx_String GetSelectionName() const;
    int GetSelection() const;
    bool SetSelection(int index);

private:
    struct Thumbnail {
        std::filesystem::file_time_type time;
        paint::Bitmap picture;
    };
    const paint::Bitmap& thumbnail(const Qvx_String& file, std::map<std::wstring, Thumbnail>& made);
    Qvx_String labelOf(int index) const;

    ui::WindowHandle m_list;
    ImageListData m_data;
    Qvx_StringArray m_shownFiles;                 // the files behind the items shown
    base::Size m_thumbnailSize;                   // of the thumbnails kept
    std::map<std::wstring, Thumbnail> m_thumbnails; // by file
};
