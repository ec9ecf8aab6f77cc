// The demo layouts under "Dialog Templates\Dialog Design\": pictures of
// steel connections drawn here, and layouts of controls over them. The
// committed files must be what this generator makes; with
// QVX_WRITE_DEMO_LIBRARY=1 the test writes them into demo/library instead.

#include "DesignerFixture.h"

#include "core/PathMapper.h"
#include "core/Qvx_Settings.h"
#include "platform/base/Text.h"
#include "platform/paint/BmpWriter.h"
#include "platform/paint/Canvas.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace {

using base::Color;
using base::Point;
using base::Rect;

// These colours end up in the committed bitmaps, so changing one makes the comparison test differ
// until the demo files are written again.
constexpr Color kFlange = Color::rgb(150, 162, 176);
constexpr Color kWeb = Color::rgb(196, 204, 214);
constexpr Color kPlate = Color::rgb(120, 136, 156);
constexpr Color kEdge = Color::rgb(36, 44, 56);
constexpr Color kBolt = Color::rgb(64, 64, 70);
constexpr Color kWeld = Color::rgb(0, 0, 0);
constexpr Color kDimension = Color::rgb(0, 80, 200);
constexpr Color kConcrete = Color::rgb(222, 216, 198);
constexpr Color kHatch = Color::rgb(150, 140, 118);

// Technical-drawing strokes on a white sheet.
class Sketch {
public:
    Sketch(int w, int h) : m_canvas(w, h, Color::rgb(255, 255, 255)) {}
    paint::Bitmap picture() const { return m_canvas.snapshot(); }

    // The frame goes on after the fill so that the edge stays visible. Later parts cover earlier
    // ones, which makes the order of calls in the draw functions matter.
    void part(Rect r, Color fill) {
        m_canvas.fillRect(r, fill);
        m_canvas.frameRect(r, kEdge);
    }
    void hatched(Rect r, Color fill) {
        part(r, fill);
        // Diagonals rise to the right, 9 pixels apart. They start a full height left of the
        // rectangle so that the upper left corner is hatched too: for the concrete at left 40 with
        // height 98, d begins at -58. The strict bounds leave the frame's pixels untouched.
        for (int d = r.left - r.height(); d < r.right; d += 9)
            for (int i = 0; i < r.height(); ++i)
                if (d + i > r.left && d + i < r.right - 1 && i > 0 && i < r.height() - 1)
                    m_canvas.setPixel({d + i, r.bottom - 1 - i}, kHatch);
    }
    // A bolt seen from the side along x: head, shank and nut.
    void boltSide(int x, int y, int length) {
        // x is the face under the head, and length is the shank alone; head and nut add 8 pixels
        // at either end. With x 118 and length 40 the shank covers 118 to 158 and the whole bolt
        // 110 to 166.
        m_canvas.fillRect({x - 8, y - 9, x, y + 9}, kBolt);
        m_canvas.fillRect({x, y - 4, x + length, y + 4}, kBolt);
        m_canvas.fillRect({x + length, y - 9, x + length + 8, y + 9}, kBolt);
    }
    // A bolt seen end on: a filled circle with a centre cross.
    void boltEnd(Point c, int r) {
        // Keeps the pixels of the square whose distance from the centre is at most r, compared as
        // squares to stay in integers.
        for (int dy = -r; dy <= r; ++dy)
            for (int dx = -r; dx <= r; ++dx)
                if (dx * dx + dy * dy <= r * r)
                    m_canvas.setPixel({c.x + dx, c.y + dy}, kBolt);
        m_canvas.line({c.x - r - 3, c.y}, {c.x + r + 4, c.y}, kDimension);
        m_canvas.line({c.x, c.y - r - 3}, {c.x, c.y + r + 4}, kDimension);
    }
    // A fillet weld: a small filled triangle in the corner at c, pointing by (sx, sy).
    void weld(Point c, int sx, int sy) {
        // The rows shrink from 7 pixels to 1, 28 in all. With (1, -1) the triangle grows right and
        // up from c, as on top of the beam flange; c itself is the corner pixel.
        for (int i = 0; i < 7; ++i)
            for (int j = 0; j < 7 - i; ++j)
                m_canvas.setPixel({c.x + sx * i, c.y + sy * j}, kWeld);
    }
    // The arrow tips touch x1 and x2 and widen towards the middle, so x1 must be the smaller value
    // and the distance should leave room for two arrows of 6 pixels.
    void dimH(int x1, int x2, int y) {
        m_canvas.line({x1, y}, {x2 + 1, y}, kDimension);
        arrowH(x1, y, 1);
        arrowH(x2, y, -1);
    }
    void dimV(int x, int y1, int y2) {
        m_canvas.line({x, y1}, {x, y2 + 1}, kDimension);
        arrowV(x, y1, 1);
        arrowV(x, y2, -1);
    }
    void extension(Point from, Point to) { m_canvas.line(from, to, kDimension, paint::LineStyle::Dotted); }

private:
    void arrowH(int x, int y, int dir) {
        // Integer division gives half heights of 0, 1, 1, 2, 2 and 3, a stepped triangle whose tip
        // is at x.
        for (int i = 1; i <= 6; ++i)
            m_canvas.line({x + dir * i, y - i / 2}, {x + dir * i, y + i / 2 + 1}, kDimension);
    }
    void arrowV(int x, int y, int dir) {
        for (int i = 1; i <= 6; ++i)
            m_canvas.line({x - i / 2, y + dir * i}, {x + i / 2 + 1, y + dir * i}, kDimension);
    }
    paint::Canvas m_canvas;
};

