#include "math/typeset/MMathObject.h"

#include "../engine/EngineTestSupport.h"
#include "MathListTestSupport.h"
#include "core/MArchiveException.h"
#include "math/engine/MExpression.h"
#include "math/objects/MApproximation.h"
#include "math/objects/MCompoundInequality.h"
#include "math/objects/MEquation.h"
#include "math/objects/MFancyText.h"
#include "math/objects/MInequality.h"
#include "math/objects/MOrderedNTuple.h"
#include "math/objects/MOrderedPair.h"
#include "math/objects/MSolutionSet.h"
#include "math/objects/MVerticalList.h"
#include "math/typeset/MMathList.h"
#include "output/MTypesetUnits.h"

#include <QImage>

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

namespace {

// The factory is shared by the whole program, so it is set for one scope and cleared in the
// destructor, which also runs when an ASSERT leaves the test early.
class FigureFactoryScope
{
public:
    FigureFactoryScope() { MMathFigure::setFactory(&makeFakeFigure); }
    ~FigureFactoryScope() { MMathFigure::setFactory(nullptr); }
};

struct KindRow
{
    const char* name;
    // A function, not a stored object, so each test gets a fresh object that it may change or move
    // from.
    std::function<MMathObject()> make;
    int type;
};

// The type numbers are written out instead of taken from the enumeration: they are stored in
// records, so a changed enumerator must fail here before it makes existing records unreadable.
std::vector<KindRow> everyKind()
{
    return {
        {"expression", [] { return MMathObject(MExpression("2x+1"), 0); }, 108},
        {"equation", [] { return MMathObject(MEquation(MExpression("y"), MExpression("2x+1"))); }, 208},
        {"inequality", [] { return MMathObject(MInequality("x<5")); }, 308},
        {"solution set",
         [] {
             MSolutionSet set;
             set.append(MExpression("3"));
             set.append(MExpression("-1/2"));
             return MMathObject(set);
         },
         408},
        {"text", [] { return MMathObject("Find"); }, 508},
        {"graph", [] { return MMathObject(new FakeFigure(608, 4820, 4820)); }, 608},
        {"number line", [] { return MMathObject(new FakeFigure(708, 3000, 400)); }, 708},
        {"compound", [] { return MMathObject(MCompoundInequality("1<x<5")); }, 808},
        {"pair", [] { return MMathObject(MOrderedPair(MExpression("1"), MExpression("2"))); }, 908},
        {"vertical list",
         [] {
             MVerticalList lines;
             lines.append(MMathObject("one"));
             lines.append(MMathObject(MExpression("x^2"), 0));
             return MMathObject(lines);
         },
         1008},
        {"styled run", [] { return MMathObject(MFancyText::formatAsError("x+")); }, 1108},
        {"figure", [] { return MMathObject(new FakeFigure(1208, 300, 200)); }, 1208},
        {"tuple",
         [] {
             MOrderedNTuple tuple;
             tuple.setSize(3);
             tuple.setCoordinate(2, MExpression("7"));
             return MMathObject(tuple);
         },
         1308},
        {"approximation", [] { return MMathObject(MApproximation(MExpression("pi"), MExpression("3.14"))); },
         1408},
    };
}

TEST(MMathObject, EveryKindCopiesComparesAndReadsBack)
{
    FigureFactoryScope factory;
    for (const KindRow& row : everyKind()) {
        SCOPED_TRACE(row.name);
        MMathObject object = row.make();
        ASSERT_EQ(object.getType(), row.type);
        ASSERT_NE(object.getObject(), nullptr);
        object.setTextColor(0x123456);
        // A negative font size is stored as its absolute value, so -300 reads back as 300.
        object.setBaseFontSize(-300);
        EXPECT_EQ(object.getBaseFontSize(), 300);
        MMathObject copy(object);
        EXPECT_TRUE(copy == object);
        // A copy owns its own content; equal objects must not share the same pointer.
        EXPECT_NE(copy.getObject(), object.getObject());
        const QByteArray bytes = storeBytes([&](CArchive& ar) { ar << object; });
        MMathObject back;
        EXPECT_EQ(loadBytes(bytes, [&](CArchive& ar) { ar >> back; }), 0);
        EXPECT_EQ(back.getType(), row.type);
        EXPECT_TRUE(back == object);
        EXPECT_EQ(back.getTextColor(), 0x123456u);
        EXPECT_EQ(back.getBaseFontSize(), 300);
        EXPECT_EQ(text(back.print()), text(object.print()));
        EXPECT_EQ(back.getSignature(), object.getSignature());
    }
}

TEST(MMathObject, EveryKindMovesIntoAListWithoutACopyAndLeavesItsSourceEmpty)
{
    FigureFactoryScope factory;
    for (const KindRow& row : everyKind()) {
        SCOPED_TRACE(row.name);
        MMathObject object = row.make();
        object.setTextColor(0x123456);
        object.setBaseFontSize(-300);
        // Taken before the move, as the source holds nothing afterwards to compare with.
        MMathObject copy(object);
        const void* held = object.getObject();
        MMathList list(std::move(object));
        ASSERT_EQ(list.count(), 1);
        // The same address proves that the content was handed over and not copied.
        EXPECT_EQ(list[0]->getObject(), held);
        EXPECT_TRUE(*list[0] == copy);
        // The stored bytes are compared as well because they include colour and font size, which
        // the comparison of objects may pass over.
        EXPECT_EQ(storeBytes([&](CArchive& ar) { ar << *list[0]; }),
                  storeBytes([&](CArchive& ar) { ar << copy; }));
        EXPECT_EQ(object.getType(), int(MMathObject::emptyType));
        EXPECT_EQ(object.getObject(), nullptr);
        list.append(MMathObject(row.make()));
        EXPECT_EQ(list.count(), 2);
    }
}

TEST(MMathObject, RecordIsVersionThreeWithStyleInFourByteIntegers)
{
    MMathObject object("ab");
    object.setBaseFontSize(300);
    object.setTextColor(0xFF);
    // Unlike the font size, a negative weight is kept as it is; it appears in the record as
    // feffffff.
    object.setTextBoldness(-2);
    object.makeTextItalic(1);
    object.makeTextUnderlined(1);
    const QByteArray bytes = storeBytes([&](CArchive& ar) { ar << object; });
    // In order, little-endian: version 3, type 508 (fc010000), the text's length 2 and its bytes,
    // then font size 300 (2c010000), colour 255, weight -2, italic 1 and underlined 1.
    EXPECT_EQ(bytes.toHex(), QByteArray("03000000fc010000026162"
                                        "2c010000ff000000feffffff0100000001000000"));
    MMathObject back;
    loadBytes(bytes, [&](CArchive& ar) { ar >> back; });
    EXPECT_EQ(back.getTextBoldness(), -2);
    EXPECT_EQ(back.getTextItalic(), 1);
    EXPECT_EQ(back.getTextUnderlined(), 1);
}

TEST(MMathObject, CachedSimplifiedCopySurvivesCopyAndRecord)
{
    MMathObject a(MExpression("x+x"), 0);
    MMathObject b(MExpression("2x"), 1);
    // The comparison is what makes the object work out its simplified form and keep it; without
    // this line the record would have no cached copy to carry.
    ASSERT_TRUE(a == b);
    // The flag after the expression says a cached copy follows.
    MMathObject copy(a);
    const QByteArray bytes = storeBytes([&](CArchive& ar) { ar << copy; });
    const QByteArray plain = storeBytes([&](CArchive& ar) {
        MMathObject fresh(MExpression("x+x"), 0);
        ar << fresh;
    });
    // A fresh x+x that was never compared gives a shorter record, which shows that the extra bytes
    // are the cached copy.
    EXPECT_GT(bytes.size(), plain.size());
    MMathObject back;
    loadBytes(bytes, [&](CArchive& ar) { ar >> back; });
    const QByteArray again = storeBytes([&](CArchive& ar) { ar << back; });
    EXPECT_EQ(again, bytes);
}

TEST(MMathObject, OlderVersionsReadAndFutureOnesChangeNothing)
{
    MMathObject two;
    // Set beforehand to show that loading a version 2 record, which has no weight, puts the
    // default 400 back instead of leaving 700.
    two.setTextBoldness(700);
    // Version 2 ends after the font size and colour: type 508, the text "ak", 300 and 255.
    loadBytes(hexBytes("02000000fc01000002616b2c010000ff000000"), [&](CArchive& ar) { ar >> two; });
    EXPECT_EQ(two.getBaseFontSize(), 300);
    EXPECT_EQ(two.getTextColor(), 0xFFu);
    EXPECT_EQ(two.getTextBoldness(), 400);
    EXPECT_EQ(two.getTextItalic(), 0);

    MMathObject one;
    // Version 1 ends right after the text, so font size and colour come back as 0.
    loadBytes(hexBytes("01000000fc01000002616b"), [&](CArchive& ar) { ar >> one; });
    EXPECT_EQ(text(one.print()), "ak");
    EXPECT_EQ(one.getBaseFontSize(), 0);
    EXPECT_EQ(one.getTextColor(), 0u);

    MMathObject kept("keep");
    kept.setTextColor(7);
    // Version 4 is newer than the code knows, so it must be refused before the target is touched;
    // its text and colour are checked below.
    EXPECT_THROW(loadBytes(hexBytes("04000000fc01000002616b"), [&](CArchive& ar) { ar >> kept; }),
                 MLoadingFutureVersionException);
    EXPECT_EQ(text(kept.print()), "keep");
    EXPECT_EQ(kept.getTextColor(), 7u);
}

TEST(MMathObject, EmptyAndUnknownKindsAreInert)
{
    MMathObject a;
    MMathObject b;
    // An empty object equals nothing, not even another empty one.
    EXPECT_FALSE(a == b);
    EXPECT_EQ(a.getSignature(), 99);
    MMathObject unknown;
    // Version 3 with type 12345 (39300000) and no content, followed directly by the style: size 0,
    // colour 0, weight 400 (90010000), not italic, not underlined.
    loadBytes(hexBytes("03000000393000000000000000000000900100000000000000000000"),
              [&](CArchive& ar) { ar >> unknown; });
    // The unknown type number is kept although no content is held, so each call below has to cope
    // with a null object.
    EXPECT_EQ(unknown.getType(), 12345);
    EXPECT_EQ(unknown.getObject(), nullptr);
    EXPECT_EQ(text(unknown.print()), "ILLEGAL MMATHOBJECT (55.3)");
    EXPECT_EQ(unknown.getSize(nullptr), MTextSize());
    EXPECT_FALSE(unknown.canManualEdit());
    EXPECT_EQ(text(unknown.getManualEditFormat()), "Internal error 76.");
}

TEST(MMathObject, GraphHangsBelowTheBaselineAndNumberLineKeepsItsBox)
{
    MMathObject graph(new FakeFigure(MMathObject::graphType, 4820, 4820));
    const MTextSize box = graph.getSize(nullptr);
    // All of the graph's height lies below the baseline: ascent 0, descent 4820.
    EXPECT_EQ(box.ascent(), 0);
    EXPECT_EQ(box.descent(), 4820);
    MMathObject line(new FakeFigure(MMathObject::lineGraphType, 3000, 400));
    EXPECT_EQ(line.getSize(nullptr), MTextSize(3000, 400, 100));
    // Drawing advances both by their width.
    QImage image(200, 200, QImage::Format_RGB32);
    VnPainter painter(&image);
    prepareOutputPD(&painter, 0, 1.0);
    CPoint origin(0, 0);
    graph.PDOutput(&painter, origin, 0);
    line.PDOutput(&painter, origin, 0);
    // 4820 for the graph plus 3000 for the number line; the vertical position must stay where it
    // was.
    EXPECT_EQ(origin.x, 7820);
    EXPECT_EQ(origin.y, 0);
}

// The colours drawn, counted over the image: reddish, bluish, other non-white.
struct InkColours
{
    int red = 0;
    int blue = 0;
};

InkColours drawColours(MMathObject& object, const QColor& pen)
{
    QImage image(300, 120, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        // The inner block ends the painter before the image is read, so that drawing is finished
        // when the pixels are counted.
        VnPainter painter(&image);
        prepareOutputPD(&painter, 0, 2.0);
        painter.setPen(pen);
        CPoint origin(100, -600);
        object.PDOutput(&painter, origin, 0);
    }
    InkColours ink;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // Letter edges are blended with the white background, so only pixels close to the pure
            // colour are counted.
            ink.red += c.red() > 200 && c.green() < 100 && c.blue() < 100;
            ink.blue += c.blue() > 200 && c.red() < 100 && c.green() < 100;
        }
    }
    return ink;
}

