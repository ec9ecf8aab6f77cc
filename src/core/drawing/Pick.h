#pragma once
// Picks: an operation that needs the user to point at something in the
// drawing prints its prompt and waits in a nested loop until the pick is
// answered. Automation answers with the `pick` step (an application input
// "pick" whose payload is "cancel" or JSON: {"id": N}, {"ids": [N, ...]},
// {"point": [X, Y]} or [X, Y]); a person clicks in the drawing view or
// presses Escape. An answer that does not fit the request (an object of
// another kind, a point where an object is asked) is refused with a line on
// the command line and the pick goes on waiting. When the input ends first,
// the loop ends as every loop does (ui::InputExhausted).

#include "core/drawing/DrawingObject.h"

#include <optional>
#include <string>
#include <vector>

namespace core {

enum class PickKind { Object, Objects, Point };

struct PickRequest {
    std::wstring prompt; // "Select a macro"
    PickKind kind = PickKind::Object;
    // The kinds an object may have; empty for any. A part of a macro counts
    // as its macro when macros are asked.
    std::vector<ObjectKind> kinds;
};

struct PickAnswer {
    std::vector<AcDbObjectId> ids;
    std::optional<Vec2> point;
};

// Waits for the answer; nullopt when the user cancelled.
std::optional<PickAnswer> pickInDrawing(const PickRequest& request);

// The pick the drawing waits for (Drawing::pendingPick).
class PendingPick {
public:
    explicit PendingPick(PickRequest request) : m_request(std::move(request)) {}
    const PickRequest& request() const { return m_request; }
    // Takes an answer that fits the request, else prints why not and keeps waiting.
    bool offer(PickAnswer answer);
    void cancel();
    bool done() const { return m_done; }
    const std::optional<PickAnswer>& answer() const { return m_answer; }

private:
    bool fits(PickAnswer& answer, std::wstring& why) const;
    PickRequest m_request;
    std::optional<PickAnswer> m_answer;
    bool m_done = false;
};

// The answer a script's payload stands for; nullopt for "cancel". Throws
// std::invalid_argument for a payload of another form.
std::optional<PickAnswer> parsePickPayload(const std::string& payload);

} // namespace core