// Beam-to-column connection with an extended end plate, side elevation.
paint::Bitmap drawEndPlate() {
    Sketch s(480, 340);
    s.part({52, 10, 118, 330}, kWeb);
    s.part({40, 10, 52, 330}, kFlange);
    s.part({118, 10, 130, 330}, kFlange);
    s.part({146, 108, 470, 212}, kWeb);
    s.part({146, 96, 470, 108}, kFlange);
    s.part({146, 212, 470, 224}, kFlange);
    s.part({130, 60, 146, 260}, kPlate);
    // The outer rows at 76 and 244 lie beyond the beam, which spans 96 to 224, and the inner two
    // lie within it. The extension lines below repeat these heights, so change both lists
    // together.
    for (int y : {76, 130, 190, 244})
        s.boltSide(118, y, 40);
    s.weld({146, 95}, 1, -1);
    s.weld({146, 225}, 1, 1);
    s.extension({130, 58}, {130, 34});
    s.extension({146, 58}, {146, 34});
    s.dimH(130, 146, 40);
    s.extension({148, 60}, {292, 60});
    s.extension({148, 260}, {292, 260});
    s.dimV(284, 60, 260);
    for (int y : {76, 130, 190, 244})
        s.extension({36, y}, {14, y});
    // Measures the two inner bolt rows, 130 to 190, a pitch of 60 pixels.
    s.dimV(22, 130, 190);
    return s.picture();
}

// Column base with a base plate, grout, concrete and anchor bolts.
paint::Bitmap drawBasePlate() {
    Sketch s(480, 340);
    s.hatched({40, 232, 440, 330}, kConcrete);
    s.part({130, 220, 350, 232}, kConcrete);
    s.part({192, 10, 288, 200}, kWeb);
    s.part({180, 10, 192, 200}, kFlange);
    s.part({288, 10, 300, 200}, kFlange);
    s.part({120, 200, 360, 220}, kPlate);
    // Drawn after plate and concrete so that the anchors show through them: the rod runs from 182
    // to 310, with a nut resting on the plate's top at 200 and a foot around its lower end.
    for (int x : {150, 330}) {
        s.part({x - 4, 182, x + 4, 310}, kBolt);
        s.part({x - 10, 188, x + 10, 200}, kBolt);
        s.part({x - 12, 306, x + 12, 314}, kBolt);
    }
    s.weld({179, 199}, -1, -1);
    s.weld({300, 199}, 1, -1);
    s.extension({120, 198}, {120, 34});
    s.extension({360, 198}, {360, 34});
    s.dimH(120, 360, 40);
    s.extension({362, 200}, {404, 200});
    s.extension({362, 220}, {404, 220});
    s.dimV(398, 200, 220);
    s.extension({336, 232}, {466, 232});
    s.extension({344, 312}, {466, 312});
    s.dimV(460, 232, 312);
    return s.picture();
}

