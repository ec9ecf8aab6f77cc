#pragma once
// A drop-down list whose items are pictures, each with its text beside it,
// read from bitmap files. It attaches to a combo box of a dialog; the rows
// and the closed part grow to the pictures' height, and the combo box's
// window text is the selected item's text.

#include "core/CComboCtrl.h"
#include "core/Qvx_StringArray.h"
#include "platform/base/Geometry.h"

class CBitmapPickerCombo : public CComboCtrl {
public:
    // The largest box pictures are fitted into unless SetPictureSize says otherwise.
    static constexpr base::Size kMaxPicture{96, 48};

    // Takes over the dialog's combo box `id`; false when it is missing.
    bool SubclassDlgItem(int id, ui::Dialog* dialog);

    // Appends an item with the picture of a bitmap file (Windows-style path)
    // and a text; returns its index, or -1 when not attached. A file that
    // cannot be read gives an item without a picture, so indices stay as the
    // caller counts them.
    int AddBitmap(const Qvx_String& file, const Qvx_String& text);
    // AddBitmap for every file with the text of the same index (empty when
    // there is none); returns how many pictures could be read.
    int AddAllImages(const Qvx_StringArray& files, const Qvx_StringArray& texts);
    // Pictures are fitted into this box; by default it is the smallest box
    // that holds every picture added, up to kMaxPicture.
    void SetPictureSize(int width, int height);
    base::Size pictureSize() const { return m_pictureSize; }

private:
    base::Size m_pictureSize;
    bool m_sizeGiven = false;
};
