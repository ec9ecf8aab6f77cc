#pragma once
// The classic 3D borders. Each single border is one pixel: its top-left
// colour draws the top and left lines, its bottom-right colour the bottom
// and right lines (including both far corners), as the desktop draws them.

#include "platform/base/Geometry.h"

namespace paint {

class Canvas;

enum class Edge {
    RaisedOuter, // light / dark shadow
    RaisedInner, // highlight / shadow
    SunkenOuter, // shadow / highlight: a static edge
    SunkenInner, // dark shadow / light
    Raised,      // raised outer and inner: frames, thumbs
    Sunken,      // sunken outer and inner: the client edge of fields
    Etched,      // sunken outer, raised inner: group boxes, separators
    Bump,        // raised outer, sunken inner
    Button,      // a push button at rest: highlight and light over dark shadow and shadow
    ButtonPushed // a pushed button: dark shadow and shadow over highlight and light
};

// Draws the border of rect; the inside is left as it is.
void drawEdge(Canvas& canvas, const base::Rect& rect, Edge edge);
int edgeWidth(Edge edge);
base::Rect edgeInterior(const base::Rect& rect, Edge edge);

// The border a window carries around its client area.
enum class WindowEdge {
    None,
    Border, // one black pixel
    Client, // sunken two pixels: edit fields, lists
    Static, // sunken one pixel
};

int windowEdgeWidth(WindowEdge edge);
base::Rect windowEdgeInterior(const base::Rect& rect, WindowEdge edge);
// Draws the border and returns the interior.
base::Rect drawWindowEdge(Canvas& canvas, const base::Rect& rect, WindowEdge edge);

} // namespace paint
