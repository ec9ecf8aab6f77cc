#pragma once
// Where a profile's section sits on its axis (the offset type) and on which
// plane it is placed (the base plane), as the profile dialogs offer them.
//
// The offset-type list, by position: 0 a free offset in X and Y, 1 the
// centre of gravity, 2 the shear centre, 3 the centre of the section's box,
// 4 the system line, 5 to 12 the other points of the box (top centre,
// bottom centre, middle left, middle right, top left, top right, bottom
// left, bottom right), 13 the automatic word (the system chooses).

#include "core/Qvx_String.h"
#include "core/Qvx_StringArray.h"

// The offset types as the profile records store them: the nine points of
// the section's box numbered row by row from the top left, then the others.
enum Qvx_ProfOffsetType {
    kOffsetFree = 0,
    kOffsetTopLeft = 1,
    kOffsetTopCentre = 2,
    kOffsetTopRight = 3,
    kOffsetMiddleLeft = 4,
    kOffsetCentre = 5,
    kOffsetMiddleRight = 6,
    kOffsetBottomLeft = 7,
    kOffsetBottomCentre = 8,
    kOffsetBottomRight = 9,
    kOffsetGravity = 10,
    kOffsetShear = 11,
    kOffsetSystemLine = 12,
};

// The list's entries in the order above; shortNames gives the short forms.
Qvx_StringArray getOffsetTypeStrings(bool shortNames);
// The list position of an offset type; the automatic word's when automatic
// is set, position 0 for a number that is no offset type.
int getDlgOffsetType(int offsetType, bool automatic);
// The offset type of a list position; -1 for the automatic word or a
// position outside the list.
int getProfOffsetType(int listIndex);

// The base planes, by position: 0 a plane picked in the drawing, 1 the world
// coordinate system (text 697), 2 an axis of a coordinate system, 3 the
// automatic word. shortNames gives the short forms.
Qvx_StringArray getBasePlaneStrings(bool shortNames);

namespace core {
// Where an offset type puts the profile's axis in the section's box, as
// fractions from the centre (-0.5 left or bottom .. 0.5 right or top).
struct OffsetPoint {
    double across = 0; // along the section's width
    double up = 0;     // along the section's depth
};
OffsetPoint offsetPoint(int offsetType);
} // namespace core
