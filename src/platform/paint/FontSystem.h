#pragma once
// The one font configuration of the process: set up at first use from the
// bundled font folders only, so that text measures the same on every machine
// with the same packages. It resolves face names, keeps one Pango layout per
// font, and caches measurements. Single-threaded, like the windows.

#include "platform/base/Geometry.h"
#include "platform/paint/Font.h"
#include "platform/paint/FontMetrics.h"

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

typedef struct _PangoLayout PangoLayout;
typedef struct _PangoContext PangoContext;
typedef struct _PangoFontDescription PangoFontDescription;
typedef struct _FcConfig FcConfig;

namespace paint {

class FontSystem {
public:
    // Where the Tahoma-metric faces come from, and the fallback face.
    static constexpr const char* kWineFontDir = "/usr/share/wine/fonts";
    static constexpr const char* kFallbackFamily = "DejaVu Sans";

    static FontSystem& instance();

    // The family that a face name resolves to: the classic dialog face names
    // become Tahoma, unknown faces the fallback family.
    std::string resolveFamily(std::wstring_view face);

    // A laid-out text: its layout (owned here, valid until the next request
    // for the same font), its size, and how far below the top of its box the
    // layout must be drawn so that lines sit on the font's cell.
    struct Laid {
        PangoLayout* layout = nullptr;
        base::Size size;
        int yShift = 0;
    };

    // utf8 on one line (wrapWidth < 0) or wrapped at word boundaries to
    // wrapWidth pixels, left aligned. Every line is metrics(font).height
    // high, as the desktop spaces lines. Underlines are the caller's: Pango
    // draws them thinner than a pixel, which unsmoothed drawing loses.
    Laid layout(const Font& font, std::string_view utf8, int wrapWidth);

    const FontMetrics& metrics(const Font& font);

    // Logical size of utf8 in the font (see layout()), cached.
    base::Size measure(const Font& font, std::string_view utf8, int wrapWidth);

    FontSystem(const FontSystem&) = delete;
    FontSystem& operator=(const FontSystem&) = delete;

private:
    struct Entry;
    struct FontHash {
        std::size_t operator()(const Font& font) const;
    };

    FontSystem();
    Entry& entry(const Font& font);
    void describe(const Font& font, Entry& e);
    void measureSample(Entry& e);

    bool hasFamily(const std::string& family);

    FcConfig* m_config = nullptr;
    PangoContext* m_context = nullptr;
    std::unordered_map<Font, std::unique_ptr<Entry>, FontHash> m_fonts;
    std::unordered_map<std::string, std::string> m_families;
    std::unordered_map<std::string, base::Size> m_measures;
    int m_nextFontId = 0;
};

} // namespace paint