TEST(MMathObject, OwnColourUnderABlackPenYieldsToACallersColour)
{
    MMathObject object("WWW");
    // The low byte of the colour value is red, so this is pure red, not blue.
    object.setTextColor(0x0000FF);
    const InkColours underBlack = drawColours(object, Qt::black);
    EXPECT_GT(underBlack.red, 20);
    EXPECT_EQ(underBlack.blue, 0);
    // A pen other than black counts as the caller's choice and wins over the object's own colour.
    const InkColours underBlue = drawColours(object, Qt::blue);
    EXPECT_GT(underBlue.blue, 20);
    EXPECT_EQ(underBlue.red, 0);
}

TEST(MMathObject, StyleChangesTheFontOnlyAwayFromTheDefaults)
{
    MMathObject plain("Wide");
    MMathObject normalWeight("Wide");
    normalWeight.setTextBoldness(400);
    // Weight 400 and size 240, which is 12 points, are the defaults, so setting them must measure
    // the same as leaving them unset.
    normalWeight.setBaseFontSize(240);
    EXPECT_EQ(plain.getSize(nullptr), normalWeight.getSize(nullptr));
    MMathObject bold("Wide");
    // One step away from 400 is enough to select another font and change the width.
    bold.setTextBoldness(401);
    EXPECT_NE(bold.getSize(nullptr).width(), plain.getSize(nullptr).width());
    MMathObject large("Wide");
    large.setBaseFontSize(-480);
    EXPECT_GT(large.getSize(nullptr).height(), plain.getSize(nullptr).height());
}

