/*
 * Shows picture files as labelled thumbnails in a list view. The setters only store data;
 * DrawThumbnails reads the pictures and rebuilds the whole list, so it must be called after a
 * change. m_thumbnails carries the finished pictures from one drawing to the next, and
 * m_shownFiles remembers which files the visible items stand for.
 */
#include "core/CImageListCtrl.h"

#include "core/Files.h"
#include "core/PathMapper.h"
#include "core/PictureFile.h"
#include "platform/paint/BitmapScale.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/ListView.h"

#include <algorithm>

namespace fs = std::filesystem;

bool CImageListCtrl::SubclassDlgItem(int id, ui::Dialog* dialog) {
    auto* view = dialog ? dialog->itemAs<ui::ListView>(id) : nullptr;
    if (!view)
        return false;
    m_list = view->handle();
    return true;
}

ui::ListView* CImageListCtrl::list() const { return dynamic_cast<ui::ListView*>(m_list.get()); }

void CImageListCtrl::SetThumbnailSize(int width, int height) {
    m_data.thumbWidth = width;
    m_data.thumbHeight = height;
}

void CImageListCtrl::SetImages(const Qvx_StringArray& files, const Qvx_StringArray& labels) {
    m_data.imageFiles = files;
    m_data.labels = labels;
}

// Looks first in made, which covers a file listed twice in this drawing, then among the thumbnails
// kept from the last one, and reads the file only if both fail. The reference returned stays valid
// while made grows, because a std::map does not move its entries.
const paint::Bitmap& CImageListCtrl::thumbnail(const Qvx_String& file, std::map<std::wstring, Thumbnail>& made) {
    if (auto same = made.find(file.str()); same != made.end())
        return same->second.picture;
    std::error_code error;
    fs::file_time_type time = fs::last_write_time(core::hostPath(file), error);
    auto kept = m_thumbnails.find(file.str());
    // A kept picture counts only if the file's time can be read and is unchanged. It is moved out,
    // leaving an emptied entry behind; that is harmless only because made is searched first and
    // DrawThumbnails then replaces m_thumbnails.
    if (!error && kept != m_thumbnails.end() && kept->second.time == time)
        return made.emplace(file.str(), std::move(kept->second)).first->second.picture;
    paint::Bitmap picture = error ? paint::Bitmap() : readPictureFile(file);
    if (!picture.isNull())
        picture = paint::scaleBitmap(picture, paint::fitSize(picture.size(), m_thumbnailSize));
    // A failed read is stored as a null picture, so a file listed again in the same drawing is not
    // tried twice.
    return made.emplace(file.str(), Thumbnail{time, std::move(picture)}).first->second.picture;
}

Qvx_String CImageListCtrl::labelOf(int index) const {
    // Labels may be fewer than files; the items beyond them get the file name without its
    // extension.
    if (index < m_data.labels.length())
        return m_data.labels[index];
    Qvx_String name;
    getFileName(m_data.imageFiles[index], name);
    return removeExtension(name);
}

int CImageListCtrl::DrawThumbnails() {
    ui::ListView* view = list();
    if (!view)
        return 0;
    base::Size size{std::max(m_data.thumbWidth, 1), std::max(m_data.thumbHeight, 1)};
    // Kept thumbnails were scaled to the old size, so a new size discards them. m_thumbnailSize
    // has to be set before the loop, as thumbnail() scales to it.
    if (size != m_thumbnailSize)
        m_thumbnails.clear();
    m_thumbnailSize = size;
    int n = m_data.imageFiles.length();
    std::map<std::wstring, Thumbnail> made;
    std::vector<paint::Bitmap> images;
    // Maps each file to its place among the readable pictures, with -1 for none: if the second of
    // three files is unreadable, the entries are 0, -1, 1.
    std::vector<int> imageOf(static_cast<std::size_t>(n), -1);
    for (int i = 0; i < n; ++i) {
        const paint::Bitmap& picture = thumbnail(m_data.imageFiles[i], made);
        if (picture.isNull())
            continue;
        imageOf[static_cast<std::size_t>(i)] = static_cast<int>(images.size());
        images.push_back(picture);
    }
    // Replacing the map also drops the thumbnails of files that are no longer listed.
    m_thumbnails = std::move(made);
    // Counted before images is moved into the view, after which its size no longer tells anything.
    int read = static_cast<int>(images.size());
    view->deleteAllItems();
    view->setImageList(std::move(images), size);
    for (int i = 0; i < n; ++i)
        view->insertItem(-1, labelOf(i).str(), imageOf[static_cast<std::size_t>(i)]);
    // A copy, so that GetSelectionName still matches the visible items when SetImages is called
    // before the next drawing.
    m_shownFiles = m_data.imageFiles;
    return read;
}

Qvx_String CImageListCtrl::GetSelectionName() const {
    int selected = GetSelection();
    return selected >= 0 && selected < m_shownFiles.length() ? m_shownFiles[selected] : Qvx_String();
}

int CImageListCtrl::GetSelection() const {
    ui::ListView* view = list();
    return view ? view->selected() : -1;
}

bool CImageListCtrl::SetSelection(int index) {
    ui::ListView* view = list();
    // Only the upper end is tested here; a negative index goes on to setSelected.
    return view && index < view->count() && view->setSelected(index);
}
