#pragma once
// A fixture for window-system tests: virtual time, scripted input and a
// resource set holding the test's own dialog templates.

#include "platform/ui/Application.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/ResourceSet.h"
#include "platform/ui/ScriptedInput.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

class UiTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Adds a template written in the template language.
    void addTemplate(const std::string& text);
    // Queues a step that runs when the loop asks for input.
    void then(ui::ScriptedInput::Step step) { input.then(std::move(step)); }
    void clickItem(ui::Dialog& d, int id, ui::Modifiers mods = {});
    void key(int k, ui::Modifiers mods = {}) { input.push(ui::synth::key(k, mods)); }
    void type(const std::wstring& s) { input.push(ui::synth::text(s)); }
    // Runs queued input against windows that are not modal.
    void runQueued() { ui::runQueued(input); }

    ui::ScriptedInput input;
    std::unique_ptr<ui::ResourceSet> resources;
    std::vector<std::string> keep; // template texts stay alive for the set
};

// A dialog that records the commands it receives.
class RecordingDialog : public ui::Dialog {
public:
    using ui::Dialog::Dialog;
    std::vector<std::pair<int, int>> commands;
    int okCount = 0;
    int cancelCount = 0;

protected:
    void onCommand(const ui::CommandEvent& e) override {
        commands.emplace_back(e.id, e.code);
        ui::Dialog::onCommand(e);
    }
    void onOK() override {
        ++okCount;
        ui::Dialog::onOK();
    }
    void onCancel() override {
        ++cancelCount;
        ui::Dialog::onCancel();
    }
};
