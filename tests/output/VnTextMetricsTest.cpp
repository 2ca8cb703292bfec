/*
 * Checks that the text metrics answer from Qt's QFontMetrics when built from that alone, and from
 * the built-in tables when given a VnFontMetrics as well. Each test builds its own font and
 * metrics, so nothing carries over from one to the next.
 */
#include "output/VnTextMetrics.h"

#include <QFont>

#include <gtest/gtest.h>

namespace {

QFont arimo(int pixelSize)
{
    QFont font(QStringLiteral("Arimo"));
    font.setPixelSize(pixelSize);
    return font;
}

TEST(VnTextMetrics, QtFormAnswersFromQt)
{
    QFontMetrics const qt(arimo(240));
    VnTextMetrics const m(qt);
    EXPECT_FALSE(m.usesBuiltIn());
    // With no built-in source the accessor still works, and its face is null.
    EXPECT_EQ(m.builtInMetrics().face(), nullptr);
    QString const text = QStringLiteral("Find x\t+ 1.");
    EXPECT_EQ(m.horizontalAdvance(text), qt.horizontalAdvance(text));
    EXPECT_EQ(m.ascent(), qt.ascent());
    EXPECT_EQ(m.descent(), qt.descent());
    EXPECT_EQ(m.height(), qt.height());
    EXPECT_EQ(m.boundingRect(text), qt.boundingRect(text));
    EXPECT_EQ(m.boundingRect(QLatin1Char('x')), qt.boundingRect(QLatin1Char('x')));
}

TEST(VnTextMetrics, BuiltInFormAnswersFromTheTables)
{
    QFont const font = arimo(240);
    VnFontMetrics const vn(font);
    VnTextMetrics const m{QFontMetrics(font), vn};
    EXPECT_TRUE(m.usesBuiltIn());
    EXPECT_EQ(m.builtInMetrics().face(), &vn_FaceData[8]);
    QString const text = QStringLiteral("AV\tx");
    EXPECT_EQ(m.horizontalAdvance(text), vn.horizontalAdvance(text));
    EXPECT_EQ(m.ascent(), 217);
    EXPECT_EQ(m.descent(), 51);
    // One more than ascent and descent together: 269.
    EXPECT_EQ(m.height(), 217 + 51 + 1);
    EXPECT_EQ(m.boundingRect(text), vn.boundingRect(text));
    // QRect takes both corners as inside, so this box is 24 wide and 166 high.
    EXPECT_EQ(m.boundingRect(QLatin1Char('!')), QRect(QPoint(21, -166), QPoint(44, -1)));
}

// A font without a built-in face measures as nothing in the built-in form, whatever Qt would say.
TEST(VnTextMetrics, BuiltInFormWithoutFaceIsEmpty)
{
    QFont font(QStringLiteral("Times New Roman"));
    font.setPixelSize(240);
    VnTextMetrics const m{QFontMetrics(font), VnFontMetrics(font)};
    EXPECT_EQ(m.horizontalAdvance(QStringLiteral("Text")), 0);
    EXPECT_EQ(m.ascent(), 0);
    EXPECT_EQ(m.descent(), 0);
    // Ascent and descent are 0 here, but the added one remains.
    EXPECT_EQ(m.height(), 1);
    EXPECT_TRUE(m.boundingRect(QStringLiteral("Text")).isNull());
    EXPECT_TRUE(m.boundingRect(QLatin1Char('T')).isNull());
}

} // namespace
