#pragma once
// Moves pictures between the painting layer (32-bit ARGB) and the X server:
// onto windows, and back from the screen. On the usual 24- and 32-bit
// true-colour visuals the pixels go as they are; other visuals get each
// pixel converted through the visual's colour masks.

#include "platform/paint/Bitmap.h"

typedef struct _XGC* GC;
typedef unsigned long XID;

namespace x11 {

class Connection;

class Blitter {
public:
    explicit Blitter(Connection& connection);
    ~Blitter();
    Blitter(const Blitter&) = delete;
    Blitter& operator=(const Blitter&) = delete;

    // Copies the picture to the top left corner of the window.
    void put(XID window, const paint::Bitmap& picture);
    // What the screen shows in `rect` (root coordinates), clipped to the screen.
    paint::Bitmap get(const base::Rect& rect);

private:
    struct Channel {
        int shift = 0; // of the channel's lowest bit
        int bits = 0;
    };
    static Channel channelOf(unsigned long mask);
    unsigned long convert(std::uint32_t argb) const;
    std::uint32_t convertBack(unsigned long pixel) const;
    bool directPixels() const;
    void putConverted(XID window, const paint::Bitmap& picture);

    Connection& m_connection;
    GC m_gc = nullptr;
    int m_depth = 0;
    Channel m_red, m_green, m_blue;
};

} // namespace x11
