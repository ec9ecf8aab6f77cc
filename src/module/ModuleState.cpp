/*
 * Holds the library's shared state behind functions. The resource set and the override are built
 * on first use, the box bitmaps exist between load and release, and the closers wait in a map
 * until they are unregistered or run.
 */
#include "module/ModuleState.h"

#include "core/MkTempResourceOverride.h"
#include "platform/ui/ResourceImages.h"
#include "platform/ui/ResourceSet.h"

#include <map>
#include <memory>

namespace module {

namespace {
std::unique_ptr<paint::Bitmap> g_ticked;
std::unique_ptr<paint::Bitmap> g_empty;
std::map<int, std::function<void()>> g_closers;
// Tokens rise from 1, so the map's order is the order of registration.
int g_nextCloser = 1;
} // namespace

ui::ResourceSet& resources() {
    static ui::ResourceSet set("qvxdialogs");
    return set;
}

MkTempResourceOverride& resourceOverride() {
    static MkTempResourceOverride o;
    return o;
}

namespace {
std::unique_ptr<paint::Bitmap> copyOf(int number) {
    // Taken from this library's own resources, whatever is current.
    ui::ResourceSet* previous = ui::ResourceRegistry::instance().setCurrent(&resources());
    const paint::Bitmap* b = ui::resourceBitmap(number);
    // The caller's set is put back before the result is tested, so a missing bitmap does not leave
    // this library's set current.
    ui::ResourceRegistry::instance().setCurrent(previous);
    return b ? std::make_unique<paint::Bitmap>(*b) : nullptr;
}
} // namespace

void loadBoxBitmaps() {
    g_ticked = copyOf(kTickedBoxBitmap);
    g_empty = copyOf(kEmptyBoxBitmap);
}

void releaseBoxBitmaps() {
    g_ticked.reset();
    g_empty.reset();
}

const paint::Bitmap* tickedBoxBitmap() { return g_ticked.get(); }
const paint::Bitmap* emptyBoxBitmap() { return g_empty.get(); }

int registerModelessCloser(std::function<void()> closer) {
    int token = g_nextCloser++;
    g_closers[token] = std::move(closer);
    return token;
}

void unregisterModelessCloser(int token) { g_closers.erase(token); }

void closeAllModeless() {
    // With tokens 1, 2 and 3 the order is 3, 2, 1. Each closer is moved out and erased before it
    // runs, so it may unregister its own token harmlessly, and one registered meanwhile is run
    // too.
    while (!g_closers.empty()) {
        auto last = std::prev(g_closers.end());
        auto closer = std::move(last->second);
        g_closers.erase(last);
        closer();
    }
}

} // namespace module