// Beam web to column flange with a double angle cleat, side elevation.
paint::Bitmap drawCleat() {
    Sketch s(480, 340);
    s.part({60, 10, 76, 330}, kFlange);
    s.part({96, 62, 470, 278}, kWeb);
    s.part({96, 50, 470, 62}, kFlange);
    s.part({96, 278, 470, 290}, kFlange);
    s.part({76, 80, 176, 260}, kPlate);
    s.part({76, 80, 86, 260}, kFlange);
    for (int y : {110, 170, 230}) {
        s.boltEnd({140, y}, 7);
        // The shank runs from 52 to 78, through the column flange at 60 to 76, and the nut fills
        // 78 to 86, level with the edge of the angle's leg.
        s.boltSide(52, y, 26);
    }
    s.extension({76, 48}, {76, 24});
    s.extension({140, 98}, {140, 24});
    s.dimH(76, 140, 30);
    s.extension({154, 110}, {196, 110});
    s.extension({154, 170}, {196, 170});
    s.dimV(190, 110, 170);
    s.extension({176, 262}, {176, 300});
    s.extension({76, 262}, {76, 300});
    s.dimH(76, 176, 296);
    return s.picture();
}

// A braced bay between two columns: crossed diagonals, a strut and a tie.
paint::Bitmap drawBracing() {
    Sketch s(480, 340);
    s.part({20, 10, 40, 330}, kFlange);
    s.part({440, 10, 460, 330}, kFlange);
    s.part({40, 40, 440, 56}, kWeb);
    // Builds the diagonals from small overlapping tiles, 4 wide every 2 pixels. Multiplying before
    // dividing keeps the slope in integer arithmetic; 220 / 380 alone would be 0. At i = 190 both
    // offsets are 110, so the two tiles meet at height 180.
    for (int i = 0; i < 380; i += 2) {
        s.part({40 + i, 70 + i * 220 / 380, 44 + i, 76 + i * 220 / 380}, kPlate);
        s.part({40 + i, 290 - i * 220 / 380, 44 + i, 296 - i * 220 / 380}, kPlate);
    }
    // Comes after the diagonals so that the strut covers their crossing.
    s.part({40, 176, 440, 186}, kWeb);
    s.part({40, 300, 160, 304}, kFlange);
    s.part({160, 292, 320, 296}, kFlange);
    s.part({320, 300, 440, 304}, kFlange);
    s.extension({42, 296}, {42, 320});
    s.extension({438, 296}, {438, 320});
    s.dimH(42, 438, 316);
    s.extension({442, 76}, {470, 76});
    s.extension({442, 292}, {470, 292});
    s.dimV(466, 76, 292);
    return s.picture();
}

// The rectangle is in pixels of the 480 by 340 picture. What contents means depends on the type: a
// label shows it as text, while cell controls use it as the name they are bound to.
struct DemoControl {
    Qvx_ControlType type;
    Rect rect;
    const wchar_t* contents;
    const wchar_t* comboList;
};

// Several layouts may share a draw function; writeDemo still gives each its own bitmap, named
// after the layout.
struct DemoLayout {
    const char* name; // below the layout folder
    paint::Bitmap (*draw)();
    std::vector<DemoControl> controls;
};

