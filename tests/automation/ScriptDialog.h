#pragma once
// A dialog for runner tests: it prints every command it hears on the host's
// command line ("cmd ID CODE", and "cell COL ROW" of a grid's notification),
// so scripts check notifications with `expect print`.

#include "platform/ui/Dialog.h"

#include <functional>

class ScriptDialog : public ui::Dialog {
public:
    using Init = std::function<void(ScriptDialog&)>;
    using CommandHook = std::function<void(ScriptDialog&, int id)>;
    ScriptDialog(int templateId, Init init) : ui::Dialog(templateId), m_init(std::move(init)) {}
    // Called for every button click the dialog hears.
    void setCommandHook(CommandHook hook) { m_hook = std::move(hook); }

protected:
    bool onInitDialog() override;
    void onCommand(const ui::CommandEvent& e) override;

private:
    Init m_init;
    CommandHook m_hook;
};
