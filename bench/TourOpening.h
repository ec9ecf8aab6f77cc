#pragma once
// How a demo tour page opens its dialog: the launch line with the page's
// record and the input after it up to the page's first check of which
// dialog is on top, without the checks, and that dialog's template number.

#include <filesystem>
#include <optional>
#include <string>

class TourOpening {
public:
    // Nullopt for a page that launches nothing or never checks the dialog.
    static std::optional<TourOpening> fromFile(const std::filesystem::path& page);

    // The page's name without its order number, with the template: "designer 227".
    const std::string& name() const { return m_name; }
    const std::string& steps() const { return m_steps; }
    int dialog() const { return m_dialog; }

private:
    TourOpening(std::string name, std::string steps, int dialog)
        : m_name(std::move(name)), m_steps(std::move(steps)), m_dialog(dialog) {}

    std::string m_name;
    std::string m_steps;
    int m_dialog;
};
