// Steps that call into the library: `launch` and `return`.

#include "automation/JsonMatch.h"
#include "automation/StepContext.h"
#include "automation/StepTable.h"
#include "platform/ui/Application.h"

namespace automation {

namespace {

using nlohmann::json;

// Runs one launcher to its end: the calls to fail() are relied on not to come back, since the code
// below uses fn without a further test.
void launch(StepContext& c, const Step& s) {
    if (ui::app().modalDepth() > 0)
        c.fail(2, s, "cannot launch while " + c.describeTarget() + " is open");
    const Launcher* fn = c.launchers().find(s.words[0].raw);
    if (!fn)
        c.fail(2, s, "unknown launcher '" + s.words[0].raw + "'");
    json args = s.words.size() > 1 ? s.words[1].value : json::array();
    // Cleared before the call, so that a `return` step run while the launcher still has a dialog
    // open, or after it refused its arguments, fails instead of comparing what an earlier launch
    // returned.
    c.returned = false;
    try {
        c.lastReturn = (*fn)(args);
    } catch (const BadArguments& e) {
        c.fail(2, s, s.words[0].raw + ": " + e.what());
    }
    c.returned = true;
}

void returned(StepContext& c, const Step& s) {
    if (!c.returned || ui::app().modalDepth() > 0)
        c.expected(s, "the call to have returned", c.describeTarget() + " is still open");
    std::string why;
    // The top-level flag lets the script give only the leading values: [null, 5] skips the result,
    // checks the first argument and ignores the rest.
    if (!jsonMatches(s.words[0].value, c.lastReturn, true, why))
        c.expected(s, s.words[0].raw, "the call returned " + c.lastReturn.dump() + " (" + why + ")");
}

const StepDefinition kSteps[] = {
    {StepForm("launch NAME [ARGS]"), launch},
    {StepForm("return VALUES"), returned},
};

} // namespace

std::span<const StepDefinition> callSteps() { return kSteps; }

} // namespace automation
