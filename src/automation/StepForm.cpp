/*
 * Turns a form such as "mouse ID X Y [shift]" into a verb and a row of slots once, in the
 * constructor, and then matches the words of steps against it. Words are counted from the first
 * one after the verb, so word 0 belongs to slot 0. For a verb with several forms, names() tells
 * whether a form is the one meant and check() then tests the words in full. Both depend on
 * m_flagsFrom, which splits the slots matched in order from the trailing flags.
 */
#include "automation/StepForm.h"

#include <cctype>
#include <sstream>

namespace automation {

namespace {

bool isInteger(const Word& w) { return w.value.is_number_integer(); }
bool isBare(const Word& w) { return !w.quoted && w.value.is_string(); }
bool isText(const Word& w) { return w.quoted && w.value.is_string(); }

// The kinds of word a form names: what a word of the kind looks like and,
// for a kind that names something ("unknown key"), whether it names it.
struct Kind {
    const char* name;
    bool (*fits)(const Word&);
    bool (*known)(const Word&) = nullptr;
    const char* what = nullptr;
};

// Each test checks the type before it calls get(), since get() on a JSON value of another type
// throws. The known test is asked only after fits has passed, so keyOf() sees just bare words and
// integers.
const Kind kKinds[] = {
    {"ID", isInteger},
    {"COL", isInteger},
    {"ROW", isInteger},
    {"X", isInteger},
    {"Y", isInteger},
    {"TEMPLATE", isInteger},
    {"NUMBER", isInteger},
    {"INDEX", [](const Word& w) { return isInteger(w) && w.value.get<long long>() >= -1; }},
    {"COUNT", [](const Word& w) { return isInteger(w) && w.value.get<long long>() >= 0; }},
    {"MS", [](const Word& w) { return isInteger(w) && w.value.get<long long>() >= 0; }},
    {"SCALE", [](const Word& w) { return w.value.is_number() && w.value.get<double>() >= 1 && w.value.get<double>() <= 4; }},
    {"TEXT", isText},
    {"PATH", [](const Word& w) { return isText(w) || isBare(w); }},
    {"NAME", isBare},
    {"KEY", [](const Word& w) { return isBare(w) || isInteger(w); }, [](const Word& w) { return keyOf(w).has_value(); },
     "key"},
    {"JSON", [](const Word& w) { return w.quoted; }},
    {"ARGS", [](const Word& w) { return w.quoted && w.value.is_array(); }},
    {"ITEMS", [](const Word& w) { return w.quoted && w.value.is_array(); }},
    {"VALUES", [](const Word& w) { return w.quoted && w.value.is_array(); }},
    {"VALUE", [](const Word&) { return true; }},
};

const Kind* kindNamed(const std::string& name) {
    for (const Kind& k : kKinds)
        if (name == k.name)
            return &k;
    return nullptr;
}

// The first character alone decides: "down" is plain, "ID" is a kind. An empty choice counts as a
// kind, finds no entry in kKinds and so fits no word.
bool isPlain(const std::string& word) {
    return !word.empty() && !std::isupper(static_cast<unsigned char>(word[0]));
}

} // namespace

StepForm::StepForm(const char* form) : m_text(form) {
    std::istringstream in(m_text);
    in >> m_verb;
    std::string token;
    while (in >> token) {
        Slot slot;
        slot.optional = token.front() == '[';
        // Drops both brackets: "[SCALE]" has 7 characters, and substr(1, 5) leaves "SCALE". Tokens
        // are split at white space, so a bracketed word must be written without spaces inside.
        if (slot.optional)
            token = token.substr(1, token.size() - 2);
        std::istringstream choices(token);
        for (std::string word; std::getline(choices, word, '|');)
            slot.choices.push_back({word, isPlain(word)});
        m_slots.push_back(std::move(slot));
    }
    m_flagsFrom = m_slots.size();
    // Walks back over the trailing optional slots as long as they hold plain words alone. "mouse
    // ID X Y [down|up|move|click] [shift] [ctrl]" has 6 slots and ends with m_flagsFrom at 3;
    // "snapshot PATH [SCALE]" stays at 2, because SCALE is a kind and keeps its place.
    while (m_flagsFrom > 0 && m_slots[m_flagsFrom - 1].optional) {
        bool allPlain = true;
        for (const Choice& c : m_slots[m_flagsFrom - 1].choices)
            allPlain = allPlain && c.plain;
        if (!allPlain)
            break;
        --m_flagsFrom;
    }
}

bool StepForm::names(const std::vector<Word>& words) const {
    for (std::size_t i = 0; i < m_slots.size() && i < m_flagsFrom; ++i)
        if (m_slots[i].naming() && (i >= words.size() || !words[i].is(m_slots[i].choices[0].word.c_str())))
            return false;
    return true;
}

// Words collect in pending and move to the name only when a naming word closes them, so the kinds
// after the last naming word drop out: slots ID, text, VALUE give "ID text".
std::string StepForm::name() const {
    std::string name, pending;
    for (std::size_t i = 0; i < m_flagsFrom; ++i) {
        pending += (pending.empty() ? "" : " ") + m_slots[i].choices[0].word;
        if (m_slots[i].naming()) {
            name += (name.empty() ? "" : " ") + pending;
            pending.clear();
        }
    }
    return name;
}

bool StepForm::fits(const Slot& slot, const Word& word, std::string& reason) const {
    for (const Choice& c : slot.choices) {
        if (c.plain) {
            if (word.is(c.word.c_str()))
                return true;
            continue;
        }
        const Kind* kind = kindNamed(c.word);
        if (!kind || !kind->fits(word))
            continue;
        // A word of the right shape that names nothing ends the search at once, without trying the
        // later choices. This is the one place that sets reason, which lets check() give a more
        // exact message than the form.
        if (kind->known && !kind->known(word)) {
            reason = std::string("unknown ") + kind->what + " '" + word.raw + "'";
            return false;
        }
        return true;
    }
    return false;
}

std::string StepForm::check(const std::vector<Word>& words) const {
    std::size_t w = 0;
    // Takes the words greedily from left to right. An optional slot that does not fit is skipped
    // without using up the word, which the next slot then gets. With "PATH [SCALE]", the words
    // a.png 9 leave 9 over, as SCALE ends at 4; no flag takes it either, so the form is returned.
    for (std::size_t i = 0; i < m_flagsFrom; ++i) {
        std::string reason;
        if (w < words.size() && fits(m_slots[i], words[w], reason)) {
            ++w;
            continue;
        }
        // Comes before the test for optional, so an unknown key in an optional slot is reported
        // and not passed over.
        if (!reason.empty())
            return reason;
        if (!m_slots[i].optional)
            return m_text;
    }
    // Every word left must match some flag slot. Used flags are not marked, so their order is free
    // and a repeated flag passes.
    for (; w < words.size(); ++w) {
        bool isFlag = false;
        std::string reason;
        for (std::size_t i = m_flagsFrom; i < m_slots.size() && !isFlag; ++i)
            isFlag = fits(m_slots[i], words[w], reason);
        if (!isFlag)
            return m_text;
    }
    return {};
}

} // namespace automation
