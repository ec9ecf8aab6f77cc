/*
 * Points the shared application at a test's own clock mode, input queue and resource set, and
 * undoes the hookup afterwards. Templates can be added only after SetUp has made the set, and
 * dialogs need theirs before creation.
 */
#include "UiFixture.h"

void UiTest::SetUp() {
    auto& a = ui::app();
    a.clock().setMode(ui::Clock::Mode::Virtual);
    a.setInputSource(&input);
    resources = std::make_unique<ui::ResourceSet>("test");
    ui::ResourceRegistry::instance().addToChain(resources.get());
    ui::ResourceRegistry::instance().setCurrent(resources.get());
}

void UiTest::TearDown() {
    for (ui::Window* w : ui::app().topLevelWindows())
        w->destroy();
    ui::app().processPending();
    // The application outlives the fixture, so it must let go of the input member before that is
    // destroyed.
    ui::app().setInputSource(nullptr);
    ui::ResourceRegistry::instance().removeFromChain(resources.get());
}

void UiTest::addTemplate(const std::string& text) {
    keep.push_back(text);
    const std::string& t = keep.back();
    // The number after "dialog " becomes the file name: "dialog 950" is stored as
    // templates/950.dlg.
    auto idStart = t.find("dialog ") + 7;
    std::string number = t.substr(idStart, t.find('\n', idStart) - idStart);
    auto problems = resources->addFile("templates/" + number + ".dlg",
                                       {reinterpret_cast<const unsigned char*>(t.data()), t.size()});
    ASSERT_TRUE(problems.empty()) << problems.front();
}

void UiTest::clickItem(ui::Dialog& d, int id, ui::Modifiers mods) {
    ui::Window* w = d.item(id);
    ASSERT_NE(w, nullptr) << "no control " << id;
    input.push(ui::synth::click(*w, ui::MouseButton::Left, mods));
}
