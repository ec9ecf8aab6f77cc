// Picks: the drawing waits in a loop until an answer fits what is asked;
// answers that do not fit are refused on the command line, and the wait ends
// cleanly when the input does.

#include "DrawingFixture.h"

#include "core/drawing/DrawingCommands.h"
#include "core/drawing/Pick.h"
#include "platform/base/Text.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <stdexcept>

namespace {

using ::testing::HasSubstr;

// Runs picks against answers given ahead of time and checks three things: the returned ids or
// point, the text on the command line, and that no pending pick or input handler is left behind.
// Answers are handed over before the pick is called, because the call returns only once one of
// them fits, the user cancels or the input ends. Where a test must look at the application or
// drawing during the wait, it registers a callback with then(), and that callback pushes the
// answer itself.
class PickTest : public DrawingTest {
protected:
    // A macro object with one plate as its part.
    AcDbObjectId addMacroWithPart(AcDbObjectId& part) {
        core::DrawingObject macro;
        macro.kind = core::ObjectKind::Macro;
        macro.name = L"End plate";
        // The macro goes in first because its id is needed as the plate's owner.
        const AcDbObjectId id = drawing().add(macro);
        core::DrawingObject plate;
        plate.kind = core::ObjectKind::Plate;
        plate.owner = id;
        plate.shape = core::Shape::rectangle({100, 100}, {1, 0}, 50, 50);
        part = drawing().add(plate);
        return id;
    }
    std::string out() const { return base::toUtf8(printed()); }
};

// The three refused answers cover a profile, a point and an unknown id. Each is used up by its
// refusal, so the fourth answer is the one that ends the wait.
TEST_F(PickTest, AnAnswerOfTheWrongKindIsRefusedAndThePickGoesOnWaiting) {
    answerPick(R"({"id": 12})");
    answerPick(R"({"point": [1, 2]})");
    answerPick(R"({"id": 999})");
    answerPick(R"({"id": 2})");
    AcDbObjectId id;
    ASSERT_TRUE(selectCoordSys(id));
    EXPECT_EQ(id.asOldId(), 2);
    EXPECT_THAT(out(), HasSubstr("Select a coordinate system: *Invalid selection*: profile 12 (Rafter) is not a coordinate system.\n"));
    EXPECT_THAT(out(), HasSubstr("*Invalid selection*: an object is asked, not a point.\n"));
    EXPECT_THAT(out(), HasSubstr("*Invalid selection*: the drawing has no object 999.\n"));
    EXPECT_THAT(out(), HasSubstr("Select a coordinate system: coordinate system 2 (Rafter UCS)\n"));
    // A finished pick must take down both its pending state and its input handler.
    EXPECT_EQ(drawing().pendingPick(), nullptr);
    EXPECT_FALSE(ui::app().hasAppInputHandler());
}

TEST_F(PickTest, APartStandsForItsMacroWhenAMacroIsAsked) {
    AcDbObjectId part;
    const AcDbObjectId macro = addMacroWithPart(part);
    // The id is put into the answer at run time because the drawing assigns it on add().
    answerPick("{\"id\": " + std::to_string(part.asOldId()) + "}");
    auto answer = core::pickInDrawing({L"Select a macro", core::PickKind::Object, {core::ObjectKind::Macro}});
    ASSERT_TRUE(answer);
    ASSERT_EQ(answer->ids.size(), 1u);
    // The plate was picked, but the answer carries its owner's id, since only a macro fits the
    // request.
    EXPECT_EQ(answer->ids[0], macro);
}

// A list of two is refused as a whole and not cut down to its first id; the single id after it
// then answers.
TEST_F(PickTest, SeveralObjectsOnlyWhereSeveralAreAsked) {
    answerPick(R"({"ids": [10, 11]})");
    answerPick(R"({"id": 10})");
    auto one = core::pickInDrawing({L"Select a profile", core::PickKind::Object, {core::ObjectKind::Profile}});
    ASSERT_TRUE(one);
    EXPECT_EQ(one->ids.size(), 1u);
    EXPECT_THAT(out(), HasSubstr("*Invalid selection*: one object is asked.\n"));
    // The same list that was refused above is accepted once PickKind::Objects is asked.
    answerPick(R"({"ids": [10, 11]})");
    auto many = core::pickInDrawing({L"Select profiles", core::PickKind::Objects, {core::ObjectKind::Profile}});
    ASSERT_TRUE(many);
    EXPECT_EQ(many->ids.size(), 2u);
}

// The object id is refused first, then the bare array answers. The other form, an object with a
// "point" key, is recognised as a point in the first test.
TEST_F(PickTest, APointPickTakesPointsInBothForms) {
    answerPick(R"({"id": 10})");
    answerPick("[250, -40.5]");
    auto answer = core::pickInDrawing({L"Pick a point", core::PickKind::Point, {}});
    ASSERT_TRUE(answer && answer->point);
    EXPECT_EQ(answer->point->x, 250);
    EXPECT_EQ(answer->point->y, -40.5);
    EXPECT_THAT(out(), HasSubstr("*Invalid selection*: a point is asked, not an object.\n"));
    EXPECT_THAT(out(), HasSubstr("point 250, -40.5\n"));
}

TEST_F(PickTest, CancelEndsThePickWithoutAChange) {
    answerPick("cancel");
    // Both outputs start with recognisable values, so a cancelled pick that wrote to either one
    // would show.
    AcDbObjectId id(7);
    Qvx_String ref = L"before";
    EXPECT_FALSE(UserSelectPlane(id, ref));
    EXPECT_EQ(id.asOldId(), 7);
    EXPECT_EQ(ref, L"before");
    EXPECT_THAT(out(), HasSubstr("*Cancel*\n"));
}

// A malformed answer throws and does not lead to another prompt, unlike a well-formed one that
// merely does not fit. The payloads include an id given as text, an empty list, points with one or
// three coordinates, and an id together with a point.
TEST_F(PickTest, AnAnswerOfAnotherFormIsTheScriptsError) {
    const char* bad[] = {"\"Rafter\"", "{\"id\": \"12\"}", "{\"ids\": []}", "{\"point\": [1]}", "{\"id\": 1, \"point\": [0, 0]}", "[1, 2, 3]"};
    for (const char* payload : bad) {
        answerPick(payload);
        AcDbObjectId id;
        EXPECT_THROW(selectCoordSys(id), std::invalid_argument) << payload;
        // The clean-up has to happen on the exception path too, or the next payload would meet a
        // pick that is still pending.
        EXPECT_EQ(drawing().pendingPick(), nullptr) << payload;
        EXPECT_FALSE(ui::app().hasAppInputHandler()) << payload;
    }
}

TEST_F(PickTest, WhenTheInputEndsThePickEndsAsEveryLoopDoes) {
    AcDbObjectId id;
    EXPECT_THROW(selectCoordSys(id), ui::InputExhausted);
    EXPECT_EQ(drawing().pendingPick(), nullptr);
    EXPECT_FALSE(ui::app().hasAppInputHandler());
}

TEST_F(PickTest, WhileAPickWaitsTheApplicationSaysWhatWaits) {
    std::string waiting;
    // The callback runs during the wait. It must push an answer, since without one the pick would
    // end with InputExhausted as in the test above.
    then([&](ui::ScriptedInput& in) {
        waiting = ui::app().appInputWaitingFor();
        in.push(ui::AppInput{"pick", "cancel"});
    });
    AcDbObjectId id;
    selectCoordSys(id);
    EXPECT_EQ(waiting, "the drawing waits for a pick (\"Select a coordinate system\")");
}

TEST_F(PickTest, ThePlaneOfAPickedProfile) {
    answerPick(R"({"id": 13})");
    AcDbObjectId id;
    Qvx_String ref;
    ASSERT_TRUE(UserSelectPlane(id, ref));
    EXPECT_EQ(id.asOldId(), 13);
    EXPECT_EQ(ref, L"plane");
}

// The point is pushed 20 left of and 50 above the centre of the shown section, and comes back as
// (-20, 50), so the section's origin is the centre of its bounds.
TEST_F(PickTest, ASectionPointComesBackInTheSectionsOwnCoordinates) {
    // The section is shown while the pick waits and goes afterwards.
    std::size_t shown = 0;
    core::Vec2 centre;
    then([&](ui::ScriptedInput& in) {
        shown = drawing().objects().size();
        // The section is the object added last, so back() finds it while the pick waits.
        centre = drawing().objects().back().shape.bounds().center();
        nlohmann::json p = {centre.x - 20, centre.y + 50};
        in.push(ui::AppInput{"pick", p.dump()});
    });
    // Counted before the call, so that both the extra object during the wait and its removal can
    // be checked.
    const std::size_t before = drawing().objects().size();
    AcGeVector2d point;
    ASSERT_TRUE(UserChooseSectionPoint(L"HEA-200", 0, point));
    EXPECT_EQ(shown, before + 1);
    EXPECT_EQ(drawing().objects().size(), before);
    EXPECT_NEAR(point.x, -20, 1e-9);
    EXPECT_NEAR(point.y, 50, 1e-9);
}

} // namespace
