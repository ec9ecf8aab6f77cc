/*
 * Joins the four part tables into one list and finds the definition that a step's words fit. The
 * verb narrows the list first, then the naming words pick one form, and only that form checks the
 * remaining words.
 */
#include "automation/StepTable.h"

namespace automation {

const std::vector<const StepDefinition*>& stepDefinitions() {
    // Built on the first call and kept. The list holds pointers into the parts' own tables, so
    // these must live as long as the program, as a static array does.
    static const std::vector<const StepDefinition*> all = [] {
        std::vector<const StepDefinition*> out;
        for (auto part : {callSteps(), inputSteps(), windowSteps(), expectSteps()})
            for (const StepDefinition& d : part)
                out.push_back(&d);
        return out;
    }();
    return all;
}

const StepDefinition* definitionOf(const Step& step, std::string& reason) {
    std::vector<const StepDefinition*> forms;
    for (const StepDefinition* d : stepDefinitions())
        if (d->form.verb() == step.verb)
            forms.push_back(d);
    if (forms.empty()) {
        reason = "unknown step '" + step.verb + "'";
        return nullptr;
    }
    // The first form whose naming words match decides, even when its check fails; later forms are
    // not tried. A form without naming words matches any words, so it has to stand after the more
    // specific forms of its verb.
    for (const StepDefinition* d : forms) {
        if (!d->form.names(step.words))
            continue;
        reason = d->form.check(step.words);
        return reason.empty() ? d : nullptr;
    }
    // A verb of several forms ("expect cell", "expect ID text"): say which
    // forms there are.
    reason = "'" + step.verb + "' takes";
    // Lists the names of the forms, the first after a space and the others after commas, as in
    // "'expect' takes cell, ID text".
    for (const StepDefinition* d : forms)
        reason += (d == forms.front() ? " " : ", ") + d->form.name();
    return nullptr;
}

} // namespace automation
