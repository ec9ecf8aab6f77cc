#include "platform/paint/FontSystem.h"

#include "platform/base/CaseFold.h"
#include "platform/base/Text.h"

#include <algorithm>
#include <cmath>
#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>
#include <filesystem>
#include <hb-ot.h>
#include <pango/pangofc-fontmap.h>
#include <vector>

namespace paint {

namespace {

// Faces without an italic style get a sheared one, as the desktop
// synthesises it.
constexpr const char* kRules = R"(<?xml version="1.0"?>
<fontconfig>
  <match target="font">
    <test name="slant" compare="eq"><const>roman</const></test>
    <test target="pattern" name="slant" compare="not_eq"><const>roman</const></test>
    <edit name="matrix" mode="assign"><times><name>matrix</name>
      <matrix><double>1</double><double>0.2</double><double>0</double><double>1</double></matrix>
    </times></edit>
    <edit name="slant" mode="assign"><const>oblique</const></edit>
  </match>
</fontconfig>
)";

// Files of the fonts-dejavu-core package only, so that an installed
// fonts-dejavu-extra (more styles in the same folder) changes nothing.
constexpr const char* kDejaVuFiles[] = {
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSansMono-Bold.ttf",
};

struct Alias {
    const wchar_t* face;
    const char* family;
};

constexpr Alias kAliases[] = {
    {L"ms shell dlg", "Tahoma"},          {L"ms shell dlg 2", "Tahoma"},
    {L"ms sans serif", "Tahoma"},         {L"microsoft sans serif", "Tahoma"},
    {L"courier new", "DejaVu Sans Mono"}, {L"courier", "DejaVu Sans Mono"},
    {L"lucida console", "DejaVu Sans Mono"}, {L"consolas", "DejaVu Sans Mono"},
};

constexpr std::size_t kMaxCachedMeasures = 200000;
constexpr const char* kAverageSample = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";

// The outline faces of a folder in name order. Added file by file: adding
// the folder would make fontconfig try to write a cache for it, which a
// configuration without cache folders reports as an error on every start.
std::vector<std::string> outlineFaces(const char* folder) {
    std::vector<std::string> files;
    std::error_code ec;
    for (const auto& item : std::filesystem::directory_iterator(folder, ec)) {
        if (item.path().extension() == ".ttf")
            files.push_back(item.path().string());
    }
    std::sort(files.begin(), files.end());
    return files;
}

FcConfig* createConfig() {
    FcConfig* config = FcConfigCreate();
    FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(kRules), FcFalse);
    for (const std::string& file : outlineFaces(FontSystem::kWineFontDir))
        FcConfigAppFontAddFile(config, reinterpret_cast<const FcChar8*>(file.c_str()));
    for (const char* file : kDejaVuFiles)
        FcConfigAppFontAddFile(config, reinterpret_cast<const FcChar8*>(file));
    return config;
}

// The face's ascent and descent for the cell height, in font units: the
// desktop sizes fonts by these (the OS/2 table's Windows metrics), not by
// the typographic ones that Pango spaces lines with.
struct CellUnits {
    double ascent = 0;
    double descent = 0;
    double unitsPerEm = 0;
};

CellUnits cellUnits(PangoContext* context, PangoFontDescription* desc) {
    CellUnits units{0.8, 0.2, 1.0};
    PangoFont* font = pango_context_load_font(context, desc);
    if (!font)
        return units;
    hb_face_t* face = hb_font_get_face(pango_font_get_hb_font(font));
    hb_font_t* unscaled = hb_font_create(face);
    hb_position_t ascent = 0;
    hb_position_t descent = 0;
    if (!hb_ot_metrics_get_position(unscaled, HB_OT_METRICS_TAG_HORIZONTAL_CLIPPING_ASCENT, &ascent) ||
        !hb_ot_metrics_get_position(unscaled, HB_OT_METRICS_TAG_HORIZONTAL_CLIPPING_DESCENT, &descent)) {
        hb_ot_metrics_get_position(unscaled, HB_OT_METRICS_TAG_HORIZONTAL_ASCENDER, &ascent);
        hb_ot_metrics_get_position(unscaled, HB_OT_METRICS_TAG_HORIZONTAL_DESCENDER, &descent);
    }
    const double upem = hb_face_get_upem(face);
    if (ascent != 0 && upem > 0)
        units = {std::abs(double(ascent)), std::abs(double(descent)), upem};
    hb_font_destroy(unscaled);
    g_object_unref(font);
    return units;
}

