// The window system's cost of a large dialog: creating, laying out and
// destroying a dialog of 200 controls, and painting one of 100 controls,
// each against the 16.7 ms of one frame at 60 Hz; and the cost of one key
// typed into an edit holding 10,000 characters beside one holding 100,
// which must be the same.

#include "BenchSupport.h"

#include "platform/paint/Canvas.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/Keys.h"
#include "platform/ui/ResourceSet.h"
#include "platform/ui/Snapshot.h"
#include "platform/ui/WindowPosBatch.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// A dialog of n controls in a grid of rows: labels, edits, check boxes,
// combo boxes and buttons, as a large data dialog has them.
std::string dialogTemplate(int number, int controls) {
    std::string t = "dialog " + std::to_string(number) + "\ncaption \"Bench\"\nsize 1000 760\n";
    const char* kinds[] = {"ltext", "edit", "checkbox", "combobox", "pushbutton"};
    for (int i = 0; i < controls; ++i) {
        int x = 10 + (i % 10) * 98, y = 10 + (i / 10) * 36;
        t += std::string(kinds[i % 5]) + " " + std::to_string(100 + i) + " \"Item " + std::to_string(i) + "\" " +
             std::to_string(x) + " " + std::to_string(y) + " 90 " + (i % 5 == 3 ? "120" : "22") + "\n";
    }
    return t;
}

// One edit of a dialog's usual width, scrolling sideways as text is typed.
const char* const kEditDialog = "dialog 9903\ncaption \"Bench\"\nsize 320 80\nedit 100 \"\" 10 10 300 22\n";

struct Resources {
    Resources() {
        texts.push_back(kEditDialog);
        for (auto [number, count] : {std::pair{9901, 200}, std::pair{9902, 100}}) {
            texts.push_back(dialogTemplate(number, count));
        }
        for (const std::string& t : texts) {
            const std::string number = t.substr(7, 4);
            set.addFile("templates/" + number + ".dlg", {reinterpret_cast<const unsigned char*>(t.data()), t.size()});
        }
        ui::ResourceRegistry::instance().addToChain(&set);
    }
    ui::ResourceSet set{"bench"};
    std::vector<std::string> texts;
};

Resources& resources() {
    static Resources r;
    return r;
}

void BM_CreateLayOutDestroy200(benchmark::State& state) {
    resources();
    bench::Timings timings;
    for (auto _ : state) {
        const double t = bench::seconds([] {
            ui::Dialog d(9901);
            d.createModeless();
            ui::WindowPosBatch batch;
            for (ui::Window* c : d.children())
                batch.add(*c, c->windowRect().offset(5, 3));
            batch.apply();
            d.destroy();
            ui::app().processPending();
        });
        state.SetIterationTime(t);
        timings.add(t);
    }
    bench::reportFrameShare(state, "create, lay out and destroy 200 controls", timings);
}
BENCHMARK(BM_CreateLayOutDestroy200)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_Paint100(benchmark::State& state) {
    resources();
    ui::Dialog d(9902);
    d.createModeless();
    bench::Timings timings;
    for (auto _ : state) {
        const double t = bench::seconds([&] {
            paint::Canvas c = ui::renderWindow(d);
            benchmark::DoNotOptimize(c.pixel(1, 1));
        });
        state.SetIterationTime(t);
        timings.add(t);
    }
    bench::reportFrameShare(state, "paint 100 controls", timings);
    d.destroy();
    ui::app().processPending();
}
BENCHMARK(BM_Paint100)->UseManualTime()->Unit(benchmark::kMillisecond);

// Seconds per key typed at the end of an edit holding `length` characters:
// the character, the edit's answer to it and a repaint of the edit, as a
// frame shows every key.
double secondsPerKey(int length) {
    resources();
    ui::Dialog d(9903);
    d.createModeless();
    ui::Window* edit = d.item(100);
    edit->setText(std::wstring(static_cast<std::size_t>(length), L'w'));
    edit->setFocus();
    ui::app().dispatchInput(ui::KeyInput{true, ui::vk::End, {}});
    constexpr int kKeys = 200;
    const double total = bench::seconds([&] {
        for (int i = 0; i < kKeys; ++i) {
            ui::app().dispatchInput(ui::TextInput{L"k"});
            paint::Canvas c = ui::renderWindow(*edit);
            benchmark::DoNotOptimize(c.pixel(1, 1));
        }
    });
    d.destroy();
    ui::app().processPending();
    return total / kKeys;
}

void BM_TypeIntoEdit(benchmark::State& state) {
    for (auto _ : state) {
        const double longText = secondsPerKey(10000);
        const double shortText = secondsPerKey(100);
        bench::report(state, longText, shortText, "at_100_characters");
    }
}
BENCHMARK(BM_TypeIntoEdit)->Name("type_into_edit_of_10000_characters")->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(5);

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    bench::printFrameShares();
    benchmark::Shutdown();
    return 0;
}