// Built on the first call and kept, so the returned reference stays valid. Edit boxes sit beside
// the dimensions they belong to: BoltPitch spans 150 to 168 on the dimension from 130 to 190. A
// new layout needs more than five controls, all inside the picture, to pass the reading test.
const std::vector<DemoLayout>& demoLayouts() {
    static const std::vector<DemoLayout> layouts = {
        {"endplate", &drawEndPlate,
         {{CtrlLabel, {300, 14, 460, 30}, L"Extended end plate", L""},
          {CtrlCellEdit, {150, 30, 200, 48}, L"PlateThickness", L""},
          {CtrlLabel, {204, 32, 224, 46}, L"tp", L""},
          {CtrlCellEdit, {290, 236, 340, 254}, L"PlateHeight", L""},
          {CtrlCellEdit, {2, 150, 38, 168}, L"BoltPitch", L""},
          {CtrlCellCheck, {300, 44, 420, 60}, L"Stiffeners", L"Stiffeners"},
          {CtrlLabel, {240, 302, 296, 318}, L"Bolts", L""},
          {CtrlCellCombo, {300, 300, 400, 320}, L"BoltDiameter", L""}}},
        {"baseplate", &drawBasePlate,
         {{CtrlLabel, {20, 14, 160, 30}, L"Column base", L""},
          {CtrlCellEdit, {60, 44, 110, 62}, L"PlateWidth", L""},
          {CtrlCellEdit, {408, 180, 458, 198}, L"PlateThickness", L""},
          {CtrlLabel, {20, 132, 110, 148}, L"Anchors", L""},
          {CtrlCellCombo, {20, 150, 110, 170}, L"AnchorDiameter", L""},
          {CtrlCellEdit, {408, 260, 458, 278}, L"AnchorLength", L""},
          {CtrlFlexButton, {20, 190, 60, 214}, L"Grout", L"Base;Grout;with grout;"}}},
        {"endplate-bolts", &drawEndPlate,
         {{CtrlLabel, {300, 14, 460, 30}, L"Bolts of the end plate", L""},
          {CtrlLabel, {2, 132, 38, 148}, L"Rows", L""},
          {CtrlBoltCount1, {2, 150, 38, 168}, L"Bolts", L""},
          {CtrlLabel, {160, 270, 220, 286}, L"Columns", L""},
          {CtrlBoltCount2, {160, 288, 200, 306}, L"Bolts", L""},
          {CtrlPatternButton, {204, 288, 232, 306}, L"Bolts", L""},
          {CtrlPatternCombo, {300, 44, 460, 64}, L"Bolts", L""},
          {CtrlPatternEdit1, {300, 300, 350, 318}, L"Bolts", L""}}},
        {"bracing", &drawBracing,
         {{CtrlLabel, {60, 14, 260, 30}, L"Wall bracing", L""},
          {CtrlProfCombo, {170, 100, 310, 120}, L"Diagonals", L""},
          {CtrlOffsetTypeCombo, {170, 124, 310, 144}, L"Diagonals", L""},
          {CtrlProfListCombo, {170, 148, 240, 168}, L"Diagonals", L""},
          {CtrlProfAdvButton, {244, 148, 310, 168}, L"Diagonals", L""},
          {CtrlProfButton, {320, 190, 400, 210}, L"Strut", L""},
          {CtrlCellEdit, {380, 224, 430, 242}, L"BraceTop", L""},
          {CtrlCellEdit, {380, 250, 430, 268}, L"BraceBottom", L""}}},
        {"Connections\\stiffenedcleat", &drawCleat,
         {{CtrlLabel, {300, 14, 460, 30}, L"Stiffened cleat", L""},
          {CtrlCellEdit, {86, 4, 136, 22}, L"Gauge", L""},
          {CtrlCellEdit, {20, 140, 56, 158}, L"BoltRows", L""},
          {CtrlCellEdit, {300, 300, 350, 318}, L"CleatLength", L""},
          {CtrlListCombo, {330, 32, 460, 52}, L"", L"Blocks"},
          {CtrlArrayEdit1, {230, 200, 270, 218}, L"Stiffeners", L""},
          {CtrlArrayAdvButton, {274, 200, 300, 218}, L"Stiffeners", L""},
          {CtrlCutCombo, {330, 60, 460, 80}, L"Corner", L""}}},
        {"Connections\\cleat", &drawCleat,
         {{CtrlLabel, {300, 14, 460, 30}, L"Double angle cleat", L""},
          {CtrlCellEdit, {86, 4, 136, 22}, L"Gauge", L""},
          {CtrlLabel, {20, 122, 56, 138}, L"Rows", L""},
          {CtrlCellEdit, {20, 140, 56, 158}, L"BoltRows", L""},
          {CtrlCellEdit, {200, 131, 250, 149}, L"Pitch", L""},
          {CtrlLabel, {200, 302, 296, 318}, L"Cleat length", L""},
          {CtrlCellEdit, {300, 300, 350, 318}, L"CleatLength", L""},
          {CtrlCellCombo, {330, 32, 460, 50}, L"CleatSection", L""}}},
    };
    return layouts;
}

// Layout names use backslashes for subfolders, which a std::filesystem path on the host does not
// treat as separators.
std::string slashed(std::string name) {
    for (char& c : name)
        if (c == '\\')
            c = '/';
    return name;
}

