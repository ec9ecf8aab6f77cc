/*
 * Fills an attached combo box with items that carry pictures read from files. m_pictureSize is the
 * box the pictures are fitted into: it grows with each picture added until SetPictureSize fixes
 * it.
 */
#include "core/CBitmapPickerCombo.h"

#include "core/PictureFile.h"
#include "platform/paint/BitmapScale.h"
#include "platform/ui/ComboBox.h"

#include <algorithm>
#include <memory>

bool CBitmapPickerCombo::SubclassDlgItem(int id, ui::Dialog* dialog) {
    ui::ComboBox* list = attach(id, dialog);
    // Hands over a size that was set before attaching, when there was no combo box to receive it.
    if (list)
        list->setPictureSize(m_pictureSize);
    return list != nullptr;
}

int CBitmapPickerCombo::AddBitmap(const Qvx_String& file, const Qvx_String& text) {
    ui::ComboBox* c = combo();
    if (!c)
        return -1;
    // The item is inserted before the file is read, so an unreadable picture still takes up its
    // index.
    int index = c->insertString(-1, text.str());
    paint::Bitmap picture = readPictureFile(file);
    if (picture.isNull())
        return index;
    if (!m_sizeGiven) {
        base::Size fitted = paint::fitSize(picture.size(), kMaxPicture);
        // Width and height grow separately: fitted sizes of 40 by 48 and 96 by 20 give a box of 96
        // by 48.
        m_pictureSize = {std::max(m_pictureSize.width, fitted.width), std::max(m_pictureSize.height, fitted.height)};
        c->setPictureSize(m_pictureSize);
    }
    c->setItemPicture(index, std::make_shared<const paint::Bitmap>(std::move(picture)));
    return index;
}

int CBitmapPickerCombo::AddAllImages(const Qvx_StringArray& files, const Qvx_StringArray& texts) {
    ui::ComboBox* c = combo();
    int read = 0;
    for (int i = 0; c && i < files.length(); ++i) {
        int index = AddBitmap(files[i], i < texts.length() ? texts[i] : Qvx_String());
        // AddBitmap returns an index for unreadable files too, so the count goes by whether the
        // item has a picture.
        if (c->itemPicture(index))
            ++read;
    }
    return read;
}

void CBitmapPickerCombo::SetPictureSize(int width, int height) {
    m_pictureSize = {std::max(width, 0), std::max(height, 0)};
    // From here on AddBitmap no longer changes the box, even if the size given is 0.
    m_sizeGiven = true;
    if (ui::ComboBox* c = combo())
        c->setPictureSize(m_pictureSize);
}