TEST(MMathObject, VerticalListTakesTheStyleAndRedAnswerColour)
{
    MVerticalList lines;
    lines.append(MMathObject("a"));
    MMathObject object(lines);
    // Style set on the outer object is passed down to the objects inside the vertical list, which
    // is read back through its first line.
    object.setBaseFontSize(-300);
    object.setTextColor(5);
    MMathList line;
    ASSERT_TRUE(object.getVerticalList()->getList(0, line));
    EXPECT_EQ(line[0]->getBaseFontSize(), 300);
    EXPECT_EQ(line[0]->getTextColor(), 5u);

    MMathObject run(MFancyText("x", 0, 12, "Arial", 0));
    run.changeToRed();
    EXPECT_EQ(run.getFancyText()->m_colour, 255u);
    MMathObject figure(new FakeFigure(MMathObject::shapeType, 1, 1));
    figure.changeToRed();
    EXPECT_TRUE(static_cast<FakeFigure*>(figure.getFigure())->m_red);
    MMathObject expression(MExpression("x"), 0);
    expression.changeToRed();
    // changeToRed recolours the styled run and the figure, but leaves an expression's colour at 0.
    EXPECT_EQ(expression.getTextColor(), 0u);
}

TEST(MMathObject, QueriesByKind)
{
    MMathObject equation(MEquation(MExpression("x"), MExpression("5")));
    double value = 0;
    EXPECT_TRUE(equation.getMaxValue(value));
    EXPECT_TRUE(equation.containsMExpression());
    // One expression for each side of the equation.
    EXPECT_EQ(equation.collectExpressions().size(), 2);
    MSolutionSet none;
    EXPECT_FALSE(MMathObject(none).containsMExpression());
    MMathObject word("Max");
    // The second argument asks for an exact match of case: with 0 "Max" matches "max", with 1 it
    // does not.
    EXPECT_TRUE(word.isString("max", 0));
    EXPECT_FALSE(word.isString("max", 1));
    EXPECT_EQ(text(extractString(&word)), "Max");
    EXPECT_EQ(text(extractString(nullptr)), "");
    // An object without an expression gives the number 0, just as a null object gives an empty
    // string above.
    EXPECT_TRUE(extractExpression(&word) == MExpression(0L));
    MMathObject figure(new FakeFigure(MMathObject::shapeType, 1, 1));
    EXPECT_EQ(figure.getSignature(), 1208);
}

