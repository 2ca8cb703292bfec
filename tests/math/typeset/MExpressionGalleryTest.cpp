/*
 * Runs a table of tree factories through a measuring pass, a drawing pass and a scan of the
 * pixels. Each row gives a name, a factory, output options for the root and the two notation
 * preferences, which a scope object installs for that row. The measured box sets the size of the
 * image and the place of the drawing, and is then the yardstick for the returned box, the moved
 * point and the ink. Guide lines are added only after the scan; the finished picture is saved and
 * kept for the sheets put together at the end.
 */
#include "math/engine/MExpression.h"

#include "TestSupport.h"
#include "math/objects/MEquation.h"
#include "math/objects/MEvaluation.h"
#include "math/objects/MExpVector2D.h"
#include "math/objects/MExpVector3D.h"
#include "math/objects/MIntegral.h"
#include "math/objects/MMatrix.h"
#include "math/objects/MSummation.h"
#include "math/objects/MVectorVar.h"
#include "math/typeset/DrawTestSupport.h"

#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtGui/QPainter>

#include <algorithm>
#include <functional>
#include <memory>

// A fixed list of expressions, every node kind and output option and every notation of the two drawing
// preferences, drawn on images at twice the screen size. For each the test checks the drawing protocol
// (drawing returns the measured box and moves the point by its width) and that the ink is there and stays
// inside the box, within kTolerance. The pictures, each with its box outlined in light blue, are kept in
// "expression-gallery" in the run's own folder for a person to look at; nothing
// compares them with stored pictures.
namespace {

using namespace draw;

// The measuring and the drawing painter are both mapped with this zoom. An inch has 1440 twips, so
// a pixel covers 15 of them at zoom 1 and 7.5 here.
constexpr double kZoom = 2.0;
// Twips per pixel at that zoom on a 96 dots-per-inch image.
constexpr double kTwipsPerPixel = 15.0 / kZoom;
// White pixels around the box, 300 twips on each side. This must stay well above the tolerance, or
// stray ink would be cut off at the image edge and not be measured.
constexpr int kMargin = 40;
// How far ink may reach past the box, in twips at 12 points: smoothed edges and the square caps of the
// drawn bars may leave it by a pixel or two (the drawings here stay within 15).
constexpr int kTolerance = 30;

// One picture. The defaults let most rows stop after the factory; a row that changes a preference
// has to write the fields before it too, which is why some have an empty pair of braces for the
// options.
struct Entry
{
    const char* name;
    // Returns a new tree that the caller owns; the test hands it to take(), which deletes the
    // node.
    std::function<MExpression*()> build;
    // An initializer_list does not own its numbers; here they live as long as the static table
    // whose braces spell them.
    std::initializer_list<int> options = {};
    MGreatestIntStyle::Type greatInt = MGreatestIntStyle::floorBrackets;
    MCombinatoricsStyle::Type combinatorics = MCombinatoricsStyle::subscriptNotation;
};

MExpression* xPlus(long n)
{
    return sum({var('x'), num(n)});
}

// Puts a value, such as a matrix or an integral, into a node on the heap, so that its factory
// returns an owned pointer like the others.
MExpression* leaf(const MExpression& value)
{
    return new MExpression(value);
}

MMatrix twoByTwo()
{
    MMatrix matrix(2, 2);
    // Counts through the four entries: i = 2 sets entry (1, 0) to 3.
    for (int i = 0; i < 4; ++i)
        matrix.setEntry(i / 2, i % 2, MExpression(long(i + 1)));
    return matrix;
}

const Entry kEntries[] = {
    {"sum",
     [] {
         return sum({var('x'), num(3), term("-2y")});
     }},
    {"sum with a negative fraction first, 301",
     [] {
         return sum({quotient(num(-3), num(4)), var('x')});
     },
     {NPPARENS}},
    {"product, dot 201",
     [] {
         return product({num(2), num(3), var('x')});
     }},
    {"product, cross 202",
     [] {
         return product({num(2), num(3)});
     },
     {MSCROSS}},
    {"product, no sign 203",
     [] {
         return product({num(2), num(3), xPlus(1)});
     },
     {MSNONE}},
    {"product, minus one and a sum",
     [] {
         return product({num(-1), xPlus(1)});
     }},
    {"product, x log y",
     [] {
         return product({var('x'), node(ETLOG, {num(10), var('y')})});
     }},
    {"quotient, bar 101", [] { return quotient(xPlus(1), term("2x")); }},
    {"quotient, division sign 102", [] { return quotient(num(3), num(4)); }, {DSDIVIDESIGN}},
    {"quotient, mixed 103", [] { return quotient(term("3x"), xPlus(1)); }, {DSMIXED}},
    {"quotient, minus before the bar", [] { return quotient(term("-x"), num(2)); }},
    {"power", [] { return power(xPlus(1), num(3)); }},
    {"power of a quotient exponent", [] { return power(term("e"), quotient(var('x'), num(2))); }},
    {"negative number, 301",
     [] {
         return product({num(2), num(-3)});
     },
     {NPPARENS}},
    {"negative number, 302",
     [] {
         // The same tree as in the row before; only the option differs, so the two pictures can be
         // compared side by side.
         return product({num(2), num(-3)});
     },
     {NPPLAIN}},
    {"imaginary number, 401",
     [] {
         return product({num(2), term("3i")});
     },
     {IPPARENS}},
    {"imaginary number, 402",
     [] {
         return product({num(2), term("3i")});
     },
     {IPPLAIN}},
    {"trig units 91 change nothing", [] { return unary(ETSIN, var('x')); }, {TURADIANS}},
    {"absolute value", [] { return unary(ETABS, xPlus(-1)); }},
    {"norm", [] { return unary(ETNORM, var('v')); }},
    {"square root",
     [] {
         return node(ETROOT, {num(2), xPlus(1)});
     }},
    {"cube root",
     [] {
         return node(ETROOT, {num(3), var('x')});
     }},
    {"root with a wide index",
     [] {
         return node(ETROOT, {num(123), quotient(num(1), var('x'))});
     }},
    {"log base 2",
     [] {
         return node(ETLOG, {num(2), var('x')});
     }},
    {"ln",
     [] {
         return node(ETLOG, {term("e"), xPlus(1)});
     }},
    {"log base 10",
     [] {
         return node(ETLOG, {num(10), term("2x")});
     }},
    {"matrix", [] { return leaf(MExpression(twoByTwo())); }},
    {"summation",
     [] {
         return leaf(MExpression(MSummation(MEquation(MExpression(MTerm('n', 1)), MExpression(1L)), MExpression(10L),
                                            MExpression(MTerm('n', 2)))));
     }},
    {"sin", [] { return unary(ETSIN, var('x')); }},
    {"cos", [] { return unary(ETCOS, xPlus(1)); }},
    {"tan", [] { return unary(ETTAN, term("2x")); }},
    {"sec", [] { return unary(ETSEC, var('x')); }},
    {"csc", [] { return unary(ETCSC, var('x')); }},
    {"cot", [] { return unary(ETCOT, var('x')); }},
    {"sin squared", [] { return power(unary(ETSIN, var('x')), num(2)); }},
    {"arcsin", [] { return unary(ETASIN, var('x')); }},
    {"arccos", [] { return unary(ETACOS, var('x')); }},
    {"arctan", [] { return unary(ETATAN, var('x')); }},
    {"arcsec", [] { return unary(ETASEC, var('x')); }},
    {"arccsc", [] { return unary(ETACSC, var('x')); }},
    {"arccot", [] { return unary(ETACOT, var('x')); }},
    {"limit from the right",
     [] {
         // The last child is the side from which the limit is taken, 1 here and -1 in the next
         // row.
         return node(ETLIMIT, {var('x'), num(0), quotient(num(1), var('x')), num(1)});
     }},
    {"limit from the left",
     [] {
         return node(ETLIMIT, {var('x'), num(0), xPlus(2), num(-1)});
     }},
    {"invalid limit",
     [] {
         // Two children where the limits above have four. Such a node must still give a box with a
         // positive size and leave ink.
         return node(ETLIMIT, {var('x'), num(0)});
     }},
    {"composition",
     [] {
         return node(ETCOMPOSE, {var('f'), power(var('g'), num(2)), xPlus(1)});
     }},
    {"evaluation",
     [] {
         return leaf(MExpression(MEvaluation(MExpression(MTerm('x', 2)), MExpression(1L), MExpression(3L))));
     }},
    {"Lagrange, second",
     [] {
         return node(ETLAGRANGE, {num(2), var('f')});
     }},
    {"Lagrange, fourth",
     [] {
         return node(ETLAGRANGE, {num(4), var('f')});
     }},
    {"Leibniz, second",
     [] {
         return node(ETLEIBNIZ, {num(2), var('y'), var('x')});
     }},
    {"Leibniz of a sum",
     [] {
         return node(ETLEIBNIZ, {num(1), xPlus(1), var('x')});
     }},
    {"integral",
     [] {
         return leaf(MExpression(MIntegral(MExpression(MTerm('x', 2)), MExpression(0L), MExpression(1L))));
     }},
    {"greatest integer, floor", [] { return unary(ETGREATESTINTEGER, xPlus(1)); }},
    {"greatest integer, single bracket",
     [] { return unary(ETGREATESTINTEGER, xPlus(1)); },
     {},
     MGreatestIntStyle::singleBracket},
    {"greatest integer, hollow bracket",
     [] { return unary(ETGREATESTINTEGER, xPlus(1)); },
     {},
     MGreatestIntStyle::hollowBracket},
    {"factorial",
     [] {
         return unary(ETFACTORIAL, sum({var('n'), num(1)}));
     }},
    {"permutation, subscripts",
     [] {
         return node(ETPERMUTATION, {num(5), num(3)});
     }},
    {"combination, subscripts",
     [] {
         return node(ETCOMBINATION, {num(5), num(3)});
     }},
    {"permutation, function",
     [] {
         return node(ETPERMUTATION, {num(5), num(3)});
     },
     {},
     MGreatestIntStyle::floorBrackets,
     MCombinatoricsStyle::functionNotation},
    {"combination, function",
     [] {
         return node(ETCOMBINATION, {var('n'), num(2)});
     },
     {},
     MGreatestIntStyle::floorBrackets,
     MCombinatoricsStyle::functionNotation},
    {"vector variable", [] { return leaf(MExpression(MVectorVar('v', nullptr))); }},
    {"2-D vector", [] { return leaf(MExpression(MExpVector2D(MExpression(1L), MExpression(2L)))); }},
    {"3-D vector",
     [] { return leaf(MExpression(MExpVector3D(MExpression(1L), MExpression(2L), MExpression(3L)))); }},
    {"illegal -99", [] { return MExpression::invalidExp(); }},
    {"unknown kind", [] { return node(77, {var('x')}); }},
    {"quotient lacking its denominator",
     [] {
         // A null operand on purpose: drawing has to get through it and still keep to the measured
         // box.
         return node(ETQUOTIENT, {var('x'), nullptr});
     }},
};

QString artefactFolder()
{
    const QString folder = vnArtefactFolder(QStringLiteral("expression-gallery"));
    return folder;
}

// Each character that is no letter or digit becomes a dash, so "product, dot 201" at index 3 gives
// "03-product--dot-201.png". The index keeps files apart whose names would come out alike.
QString fileName(int index, const char* name)
{
    QString stem = QString::fromLatin1(name).toLower();
    for (QChar& c : stem) {
        if (!c.isLetterOrNumber())
            c = QLatin1Char('-');
    }
    return QStringLiteral("%1-%2.png").arg(index, 2, 10, QLatin1Char('0')).arg(stem);
}

// The rectangle of pixels that are not (nearly) white.
QRect inkOf(const QImage& image)
{
    // Starts as a null rectangle, so uniting it with the first pixel gives just that pixel. An
    // image without ink returns it empty, which the caller checks before comparing edges.
    QRect ink;
    for (int y = 0; y < image.height(); ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // One channel below 224 is enough, so coloured ink counts as well as black, while the
            // faintest smoothing at the edges does not.
            if (qRed(row[x]) < 224 || qGreen(row[x]) < 224 || qBlue(row[x]) < 224)
                ink |= QRect(x, y, 1, 1);
        }
    }
    return ink;
}

