// The pictures of the insert menus' math templates: drawn with the program's notation writers and figures,
// every template inks its picture, and the committed pictures of the bracket commands are those drawings.
#include "customquestions/MCustomQuestionOptions.h"
#include "customquestions/MMathIconImages.h"

#include "../problemkit/NotationWritersFixture.h"
#include "TestSupport.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtGui/QImage>
#include <QtGui/QPixmap>
#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// The program's notation writers and figures, and the editor's item table.
class InsertMathPictures : public NotationWriters
{
protected:
    void SetUp() override
    {
        NotationWriters::SetUp();
        if (MCustomQuestionOptions::m_Objects.isEmpty())
            MCustomQuestionOptions::initMathObjects();
    }
};

QImage insertMathArgb(const QImage& image)
{
    return image.convertToFormat(QImage::Format_ARGB32);
}

int insertMathInkedPixels(const QImage& image)
{
    const QImage argb = insertMathArgb(image);
    int inked = 0;
    for (int y = 0; y < argb.height(); ++y)
        for (int x = 0; x < argb.width(); ++x)
            inked += qAlpha(argb.pixel(x, y)) > 64 ? 1 : 0;
    return inked;
}

// The share of pixels whose coverage differs by more than a quarter.
double insertMathDifference(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return 1;
    const QImage left = insertMathArgb(a);
    const QImage right = insertMathArgb(b);
    int differing = 0;
    for (int y = 0; y < left.height(); ++y)
        for (int x = 0; x < left.width(); ++x)
            differing += std::abs(qAlpha(left.pixel(x, y)) - qAlpha(right.pixel(x, y))) > 64 ? 1 : 0;
    return double(differing) / double(left.width() * left.height());
}

TEST_F(InsertMathPictures, EveryTemplateInksItsPicture)
{
    const auto& table = MCustomQuestionOptions::m_Objects;
    ASSERT_EQ(table.size(), 86);
    const QString folder = vnArtefactFolder(QStringLiteral("insert-math-icons"));
    for (auto item = table.cbegin(); item != table.cend(); ++item) {
        const QString& text = item.value().second;
        SCOPED_TRACE(text.toStdString());
        const QPixmap picture = textOrMathTextToRenderedPixmap(text, QSize(40, 40), 3, false);
        ASSERT_EQ(picture.size(), QSize(120, 120));
        picture.save(folder + QStringLiteral("/%1.png").arg(item.key()));
        EXPECT_GT(insertMathInkedPixels(picture.toImage()), 8);
        // The committed picture is not blank either.
        const QImage committed(QStringLiteral(":/res/Math/") +
                               pngFileName(mathIconKey(item.value().first, text), QSize(40, 40), 3, false));
        ASSERT_FALSE(committed.isNull());
        EXPECT_GT(insertMathInkedPixels(committed), 8);
    }
}

// Read without the notation writers these became a blank, the letters "ilneA" and a product of the words;
// the committed pictures are the drawings of the figures.
TEST_F(InsertMathPictures, CommittedPicturesShowTheNotationFigures)
{
    for (const char* text : {"[piecewise function [x+1] if [x < 0], [xx] if [x >= 0]]", "[line LN]",
                             "A [is congruent to] B", "[line A] || [line B]", "[measure of angle AN]"}) {
        SCOPED_TRACE(text);
        const QString typed = QString::fromUtf8(text);
        for (bool dark : {false, true}) {
            const QImage committed(QStringLiteral(":/res/Math/") + pngFileName(typed, QSize(40, 40), 2, dark));
            ASSERT_FALSE(committed.isNull());
            const QImage drawn = mathTextToRenderedPixmap(typed, QSize(40, 40), 2, dark).toImage();
            EXPECT_LT(insertMathDifference(committed, drawn), 0.02);
        }
    }
}

} // namespace
