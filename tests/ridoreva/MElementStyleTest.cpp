/*
 * Checks how an element style translates its codes, prints itself, builds a pen and survives
 * serialization. The style value packs dash, cap and join into separate hexadecimal digits, and
 * the first test pins that packing through the printed names. The pen test works under a temporary
 * thickness preference, while the record test edits the stored bytes to imitate other versions.
 */
#include "ridoreva/elements/MElementStyle.h"
#include "core/CArchive.h"
#include "core/MArchiveException.h"
#include "math/typeset/DrawTestSupport.h"

#include <gtest/gtest.h>

#include <QByteArray>

namespace {

// The line-thickness preference at a percentage for one test; the defaults again after it.
MDrawingPreferences elementStyleThickness(int percent)
{
    MDrawingPreferences preferences;
    // Dividing by 100.0 keeps the fraction: 150 becomes 1.5, where integer division would give 1.
    preferences.lineThickness = percent / 100.0;
    return preferences;
}

TEST(MElementStyleTest, LegacyCodesColoursAndListingTexts)
{
    // The lowest byte of the colour number is red: 0xC8 is 200. Style code 0 is translated to
    // 0x2200, which prints as solid, miter, flat.
    const MElementStyle answer(0x0000C8u, 15, 0);
    EXPECT_EQ(answer.getColor(), QColor(200, 0, 0, 255));
    EXPECT_EQ(answer.getThickness(), 15);
    EXPECT_EQ(answer.getStyle(), 0x2200);
    EXPECT_EQ(answer.print(), CString("15 x RGBA(200, 0, 0, 255) x Solid-Miter-Flat"));
    EXPECT_EQ(MElementStyle().print(), CString("10 x Black x Solid-Miter-Round"));

    struct Row
    {
        const char* name;
        int code;
        int bits;
        const char* lineStyle;
    };
    // In the bits, the last digit is the dash, the 0x0F00 digit the cap and the 0xF000 digit the
    // join. For example, 0x1101 is dash 1, square cap 1 and bevel join 1. A digit without a name
    // prints with a question mark.
    const Row rows[] = {
        {"code -1", -1, 0x2000, "Solid-Miter-Round"},
        {"code 1", 1, 0x2201, "Dash-Miter-Flat"},
        {"code 7", 7, 0x2207, "BigDash-Miter-Flat"},
        {"code 5 is not translated", 5, 5, "Style?-Round-Round"},
        {"bits kept", 0x1101, 0x1101, "Dash-Bevel-Square"},
        {"unknown nibbles", 0x3309, 0x3309, "Style?-Join?-Endcap?"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        MElementStyle style;
        style.setStyle(row.code);
        EXPECT_EQ(style.getStyle(), row.bits);
        EXPECT_EQ(style.printLineStyle(), CString(row.lineStyle));
    }

    MElementStyle translucentRed;
    translucentRed.setColor(0x0000FF, 128);
    EXPECT_EQ(translucentRed.printColor(), CString("RGBA(255, 0, 0, 128)"));
    translucentRed.setColor(0x0000FF, 255);
    EXPECT_EQ(translucentRed.printColor(), CString("Red"));
}

TEST(MElementStyleTest, PenWidthCapsAndThicknessScaling)
{
    {
        // The preference lasts only for this block; the width of 10 expected further down relies
        // on the defaults being back.
        const draw::PreferencesScope scope(elementStyleThickness(150));
        MElementStyle style(0u, 15, -1);
        // 15 x 1.5 is 22.5 and the pen drops the fraction. Below, the 25 passed in takes the place
        // of the style's own 10, and 37.5 becomes 37.
        EXPECT_EQ(style.getPen(0).width(), 22);
        MElementStyle thin;
        EXPECT_EQ(thin.getPen(25).width(), 37);
    }
    MElementStyle dashed;
    dashed.setStyle(0x1101);
    const QPen dashPen = dashed.getPen(0);
    // The style asks for a square cap, yet this dashed pen gets a flat one. The stored bits stay
    // as they were, as the getStyle check shows.
    EXPECT_EQ(dashPen.capStyle(), Qt::FlatCap);
    EXPECT_EQ(dashPen.style(), Qt::DashLine);
    EXPECT_EQ(dashPen.joinStyle(), Qt::BevelJoin);
    EXPECT_EQ(dashed.getStyle(), 0x1101);
    MElementStyle dashDot;
    dashDot.setStyle(0x2103);
    EXPECT_EQ(dashDot.getPen(0).capStyle(), Qt::SquareCap);
    EXPECT_EQ(MElementStyle().getPen(0).width(), 10);

    MElementStyle scaled;
    scaled.scaleThickness(0.25);
    // Scaling rounds halves up, unlike the pen width: 10 x 0.25 = 2.5 gives 3, and 10 x 1.25 =
    // 12.5 gives 13.
    EXPECT_EQ(scaled.getThickness(), 3);
    scaled.setThickness(10);
    scaled.scaleThickness(1.25);
    EXPECT_EQ(scaled.getThickness(), 13);
}

TEST(MElementStyleTest, RecordVersions)
{
    MElementStyle style(QColor(1, 2, 3, 77), 12, 0x1102);
    QByteArray bytes;
    {
        CArchive ar(&bytes, CArchive::store);
        style.Serialize(ar);
    }
    ASSERT_EQ(bytes.size(), 20);
    MElementStyle read;
    {
        CArchive ar(&bytes, CArchive::load);
        read.Serialize(ar);
    }
    EXPECT_EQ(read, style);

    // Version 1 has no alpha word and reads as opaque.
    QByteArray version1 = bytes.left(16);
    version1[0] = 1;
    {
        CArchive ar(&version1, CArchive::load);
        // The same object still holds alpha 77 from the previous read, so the 255 expected next
        // shows that an old record sets the alpha and does not leave it alone.
        read.Serialize(ar);
    }
    EXPECT_EQ(read.getColor(), QColor(1, 2, 3, 255));
    EXPECT_EQ(read.getThickness(), 12);

    QByteArray version3 = bytes;
    // Byte 0 carries the version number; 3 is newer than the reader accepts.
    version3[0] = 3;
    CArchive ar(&version3, CArchive::load);
    EXPECT_THROW(read.Serialize(ar), MLoadingFutureVersionException);
}

} // namespace
