/*
 * Reads a tour page line by line and keeps the input needed to bring its dialog up. Collecting
 * starts at the first launch line, skips comments and other checks, and ends at the first dialog
 * check, whose number completes the result.
 */
#include "TourOpening.h"

#include <fstream>

namespace {

constexpr std::string_view kDialogCheck = "expect dialog ";

bool startsWith(const std::string& line, std::string_view word) { return line.rfind(word, 0) == 0; }

// "20-designer" is "designer".
std::string withoutOrderNumber(const std::string& stem) {
    // Only the first dash splits: "20-a-b" becomes "a-b", and a stem without a dash stays whole.
    std::size_t dash = stem.find('-');
    return dash == std::string::npos ? stem : stem.substr(dash + 1);
}

} // namespace

std::optional<TourOpening> TourOpening::fromFile(const std::filesystem::path& page) {
    std::ifstream in(page);
    std::string line, steps;
    bool launched = false;
    while (std::getline(in, line)) {
        launched = launched || startsWith(line, "launch ");
        if (!launched || startsWith(line, "#"))
            continue;
        if (startsWith(line, kDialogCheck)) {
            std::string number = line.substr(kDialogCheck.size());
            // At most six digits are let through, so std::stoi cannot overflow or throw.
            if (number.empty() || number.size() > 6 || number.find_first_not_of("0123456789") != std::string::npos)
                return std::nullopt; // a message box or file dialog, not a dialog of ours
            return TourOpening(withoutOrderNumber(page.stem().string()) + " " + number, steps, std::stoi(number));
        }
        if (!startsWith(line, "expect "))
            steps += line + "\n";
    }
    return std::nullopt;
}
