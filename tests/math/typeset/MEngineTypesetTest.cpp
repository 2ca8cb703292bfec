#include "math/engine/MExpression.h"
#include "math/engine/MNumber.h"
#include "math/engine/MTerm.h"
#include "math/engine/MVariableList.h"

#include "../engine/EngineTestSupport.h"
#include "core/CPoint.h"
#include "math/typeset/MMathObject.h"
#include "math/typeset/MTypesetFonts.h"
#include "math/typeset/MTypesetText.h"
#include "output/MTypesetUnits.h"
#include "output/VnPainter.h"

#include <QtGui/QFont>
#include <QtGui/QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

// Heights and descents of typeset numbers, variables and terms come from the font size alone, so they are
// checked in twips; widths come from the platform's fonts and are checked against each other.
namespace {

class EngineTypeset : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_image = std::make_unique<QImage>(400, 400, QImage::Format_ARGB32_Premultiplied);
        m_image->fill(Qt::white);
        m_painter = std::make_unique<VnPainter>(m_image.get());
        prepareOutputPD(m_painter.get(), 0, 1.0);
    }
    void TearDown() override
    {
        m_painter.reset();
        m_image.reset();
    }

    template <typename Printable>
    MTextSize measure(Printable& p)
    {
        CPoint origin(0, 0);
        const MTextSize box = p.PDOutput(m_painter.get(), origin, 1);
        EXPECT_EQ(origin, CPoint(0, 0)); // measuring never moves the point
        return box;
    }

    // Draws and checks that the point moved by exactly the measured width.
    template <typename Printable>
    void drawAndCheckAdvance(Printable& p)
    {
        const MTextSize box = measure(p);
        CPoint origin(100, -2000);
        const MTextSize drawn = p.PDOutput(m_painter.get(), origin, 0);
        EXPECT_EQ(drawn, box);
        EXPECT_EQ(origin.x, 100 + box.width());
        EXPECT_EQ(origin.y, -2000);
    }

    int spaceWidth(const QFont& font) { return getSpaceWidth(m_painter.get(), font); }

    std::unique_ptr<QImage> m_image;
    std::unique_ptr<VnPainter> m_painter;
};

MVariableList typesetList(std::initializer_list<MVar> factors)
{
    MVariableList result;
    for (const MVar& v : factors)
        result.append(v);
    return result;
}

MVar typesetVar(char letter, long power)
{
    return MVar(letter, power, nullptr);
}

TEST_F(EngineTypeset, NumbersStandInTheSymbolFont)
{
    // A symbol font at pixel size 240 gives every text ascent 240 and descent 53.
    MNumber integer(12L, 0);
    const MTextSize box = measure(integer);
    EXPECT_EQ(box.height(), 293);
    EXPECT_EQ(box.descent(), 53);
    EXPECT_GT(box.width(), 0);

    MNumber negative(-12L, 0);
    MNumber one(1L, 0);
    MNumber minusOne(-1L, 0);
    EXPECT_GT(measure(negative).width(), box.width());
    CPoint origin(0, 0);
    EXPECT_EQ(negative.PDOutput(m_painter.get(), origin, setBaseFont(), 1, 0, 1).width(), box.width());
    EXPECT_EQ(one.PDOutput(m_painter.get(), origin, setBaseFont(), 0, 1, 1), MTextSize());
    EXPECT_EQ(
        minusOne.PDOutput(m_painter.get(), origin, setBaseFont(), 0, 1, 1).width(),
        appendToPD(m_painter.get(), getSymbolFont(setBaseFont(), false), getChar(12), origin, 1).width());

    MNumber imaginary(12L, 1);
    EXPECT_GT(measure(imaginary).width(), box.width());
    MNumber decimal(2.5, 0);
    EXPECT_EQ(measure(decimal).height(), 293);

    // The error text stands in the given text font: ascent 216, descent 58 at 240.
    MNumber undefined(1L, 0L, 0, 0);
    const MTextSize error = measure(undefined);
    EXPECT_EQ(error.height(), 274);
    EXPECT_EQ(error.descent(), 58);
    for (MNumber* n : {&integer, &negative, &imaginary, &decimal, &undefined})
        drawAndCheckAdvance(*n);
}

TEST_F(EngineTypeset, FractionsAreBuiltUp)
{
    // Numerator box ends 106 above the baseline, the denominator box begins 52 above it.
    MNumber threeQuarters(3L, 4L, 0, 0);
    const MTextSize box = measure(threeQuarters);
    EXPECT_EQ(box.height(), 293 + 106 - 52 + 293);
    EXPECT_EQ(box.descent(), 293 - 52);
    MNumber three(3L, 0);
    MNumber four(4L, 0);
    const long widest = std::max(measure(three).width(), measure(four).width());
    EXPECT_EQ(box.width(), widest + 40); // the bar reaches 20 past the wider part on each side

    MNumber wider(12L, 5L, 0, 0);
    EXPECT_GT(measure(wider).width(), box.width());

    // The minus of a negative fraction stands before the bar, three quarters of a space away.
    MNumber negative(-3L, 4L, 0, 0);
    const int space = spaceWidth(*setBaseFont());
    CPoint scratch(0, 0);
    const long minus =
        appendToPD(m_painter.get(), getSymbolFont(setBaseFont(), false), getChar(12), scratch, 1).width();
    EXPECT_EQ(measure(negative).width(), box.width() + minus + (3 * space) / 4);
    CPoint origin(0, 0);
    EXPECT_EQ(negative.PDOutput(m_painter.get(), origin, setBaseFont(), 1, 0, 1).width(), box.width());

    // A mixed number: the whole part, half a space, then the proper fraction.
    MNumber mixed(7L, 2L, 1, 0);
    MNumber half(1L, 2L, 0, 0);
    const long expected = measure(three).width() + space / 2 + measure(half).width();
    EXPECT_EQ(measure(mixed).width(), expected);
    EXPECT_EQ(measure(mixed).height(), measure(half).height());
    for (MNumber* n : {&threeQuarters, &negative, &mixed})
        drawAndCheckAdvance(*n);
}

