// The painting layer beside its peers: measuring the texts of a large grid
// (cached) against measuring each with a Pango layout, reading a bitmap file
// against stb_image, and the mask-and-picture background of a designed dialog
// against copying the same pixels (the memory bound). Each benchmark reports
// both times and the ratio.

#include "BenchSupport.h"

#include "platform/base/Text.h"
#include "platform/paint/Bitmap.h"
#include "platform/paint/BmpReader.h"
#include "platform/paint/BmpWriter.h"
#include "platform/paint/Canvas.h"
#include "platform/paint/RasterOp.h"
#include "platform/paint/TextMetrics.h"

#include <benchmark/benchmark.h>
#include <pango/pangocairo.h>
#include <stb/stb_image.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

using bench::report;
using bench::seconds;

// --- The texts of a grid of 2,000 rows by 5 columns, measured again --------------

std::vector<std::wstring> cellTexts() {
    std::vector<std::wstring> texts;
    for (int row = 0; row < 2000; ++row) {
        for (int col = 0; col < 5; ++col)
            texts.push_back(L"HEA " + std::to_wstring(100 + row) + L" / " + std::to_wstring(col * 7.5));
    }
    return texts;
}

void measureGridTexts(benchmark::State& state) {
    const std::vector<std::wstring> texts = cellTexts();
    const paint::Font font{L"Tahoma", 15};
    std::vector<std::string> utf8;
    for (const auto& t : texts)
        utf8.push_back(base::toUtf8(t));
    for (const auto& t : texts)
        paint::textExtent(font, t); // the first measurement fills the cache
    PangoFontMap* map = pango_cairo_font_map_get_default();
    PangoContext* context = pango_font_map_create_context(map);
    PangoLayout* layout = pango_layout_new(context);
    PangoFontDescription* desc = pango_font_description_from_string("Tahoma 12px");
    pango_layout_set_font_description(layout, desc);
    for (auto _ : state) {
        int width = 0;
        const double ours = seconds([&] {
            for (const auto& t : texts)
                width += paint::textExtent(font, t).width;
        });
        const double peer = seconds([&] {
            for (const auto& t : utf8) {
                pango_layout_set_text(layout, t.data(), static_cast<int>(t.size()));
                PangoRectangle logical;
                pango_layout_get_pixel_extents(layout, nullptr, &logical);
                width += logical.width;
            }
        });
        benchmark::DoNotOptimize(width);
        report(state, ours, peer, "pango_layout");
    }
    pango_font_description_free(desc);
    g_object_unref(layout);
    g_object_unref(context);
}

// --- Reading a 1024 by 768 picture of 24 bits -------------------------------------

void readPicture(benchmark::State& state) {
    paint::Bitmap picture = paint::Bitmap::color(1024, 768);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, base::Color::rgb(std::uint8_t(x), std::uint8_t(y), std::uint8_t(x ^ y)));
    }
    const std::vector<unsigned char> file = paint::encodeBmp(picture);
    for (auto _ : state) {
        const double ours = seconds([&] { benchmark::DoNotOptimize(paint::readBmp(file).width()); });
        const double peer = seconds([&] {
            int w = 0, h = 0, channels = 0;
            unsigned char* pixels = stbi_load_from_memory(file.data(), static_cast<int>(file.size()),
                                                          &w, &h, &channels, 4);
            benchmark::DoNotOptimize(pixels);
            stbi_image_free(pixels);
        });
        report(state, ours, peer, "stb_image");
    }
}

// --- A designed dialog's background: 800 by 600, mask AND, picture OR ------------

void eraseBackground(benchmark::State& state) {
    const paint::Bitmap picture = paint::Bitmap::color(800, 600, base::Color::rgb(90, 120, 200));
    const paint::Bitmap mask = paint::makeMask(picture, base::Color::rgb(255, 255, 255));
    paint::Canvas canvas(800, 600);
    std::vector<std::uint32_t> from(800 * 600, 1), to(800 * 600);
    for (auto _ : state) {
        const double ours = seconds([&] {
            canvas.drawBitmap({0, 0}, mask, paint::Rop::And);
            canvas.drawBitmap({0, 0}, picture, paint::Rop::Or);
        });
        // Two passes over the pixels, as the two transfers make.
        const double peer = seconds([&] {
            std::memcpy(to.data(), from.data(), to.size() * sizeof(std::uint32_t));
            std::memcpy(from.data(), to.data(), to.size() * sizeof(std::uint32_t));
            benchmark::DoNotOptimize(from.data());
        });
        report(state, ours, peer, "memcpy");
    }
}

} // namespace

BENCHMARK(measureGridTexts)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(readPicture)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(eraseBackground)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
