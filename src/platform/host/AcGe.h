#pragma once
// The host's plane geometry values as records of the core module carry
// them: a point and a vector of the drawing's plane, in drawing units.

struct AcGePoint2d {
    double x = 0;
    double y = 0;
    friend bool operator==(const AcGePoint2d&, const AcGePoint2d&) = default;
};

struct AcGeVector2d {
    double x = 0;
    double y = 0;
    friend bool operator==(const AcGeVector2d&, const AcGeVector2d&) = default;
};