TEST_F(EngineTypeset, VariableLists)
{
    MVariableList empty;
    EXPECT_EQ(measure(empty), MTextSize());

    // Every letter is as tall as "+" in the symbol font.
    MVariableList x = typesetList({typesetVar('x', 1)});
    const MTextSize xBox = measure(x);
    EXPECT_EQ(xBox.height(), 293);
    EXPECT_EQ(xBox.descent(), 53);

    // Factors of power 1 stand without the trailing space of the first letter.
    MVariableList f = typesetList({typesetVar('f', 1)});
    MVariableList y = typesetList({typesetVar('y', 1)});
    MVariableList fy = typesetList({typesetVar('f', 1), typesetVar('y', 1)});
    EXPECT_LT(measure(fy).width(), measure(f).width() + measure(y).width());

    // An exponent widens the box but does not raise it.
    MVariableList xSquared = typesetList({typesetVar('x', 2)});
    const MTextSize squared = measure(xSquared);
    EXPECT_GT(squared.width(), xBox.width());
    EXPECT_EQ(squared.ascent(), xBox.ascent());

    // A subscript lowers the box; under an exponent the wider of the two counts.
    MVariableList xOne = typesetList({MVar('x', 1, new MMathObject(MExpression("1"), 0))});
    const MTextSize subscripted = measure(xOne);
    EXPECT_GT(subscripted.descent(), xBox.descent());
    EXPECT_EQ(subscripted.ascent(), xBox.ascent());
    EXPECT_GT(subscripted.width(), xBox.width());
    MVariableList xLong = typesetList({MVar('x', 2, new MMathObject(MExpression("12345"), 0))});
    MVariableList xShort = typesetList({MVar('x', 2, new MMathObject(MExpression("1"), 0))});
    EXPECT_GT(measure(xLong).width(), measure(xShort).width());
    // The subscript's own size is the subscript size of the font.
    EXPECT_EQ(xOne.at(0).getSubscript()->getBaseFontSize(), getSubscriptTwipSize(setBaseFont()));

    // The box symbol is a rounded square of (14 p / 20) + 2 (p / 16) at pixel size p.
    MVariableList box = typesetList({typesetVar(MVar::BOX, 1)});
    EXPECT_EQ(measure(box).width(), 198);
    MVariableList ellipsis = typesetList({typesetVar(MVar::ELLIPSIS, 1)});
    MVariableList raised = typesetList({typesetVar(MVar::RAISEDELLIPSIS, 1)});
    EXPECT_EQ(measure(raised), measure(ellipsis));
    for (MVariableList* l : {&x, &fy, &xSquared, &xOne, &xLong, &box, &raised})
        drawAndCheckAdvance(*l);
}

TEST_F(EngineTypeset, Terms)
{
    MTerm x("x");
    MVariableList xs = typesetList({typesetVar('x', 1)});
    EXPECT_EQ(measure(x), measure(xs));

    // A lone degree mark keeps its coefficient 1; a real variable does not.
    MTerm degree(27, 1, 1L);
    MVariableList degreeMark = typesetList({typesetVar(MVar::DEGREES, 1)});
    MNumber one(1L, 0);
    EXPECT_EQ(measure(degree).width(), measure(one).width() + measure(degreeMark).width());

    MTerm minusX("-x");
    CPoint origin(0, 0);
    EXPECT_EQ(minusX.PDOutput(m_painter.get(), origin, setBaseFont(), 1, 0, 1).width(), measure(x).width());
    MTerm minusXAgain("-x");
    EXPECT_GT(measure(minusXAgain).width(), measure(x).width());

    MTerm threeX("3x");
    MNumber three(3L, 0);
    EXPECT_EQ(measure(threeX).width(), measure(three).width() + measure(xs).width());

    // The measured box is cached until the term changes.
    MTerm changing("2y");
    const MTextSize before = measure(changing);
    EXPECT_EQ(measure(changing), before);
    changing.changeSign();
    EXPECT_GT(measure(changing).width(), before.width());
    changing.setCoef(MNumber(1L, 0));
    EXPECT_LT(measure(changing).width(), before.width());
    for (MTerm* t : {&x, &degree, &minusXAgain, &threeX})
        drawAndCheckAdvance(*t);
}

TEST_F(EngineTypeset, ExpressionsOfTermsQuotientsAndPowers)
{
    MExpression sum("x-3");
    MExpression product("2*3");
    MExpression power("x^2");
    MExpression quotient("x/2");
    MExpression illegal("|3x|");
    // x squared: the 2's box ends 149 below the top of x at 240.
    const MTextSize powerBox = measure(power);
    EXPECT_EQ(powerBox.descent(), 53);
    MExpression base("x");
    EXPECT_GE(powerBox.ascent(), measure(base).ascent());
    EXPECT_GT(measure(sum).width(), 0);
    EXPECT_EQ(measure(quotient).descent(), 293 - 52);
    EXPECT_EQ(measure(illegal).height(), 274);
    for (MExpression* e : {&sum, &product, &power, &quotient, &illegal})
        drawAndCheckAdvance(*e);
}

} // namespace