// The box is needed before the image can be made, so each entry is measured on a tiny image first
// and then drawn on one cut to its size.
TEST(MExpressionGallery, EveryKindOptionAndNotationDrawsInsideItsBox)
{
    const QString folder = artefactFolder();
    QFont font = twelvePoint();
    QList<QImage> sheet;
    int index = 0;
    for (const Entry& entry : kEntries) {
        SCOPED_TRACE(entry.name);
        ++index;
        // Has to outlive both passes, since a change of notation between them would change the
        // box. It ends with the entry, so the next one starts from its own preferences.
        PreferencesScope preferences(entry.greatInt, entry.combinatorics);
        MExpression e = take(entry.build());
        // Set before measuring, so that both passes see the same options.
        for (int option : entry.options)
            e.setOutputOption(option, 0);

        // Nothing is drawn here, so 8 pixels are enough; the zoom must be that of the drawing
        // painter, because the two boxes are compared.
        ImageDrawing measuring(8, kZoom);
        CPoint origin(0, 0);
        const MTextSize box = e.PDOutput(measuring.painter.get(), origin, &font, 0, 0, 0, 1, 0);
        EXPECT_EQ(origin, CPoint(0, 0));
        // A failure here leaves the whole test, not just this entry: no later picture and no sheet
        // is written.
        ASSERT_GT(box.width(), 0);
        ASSERT_GT(box.height(), 0);

        const int boxWidth = int(box.width() / kTwipsPerPixel + 0.5);
        const int boxHeight = int(box.height() / kTwipsPerPixel + 0.5);
        QImage image(boxWidth + 2 * kMargin, boxHeight + 2 * kMargin, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        const int left = int(kMargin * kTwipsPerPixel);
        // In these coordinates y falls towards the bottom of the page. With an ascent of 240 the
        // baseline is at -300 - 240 = -540 twips, which is pixel row 72: 40 of margin and 32 of
        // ascent.
        const int baseline = -int(kMargin * kTwipsPerPixel) - int(box.ascent());
        {
            // The block ends this painter before the pixels are read and before a second painter
            // opens on the same image.
            VnPainter painter(&image);
            prepareOutputPD(&painter, 0, kZoom);
            CPoint point(left, baseline);
            EXPECT_EQ(e.PDOutput(&painter, point, &font, 0, 0, 0, 0, 0), box);
            EXPECT_EQ(point, CPoint(int(left + box.width()), baseline));
        }

        const QRect ink = inkOf(image);
        ASSERT_FALSE(ink.isEmpty());
        const QRect boxPixels(kMargin, kMargin, boxWidth, boxHeight);
        // 30 twips at 7.5 to the pixel, rounded, give 4 pixels.
        const int slack = int(kTolerance / kTwipsPerPixel + 0.5);
        // Each difference is positive only where ink passes the box. QRect's right and bottom are
        // the last pixels inside, for both rectangles, so ink flush with the edge gives 0.
        EXPECT_LE(boxPixels.left() - ink.left(), slack) << "ink left of the box";
        EXPECT_LE(ink.right() - boxPixels.right(), slack) << "ink right of the box";
        EXPECT_LE(boxPixels.top() - ink.top(), slack) << "ink above the box";
        EXPECT_LE(ink.bottom() - boxPixels.bottom(), slack) << "ink below the box";

        // For the person looking: the box in light blue, the baseline dotted.
        {
            // Must come after the ink scan: this blue has a red of 120 and would count as ink.
            QPainter outline(&image);
            outline.setPen(QPen(QColor(120, 170, 255), 1));
            // A one-pixel pen draws a rectangle one pixel wider and higher than its size, so the
            // size is cut by one to keep the outline on the box's own edge pixels.
            outline.drawRect(boxPixels.adjusted(0, 0, -1, -1));
            outline.setPen(QPen(QColor(120, 170, 255), 1, Qt::DotLine));
            const int baselineY = kMargin + int(box.ascent() / kTwipsPerPixel + 0.5);
            outline.drawLine(kMargin - 10, baselineY, kMargin + boxWidth + 10, baselineY);
        }
        EXPECT_TRUE(image.save(folder + QLatin1Char('/') + fileName(index, entry.name)));
        // One picture per entry in table order, so that sheet[i] belongs to kEntries[i] when the
        // names are written below.
        sheet << image;
    }

    // Sheets of them, each picture beside its name, for looking through the lot.
    const int sheetHeight = 1400;
    int first = 0;
    for (int page = 1; first < sheet.size(); ++page) {
        int last = first;
        int width = 0;
        int height = 0;
        // Takes pictures while their heights fit: 600 and 700 share a sheet, and a following 200
        // opens the next. The first is taken whatever its height; otherwise one taller than the
        // sheet would leave last at first and the outer loop would never end.
        while (last < sheet.size() && (last == first || height + sheet[last].height() <= sheetHeight)) {
            // The extra 320 is the column for the names, which take 300 from x = 8; the pictures
            // start at 320.
            width = std::max(width, sheet[last].width() + 320);
            height += sheet[last].height();
            ++last;
        }
        QImage sheetImage(width, height, QImage::Format_ARGB32_Premultiplied);
        sheetImage.fill(Qt::white);
        QPainter painter(&sheetImage);
        int y = 0;
        for (int i = first; i < last; ++i) {
            painter.setPen(Qt::darkGray);
            painter.drawText(QRect(8, y, 300, sheet[i].height()), Qt::AlignVCenter,
                             QString::fromLatin1(kEntries[i].name));
            painter.drawImage(320, y, sheet[i]);
            y += sheet[i].height();
        }
        // The painter is still in scope when the image is saved, so it has to be ended by hand.
        painter.end();
        EXPECT_TRUE(sheetImage.save(folder + QStringLiteral("/sheet-%1.png").arg(page)));
        first = last;
    }
}

} // namespace
