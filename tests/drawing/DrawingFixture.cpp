#include "DrawingFixture.h"

#include "core/Qvx_Settings.h"

void DrawingTest::SetUp() {
    UiTest::SetUp();
    core::setCommandLine(&m_line);
    gSettings.setLibDir(Qvx_String(L"" QVX_SOURCE_DIR "/demo/library"));
    ASSERT_TRUE(core::drawing().open(gSettings.libDir() + L"Drawings\\Demo.dwg"));
    m_line.clear();
}

void DrawingTest::TearDown() {
    core::setCommandLine(nullptr);
    gSettings.reset();
    UiTest::TearDown();
}

const core::DrawingObject& DrawingTest::object(std::int64_t id) {
    const core::DrawingObject* o = drawing().find(AcDbObjectId(id));
    if (!o)
        throw std::runtime_error("no object " + std::to_string(id));
    return *o;
}
