// The pictures of the installation folder's "icons\" (gSettings.qvxDir):
// cut kinds, the definition editor's command buttons, the macro filter
// pictures, the section kinds in both sizes and the bolt of the advanced
// bolt dialog, drawn here. The committed files must be what this generator
// makes; with QVX_WRITE_DEMO_LIBRARY=1 the test writes them into
// demo/install/icons instead.

#include "core/TempFolder.h"
#include "platform/paint/BmpReader.h"
#include "platform/paint/BmpWriter.h"
#include "platform/paint/Canvas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <numbers>
#include <sstream>

namespace {

using base::Color;
using base::Point;
using base::Rect;

constexpr Color kSilver = Color::rgb(192, 192, 192); // transparent on buttons and filter pictures
constexpr Color kWhite = Color::rgb(255, 255, 255);  // transparent on section pictures
constexpr Color kInk = Color::rgb(24, 32, 44);
constexpr Color kSteel = Color::rgb(132, 148, 168);
constexpr Color kSteelLight = Color::rgb(186, 198, 212);
constexpr Color kAccent = Color::rgb(0, 90, 200);
constexpr Color kRed = Color::rgb(200, 40, 30);
constexpr Color kGreen = Color::rgb(20, 140, 40);
constexpr Color kBolt = Color::rgb(70, 70, 78);

// A pictogram: strokes and filled shapes in a fixed palette.
class Pictogram {
public:
    // The whole canvas starts in the ground colour, so whatever a drawing leaves untouched keeps
    // it.
    Pictogram(int w, int h, Color ground) : m_canvas(w, h, ground) {}
    paint::Bitmap picture() const { return m_canvas.snapshot(); }
    int width() const { return m_canvas.width(); }
    int height() const { return m_canvas.height(); }

