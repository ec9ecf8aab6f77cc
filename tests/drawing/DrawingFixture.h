#pragma once
// A fixture for the simulated drawing: the demo library's Demo.dwg opened
// afresh, the command line kept as a transcript, virtual time and scripted
// input (picks are answered by queued application input).

#include "core/TranscriptCommandLine.h"
#include "core/drawing/Drawing.h"
#include "ui/UiFixture.h"

#include <string>

class DrawingTest : public UiTest {
protected:
    void SetUp() override;
    void TearDown() override;

    core::Drawing& drawing() { return core::drawing(); }
    const std::wstring& printed() const { return m_line.transcript(); }
    // Queues the answer of the next pick, as the automation step `pick` gives it.
    void answerPick(const std::string& payload) { input.push(ui::AppInput{"pick", payload}); }
    const core::DrawingObject& object(std::int64_t id);

private:
    core::TranscriptCommandLine m_line{false};
};