// Damaged records of every kind, and nesting beyond the bound, end in an archive exception or a
// readable object, never in a crash (run under the sanitizers).
TEST(MMathObject, HostileRecordsAreRefusedCleanly)
{
    FigureFactoryScope factory;
    // A fixed seed makes the damage the same on every run; one generator serves all kinds, so
    // adding or reordering rows changes the damage done to the rows that follow.
    std::mt19937 random(20261216);
    for (const KindRow& row : everyKind()) {
        SCOPED_TRACE(row.name);
        MMathObject object = row.make();
        const QByteArray valid = storeBytes([&](CArchive& ar) { ar << object; });
        for (int round = 0; round < 150; ++round) {
            MMathObject target;
            try {
                // Only archive exceptions are caught, so any other exception fails the test.
                loadBytes(damagedCopy(valid, random), [&](CArchive& ar) { ar >> target; });
            } catch (const MArchiveException&) {
            }
            // Printed whether loading succeeded or stopped midway, since a partly filled object
            // must stay readable.
            target.print();
        }
    }
    // A vertical list inside a vertical list, 200 levels deep.
    MMathObject deepest("x");
    for (int level = 0; level < 200; ++level) {
        MVerticalList lines;
        lines.append(deepest);
        // Each pass wraps the previous object in a new vertical list, so reading the record needs
        // one nested read per level; the reader must stop at its own limit before the nesting
        // exhausts the stack.
        deepest = MMathObject(lines);
    }
    const QByteArray deep = storeBytes([&](CArchive& ar) { ar << deepest; });
    MMathObject nested;
    EXPECT_THROW(loadBytes(deep, [&](CArchive& ar) { ar >> nested; }), MArchiveException);
}

} // namespace
