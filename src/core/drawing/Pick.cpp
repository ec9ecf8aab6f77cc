/*
 * Runs one pick from prompt to answer. pickInDrawing keeps a PendingPick on its own stack, makes
 * it known to the drawing and to the application's input handler, and runs a nested modal loop
 * until the pick is done. Each "pick" input is parsed into an answer or a cancel. An answer is
 * then checked against the request, which may replace a part's id by its macro's, and is either
 * stored, ending the loop, or refused with a logged reason while the wait goes on.
 */
#include "core/drawing/Pick.h"

#include "core/Qvx_String.h"
#include "core/drawing/Drawing.h"
#include "platform/base/Text.h"
#include "platform/ui/Application.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace core {

namespace {

const char* const kPayloadForms = "a pick is answered with {\"id\": N}, {\"ids\": [N, ...]}, {\"point\": [X, Y]}, [X, Y] or cancel";

bool wanted(const PickRequest& r, ObjectKind kind) {
    return r.kinds.empty() || std::find(r.kinds.begin(), r.kinds.end(), kind) != r.kinds.end();
}

std::wstring kindsText(const PickRequest& r) {
    std::wstring text;
    // Commas join the kinds up to the last, which gets "or": three kinds read "a A, a B or a C".
    for (std::size_t i = 0; i < r.kinds.size(); ++i)
        text += std::wstring(i == 0 ? L"" : i + 1 == r.kinds.size() ? L" or " : L", ") + L"a " + kindWord(r.kinds[i]);
    return text;
}

Vec2 pointOf(const nlohmann::json& j) {
    // The size test must come first: indexing a const JSON array past its end is undefined in this
    // library.
    if (!j.is_array() || j.size() != 2 || !j[0].is_number() || !j[1].is_number() || !std::isfinite(j[0].get<double>()) ||
        !std::isfinite(j[1].get<double>()))
        throw std::invalid_argument(kPayloadForms);
    return {j[0].get<double>(), j[1].get<double>()};
}

AcDbObjectId idOf(const nlohmann::json& j) {
    // A number written as 5.0 is a float to the parser and is refused, even though its value is
    // whole.
    if (!j.is_number_integer())
        throw std::invalid_argument(kPayloadForms);
    return AcDbObjectId(j.get<std::int64_t>());
}

// Ends the wait on every way out, an exception included.
struct PickScope {
    PendingPick& pick;
    explicit PickScope(PendingPick& p) : pick(p) {
        drawing().setPendingPick(&pick);
        ui::app().setAppInputHandler(
            [this](const ui::AppInput& input) {
                if (input.kind != "pick")
                    return false;
                // A refused answer still counts as input taken: offer has logged why, and the loop
                // simply waits for the next one. A malformed payload throws out of the handler
                // instead.
                if (auto answer = parsePickPayload(input.payload))
                    pick.offer(*answer);
                else
                    pick.cancel();
                return true;
            },
            "the drawing waits for a pick (\"" + base::toUtf8(pick.request().prompt) + "\")");
    }
    // The handler and the drawing both hold pointers to objects on the stack of pickInDrawing, so
    // both are cleared before that frame goes.
    ~PickScope() {
        ui::app().setAppInputHandler(nullptr);
        drawing().setPendingPick(nullptr);
    }
};

} // namespace

std::optional<PickAnswer> parsePickPayload(const std::string& payload) {
    if (payload == "cancel")
        return std::nullopt;
    // With exceptions off, malformed text yields a discarded value that is neither array nor
    // object, so it reaches the final throw like any other wrong form.
    nlohmann::json j = nlohmann::json::parse(payload, nullptr, /*allow_exceptions=*/false);
    PickAnswer answer;
    // A bare array is read as a point: [5, 7] means x 5 and y 7, not two ids.
    if (j.is_array()) {
        answer.point = pointOf(j);
    } else if (j.is_object() && j.size() == 1 && j.contains("id")) {
        answer.ids.push_back(idOf(j["id"]));
    } else if (j.is_object() && j.size() == 1 && j.contains("ids") && j["ids"].is_array() && !j["ids"].empty()) {
        for (const auto& id : j["ids"])
            answer.ids.push_back(idOf(id));
    } else if (j.is_object() && j.size() == 1 && j.contains("point")) {
        answer.point = pointOf(j["point"]);
    } else {
        throw std::invalid_argument(kPayloadForms);
    }
    return answer;
}

// Rewrites answer.ids while checking, so a refused answer may be left partly changed. offer works
// on its own copy and drops it then.
bool PendingPick::fits(PickAnswer& answer, std::wstring& why) const {
    const Drawing& d = drawing();
    if (m_request.kind == PickKind::Point) {
        if (!answer.point) {
            why = L"a point is asked, not an object";
            return false;
        }
        return true;
    }
    if (answer.ids.empty()) {
        why = L"an object is asked, not a point";
        return false;
    }
    if (m_request.kind == PickKind::Object && answer.ids.size() > 1) {
        why = L"one object is asked";
        return false;
    }
    for (AcDbObjectId& id : answer.ids) {
        const DrawingObject* o = d.find(id);
        if (!o) {
            why = L"the drawing has no object " + std::to_wstring(id.asOldId());
            return false;
        }
        // A part whose own kind is asked stays itself; only otherwise does its macro take its
        // place. With macros asked, ids 12 and 13 that are both parts of macro 7 become 7 and 7,
        // since duplicates are kept.
        const DrawingObject* owner = d.find(o->owner);
        if (!wanted(m_request, o->kind) && owner && owner->kind == ObjectKind::Macro && wanted(m_request, ObjectKind::Macro))
            id = owner->id; // a part stands for its macro
        else if (!wanted(m_request, o->kind)) {
            why = o->describe() + L" is not " + kindsText(m_request);
            return false;
        }
    }
    return true;
}

bool PendingPick::offer(PickAnswer answer) {
    if (m_done)
        return false;
    std::wstring why;
    if (!fits(answer, why)) {
        drawing().log(L"*Invalid selection*: " + why + L".\n" + m_request.prompt + L": ");
        return false;
    }
    std::wstring echo;
    for (AcDbObjectId id : answer.ids)
        echo += (echo.empty() ? L"" : L", ") + drawing().find(id)->describe();
    if (answer.point)
        echo = L"point " + Qvx_String(answer.point->x).str() + L", " + Qvx_String(answer.point->y).str();
    drawing().log(echo + L"\n");
    m_answer = std::move(answer);
    m_done = true;
    return true;
}

// Done without a stored answer is what marks a cancel: answer() then gives nullopt.
void PendingPick::cancel() {
    if (m_done)
        return;
    drawing().log(L"*Cancel*\n");
    m_done = true;
}

std::optional<PickAnswer> pickInDrawing(const PickRequest& request) {
    Drawing& d = drawing();
    d.noteUse();
    // Must be declared before scope, so that it is destroyed after scope has withdrawn the
    // pointers to it.
    PendingPick pick(request);
    d.log(L"\n" + request.prompt + L": ");
    PickScope scope(pick);
    ui::app().runModalLoop([&] { return pick.done(); });
    return pick.answer();
}

} // namespace core
