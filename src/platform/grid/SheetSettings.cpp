/*
 * Sets the state a new sheet starts in and guards the numbered options and action keys. A number
 * outside the range reads as off or as no key, and setting it changes nothing and returns false.
 */
#include "platform/grid/SheetSettings.h"

namespace grid {

namespace {

constexpr int kDefaultOn[] = {kOptResizeColumns,       kOptColumnHeaders,     kOptRowHeaders,
                              kOptAutoRecalc,          kOptRedraw,            kOptHorizontalScrollBar,
                              kOptVerticalScrollBar,   kOptSelectTextOnEdit};

constexpr int kKeyDelete = 0x2E;
constexpr int kKeyF2 = 0x71;
constexpr int kKeyF4 = 0x73;

} // namespace

SheetSettings::SheetSettings() {
    // Options not listed stay off, as the bitset starts empty; kOptFormulaEntry is one of them.
    for (int n : kDefaultOn)
        m_options.set(n);
    m_settings[static_cast<int>(Setting::A)] = {0, 0};
    // Solid lines in the standard grey; B and D keep the zeros they were initialised with.
    m_settings[static_cast<int>(Setting::C)] = {1, -1};
    // The order follows enum Action: clear, edit, drop-down.
    m_actionKeys = {ActionKey{kKeyDelete, 0}, ActionKey{kKeyF2, 0}, ActionKey{kKeyF4, 0}};
    selectionColors = {0x6A240A, 0xFFFFFF};
    // Headers in the button face; beyond the cells the button face too, and
    // locked cells as white as the others until a program says otherwise.
    colorPairA = {0x8000000F, 0x8000000F};
    colorPairB = {0x8000000F, 0xFFFFFF};
}

// The range is tested first because the bitset's operator[] does no check of its own.
bool SheetSettings::option(int number) const { return number >= 0 && number < kOptionCount && m_options[number]; }

bool SheetSettings::setOption(int number, bool on) {
    if (number < 0 || number >= kOptionCount)
        return false;
    m_options.set(number, on);
    return true;
}

ActionKey SheetSettings::actionKey(int action) const {
    return action >= 0 && action < kActionCount ? m_actionKeys[action] : ActionKey{};
}

bool SheetSettings::setActionKey(int action, ActionKey key) {
    if (action < 0 || action >= kActionCount)
        return false;
    m_actionKeys[action] = key;
    return true;
}

} // namespace grid