cairo_font_options_t* fixedFontOptions() {
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_FULL);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_ON);
    cairo_font_options_set_subpixel_order(options, CAIRO_SUBPIXEL_ORDER_DEFAULT);
    return options;
}

// Text as the classic desktop draws it: every character its own glyph (no
// ligatures, contextual or discretionary substitutions, so "fi" stays two
// letters) at its own advance, without kerning pairs.
PangoAttrList* classicTextAttributes() {
    static PangoAttrList* list = [] {
        PangoAttrList* l = pango_attr_list_new();
        pango_attr_list_insert(l, pango_attr_font_features_new("liga 0, clig 0, dlig 0, hlig 0, calt 0, kern 0"));
        return l;
    }();
    return list;
}

void appendBytes(std::string& out, int value) {
    out.append(reinterpret_cast<const char*>(&value), sizeof value);
}

} // namespace

struct FontSystem::Entry {
    int id = 0;
    PangoFontDescription* description = nullptr;
    PangoLayout* layout = nullptr;
    FontMetrics metrics;   // on the desktop's cell
    int pangoAscent = 0;   // baseline of a line as Pango lays it out
    int pangoLineHeight = 0;
};

std::size_t FontSystem::FontHash::operator()(const Font& font) const {
    std::size_t h = std::hash<std::wstring>()(font.face);
    h = h * 31 + static_cast<std::size_t>(font.height);
    h = h * 31 + static_cast<std::size_t>(font.weight);
    return h * 4 + (font.italic ? 2u : 0u) + (font.underline ? 1u : 0u);
}

// Lives as long as the process, as Pango and fontconfig expect: their caches
// refer to each other in cycles that tearing down at exit would only leak.
FontSystem& FontSystem::instance() {
    static FontSystem* system = new FontSystem();
    return *system;
}

FontSystem::FontSystem() : m_config(createConfig()) {
    PangoFontMap* map = pango_cairo_font_map_new_for_font_type(CAIRO_FONT_TYPE_FT);
    pango_fc_font_map_set_config(PANGO_FC_FONT_MAP(map), m_config);
    m_context = pango_font_map_create_context(map);
    g_object_unref(map); // the context keeps it
    cairo_font_options_t* options = fixedFontOptions();
    pango_cairo_context_set_font_options(m_context, options);
    cairo_font_options_destroy(options);
    pango_cairo_context_set_resolution(m_context, 96.0);
    pango_context_set_language(m_context, pango_language_from_string("en-us"));
    pango_context_set_base_dir(m_context, PANGO_DIRECTION_LTR);
    pango_context_set_round_glyph_positions(m_context, TRUE);
}

bool FontSystem::hasFamily(const std::string& family) {
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcObjectSet* objects = FcObjectSetBuild(FC_FAMILY, nullptr);
    FcFontSet* set = FcFontList(m_config, pattern, objects);
    bool found = set && set->nfont > 0;
    if (set)
        FcFontSetDestroy(set);
    FcObjectSetDestroy(objects);
    FcPatternDestroy(pattern);
    return found;
}

std::string FontSystem::resolveFamily(std::wstring_view face) {
    std::string key = base::toUtf8(face);
    auto it = m_families.find(key);
    if (it != m_families.end())
        return it->second;
    std::string family = key;
    const std::wstring low = base::lowerCase(face);
    for (const Alias& alias : kAliases) {
        if (low == alias.face)
            family = alias.family;
    }
    // A comma would make Pango read a list of families.
    if (family.empty() || family.find(',') != std::string::npos || !hasFamily(family))
        family = kFallbackFamily;
    m_families.emplace(key, family);
    return family;
}

