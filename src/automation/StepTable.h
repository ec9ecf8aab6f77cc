#pragma once
// The steps of the script language, each defined once: its form (the words
// it takes, which the parser checks and the manual shows) and its action.
// The steps live in files by kind (calls, input, windows, expectations),
// each with its own part of the table; adding a step touches one of them.

#include "automation/Script.h"
#include "automation/StepForm.h"

#include <span>

namespace automation {

class StepContext;

struct StepDefinition {
    StepForm form;
    void (*run)(StepContext& context, const Step& step);
};

std::span<const StepDefinition> callSteps();
std::span<const StepDefinition> inputSteps();
std::span<const StepDefinition> windowSteps();
std::span<const StepDefinition> expectSteps();

// Every step, in the order of the parts above.
const std::vector<const StepDefinition*>& stepDefinitions();

// The definition whose form the step fits; null and the reason when none.
const StepDefinition* definitionOf(const Step& step, std::string& reason);

} // namespace automation
