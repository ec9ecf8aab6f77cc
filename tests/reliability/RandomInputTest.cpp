// Random input replays from its seed: the same seed on the same dialog
// gives the same actions and leaves the dialog's record the same, and
// another seed does not.

#include "LibraryFixture.h"

#include "automation/RandomInput.h"
#include "core/MkLevelsDlgData.h"
#include "platform/ui/Application.h"

#include <nlohmann/json.hpp>

#include <map>

bool StartDlgLevels(MkLevelsDlgData& data);

namespace {

struct Outcome {
    std::map<std::string, int> actions;
    std::string record;
    bool operator==(const Outcome&) const = default;
};

class RandomInputTest : public LibraryTest {
protected:
    // The levels dialog on a small building, driven until its budget is spent.
    Outcome run(std::uint64_t seed) {
        automation::RandomInput random(seed);
        ui::app().setInputSource(&random);
        MkLevelsDlgData data;
        data.fromJson(nlohmann::json::parse(
            R"({"levels": [{"name": "Ground", "reference": "wcs", "value1": 0, "value2": 3000},
                           {"name": "First", "reference": "Ground", "value1": 3000, "value2": 2800}]})"));
        for (random.setBudget(300); random.remaining() > 0;) {
            int before = random.remaining();
            StartDlgLevels(data);
            if (random.remaining() == before)
                break;
            random.setBudget(random.remaining());
        }
        ui::app().setInputSource(&input);
        return {random.actionsByTarget(), data.toJson().dump()};
    }
};

TEST_F(RandomInputTest, TheSameSeedReplaysTheSameRun) {
    const Outcome first = run(42);
    EXPECT_EQ(first.actions.at("dialog 243"), 300);
    EXPECT_EQ(run(42), first);
    EXPECT_NE(run(43).actions, first.actions);
}

} // namespace
