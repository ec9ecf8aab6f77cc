/*
 * Gives each drawing test a freshly opened demo drawing and a recorded command line, and takes the
 * global state back afterwards.
 */
#include "DrawingFixture.h"

#include "core/DrawingLink.h"
#include "core/Qvx_Settings.h"

void DrawingTest::SetUp() {
    UiTest::SetUp();
    core::setCommandLine(&m_line);
    core::installDrawing();
    gSettings.setLibDir(Qvx_String(L"" QVX_SOURCE_DIR "/demo/library"));
    ASSERT_TRUE(core::drawing().open(gSettings.libDir() + L"Drawings\\Demo.dwg"));
    // Drops what opening printed, so a test sees only its own output.
    m_line.clear();
}

void DrawingTest::TearDown() {
    // m_line dies with the fixture, so the global pointer to it must go first.
    core::setCommandLine(nullptr);
    core::setDrawingLink(nullptr);
    gSettings.reset();
    UiTest::TearDown();
}

const core::DrawingObject& DrawingTest::object(std::int64_t id) {
    const core::DrawingObject* o = drawing().find(AcDbObjectId(id));
    // Throwing ends the test with the id in the message, where a reference could not express "not
    // found".
    if (!o)
        throw std::runtime_error("no object " + std::to_string(id));
    return *o;
}
