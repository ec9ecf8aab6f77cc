/*
 * Puts a drawing object into words for messages: a temporary plate with id 12 and the name Rib
 * becomes "temporary plate 12 (Rib)", and the brackets go when the name is empty.
 */
#include "core/drawing/DrawingObject.h"

namespace core {

const wchar_t* kindWord(ObjectKind kind) {
    switch (kind) {
    case ObjectKind::Macro: return L"macro";
    case ObjectKind::Profile: return L"profile";
    case ObjectKind::Plate: return L"plate";
    case ObjectKind::Bolt: return L"bolt";
    case ObjectKind::Cut: return L"cut";
    case ObjectKind::CoordSys: return L"coordinate system";
    }
    return L"object";
}

std::wstring DrawingObject::describe() const {
    std::wstring text = std::wstring(temporary ? L"temporary " : L"") + kindWord(kind) + L" " + std::to_wstring(id.asOldId());
    if (!name.empty())
        text += L" (" + name + L")";
    return text;
}

} // namespace core