void FontSystem::describe(const Font& font, Entry& e) {
    const std::string family = resolveFamily(font.face);
    const int weight = std::clamp(font.weight <= 0 ? Font::kNormal : font.weight, 100, 1000);
    e.description = pango_font_description_new();
    pango_font_description_set_family(e.description, (family + "," + kFallbackFamily).c_str());
    pango_font_description_set_weight(e.description, static_cast<PangoWeight>(weight));
    pango_font_description_set_style(e.description,
                                     font.italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
    pango_font_description_set_absolute_size(e.description, 100.0 * PANGO_SCALE);
    const CellUnits units = cellUnits(m_context, e.description);
    const double cellUnitsTotal = units.ascent + units.descent;
    // Outline faces are sized in whole pixels of the em square. A positive
    // height asks for that cell height, which lines then get exactly.
    const int requested = font.height == 0 ? 13 : font.height;
    const int em = requested < 0
                       ? -requested
                       : std::max(1, int(std::lround(requested * units.unitsPerEm / cellUnitsTotal)));
    e.metrics.height = requested > 0
                           ? requested
                           : std::max(1, int(std::lround(em * cellUnitsTotal / units.unitsPerEm)));
    e.metrics.ascent = std::min(e.metrics.height,
                                int(std::lround(em * units.ascent / units.unitsPerEm)));
    e.metrics.descent = e.metrics.height - e.metrics.ascent;
    pango_font_description_set_absolute_size(e.description, double(em) * PANGO_SCALE);
}

void FontSystem::measureSample(Entry& e) {
    pango_layout_set_text(e.layout, kAverageSample, -1);
    PangoRectangle logical;
    pango_layout_get_pixel_extents(e.layout, nullptr, &logical);
    e.pangoAscent = PANGO_PIXELS(pango_layout_get_baseline(e.layout));
    e.pangoLineHeight = logical.height;
    e.metrics.averageCharWidth = (logical.width / 26 + 1) / 2;
}

FontSystem::Entry& FontSystem::entry(const Font& font) {
    auto it = m_fonts.find(font);
    if (it != m_fonts.end())
        return *it->second;
    auto e = std::make_unique<Entry>();
    e->id = m_nextFontId++;
    describe(font, *e);
    e->layout = pango_layout_new(m_context);
    pango_layout_set_font_description(e->layout, e->description);
    pango_layout_set_attributes(e->layout, classicTextAttributes());
    measureSample(*e);
    return *m_fonts.emplace(font, std::move(e)).first->second;
}

FontSystem::Laid FontSystem::layout(const Font& font, std::string_view utf8, int wrapWidth) {
    Entry& e = entry(font);
    PangoLayout* layout = e.layout;
    // Pango refuses text with NUL characters; a space keeps every byte index.
    if (utf8.find('\0') != std::string_view::npos) {
        std::string clean(utf8);
        std::replace(clean.begin(), clean.end(), '\0', ' ');
        pango_layout_set_text(layout, clean.data(), static_cast<int>(clean.size()));
    } else {
        pango_layout_set_text(layout, utf8.data(), static_cast<int>(utf8.size()));
    }
    pango_layout_set_alignment(layout, PANGO_ALIGN_LEFT);
    pango_layout_set_single_paragraph_mode(layout, wrapWidth < 0);
    pango_layout_set_width(layout, wrapWidth < 0 ? -1 : std::max(wrapWidth, 1) * PANGO_SCALE);
    pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
    pango_layout_set_spacing(layout, (e.metrics.height - e.pangoLineHeight) * PANGO_SCALE);
    PangoRectangle logical;
    pango_layout_get_pixel_extents(layout, nullptr, &logical);
    const int lines = std::max(1, pango_layout_get_line_count(layout));
    return {layout, {logical.width, lines * e.metrics.height}, e.metrics.ascent - e.pangoAscent};
}

const FontMetrics& FontSystem::metrics(const Font& font) { return entry(font).metrics; }

base::Size FontSystem::measure(const Font& font, std::string_view utf8, int wrapWidth) {
    std::string key;
    key.reserve(utf8.size() + 2 * sizeof(int));
    appendBytes(key, entry(font).id);
    appendBytes(key, wrapWidth);
    key.append(utf8);
    auto it = m_measures.find(key);
    if (it != m_measures.end())
        return it->second;
    const base::Size size = layout(font, utf8, wrapWidth).size;
    if (m_measures.size() >= kMaxCachedMeasures)
        m_measures.clear();
    m_measures.emplace(std::move(key), size);
    return size;
}

} // namespace paint
