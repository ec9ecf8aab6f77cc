#pragma once
// The form of a step as it is written in the step table and in the manual,
// "mouse ID X Y [down|up|move|click] [shift] [ctrl]", and the check of a
// step's words against it. Upper-case words name a kind of word (ID, TEXT,
// KEY, ...), lower-case words stand as written, '|' separates choices and
// brackets mark an optional word. Optional plain words at the end are flags:
// they may come in any order.

#include "automation/Script.h"

#include <string>
#include <vector>

namespace automation {

class StepForm {
public:
    explicit StepForm(const char* form);

    const std::string& text() const { return m_text; }
    const std::string& verb() const { return m_verb; }

    // Whether the words name this form among the forms of one verb: every
    // plain word that stands alone ("cell", "text") is at its place.
    bool names(const std::vector<Word>& words) const;
    // The form up to its last naming word ("cell", "ID text"); empty when
    // the verb alone names it.
    std::string name() const;
    // Empty when the words fit the form, else the reason ("unknown key 'F13'"
    // or the form itself).
    std::string check(const std::vector<Word>& words) const;

private:
    struct Choice {
        std::string word;
        bool plain = false; // stands as written; else a kind of word
    };
    struct Slot {
        std::vector<Choice> choices;
        bool optional = false;
        bool naming() const { return !optional && choices.size() == 1 && choices[0].plain; }
    };

    bool fits(const Slot& slot, const Word& word, std::string& reason) const;

    std::string m_text;
    std::string m_verb;
    std::vector<Slot> m_slots;
    std::size_t m_flagsFrom = 0; // the slots from here on are flags
};

} // namespace automation