// Binary mode keeps the comparison byte for byte. A file that cannot be opened gives an empty
// string, so a missing committed file appears as 0 bytes in the failure message.
std::string readBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// Writes the layout and its picture under the current layout folder.
void writeDemo(const DemoLayout& demo) {
    // The variable shares its name with the namespace base; base::fromUtf8 still works because
    // lookup before :: ignores variables.
    Qvx_String base = getDesignerRootFolder() + Qvx_String(base::fromUtf8(demo.name));
    std::filesystem::path picture = core::hostPath(base + L".bmp");
    // Needed for names with a subfolder, such as Connections\cleat.
    std::filesystem::create_directories(picture.parent_path());
    // A failed ASSERT returns from this function alone, and the calling test goes on with the next
    // layout.
    ASSERT_TRUE(paint::writeBmpFile(picture.string(), demo.draw()));
    Qvx_DlgDesignerData layout;
    layout.attachBitmap(base + L".bmp");
    for (const DemoControl& d : demo.controls) {
        // controlAt receives the layout with its picture already attached, together with a
        // rectangle in pixels; the order of the table becomes the order of the controls.
        Qvx_DesignerControl c = controlAt(layout, d.type, d.rect, d.contents);
        c.setSplitExtComboList(d.comboList);
        layout.append(c);
    }
    ASSERT_TRUE(layout.writeToFile(base + L".txt"));
}

const std::filesystem::path kDemoRoot = std::filesystem::path(QVX_SOURCE_DIR) / "demo/library/Dialog Templates/Dialog Design";

class DemoLibraryTest : public DesignerTest {};

TEST_F(DemoLibraryTest, CommittedFilesAreWhatTheGeneratorMakes) {
    const char* write = std::getenv("QVX_WRITE_DEMO_LIBRARY");
    // getenv returns null when the variable is unset, so that is tested before the string is
    // built.
    bool writing = write && std::string(write) == "1";
    // Pointing the library folder at the source tree makes writeDemo overwrite the committed
    // files. Without this, the files go below the fixture's rootPath() and are compared instead.
    if (writing)
        gSettings.setLibDir(Qvx_String(base::fromUtf8(QVX_SOURCE_DIR "/demo/library/")));
    for (const DemoLayout& demo : demoLayouts()) {
        writeDemo(demo);
        if (writing)
            continue;
        for (const char* ext : {".txt", ".bmp"}) {
            std::string file = slashed(demo.name) + ext;
            std::string generated = readBytes(rootPath() / file), committed = readBytes(kDemoRoot / file);
            // Compares inside EXPECT_TRUE so that a difference prints the two sizes; EXPECT_EQ
            // would print the contents of whole bitmaps.
            EXPECT_TRUE(generated == committed) << file << " differs from its generator (" << generated.size() << " and "
                                                << committed.size() << " bytes)";
        }
    }
}

TEST_F(DemoLibraryTest, EveryDemoLayoutReadsWithItsPictureAndFitsOnIt) {
    // Reads the committed library itself, so this test also notices files that were damaged or
    // left out.
    gSettings.setLibDir(Qvx_String(base::fromUtf8(QVX_SOURCE_DIR "/demo/library/")));
    Qvx_StringArray names;
    getModuleImages(names);
    // A layout added to or removed from the folder without the same change in demoLayouts() stops
    // the test here.
    ASSERT_EQ(names.length(), static_cast<int>(demoLayouts().size()));
    for (const Qvx_String& name : names) {
        Qvx_DlgDesignerData layout;
        ASSERT_TRUE(layout.readFromFile(getDesignerRootFolder() + name + L".txt", true)) << base::toUtf8(name.str());
        // Every draw function uses a sheet of this size; a new size would have to be changed here
        // as well.
        EXPECT_EQ(layout.picture().size(), (base::Size{480, 340}));
        EXPECT_GT(layout.getNrControls(), 5);
        for (int i = 0; i < layout.getNrControls(); ++i) {
            // Converts the stored position back to pixels, so a control that was moved off the
            // sheet is reported with its index.
            Rect r = layout.pixelRect(*layout.getControl(i));
            EXPECT_TRUE(layout.picture().rect().containsRect(r)) << base::toUtf8(name.str()) << " control " << i;
        }
    }
}

} // namespace