    // Right and bottom are exclusive: {x, y, x + 1, y + 1} is a single pixel, which the oval tube
    // below makes use of.
    void fill(Rect r, Color c) { m_canvas.fillRect(r, c); }
    // A steel part: filled, with a dark edge.
    void part(Rect r, Color c = kSteel) {
        m_canvas.fillRect(r, c);
        m_canvas.frameRect(r, kInk);
    }
    // A thick line is several thin ones side by side, shifted to the right for steep lines and
    // downwards for flat ones. From {16, 26} to {16, 4} with thickness 2 it fills columns 16 and
    // 17. The given points are therefore the left or upper edge of the stroke, not its middle.
    void line(Point a, Point b, Color c = kInk, int thickness = 1) {
        for (int i = 0; i < thickness; ++i) {
            const bool steep = std::abs(b.y - a.y) > std::abs(b.x - a.x);
            const Point d = steep ? Point{i, 0} : Point{0, i};
            m_canvas.line(a + d, b + d, c);
            // Paints the end point itself, whether or not the canvas line includes it.
            m_canvas.setPixel(b + d, c);
        }
    }
    void dashed(Point a, Point b, Color c) { m_canvas.line(a, b, c, paint::LineStyle::Dotted); }
    // A disc or ring by pixels: inside radius r (and outside `hole`).
    void disc(Point centre, double r, Color c, double hole = -1) {
        // The loops cover a square slightly larger than the disc, and the distance test decides.
        // With r = 1.5 the diagonal neighbours at 1.41 still count, which gives a dot of 3 by 3
        // pixels. The default hole of -1 leaves the disc solid, as no distance is below 0.
        for (int y = -static_cast<int>(r) - 1; y <= r + 1; ++y)
            for (int x = -static_cast<int>(r) - 1; x <= r + 1; ++x) {
                const double d = std::hypot(x, y);
                if (d <= r && d > hole)
                    m_canvas.setPixel({centre.x + x, centre.y + y}, c);
            }
    }
    // A ring one pixel wide: for r = 8 it takes the pixels more than 7.5 and at most 8.5 from the
    // centre.
    void circle(Point centre, double r, Color c = kInk) { disc(centre, r + 0.5, c, r - 0.5); }
    // Angles are in radians and run counter-clockwise from the right, hence the minus for y, which
    // grows downwards on the canvas. The caller must pass from <= to, or nothing is drawn.
    void arc(Point centre, double r, double from, double to, Color c) {
        // A step of 0.5 / r moves half a pixel along the arc, so rounding leaves no gaps.
        for (double a = from; a <= to; a += 0.5 / r) {
            const int x = centre.x + static_cast<int>(std::lround(r * std::cos(a)));
            const int y = centre.y - static_cast<int>(std::lround(r * std::sin(a)));
            m_canvas.setPixel({x, y}, c);
        }
    }
    // dx and dy give the direction the arrow points in, as a step of one pixel. One of them must
    // be 0, because the bars are laid along (dy, dx), which is at right angles to the direction
    // only for horizontal and vertical arrows.
    void arrow(Point tip, int dx, int dy, Color c) {
        // Four bars behind the tip form the head. Whole-number division makes them reach 0, 1, 1
        // and 2 pixels to each side, so they are 1, 3, 3 and 5 long. The tip pixel itself is left
        // to the line that ends there.
        for (int i = 1; i <= 4; ++i) {
            const Point back{tip.x - dx * i, tip.y - dy * i};
            line({back.x - dy * i / 2, back.y - dx * i / 2}, {back.x + dy * i / 2, back.y + dx * i / 2}, c);
        }
    }
    void text(Rect r, const wchar_t* t, Color c) {
        m_canvas.drawText(r, t, paint::Font{L"Tahoma", 11, paint::Font::kBold}, c, {paint::HAlign::Center, paint::VAlign::Center});
    }

private:
    paint::Canvas m_canvas;
};

// ---- section kinds --------------------------------------------------------

// The section of a standard kind (1 to 17, 0 unknown), drawn into a square of side s.
void drawSection(Pictogram& p, int kind, int s) {
    // All measures follow from s, so one drawing serves both sizes: 80 gives margin 10, width 60
    // and thickness 8, while 40 gives 5, 30 and 4. The lower limit of 2 matters only below a side
    // of 20.
    const int m = s / 8, w = s - 2 * m, t = std::max(2, s / 10); // margin, width, plate thickness
    const int l = m, r = m + w, top = m, bottom = m + w, cx = s / 2;
    switch (kind) {
    case 1: // I
        p.part({l, top, r, top + t});
        p.part({l, bottom - t, r, bottom});
        // The web reaches one pixel into each flange, so their dark edges share a line. Its width
        // of t + 1 is odd for an even t and so lies evenly about cx: with s = 80 it fills columns
        // 36 to 44 around 40.
        p.part({cx - t / 2, top + t - 1, cx + t / 2 + 1, bottom - t + 1});
        break;
    case 2: // lipped channel
        p.part({l, top, l + t, bottom});
        p.part({l, top, r - w / 4, top + t});
        p.part({l, bottom - t, r - w / 4, bottom});
        // The lips hang at the free ends of the flanges, which stop a quarter of the width short
        // of the right margin.
        p.part({r - w / 4 - t, top, r - w / 4, top + w / 4});
        p.part({r - w / 4 - t, bottom - w / 4, r - w / 4, bottom});
        break;
    case 3: // angle
        p.part({l, top, l + t, bottom});
        p.part({l, bottom - t, r, bottom});
        break;
    case 4: // U channel
        p.part({l, top, l + t, bottom});
        p.part({l, top, r - w / 3, top + t});
        p.part({l, bottom - t, r - w / 3, bottom});
        break;
    case 5: // T
        p.part({l, top, r, top + t});
        p.part({cx - t / 2, top + t - 1, cx + t / 2 + 1, bottom});
        break;
    case 6: // built-up I with cover plates
        // The light cover plates lie outermost, and the flanges are two pixels shorter on each
        // side so that the plates stand out. Each flange overlaps its plate by one pixel and is
        // drawn after it, so its edge is the one that shows.
        p.part({l, top, r, top + t / 2 + 1}, kSteelLight);
        p.part({l + 2, top + t / 2, r - 2, top + t + t / 2});
        p.part({l, bottom - t / 2 - 1, r, bottom}, kSteelLight);
        p.part({l + 2, bottom - t - t / 2, r - 2, bottom - t / 2});
        p.part({cx - t / 2, top + t + t / 2 - 1, cx + t / 2 + 1, bottom - t - t / 2 + 1});
        break;
    case 7: // built-up U
        p.part({l, top, l + t, bottom});
        p.part({l, top, r, top + t});
        p.part({l, bottom - t, r, bottom});
        // Here the flanges run the full width, and lips a third of the height long turn in from
        // their ends.
        p.part({r - t, top, r, top + w / 3});
        p.part({r - t, bottom - w / 3, r, bottom});
        break;
    case 8: // flat bar
        p.part({l, cx - w / 6, r, cx + w / 6});
        break;
    case 9: // round bar
        // The square has the same middle both ways, so cx serves as y too. The dark rim comes
        // after the disc, which would otherwise cover its inner half.
        p.disc({cx, cx}, w / 2.0, kSteel);
        p.circle({cx, cx}, w / 2.0);
        break;
    case 10: // rectangular tube
        p.part({l, top + w / 8, r, bottom - w / 8});
        // The hollow is made by painting the ground colour over the filled outline, so it must
        // stay the same white the section pictures start with.
        p.fill({l + t, top + w / 8 + t, r - t, bottom - w / 8 - t}, kWhite);
        // Painting the hollow leaves no inner edge, so a dark line one pixel high is put along its
        // top.
        p.fill({l + t, top + w / 8 + t, r - t, top + w / 8 + t + 1}, kInk);
        break;
    case 11: // round tube
        // The hole leaves a wall of thickness t: with s = 80 the radii are 30 and 22. Two rings
        // then mark its outer and inner edge.
        p.disc({cx, cx}, w / 2.0, kSteel, w / 2.0 - t);
        p.circle({cx, cx}, w / 2.0);
        p.circle({cx, cx}, w / 2.0 - t);
        break;
    case 12: // C
        p.part({l + w / 6, top, l + w / 6 + t, bottom});
        p.part({l + w / 6, top, r - w / 6, top + t});
        p.part({l + w / 6, bottom - t, r - w / 6, bottom});
        break;
    case 13: // Z
        // The flanges go on after the web and start at its outer sides, the upper one to the right
        // and the lower one to the left.
        p.part({cx - t / 2, top, cx + t / 2 + 1, bottom});
        p.part({cx - t / 2, top, r, top + t});
        p.part({l, bottom - t, cx + t / 2 + 1, bottom});
        break;
    case 14: // V: an angle seen on its heel
        // Both arms are steep, so their thickness grows to the right. The right arm therefore ends
        // t pixels earlier, which keeps it inside the margin.
        p.line({cx, bottom - 1}, {l + 1, top + w / 3}, kInk, t);
        p.line({cx, bottom - 1}, {r - 1 - t, top + w / 3}, kInk, t);
        break;
    case 15: // oval tube
        for (int y = top; y <= bottom; ++y)
            for (int x = l; x <= r; ++x) {
                // Scaled so that d is 1 on an ellipse with half axes w / 2 and w / 3, which are 30
                // and 20 for s = 80.
                const double ex = (x - cx) / (w / 2.0), ey = (y - cx) / (w / 3.0);
                const double d = ex * ex + ey * ey;
                // The wall lies between 0.55 and 1 of the squared distance. Sideways that is from
                // about 22 to 30 pixels with s = 80, close to the plate thickness of 8. The bands
                // next to both limits are painted dark as edges.
                if (d <= 1 && d >= 0.55)
                    p.fill({x, y, x + 1, y + 1}, d > 0.9 || d < 0.62 ? kInk : kSteel);
            }
        break;
    case 16: // square bar
        p.part({l + w / 6, top + w / 6, r - w / 6, bottom - w / 6});
        break;
    case 17: // tee cut from an I
        p.part({l, top, r, top + t});
        // The web stops a quarter of the width below the middle, and the dashed red line marks the
        // cut there.
        p.part({cx - t / 2, top + t - 1, cx + t / 2 + 1, cx + w / 4});
        p.dashed({l, cx + w / 4}, {r, cx + w / 4}, kRed);
        break;
    // Takes kind 0 and numbers outside 1 to 17.
    default: // unknown
        p.circle({cx, cx}, w / 2.0, kRed);
        p.text({0, 0, s, s}, L"?", kRed);
        break;
    }
}

// ---- command buttons ------------------------------------------------------

using Draw = std::function<void(Pictogram&)>;

// Each entry pairs a file name without its extension with a drawing laid out for a canvas of 32 by
// 32 pixels. Coordinates are fixed, so another canvas size would need new ones.
const std::vector<std::pair<const char*, Draw>>& commandPictures() {
    static const std::vector<std::pair<const char*, Draw>> pictures = {
        {"Parallel", [](Pictogram& p) { p.line({6, 24}, {22, 6}, kInk, 2); p.line({12, 27}, {28, 9}, kInk, 2); }},
        {"Perpendicular", [](Pictogram& p) { p.line({4, 26}, {28, 26}, kInk, 2); p.line({16, 26}, {16, 4}, kInk, 2); p.part({16, 20, 22, 26}, kSilver); }},
        {"Coincident", [](Pictogram& p) { p.line({4, 24}, {16, 12}, kInk, 2); p.line({16, 12}, {28, 20}, kInk, 2); p.disc({16, 12}, 3, kRed); }},
        {"Symmetric", [](Pictogram& p) { p.dashed({16, 2}, {16, 30}, kAccent); p.part({4, 10, 12, 22}); p.part({20, 10, 28, 22}); }},
        {"Tangent", [](Pictogram& p) { p.circle({14, 18}, 8); p.line({2, 10}, {30, 10}, kInk, 2); }},
        {"Concentric", [](Pictogram& p) { p.circle({16, 16}, 12); p.circle({16, 16}, 6); p.disc({16, 16}, 1.5, kRed); }},
        {"EqualRadius", [](Pictogram& p) { p.circle({9, 12}, 6); p.circle({23, 12}, 6); p.line({12, 24}, {20, 24}); p.line({12, 27}, {20, 27}); }},
        {"Distance", [](Pictogram& p) {
             p.line({5, 4}, {5, 28}, kInk, 2);
             p.line({26, 4}, {26, 28}, kInk, 2);
             p.line({8, 16}, {24, 16}, kAccent);
             // Both heads point outwards, from the ends of the line towards the two strokes being
             // measured.
             p.arrow({8, 16}, -1, 0, kAccent);
             p.arrow({24, 16}, 1, 0, kAccent);
         }},
        {"Angle", [](Pictogram& p) { p.line({4, 27}, {28, 27}, kInk, 2); p.line({4, 27}, {24, 6}, kInk, 2); p.arc({4, 27}, 14, 0, 0.8, kAccent); }},
        {"Radius", [](Pictogram& p) { p.circle({14, 16}, 11); p.line({14, 16}, {22, 8}, kAccent); p.disc({14, 16}, 1.5, kInk); p.text({18, 16, 32, 30}, L"R", kAccent); }},
        {"AddModule", [](Pictogram& p) { p.part({3, 8, 21, 26}, kSteelLight); p.line({24, 6}, {24, 18}, kGreen, 3); p.line({18, 11}, {30, 11}, kGreen, 3); }},
        {"BoltPattern", [](Pictogram& p) {
             p.part({3, 3, 29, 29}, kSteelLight);
             for (int x : {10, 22})
                 for (int y : {10, 22}) {
                     p.disc({x, y}, 4, kBolt);
                     // Drawn after the disc, so the centre line shows across the bolt.
                     p.line({x - 6, y}, {x + 6, y}, kAccent);
                 }
         }},
        {"CoordSys", [](Pictogram& p) {
             p.line({6, 26}, {28, 26}, kRed, 2);
             p.arrow({28, 26}, 1, 0, kRed);
             p.line({6, 26}, {6, 4}, kGreen, 2);
             // Up is the negative y direction on the canvas. The dot at the origin comes last and
             // covers the place where the two axes meet.
             p.arrow({6, 4}, 0, -1, kGreen);
             p.disc({6, 26}, 2, kInk);
         }},
    };
    return pictures;
}

// ---- cut kinds, filters, the bolt ----------------------------------------

const std::vector<std::pair<const char*, Draw>>& cutPictures() {
    // Laid out for 48 by 32 pixels on white. Red marks the line of the cut in each picture.
    static const std::vector<std::pair<const char*, Draw>> pictures = {
        {"CutProfvsPlate", [](Pictogram& p) { p.part({4, 10, 36, 22}); p.part({36, 2, 42, 30}, kSteelLight); p.dashed({35, 4}, {35, 28}, kRed); }},
        {"CutProfvsProf", [](Pictogram& p) { p.part({30, 2, 42, 30}, kSteelLight); p.part({4, 10, 30, 22}); p.dashed({29, 8}, {29, 24}, kRed); }},
        {"CutProfinProf", [](Pictogram& p) {
             p.part({4, 4, 44, 16}, kSteelLight);
             // Drawn second, so it covers the light profile where the two overlap.
             p.part({16, 10, 28, 30});
             p.dashed({15, 10}, {29, 10}, kRed);
         }},
        {"CutProfvsProf3Segments", [](Pictogram& p) {
             p.part({34, 2, 44, 30}, kSteelLight);
             p.part({4, 10, 34, 22});
             p.line({34, 10}, {28, 13}, kRed);
             p.line({28, 13}, {28, 19}, kRed);
             p.line({28, 19}, {34, 22}, kRed);
         }},
        {"CutChamfer", [](Pictogram& p) {
             p.part({4, 6, 44, 28});
             // Takes the upper right corner away in steps: column 34 loses one row, column 43
             // loses ten. The red line from {34, 6} to {43, 15} runs along these steps.
             for (int i = 0; i < 10; ++i)
                 p.fill({44 - 10 + i, 6, 44, 6 + i + 1}, kWhite);
             p.line({34, 6}, {43, 15}, kRed);
         }},
        {"CutFillet", [](Pictogram& p) {
             p.part({4, 6, 44, 28});
             // The corner is cleared to white first, and the disc then gives back the part of it
             // inside the radius of 10. In the other order the disc would be wiped out again.
             p.fill({34, 6, 44, 16}, kWhite);
             p.disc({34, 16}, 10, kSteel);
             // Starts at row 7 to keep the dark upper edge in row 6.
             p.fill({4, 7, 34, 16}, kSteel);
             p.arc({34, 16}, 10, 0, std::numbers::pi / 2, kRed);
         }},
    };
    return pictures;
}

// Laid out for 64 by 48 pixels on silver, with the measured quantity in the accent colour.
const std::vector<std::pair<const char*, Draw>>& filterPictures() {
    static const std::vector<std::pair<const char*, Draw>> pictures = {
        {"MacroFilterAngle90", [](Pictogram& p) { p.part({6, 34, 58, 42}); p.part({6, 4, 14, 34}); p.arc({10, 38}, 16, 0, std::numbers::pi / 2, kAccent); p.text({18, 10, 50, 30}, L"90\u00B0", kAccent); }},
        {"MacroFilterAngle180", [](Pictogram& p) { p.part({2, 20, 31, 28}); p.part({33, 20, 62, 28}); p.arc({32, 24}, 12, 0, std::numbers::pi, kAccent); p.text({16, 30, 48, 46}, L"180\u00B0", kAccent); }},
        {"MacroFilterSectionAngle", [](Pictogram& p) {
             p.line({14, 40}, {50, 8}, kInk, 3);
             p.line({14, 40}, {56, 40}, kInk);
             // The slanted line rises 32 over 36, an angle of about 0.73, so an arc up to 0.72
             // ends at it.
             p.arc({14, 40}, 20, 0, 0.72, kAccent);
             p.text({36, 24, 62, 40}, L"\u03B1", kAccent);
         }},
        {"MacroFilterPathDistance", [](Pictogram& p) {
             p.disc({8, 36}, 3, kRed);
             p.disc({56, 12}, 3, kRed);
             p.line({8, 36}, {30, 36}, kInk, 2);
             p.line({30, 36}, {56, 12}, kInk, 2);
             // The distance is drawn below the path, from the first end point's column to the last
             // one's.
             p.dashed({8, 44}, {56, 44}, kAccent);
             p.arrow({56, 44}, 1, 0, kAccent);
         }},
        {"MacroFilterSectionSize", [](Pictogram& p) {
             p.part({14, 8, 44, 12});
             p.part({14, 36, 44, 40});
             p.part({27, 12, 31, 36});
             // The two measuring lines match the section's extent: 14 to 44 across for the width,
             // 8 to 40 down for the height.
             p.line({14, 45}, {44, 45}, kAccent);
             p.arrow({44, 45}, 1, 0, kAccent);
             p.line({52, 8}, {52, 40}, kAccent);
             p.arrow({52, 40}, 0, 1, kAccent);
         }},
    };
    return pictures;
}

// A bolt from the side with its washers and nuts, where the advanced bolt
// dialog puts a check box over each.
void drawBolt(Pictogram& p) {
    p.part({8, 14, 24, 50}, kBolt);                        // head
    // The shank runs the full length and is drawn before the washers, plates and nuts, which cover
    // it where they sit.
    p.part({24, 26, 176, 38}, Color::rgb(110, 110, 118));  // shank
    p.part({24, 10, 30, 54}, kSteelLight);                 // washer under the head
    p.part({60, 4, 84, 60});                               // plate 1
    p.part({84, 4, 108, 60});                              // plate 2
    p.part({120, 10, 126, 54}, kSteelLight);               // washer under the nut
    p.part({126, 14, 142, 50}, kBolt);                     // nut 1
    p.part({146, 14, 162, 50}, kBolt);                     // nut 2
    // Slanted strokes start at rows 28, 31, 34 and 37, on the shank's end beyond the second nut.
    for (int y = 28; y < 38; y += 3)
        p.line({164, y}, {176, y + 2}, kSilver);           // thread
}

// ---- the folder ------------------------------------------------------------

struct Picture {
    // File name with its extension, without a folder.
    std::string name;
    paint::Bitmap bitmap;
};

// Draws each picture on a fresh canvas with the size and ground of its group. The ground matters
// as much as the drawing, because it is the colour treated as transparent: silver for buttons and
// filters, white for sections.
std::vector<Picture> installationPictures() {
    std::vector<Picture> all;
    for (const auto& [name, draw] : commandPictures()) {
        Pictogram p(32, 32, kSilver);
        draw(p);
        all.push_back({std::string(name) + ".bmp", p.picture()});
    }
    for (const auto& [name, draw] : cutPictures()) {
        Pictogram p(48, 32, kWhite);
        draw(p);
        all.push_back({std::string(name) + ".bmp", p.picture()});
    }
    for (const auto& [name, draw] : filterPictures()) {
        Pictogram p(64, 48, kSilver);
        draw(p);
        all.push_back({std::string(name) + ".bmp", p.picture()});
    }
    // The position in this list is the kind number drawSection takes, so the order must follow its
    // cases: index 3 is the angle, "ProfSectionHL". A new kind needs a case there, a name here and
    // a higher limit in the loop below.
    static const char* const kinds[] = {"Unknown",         "ProfSectionI",        "ProfSectionCL",        "ProfSectionHL",
                                        "ProfSectionCU",   "ProfSectionT",        "ProfSectionOI",        "ProfSectionOU",
                                        "ProfSectionRect", "ProfSectionRound",    "ProfSectionRectTube",  "ProfSectionRoundTube",
                                        "ProfSectionC",    "ProfSectionZ",        "ProfSectionV",         "ProfSectionO",
                                        "ProfSectionQ",    "ProfSectionCuttedI"};
    // Every kind gives two files, so kind 3 becomes ProfSectionHL-big.bmp with a side of 80 and
    // ProfSectionHL-small.bmp with a side of 40.
    for (int kind = 0; kind <= 17; ++kind)
        for (auto [size, suffix] : {std::pair{80, "-big.bmp"}, std::pair{40, "-small.bmp"}}) {
            Pictogram p(size, size, kWhite);
            drawSection(p, kind, size);
            all.push_back({std::string(kinds[kind]) + suffix, p.picture()});
        }
    // Wide enough for the shank's end at 176 and high enough for the plates, which reach down to
    // 60.
    Pictogram bolt(184, 64, kSilver);
    drawBolt(bolt);
    all.push_back({"DrawBolt2.bmp", bolt.picture()});
    return all;
}

// Read without line end translation, as a picture may hold any byte.
std::string readBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

const std::filesystem::path kIcons = std::filesystem::path(QVX_SOURCE_DIR) / "demo/install/icons";

// The comparison takes in the whole file, so a change to the canvas or the BMP writer that alters
// a single byte shows up here as well. The pictures then have to be written anew and committed.
TEST(InstallationPicturesTest, CommittedFilesAreWhatTheGeneratorMakes) {
    const char* write = std::getenv("QVX_WRITE_DEMO_LIBRARY");
    const bool writing = write && std::string(write) == "1";
    TempFolder tmp;
    // When writing, the files go straight into the committed folder and the comparison is left
    // out, as it would set each file against itself.
    const std::filesystem::path folder = writing ? kIcons : tmp.path();
    std::filesystem::create_directories(folder);
    for (const Picture& p : installationPictures()) {
        ASSERT_TRUE(paint::writeBmpFile((folder / p.name).string(), p.bitmap)) << p.name;
        if (!writing)
            EXPECT_TRUE(readBytes(folder / p.name) == readBytes(kIcons / p.name)) << p.name << " differs from its generator";
    }
}

// Reads the committed folder and not the generator's result, so it also shows that the BMP reader
// accepts the files. The names are listed by hand: a picture renamed in the generator still fails
// here until this list follows. Only a few of the section pictures are named.
TEST(InstallationPicturesTest, EveryPictureTheDialogsNameIsThere) {
    const char* const named[] = {
        "CutProfvsPlate.bmp", "CutProfvsProf.bmp", "CutProfinProf.bmp", "CutProfvsProf3Segments.bmp", "CutChamfer.bmp",
        "CutFillet.bmp", "Parallel.bmp", "Perpendicular.bmp", "Coincident.bmp", "Symmetric.bmp", "Tangent.bmp",
        "Concentric.bmp", "EqualRadius.bmp", "Distance.bmp", "Angle.bmp", "Radius.bmp", "AddModule.bmp",
        "BoltPattern.bmp", "CoordSys.bmp", "MacroFilterAngle90.bmp", "MacroFilterAngle180.bmp",
        "MacroFilterSectionAngle.bmp", "MacroFilterPathDistance.bmp", "MacroFilterSectionSize.bmp",
        "ProfSectionHL-big.bmp", "ProfSectionCuttedI-small.bmp", "Unknown-big.bmp", "Unknown-small.bmp", "DrawBolt2.bmp"};
    for (const char* name : named) {
        // Receives the reader's reason, which a failure prints beside the name.
        std::string why;
        paint::Bitmap b = paint::readBmpFile((kIcons / name).string(), &why);
        EXPECT_FALSE(b.isNull()) << name << ": " << why;
    }
}

} // namespace
