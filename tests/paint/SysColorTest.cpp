/*
 * Checks the classic colour table by name and by index, and the colour values that either hold a
 * plain colour or name an entry of that table. An index outside the table gives the default colour
 * in both cases.
 */
#include "Printers.h"

#include "platform/paint/SysColor.h"

#include <gtest/gtest.h>

namespace painttest {
namespace {

using base::Color;
using paint::SysColor;

TEST(SysColor, classicValuesByNameAndIndex) {
    EXPECT_EQ(paint::sysColor(SysColor::BtnFace), Color::rgb(212, 208, 200));
    EXPECT_EQ(paint::sysColor(15), Color::rgb(212, 208, 200));
    EXPECT_EQ(paint::sysColor(SysColor::Face3D), paint::sysColor(SysColor::BtnFace));
    EXPECT_EQ(paint::sysColor(SysColor::BtnShadow), Color::rgb(128, 128, 128));
    EXPECT_EQ(paint::sysColor(SysColor::DkShadow3D), Color::rgb(64, 64, 64));
    EXPECT_EQ(paint::sysColor(SysColor::InfoBk), Color::rgb(255, 255, 225));
    // The selection colour the spreadsheet sets as 0x6A240A is the highlight.
    EXPECT_EQ(paint::sysColor(SysColor::Highlight).toColorRef(), 0x6A240Au);
    // One below the first index, and on the next line one past the last.
    EXPECT_EQ(paint::sysColor(-1), Color{});
    EXPECT_EQ(paint::sysColor(paint::kSysColorCount), Color{});
}

TEST(SysColor, colourValuesMayNameASystemColour) {
    EXPECT_TRUE(paint::isSysColorRef(0x8000000F));
    EXPECT_FALSE(paint::isSysColorRef(0x00E6E6E6));
    // The high bit marks a system colour and the rest is its index: 0x0F is 15, the button face.
    EXPECT_EQ(paint::resolveColorRef(0x8000000F), paint::sysColor(SysColor::BtnFace));
    EXPECT_EQ(paint::resolveColorRef(0x8000000B), paint::sysColor(SysColor::InactiveBorder));
    EXPECT_EQ(paint::resolveColorRef(0x00E6E6E6), Color::rgb(230, 230, 230));
    EXPECT_EQ(paint::resolveColorRef(0x00FF0000), Color::rgb(0, 0, 255)) << "0xBBGGRR";
    EXPECT_EQ(paint::resolveColorRef(0x800000FF), Color{}) << "no such index";
}

} // namespace
} // namespace painttest
