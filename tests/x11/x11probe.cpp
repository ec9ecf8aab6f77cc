// A second X client for the front end's test: reports what the screen shows,
// independently of the program under test.
//   x11probe size        width and height of the screen
//   x11probe pixel X Y   the colour at a screen point, as RRGGBB
//   x11probe bind KEYSYM puts a symbol on a free key code, as a keyboard
//                        layout with that key has it (xdotool then types it
//                        without remapping a key for each character)

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

int usage() {
    std::fprintf(stderr, "usage: x11probe size | pixel X Y | bind KEYSYM\n");
    return 2;
}

int bind(Display* d, const char* name) {
    const KeySym symbol = XStringToKeysym(name);
    if (symbol == NoSymbol) {
        std::fprintf(stderr, "x11probe: no keysym %s\n", name);
        return 2;
    }
    int low = 0, high = 0, perCode = 0;
    XDisplayKeycodes(d, &low, &high);
    KeySym* map = XGetKeyboardMapping(d, static_cast<KeyCode>(low), high - low + 1, &perCode);
    int free = 0;
    for (int code = high; code >= low && !free; --code) {
        const KeySym* syms = map + (code - low) * perCode;
        bool empty = true;
        for (int i = 0; i < perCode; ++i)
            empty = empty && syms[i] == NoSymbol;
        if (empty)
            free = code;
    }
    XFree(map);
    if (!free) {
        std::fprintf(stderr, "x11probe: no free key code\n");
        return 1;
    }
    KeySym both[2] = {symbol, symbol};
    XChangeKeyboardMapping(d, free, 2, both, 1);
    XSync(d, False);
    return 0;
}

// The colour of a pixel value through the visual's masks, 8 bits a channel.
unsigned channel(unsigned long pixel, unsigned long mask) {
    if (mask == 0)
        return 0;
    int shift = 0;
    while (!((mask >> shift) & 1))
        ++shift;
    const unsigned long max = mask >> shift;
    return static_cast<unsigned>(((pixel & mask) >> shift) * 255 / max);
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2)
        return usage();
    Display* d = XOpenDisplay(nullptr);
    if (!d) {
        std::fprintf(stderr, "x11probe: cannot open the display\n");
        return 1;
    }
    const int s = DefaultScreen(d);
    int status = 0;
    if (std::strcmp(argv[1], "size") == 0) {
        std::printf("%d %d\n", DisplayWidth(d, s), DisplayHeight(d, s));
    } else if (std::strcmp(argv[1], "pixel") == 0 && argc == 4) {
        const int x = std::atoi(argv[2]), y = std::atoi(argv[3]);
        XImage* image = XGetImage(d, RootWindow(d, s), x, y, 1, 1, AllPlanes, ZPixmap);
        if (!image) {
            std::fprintf(stderr, "x11probe: %d %d is off the screen\n", x, y);
            status = 1;
        } else {
            const unsigned long p = XGetPixel(image, 0, 0);
            const Visual* v = DefaultVisual(d, s);
            std::printf("%02X%02X%02X\n", channel(p, v->red_mask), channel(p, v->green_mask),
                        channel(p, v->blue_mask));
            XDestroyImage(image);
        }
    } else if (std::strcmp(argv[1], "bind") == 0 && argc == 3) {
        status = bind(d, argv[2]);
    } else {
        status = usage();
    }
    XCloseDisplay(d);
    return status;
}
