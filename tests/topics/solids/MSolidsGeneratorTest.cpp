/*
 * Exercises the solids question generator and its options dialog: archiving, texts, drawn figures,
 * answers, wrong choices and page layout. Most tests load options into a set, pass them on with
 * transferOptionsToDialog, and call generated(), which reseeds the random source and returns one
 * question. The set's dimension fields then still describe that question's solid, so measuresOf
 * and expectedAnswer can work the answer out a second time from them; they must be read before the
 * next generate call. The later tests look at many seeds together, because they bound how often
 * the right answer holds a given place among the choices. Solids are numbered 1 to 14, and kinds
 * from 12 up are the round ones, whose answers may carry pi.
 */
#include "topics/solids/MSolidsGenerator.h"
#include "topics/solids/MSolidsOptions.h"
#include "ui_MSolidsOptions.h"

#include "core/CRuntimeClass.h"
#include "core/MArchiveException.h"
#include "core/MObjectMap.h"
#include "core/VnRandom.h"
#include "ridoreva/elements/MLabel.h"
#include "topics/KeyRankTestSupport.h"
#include "topics/KeyTricksTestSupport.h"
#include "topics/common/ChoiceRankSupport.h"
#include "topics/common/ChoiceRepeatsTestSupport.h"
#include "topics/common/TopicFormTestSupport.h"
#include "topics/common/TopicTestSupport.h"
#include "topics/common/WorksheetTestSupport.h"

#include <gtest/gtest.h>

#include <QtCore/QRegularExpression>

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QRadioButton>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <vector>

namespace {

using SolidsGeneratorOptions = MSolidsGenerator::Options;

// The arguments after the type stand in the order of the assignments below, all plain ints, so two
// swapped values still compile. An empty kinds list means the default figures, not none.
SolidsGeneratorOptions solidsOptions(int type, int range, int given, int complexity, int roundTo, int keepPi,
                                     std::initializer_list<int> kinds = {})
{
    SolidsGeneratorOptions o;
    o.questionType = type;
    o.numberRange = range;
    o.givenMode = given;
    o.complexity = complexity;
    o.roundTo = roundTo;
    o.keepPi = keepPi;
    // With no kinds given the figure flags keep their defaults, which are all on; a test that
    // wants no figure has to clear them one by one with setFigureAllowed.
    if (kinds.size() > 0)
        o.setKinds(kinds);
    return o;
}

// Lengths such as an apothem or a slant height are rounded to tenths before they enter an area, so
// a recomputed area has to do the same. A pentagon of side 10 has an apothem of 6.88; rounded to
// 6.9 it gives a base of 172.5, where the unrounded length would give 172.05.
double solidsTenths(double x)
{
    return std::round(x * 10) / 10;
}

// The number as an answer prints it: rounded to the step, in full, no trailing zeros.
QString printed(double value, int roundTo)
{
    // Step 0 is hundredths, 1 is tenths and other values are whole units. For 282.743 at step 1
    // the scale is 10, so 2827.43 rounds to 2827 and prints as 282.7.
    const int decimals = roundTo == 0 ? 2 : roundTo == 1 ? 1 : 0;
    const double scale = std::pow(10.0, decimals);
    QString text = QString::number(std::round(value * scale) / scale, 'f', decimals);
    // Zeros are stripped only when there is a decimal part. Without this test a whole 1000000
    // would shrink to 1.
    if (decimals > 0) {
        // The loop stops at the decimal point at the latest: 60.00 becomes "60." here, and the
        // check after it drops the point.
        while (text.endsWith('0'))
            text.chop(1);
        if (text.endsWith('.'))
            text.chop(1);
    }
    return text;
}

// The measures of the set's current solid computed again from its dimensions: volume, lateral and surface
// area, as plain values (round solids without pi).
struct Measures
{
    // The zeros stay wherever measuresOf has nothing to fill in: the lateral area of a sphere, and
    // whichever of volume or areas a triangular pyramid's question does not ask for.
    double volume = 0;
    double lateral = 0;
    double surface = 0;
};

// Reads the kind and dimensions that the last figure left in the set. Complexity matters for kind
// 7 alone, whose base is a different triangle for volumes than for areas.
Measures measuresOf(const MSolidsGenerator& s, int complexity)
{
    Measures m;
    const double h = s.m_height;
    const double a = s.m_baseSide1;
    const double b = s.m_baseSide2;
    const double c = s.m_baseSide3;
    double base = 0;
    switch (s.m_solidKind) {
    case 1:
        // In a right triangle the legs a and b serve as base and altitude. Any other triangle
        // needs the altitude together with the side it stands on, which need not be the first
        // side.
        base = s.m_triangleBaseKind == 1 ? a * b / 2 : s.m_baseAltitudeSide * s.m_baseAltitude / 2;
        m.lateral = (a + b + c) * h;
        m.volume = base * h;
        m.surface = 2 * base + m.lateral;
        break;
    // Square and rectangular prisms share one formula, so a square prism must hold its side in
    // both m_baseSide1 and m_baseSide2.
    case 2:
    case 3:
        base = a * b;
        m.lateral = 2 * (a + b) * h;
        m.volume = base * h;
        m.surface = 2 * base + m.lateral;
        break;
    case 4: {
        // The parallel sides are a and c and both legs are b, so the longer side overhangs by half
        // the difference at each end. With a 10, c 4 and b 5 the altitude is the root of 25 - 36 /
        // 4, which is 4.
        const double altitude = solidsTenths(std::sqrt(b * b - (a - c) * (a - c) / 4));
        base = (a + c) * altitude / 2;
        m.lateral = (a + 2 * b + c) * h;
        m.volume = base * h;
        m.surface = 2 * base + m.lateral;
        break;
    }
    case 5:
    case 6: {
        const int n = s.m_solidKind == 5 ? 5 : 6;
        // The apothem of a regular polygon with n sides. A hexagon of side 6 gives 5.196, rounded
        // to 5.2, and the base is then 6 * 6 * 5.2 / 2 = 93.6.
        const double apothem = solidsTenths(a / (2 * std::tan(M_PI / n)));
        base = n * a * apothem / 2;
        m.lateral = n * a * h;
        m.volume = base * h;
        m.surface = 2 * base + m.lateral;
        break;
    }
    case 7:
        // For a volume the base is a right triangle with legs a and b: legs 3 and 4 under a height
        // of 5 give 6 * 5 / 3 = 10. For areas the base is equilateral with side a, which makes the
        // three side faces alike.
        if (complexity == 1) {
            m.volume = a * b / 2 * h / 3;
        } else {
            const double altitude = solidsTenths(a * std::sqrt(3.0) / 2);
            // The centre of an equilateral triangle lies a / (2 * sqrt(3)) from each side, and
            // that squared is a * a / 12. Side 6 and height 4 give the root of 19, rounded to 4.4,
            // so the lateral area is 3 * 6 * 4.4 / 2 = 39.6.
            const double slant = solidsTenths(std::sqrt(h * h + a * a / 12));
            base = a * altitude / 2;
            m.lateral = 3 * a * slant / 2;
            m.surface = base + m.lateral;
        }
        break;
    case 8:
    case 9: {
        // The face standing on side a leans over half of side b, so its slant height uses b, and
        // the other way round. Two faces of a * slant1 / 2 add up to a * slant1. A base of 8 by 6
        // with height 4 has slants 5 and 5.7, a lateral area of 40 + 34.2 = 74.2 and a surface of
        // 122.2.
        const double slant1 = solidsTenths(std::sqrt(h * h + b * b / 4));
        const double slant2 = solidsTenths(std::sqrt(h * h + a * a / 4));
        m.volume = a * b * h / 3;
        m.lateral = a * slant1 + b * slant2;
        m.surface = m.lateral + a * b;
        break;
    }
    case 10:
    case 11: {
        const int n = s.m_solidKind == 10 ? 5 : 6;
        // The apothem is kept unrounded here because the slant height is worked out from the exact
        // length; only the base area uses the rounded one. Rounding p at this point could move the
        // slant by a tenth.
        const double p = a / (2 * std::tan(M_PI / n));
        const double slant = solidsTenths(std::sqrt(h * h + p * p));
        base = n * a * solidsTenths(p) / 2;
        m.volume = base * h / 3;
        m.lateral = n * a * slant / 2;
        m.surface = base + m.lateral;
        break;
    }
    case 12: {
        // From here on the measures are coefficients of pi. A radius of 3 and a height of 5 give a
        // volume of 45, a lateral area of 30 and a surface of 18 + 30 = 48.
        const double r = s.m_radius;
        m.volume = r * r * h;
        m.lateral = 2 * r * h;
        m.surface = 2 * r * r + m.lateral;
        break;
    }
    case 13: {
        const double r = s.m_radius;
        // Radius 3 and height 4 give a slant of 5, and so a volume of 12, a lateral area of 15 and
        // a surface of 9 + 15 = 24, all times pi.
        const double slant = solidsTenths(std::sqrt(r * r + h * h));
        m.volume = r * r * h / 3;
        m.lateral = r * slant;
        m.surface = r * r + m.lateral;
        break;
    }
    case 14: {
        // The lateral area stays 0, since a sphere has none; expectedAnswer writes the word None
        // in its place.
        const double r = s.m_radius;
        m.volume = 4 * r * r * r / 3;
        m.surface = 4 * r * r;
        break;
    }
    default:
        break;
    }
    return m;
}

// The answer text the options ask for, from the measures; pi as the word the list prints.
QString expectedAnswer(const MSolidsGenerator& s, const SolidsGeneratorOptions& o, const QString& piText)
{
    // The options should be the ones the set holds after its transfer, not raw test input: the
    // switch below takes any complexity outside 0 to 3 as a question for both areas.
    const Measures m = measuresOf(s, o.complexity);
    const bool round = s.m_solidKind >= 12;
    const bool pi = round && o.keepPi == 1;
    // The factor is pi only for a round solid whose answer is a plain number. With pi kept, the
    // coefficient alone is rounded and printed: a cylinder with a volume of 90 pi gives 90
    // followed by piText, and otherwise 282.7 at tenths.
    const double k = round && !pi ? M_PI : 1;
    const QString u = QString::fromUtf8(static_cast<const char*>(s.m_units));
    const auto value = [&](double v, const char* power) {
        return printed(v * k, o.roundTo) + (pi ? piText : QString()) + " " + u + QString::fromUtf8(power);
    };
    switch (o.complexity) {
    case 0:
        return QString::fromUtf8(static_cast<const char*>(getFigureName(s.m_solidKind)));
    case 1:
        return value(m.volume, "³");
    case 2:
        return value(m.lateral, "²");
    case 3:
        return value(m.surface, "²");
    default:
        // A sphere still gets two parts when both areas are asked, so its answer keeps the "; "
        // that separates them.
        if (s.m_solidKind == 14)
            return "None; " + value(m.surface, "²");
        return value(m.lateral, "²") + "; " + value(m.surface, "²");
    }
}

// The measures a diagram must show for the answer to be found, as label texts "%g units"; the radius or
// the diameter of a round solid is checked apart.
std::vector<double> neededMeasures(const MSolidsGenerator& s, int complexity)
{
    // The fields are read raw, as the diagram's labels should print them, so altitudes and slant
    // heights here are the set's own values and not recomputed ones.
    const double h = s.m_height;
    const double a = s.m_baseSide1;
    const double b = s.m_baseSide2;
    const double c = s.m_baseSide3;
    switch (s.m_solidKind) {
    case 1:
        // The legs of a right triangle already give its area, so no separate altitude is asked
        // for.
        if (s.m_triangleBaseKind == 1)
            return {a, b, c, h};
        return {a, b, c, h, s.m_baseAltitude};
    case 2:
    case 3:
        return {a, b, h};
    case 4:
        return {a, b, c, h, s.m_baseAltitude};
    case 5:
    case 6:
        return {a, h, s.m_baseAltitude};
    case 7:
        // Follows the two bases of measuresOf: the right triangle's three sides and the height for
        // a volume, the equilateral side with its altitude and the slant height for areas.
        if (complexity == 1)
            return {a, b, c, h};
        return {a, s.m_baseAltitude, s.m_slantHeight};
    case 8:
    case 9:
        if (complexity == 1)
            return {a, b, h};
        // On a square base both slant heights are equal, so one label is enough; a rectangular
        // base needs the two of them.
        if (a == b)
            return {a, s.m_slantHeight};
        return {a, b, s.m_slantHeight, s.m_slantHeight2};
    case 10:
    case 11:
        // The solid's height serves the volume and the slant height serves the areas, while the
        // base altitude is wanted for both.
        return {a, s.m_baseAltitude, complexity == 1 ? h : s.m_slantHeight};
    case 12:
        return {h};
    case 13:
        return {complexity == 1 ? h : s.m_slantHeight};
    default:
        return {};
    }
}

QStringList solidsLabelTexts(const MShape& figure)
{
    QStringList out;
    // Gathers the text of the labels found in the figure. An empty list is a meaningful result: a
    // figure to be named must carry no measures.
    for (const MLabel* label : figure.findElementsByType<MLabel>())
        out << listText(label->m_content);
    return out;
}

std::unique_ptr<MExpQuestion> generated(MSolidsGenerator& set, unsigned seed)
{
    // Reseeding right before the draw makes the question depend on the options and the seed alone,
    // not on the tests run earlier. The returned pointer takes ownership of the question; a null
    // result passes through, which is why callers assert on it first.
    vnSrand(seed);
    return std::unique_ptr<MExpQuestion>(static_cast<MExpQuestion*>(set.generate()));
}

// Whether a value is a whole power (a square, a cube or higher) of a whole number of 2 or more.
bool solidsIsPower(double v)
{
    // The nearest whole number is what gets tested, and the loop condition then turns away a value
    // that is not whole.
    const long long n = std::llround(v);
    // No base is tried once its square passes n, so 0, 1, 2 and 3 are no powers. For 12 the bases
    // 2 and 3 reach 8 and 9, base 4 would start at 16, and the result is false.
    for (long long b = 2; std::fabs(v - double(n)) < 1e-9 && b * b <= n; ++b) {
        long long p = b * b;
        // Comparing p with n / b keeps the product from passing n, and so from overflowing. For 32
        // and base 2, p goes 4, 8, 16, 32 and matches.
        while (p < n && p <= n / b)
            p *= b;
        if (p == n)
            return true;
    }
    return false;
}

} // namespace

// Fixes the stored byte layout, since worksheets saved earlier must go on loading, and then the
// clamping on load, the upgrade from version 1 and the switch of question type.
TEST(MSolidsGenerator, ArchiveBytesVersionsAndTypeSwitch)
{
    MSolidsGenerator set;
    QByteArray golden = QByteArray::fromHex("02000000000000000400000000000000");
    for (int i = 0; i < 14; ++i)
        golden += QByteArray::fromHex("01000000");
    golden += QByteArray::fromHex("000000000000000000000000");
    // Compared as hex so that a failure prints bytes one can read.
    EXPECT_EQ(trailingArchiveBytes(set, golden.size()).toHex(), golden.toHex());
    // The class is found by its name as text, so renaming it would leave records stored under the
    // old name without a class to create.
    CRuntimeClass* record = globalObjectMapLookup("MSolidsGenerator");
    ASSERT_NE(record, nullptr);
    std::unique_ptr<CObject> made(record->Create());
    EXPECT_NE(dynamic_cast<MSolidsGenerator*>(made.get()), nullptr);
    EXPECT_EQ(set.m_directions, CString("DIRECTIONS NOT SET"));
    EXPECT_EQ(set.m_description, CString("DESCRIPTION NOT SET"));

    // Round trip; values outside their ranges come back clamped, a record without any kind offers the
    // square prism.
    set.m_options = solidsOptions(5, 12, 3, 9, -1, 7, {});
    // The empty kinds list above kept the default figures, so the fourteen flags are cleared
    // before the cone alone is set.
    for (int kind = 1; kind <= 14; ++kind)
        set.m_options.setFigureAllowed(kind, 0);
    set.m_options.cone = 1;
    std::unique_ptr<MSolidsGenerator> copy = reloadedCopy(set);
    // Values go to the nearest end of their range: type 5 to 1, range 12 to 9, given mode 3 to 1,
    // complexity 9 to 4, rounding -1 to 0 and pi 7 to 1.
    EXPECT_EQ(copy->m_options.questionType, 1);
    EXPECT_EQ(copy->m_options.numberRange, 9);
    EXPECT_EQ(copy->m_options.givenMode, 1);
    EXPECT_EQ(copy->m_options.complexity, 4);
    EXPECT_EQ(copy->m_options.roundTo, 0);
    EXPECT_EQ(copy->m_options.keepPi, 1);
    for (int kind = 1; kind <= 14; ++kind)
        EXPECT_EQ(copy->m_options.figureAllowed(kind), kind == 13 ? 1 : 0) << kind;
    // The dialog holds options of its own, so loading has to bring them up to date as well as the
    // set's.
    EXPECT_EQ(copy->getDialog()->m_options.complexity, 4);
    SolidsGeneratorOptions none = copy->m_options;
    none.cone = 0;
    EXPECT_EQ(MSolidsGenerator::clamped(none).squarePrism, 1);

    EXPECT_TRUE(newerOptionsVersionRefused(*copy, 20));

    // Version 1: no rounding or pi fields; its complexity 2 meant the surface area.
    const struct
    {
        const char* name;
        int stored;
        int read;
    } versionOne[] = {{"surface area", 2, 3}, {"volume", 1, 1}, {"both areas", 4, 4}};
    // In the present numbering 2 is the lateral area and 3 the surface area, so an old 2 has to be
    // read as 3, while 1 and 4 keep their meaning.
    for (const auto& row : versionOne) {
        SCOPED_TRACE(row.name);
        MSolidsGenerator old;
        old.m_options = solidsOptions(0, 4, 0, row.stored, 0, 1);
        QByteArray bytes;
        {
            // The inner block ends the archive before its bytes are cut and patched.
            CArchive ar(&bytes, CArchive::store);
            old.Serialize(ar);
        }
        // Drops the last two four-byte fields, the rounding and the pi flag, which version 1 did
        // not have.
        bytes.chop(8);
        // Nineteen four-byte fields remain of the options record and the version is the first of
        // them, 76 bytes from the end. Writing its first byte is enough because the low byte is
        // stored first.
        bytes[bytes.size() - 19 * 4] = 1;
        MSolidsGenerator read;
        {
            CArchive ar(&bytes, CArchive::load);
            read.Serialize(ar);
        }
        EXPECT_EQ(read.m_options.complexity, row.read);
        // The old set was written with rounding 0 and pi 1, the opposite of what is expected here,
        // so these values can only be the defaults for a version 1 record.
        EXPECT_EQ(read.m_options.roundTo, 1);
        EXPECT_EQ(read.m_options.keepPi, 0);
        EXPECT_EQ(read.getDialog()->m_options.complexity, row.read);
    }

    set.m_options = SolidsGeneratorOptions();
    // Type 8 is multiple choice and sets questionType to 1, type 9 is the free answer and sets it
    // to 0. A 7 is neither, and leaves the 0 as it is.
    set.setType(7);
    EXPECT_EQ(set.m_options.questionType, 0);
    set.setType(9);
    EXPECT_EQ(set.m_options.questionType, 0);
    set.setType(8);
    EXPECT_EQ(set.m_options.questionType, 1);
    EXPECT_EQ(set.getDialog()->m_options.questionType, 1);
}

// The names double as answer texts, so a change of wording here changes what worksheets print.
TEST(MSolidsGenerator, NamesRangesAndTexts)
{
    // Entry kind - 1 belongs to a kind, so the order has to follow the kind numbers.
    const char* const names[] = {"triangular prism",
                                 "square prism",
                                 "rectangular prism",
                                 "trapezoidal prism",
                                 "pentagonal prism",
                                 "hexagonal prism",
                                 "triangular pyramid",
                                 "square pyramid",
                                 "rectangular pyramid",
                                 "pentagonal pyramid",
                                 "hexagonal pyramid",
                                 "cylinder",
                                 "cone",
                                 "sphere"};
    for (int kind = 1; kind <= 14; ++kind)
        EXPECT_EQ(getFigureName(kind), CString(names[kind - 1]));
    // Numbers just outside 1 to 14 give a fixed text.
    EXPECT_EQ(getFigureName(0), CString("Error Q52"));
    EXPECT_EQ(getFigureName(15), CString("Error Q52"));

    MSolidsGenerator set;
    // Set beside the labels of the dialog, where position 0 shows 5, position 4 shows 12 and
    // position 9 shows 100, the list starts one position below 0 and runs three past 9. The
    // repeated 5 and 100 are therefore positions outside the range held at its ends.
    EXPECT_EQ(rangesBySizeIndex(set, &SolidsGeneratorOptions::numberRange),
              std::vector<int>({5, 5, 6, 8, 10, 12, 14, 20, 30, 50, 100, 100, 100, 100}));

    // Defaults: a diagram named by its kind.
    std::unique_ptr<MExpQuestion> q = generated(set, 3);
    ASSERT_NE(q, nullptr);
    // Two texts are involved: the set's directions speak of all its figures, while the question's
    // own, checked below, are the short form for one.
    EXPECT_EQ(set.m_directions, CString("Name each figure."));
    EXPECT_EQ(set.m_description, CString("Naming Solids"));
    EXPECT_EQ(q->m_directions, CString("Name: "));
    EXPECT_NE(listShape(q->getQuestion()), nullptr);
    MMathList answer;
    q->getAnswer(answer);
    EXPECT_EQ(listText(answer), QString::fromUtf8(static_cast<const char*>(getFigureName(set.m_solidKind))));

    const struct
    {
        SolidsGeneratorOptions options;
        // Compared with the question's m_directions; the two texts after it are compared with the
        // set's.
        const char* own;
        const char* directions;
        const char* description;
    } rows[] = {
        {solidsOptions(0, 4, 0, 3, 1, 0), "Find the surface area: ",
         "Find the surface area of each figure.  Round your answers to the nearest tenth, if necessary.",
         "Finding the Surface Area of Solids Given a Diagram"},
        {solidsOptions(0, 4, 1, 1, 0, 1, {12, 2}), "Find the volume: ",
         "Find the volume of each figure.  Round your answers to the nearest hundredth, if necessary.  Leave "
         "your "
         "answers in terms of [pi] for answers that contain [pi].",
         "Finding the Volume of Solids Given a Description"},
        {solidsOptions(0, 4, 1, 2, 2, 1, {1, 2, 3}), "Find the lateral area: ",
         "Find the lateral area of each figure.  Round your answers to the nearest whole, if necessary.",
         "Finding the Lateral Area of Solids Given a Description"},
        {solidsOptions(0, 4, 0, 4, 0, 0), "Find the lateral area (if applicable) and surface area: ",
         "Find the lateral area and surface area of each figure.  Round your answers to the nearest "
         "hundredth, if "
         "necessary.",
         "Finding the Lateral and Surface Area of Solids Given a Diagram"},
    };
    // The sentence about pi depends on the figures as well as on the flag. The second row allows a
    // cylinder and has it; the third also keeps pi but offers prisms alone, and does not.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.description);
        set.m_options = row.options;
        // Options assigned straight to the set do not reach the dialog by themselves, so a
        // transfer follows such an assignment before a question is made.
        set.transferOptionsToDialog();
        std::unique_ptr<MExpQuestion> made = generated(set, 11);
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->m_directions, CString(row.own));
        EXPECT_EQ(set.m_directions, CString(row.directions));
        EXPECT_EQ(set.m_description, CString(row.description));
    }
}

// Checks the formatting on numbers worked by hand, then the figure builders on dimensions whose
// areas come out whole.
TEST(MSolidsGenerator, WorkedAnswers)
{
    MSolidsGenerator set;
    set.m_units = "cm";
    // Formats given numbers without drawing a figure. The numbers must come ready to print: 90 *
    // M_PI when pi is multiplied out, the bare 90 when it is kept. When both areas are asked, the
    // first number is the lateral area and the second the surface area.
    const auto answerFor = [&](int kind, int complexity, int roundTo, int keepPi, double first,
                               double second) {
        set.m_options = solidsOptions(0, 4, 0, complexity, roundTo, keepPi);
        set.transferOptionsToDialog();
        set.m_solidKind = kind;
        return listText(set.formatAnswer(first, second)).toStdString();
    };
    // Cylinder r 3, h 10: 90 pi.
    EXPECT_EQ(answerFor(12, 1, 1, 0, 90 * M_PI, 0), "282.7 cm³");
    // The way pi itself is written is left open, so only the start and the end of the text are
    // compared.
    const std::string withPi = answerFor(12, 1, 1, 1, 90, 0);
    EXPECT_EQ(withPi.substr(0, 2), "90");
    // The last five bytes are a space, c, m and the raised 3, which takes two bytes in UTF-8.
    EXPECT_EQ(withPi.substr(withPi.size() - 5), " cm³");
    // Cone r 3, h 10, whole.
    EXPECT_EQ(answerFor(13, 1, 2, 0, 30 * M_PI, 0), "94 cm³");
    // Sphere r 5 in, both areas.
    set.m_units = "in";
    // The first number is not printed for a sphere; None takes its place.
    EXPECT_EQ(answerFor(14, 4, 0, 0, 0, 100 * M_PI), "None; 314.16 in²");
    set.m_units = "ft";
    // Answers keep their digits.
    EXPECT_EQ(answerFor(3, 1, 0, 0, 12345.678, 0), "12345.68 ft³");
    // Zeros before the decimal point have to survive the trimming, and a large number must not
    // turn to exponent form.
    EXPECT_EQ(answerFor(3, 1, 0, 0, 1000000, 0), "1000000 ft³");
    // The pi flag is on here but changes nothing, since a prism's areas contain no pi.
    EXPECT_EQ(answerFor(3, 4, 1, 1, 60, 96), "60 ft²; 96 ft²");
    // When naming, the first number is itself the kind to name: 9 is the rectangular pyramid,
    // although the set's kind is 3.
    EXPECT_EQ(answerFor(3, 0, 0, 0, 9, 0), "rectangular pyramid");

    // Large areas keep a defined identity: the low 32 bits of the 64-bit sum.
    set.m_options = solidsOptions(0, 4, 0, 4, 0, 0);
    set.transferOptionsToDialog();
    set.m_solidKind = 3;
    int identity = 0;
    set.formatAnswer(identity, 10, 5000);
    // The sum is 5000000100, too large for 32 bits; what remains is 5000000100 - 4294967296 =
    // 705032804. The conversions go through unsigned types, where dropping the high bits is well
    // defined.
    EXPECT_EQ(identity, int(std::uint32_t(std::uint64_t(100 + 5000LL * 1000000))));
    set.formatAnswer(identity, 10, 314.16);
    // 314.16 becomes 314160000 and the lateral part adds 100, so the two decimals of an area count
    // towards the identity.
    EXPECT_EQ(identity, 314160100);

    // Builders: a pentagonal base of side 10, a square pyramid 6 by height 4, a cylinder with pi kept.
    set.m_rangeMax = 12;
    // Since createFigure is called directly below, the test sets the upper bound of the range and
    // the solid's kind itself. Keeping pi makes the cylinder's measures coefficients, which allows
    // exact comparisons.
    const MSolidsOptionBlock measures = solidsOptions(0, 4, 0, 3, 0, 1);
    set.m_options = measures;
    set.transferOptionsToDialog();
    // Written with the angle at the base, 90 - 36 = 54 degrees, rather than the half angle at the
    // centre that measuresOf uses, so the two formulas confirm each other.
    const double apothem = solidsTenths(std::tan((90 - 36) * M_PI / 180) * 10 / 2);
    EXPECT_DOUBLE_EQ(apothem, 6.9);
    EXPECT_DOUBLE_EQ(5 * 10 * apothem / 2, 172.5);
    // The dimensions are drawn at random, so the checks below apply only to the seeds that happen
    // to draw the worked solid.
    for (unsigned seed = 1; seed <= 200; ++seed) {
        vnSrand(seed);
        set.m_solidKind = 8;
        ASSERT_TRUE(set.createFigure());
        // Half the side is 3, so the slant height is the root of 9 + 16. Four faces of 6 * 5 / 2
        // make 60, and the base of 36 brings the surface to 96.
        if (set.m_baseSide1 == 6 && set.m_height == 4) {
            EXPECT_DOUBLE_EQ(set.m_slantHeight, 5);
            EXPECT_DOUBLE_EQ(set.m_lateralArea, 60);
            EXPECT_DOUBLE_EQ(set.m_surfaceArea, 96);
        }
        set.m_solidKind = 12;
        ASSERT_TRUE(set.createFigure());
        // Without pi the volume is 9 * 5, the lateral area 2 * 3 * 5 and the surface 2 * 9 + 30.
        if (set.m_radius == 3 && set.m_height == 5) {
            EXPECT_DOUBLE_EQ(set.m_volume, 45);
            EXPECT_DOUBLE_EQ(set.m_lateralArea, 30);
            EXPECT_DOUBLE_EQ(set.m_surfaceArea, 48);
        }
        set.m_solidKind = 5;
        ASSERT_TRUE(set.createFigure());
        if (set.m_baseSide1 == 10) {
            EXPECT_DOUBLE_EQ(set.m_baseAltitude, 6.9);
            EXPECT_DOUBLE_EQ(set.m_baseArea, 172.5);
        }
    }
}

// Crosses the complexities with low, middle and high ranges and, for every question made, compares
// its identity, answer, choices and figure with the set's own fields.
TEST(MSolidsGenerator, Population)
{
    MSolidsGenerator set;
    std::vector<SolidsGeneratorOptions> sets;
    for (int complexity = 0; complexity <= 4; ++complexity) {
        for (int range : {0, 4, 9}) {
            // For ranges 0, 4 and 9 the remainders give diagrams, diagrams and descriptions, with
            // rounding 0, 1 and 0. Naming keeps to diagrams.
            sets.push_back(solidsOptions(complexity % 2, range, complexity == 0 ? 0 : range % 2, complexity,
                                         range % 3, complexity % 2));
            // The round solids alone, pi kept and the question type opposite to the entry above.
            // Rounding here runs 1, 2, 1, which brings in the step to whole units that the entry
            // above leaves out.
            sets.push_back(
                solidsOptions(1 - complexity % 2, range, 1, complexity, (range + 1) % 3, 1, {12, 13, 14}));
        }
    }
    // Damaged values are clamped; only the sphere with a lateral-area question draws the square prism.
    sets.push_back(solidsOptions(7, -3, 5, 2, 9, -4, {14}));
    // Unlike the lateral area alone, both areas may be asked of a sphere, so here the sphere stays
    // the figure drawn.
    sets.push_back(solidsOptions(1, 0, 0, 4, 2, 0, {14}));
    // Indexed by kind, so place 0 stays unused.
    int kindsSeen[15] = {};
    for (const SolidsGeneratorOptions& raw : sets) {
        set.m_options = raw;
        set.transferOptionsToDialog();
        // Taken after the transfer, so that the checks below go by the options the set then holds
        // and not by the damaged input.
        const SolidsGeneratorOptions o = set.m_options;
        for (unsigned seed = 1; seed <= 30; ++seed) {
            // The part added to seed * 131 is at most 4 * 7 + 9 = 37, so two different loop seeds
            // never lead to the same drawn seed.
            const unsigned drawn = seed * 131 + unsigned(o.complexity) * 7 + unsigned(o.numberRange);
            SCOPED_TRACE(testing::Message() << "seed " << drawn << " complexity " << o.complexity << " range "
                                            << o.numberRange << " round " << o.roundTo << " pi " << o.keepPi);
            std::unique_ptr<MExpQuestion> q = generated(set, drawn);
            ASSERT_NE(q, nullptr);
            const int* id = q->getID();
            EXPECT_EQ(id[0], 415);
            const int kind = set.m_solidKind;
            ++kindsSeen[kind];
            // The exception is a sphere as the sole choice for a lateral area, where the square
            // prism, kind 2, is drawn instead.
            EXPECT_TRUE(o.figureAllowed(kind) || (o.complexity == 2 && kind == 2));
            if (o.complexity == 2)
                EXPECT_NE(kind, 14);
            // Three values packed in decimal places: a cylinder's volume given in words is 12 *
            // 10000 + 1 * 100 + 1 = 120101.
            EXPECT_EQ(id[1], kind * 10000 + o.complexity * 100 + o.givenMode);
            // The sides are doubles and are rounded before packing: a base of 5 by 8 gives 508.
            EXPECT_EQ(id[2], int(std::lround(set.m_baseSide1)) * 100 + int(std::lround(set.m_baseSide2)));
            EXPECT_EQ(id[4], int(std::lround(set.m_radius)) * 100 + int(std::lround(set.m_height)));
            EXPECT_EQ(q->getType(), o.questionType == 1 ? 8 : 9);
            EXPECT_FALSE(q->containsIllegalExpression());

            MMathList answer;
            q->getAnswer(answer);
            const QString text = listText(answer);
            // Pi can appear only in a measure of a round solid; a name has none, whatever the flag
            // says.
            const bool piShown = o.keepPi && kind >= 12 && o.complexity > 0;
            if (!piShown) {
                EXPECT_EQ(text.toStdString(), expectedAnswer(set, o, "").toStdString());
            } else {
                // The coefficient of pi stands first; the units close the answer.
                const QString expected = expectedAnswer(set, o, "@");
                // The @ marks where pi stands, so the coefficient is the last word before it. For
                // "None; 100@ in²" the text before the mark ends in 100, and None is skipped.
                // Where two areas are printed, this checks the first of them.
                const QString firstNumber = expected.section('@', 0, 0).section(' ', -1);
                EXPECT_TRUE(text.contains(firstNumber))
                    << text.toStdString() << " / " << expected.toStdString();
                EXPECT_TRUE(text.endsWith(expected.section(' ', -1))) << text.toStdString();
            }
            if (o.questionType == 1)
                EXPECT_TRUE(choicesDistinctWithAnswer(*q, 5, answer));

            const MMathList shown = q->getQuestion();
            // The question is a single item, either the drawn figure or the block of words.
            ASSERT_EQ(shown.count(), 1);
            if (o.givenMode == 0) {
                MShape* figure = listShape(shown);
                ASSERT_NE(figure, nullptr);
                EXPECT_FALSE(figure->labelsPoorlyPlaced(0, 0));
                const QStringList labels = solidsLabelTexts(*figure);
                const QString u = QString::fromUtf8(static_cast<const char*>(set.m_units));
                if (o.complexity == 0) {
                    EXPECT_TRUE(labels.isEmpty()) << labels.join(" | ").toStdString();
                } else {
                    for (double needed : neededMeasures(set, o.complexity)) {
                        // The %g form drops trailing zeros, so 6.9 prints as 6.9 and 5.0 as 5,
                        // followed by a space and the units.
                        const QString text = QString::asprintf("%g ", needed) + u;
                        EXPECT_TRUE(labels.contains(text))
                            << "kind " << kind << " lacks " << text.toStdString() << " in "
                            << labels.join(" | ").toStdString();
                    }
                    // A diagram may mark the radius or the diameter, so either text will do.
                    if (kind >= 12) {
                        const QString radius = QString::asprintf("%g ", set.m_radius) + u;
                        const QString diameter = QString::asprintf("%g ", 2 * set.m_radius) + u;
                        EXPECT_TRUE(labels.contains(radius) || labels.contains(diameter))
                            << labels.join(" | ").toStdString();
                    }
                }
                const CSize size = figure->getSize();
                EXPECT_LE(size.cx, 2880 + 1200);
                EXPECT_LE(size.cy, 2160 + 1200);
            } else {
                EXPECT_FALSE(wrappedText(shown).isEmpty());
            }
        }
    }
    // The loops above prove nothing about a kind that was never drawn, so each of the fourteen
    // must have turned up.
    for (int kind = 1; kind <= 14; ++kind)
        EXPECT_GT(kindsSeen[kind], 0) << kind;
}

// A small sphere rounded to whole numbers prints nearly every drawn value like the answer: the choices
// still fill with five distinct values, stepping away from the answer once the draws run out.
TEST(MSolidsGenerator, SmallSpheresStillGetDistinctChoices)
{
    MSolidsGenerator set;
    bool smallSeen = false;
    for (int complexity : {1, 3, 4}) {
        // The lowest range with whole-number rounding leaves little room for wrong values: a
        // radius of 0.5 would give a volume near 0.52 and a surface near 3.14, printed as 1 and 3.
        set.m_options = solidsOptions(1, 0, 0, complexity, 2, 0, {14});
        set.transferOptionsToDialog();
        for (unsigned seed = 1; seed <= 200; ++seed) {
            SCOPED_TRACE(testing::Message() << "seed " << seed << " complexity " << complexity);
            std::unique_ptr<MExpQuestion> q = generated(set, seed);
            ASSERT_NE(q, nullptr);
            smallSeen = smallSeen || set.m_radius < 1;
            MMathList answer;
            q->getAnswer(answer);
            EXPECT_TRUE(choicesDistinctWithAnswer(*q, 5, answer));
        }
    }
    // Without a radius below 1 among the seeds, the checks above would have passed on the easier
    // spheres alone.
    EXPECT_TRUE(smallSeen);
}

// Small solids rounded to whole units: a volume or area never shows as 0, which no solid has.
TEST(MSolidsGenerator, SmallSolidsNeverShowAMeasureOf0)
{
    struct Row
    {
        const char* name;
        SolidsGeneratorOptions options;
    };
    const Row rows[] = {
        {"pyramid and cone volumes", solidsOptions(1, 0, 1, 1, 2, 0, {7, 8, 9, 10, 11, 13})},
        {"prism and cylinder volumes", solidsOptions(1, 0, 1, 1, 2, 0, {1, 2, 3, 4, 12})},
        {"lateral areas", solidsOptions(1, 0, 1, 2, 2, 0, {7, 8, 12, 13})},
        {"surface areas", solidsOptions(1, 0, 1, 3, 2, 0, {7, 8, 13, 14})},
    };
    // Finds a 0 that stands as a number of its own, followed by a space. "0 cm³" matches at the
    // start of the text; "10 cm³" does not, since a digit comes before the 0, and neither does
    // "2.0 cm".
    const QRegularExpression zero(QStringLiteral("(^|[^\\d.])0 "));
    MSolidsGenerator set;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        set.m_options = row.options;
        set.transferOptionsToDialog();
        for (unsigned seed = 1; seed <= 300; ++seed) {
            std::unique_ptr<MExpQuestion> q = generated(set, seed);
            ASSERT_NE(q, nullptr);
            MMathList answer;
            q->getAnswer(answer);
            EXPECT_FALSE(zero.match(listText(answer)).hasMatch())
                << "seed " << seed << ": " << listText(answer).toStdString();
        }
    }
}

// The typical errors (the diameter for the radius, the third forgotten) lie mostly above the answer; the
// answer still stands at any rank among the shown choices, and an answer that is a power is not the one
// power among them.
TEST(MSolidsGenerator, OneMeasureAnswersStandAtAnyRankAndAmongPowers)
{
    MSolidsGenerator set;
    const QRegularExpression number(QStringLiteral("\\d+(?:\\.\\d+)?"));
    // A choice without a number yields -1, which no measure can equal. The first match is taken,
    // so of "314.2 in²" this returns 314.2.
    const auto firstNumber = [&number](const MMathList& choice) {
        const QRegularExpressionMatch m = number.match(listText(choice));
        return m.hasMatch() ? m.captured().toDouble() : -1.0;
    };
    const auto isPower = solidsIsPower;
    for (const int complexity : {1, 3}) {
        for (const int kind : {2, 8, 12, 13, 14}) {
            SCOPED_TRACE(testing::Message() << "complexity " << complexity << " kind " << kind);
            // The sphere keeps pi, so the values compared are its coefficients, and those are
            // often powers: a radius of 3 gives a surface of 4 * 9 = 36.
            set.m_options = solidsOptions(1, 4, 0, complexity, 2, kind == 14 ? 1 : 0, {kind});
            set.transferOptionsToDialog();
            int ranks[4] = {};
            int powers = 0, lonePowers = 0;
            for (unsigned seed = 1; seed <= 120; ++seed) {
                std::unique_ptr<MExpQuestion> q = generated(set, seed * 37 + unsigned(kind));
                ASSERT_NE(q, nullptr);
                // With four choices the count of smaller values runs from 0 to 3, which is what
                // the four places of ranks can hold.
                q->setNumChoices(4);
                std::vector<double> values;
                for (const MMathList& choice : shownChoices(*q, 4))
                    values.push_back(firstNumber(choice));
                ASSERT_EQ(values.size(), 4u);
                const double key = values[size_t(q->getAnswerIndex())];
                // The rank is the number of values strictly below the key: a key of 45 among 20,
                // 30, 45 and 90 has rank 2.
                ranks[std::count_if(values.begin(), values.end(), [key](double v) { return v < key; })]++;
                if (isPower(key)) {
                    ++powers;
                    // The key is counted too, so a count of 1 means that no other choice is a
                    // power.
                    lonePowers += std::count_if(values.begin(), values.end(), isPower) == 1 ? 1 : 0;
                }
            }
            // An even share of 120 questions is 30 for each rank; 54 is 45 percent, wide enough
            // for chance.
            for (const int times : ranks)
                EXPECT_LT(times, 54);
            // Whole division: with fewer than ten power keys, none may stand alone.
            EXPECT_LE(lonePowers, powers / 10);
        }
    }
}

// Both areas asked: a prism's typical wrong surface areas (a base left out, the bases' sides miscounted) all
// lie below the right one, yet the answer's surface area is the largest of those shown in fewer than half
// the questions.
TEST(MSolidsGenerator, BothAreasShowTheRightSurfaceAreaAtAnyRank)
{
    MSolidsGenerator set;
    // The number is looked for behind the separator, so it is the surface area that is captured
    // and not the lateral area before it.
    const QRegularExpression number(QStringLiteral("; (\\d+(?:\\.\\d+)?)"));
    const struct
    {
        const char* name;
        std::initializer_list<int> kinds;
    } rows[] = {{"prisms", {1, 2, 3, 5, 6}}, {"pyramids", {7, 8, 9, 10, 11}}, {"round solids", {12, 13}}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        set.m_options = solidsOptions(1, 4, 0, 4, 1, 0, row.kinds);
        set.transferOptionsToDialog();
        int largest = 0, counted = 0;
        for (unsigned seed = 1; seed <= 150; ++seed) {
            std::unique_ptr<MExpQuestion> q = generated(set, seed * 53);
            ASSERT_NE(q, nullptr);
            // A set, so that choices sharing a surface area count as one value, and its last entry
            // is the largest.
            std::set<double> surfaces;
            double key = -1;
            const std::vector<MMathList> choices = shownChoices(*q, 4);
            for (size_t i = 0; i < choices.size(); ++i) {
                const QRegularExpressionMatch m = number.match(listText(choices[i]));
                if (!m.hasMatch())
                    continue;
                surfaces.insert(m.captured(1).toDouble());
                key = int(i) == q->getAnswerIndex() ? m.captured(1).toDouble() : key;
            }
            // With a single distinct area the key would be the largest without meaning anything,
            // and a key below 0 was not read. Neither case is counted.
            if (surfaces.size() < 2 || key < 0)
                continue;
            ++counted;
            largest += key == *surfaces.rbegin() ? 1 : 0;
        }
        // Guards the share tested next: with few questions counted, a low number of largest keys
        // would say little.
        EXPECT_GT(counted, 100);
        EXPECT_LT(largest, counted / 2)
            << "the right surface area the largest in " << largest << " of " << counted;
    }
}

// With pi kept, a cone of radius 1 would write its lateral area as the shown slant height times pi: the
// one choice repeating a number of the figure.
TEST(MSolidsGenerator, AConesLateralAreaInPiIsNoShownNumber)
{
    MSolidsGenerator set;
    for (const int complexity : {2, 4}) {
        set.m_options = solidsOptions(1, 0, 0, complexity, 1, 1, {13});
        set.transferOptionsToDialog();
        for (unsigned seed = 1; seed <= 80; ++seed) {
            SCOPED_TRACE(testing::Message() << "seed " << seed << " complexity " << complexity);
            std::unique_ptr<MExpQuestion> q = generated(set, seed);
            ASSERT_NE(q, nullptr);
            // The coefficient is the radius times the slant height. A radius of 1 with height 2
            // would give 2.2, the slant height itself, while a radius of 2 with height 2 gives 2 *
            // 2.8 = 5.6.
            EXPECT_GE(set.m_radius, 2);
        }
    }
}

// A square prism is also a rectangular prism: naming one never offers that second right name.
TEST(MSolidsGenerator, NamingASquarePrismOffersNoOtherNameItHas)
{
    MSolidsGenerator set;
    // The square prism is the sole figure allowed, so the wrong names have to come from figures
    // that are switched off, the rectangular prism being one that must be left out.
    set.m_options = solidsOptions(1, 4, 0, 0, 1, 0, {2});
    set.transferOptionsToDialog();
    for (unsigned seed = 1; seed <= 60; ++seed) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        std::unique_ptr<MExpQuestion> q = generated(set, seed);
        ASSERT_NE(q, nullptr);
        MMathList answer;
        q->getAnswer(answer);
        ASSERT_EQ(listText(answer), QStringLiteral("square prism"));
        for (const MMathList& choice : shownChoices(*q, 4))
            EXPECT_NE(listText(choice), QStringLiteral("rectangular prism"));
    }
}

// A choice whose surface area is below its lateral area is struck out at once, and striking such choices
// must not leave the answer's areas the most common ones: every shown choice of both areas has the surface
// area above the lateral, and an area held by more choices than any other is the answer's no more often
// than a blind pick's.
TEST(MSolidsGenerator, BothAreasShowNoSurfaceBelowItsLateralArea)
{
    MSolidsGenerator set;
    const QRegularExpression number(QStringLiteral("\\d+(?:\\.\\d+)?"));
    const auto firstNumber = [&number](const QString& text) {
        const QRegularExpressionMatch m = number.match(text);
        return m.hasMatch() ? m.captured().toDouble() : -1.0;
    };
    // These count cases and not questions drawn: one question can add two, one for its lateral and
    // one for its surface areas.
    int questions = 0, answersMost = 0;
    for (int roundTo = 0; roundTo <= 2; ++roundTo) {
        for (int keepPi = 0; keepPi <= 1; ++keepPi) {
            // The sphere is left out because its lateral part is a word, without a number to
            // compare.
            set.m_options =
                solidsOptions(1, 4, 1, 4, roundTo, keepPi, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13});
            set.transferOptionsToDialog();
            for (unsigned seed = 1; seed <= 60; ++seed) {
                SCOPED_TRACE(testing::Message()
                             << "seed " << seed << " round " << roundTo << " pi " << keepPi);
                std::unique_ptr<MExpQuestion> q = generated(set, seed);
                ASSERT_NE(q, nullptr);
                MMathList answer;
                q->getAnswer(answer);
                // The second part keeps the space after the semicolon. The choices are split the
                // same way, so the texts still agree as map keys.
                const QStringList answerParts = listText(answer).split(QLatin1Char(';'));
                ASSERT_EQ(answerParts.size(), 2);
                std::map<QString, int> laterals, surfaces;
                const std::vector<MMathList> choices = shownChoices(*q, 4);
                ASSERT_EQ(choices.size(), 4u);
                for (const MMathList& choice : choices) {
                    const QStringList parts = listText(choice).split(QLatin1Char(';'));
                    ASSERT_EQ(parts.size(), 2) << listText(choice).toStdString();
                    // When pi is kept both numbers are coefficients of it, so comparing them
                    // orders the areas just the same.
                    EXPECT_LT(firstNumber(parts[0]), firstNumber(parts[1])) << listText(choice).toStdString();
                    laterals[parts[0]] += 1;
                    surfaces[parts[1]] += 1;
                }
                // Where one lateral area (or surface area) is held by more choices than any other, it is
                // the answer's as often as a blind pick of a choice's would be.
                for (const auto* held : {&laterals, &surfaces}) {
                    // The map being looked at decides which half of the answer belongs to it.
                    const QString& own = held == &laterals ? answerParts[0] : answerParts[1];
                    int top = 0, topCount = 0;
                    for (const auto& [text, count] : *held) {
                        // topCount has to be worked out before top is raised, as it compares with
                        // the old maximum. Counts of 1, 2, 1 end with top 2 held once; counts of
                        // 2, 2 end with top 2 held twice, a tie.
                        topCount = count > top ? 1 : count == top ? topCount + 1 : topCount;
                        top = std::max(top, count);
                    }
                    // Passes over cases where no value repeats or where two values tie, since
                    // neither points to one choice.
                    if (top < 2 || topCount != 1)
                        continue;
                    ++questions;
                    // The answer is one of the shown choices, so its text is a key of the map;
                    // at() would throw if it were not.
                    answersMost += held->at(own) == top ? 1 : 0;
                }
            }
        }
    }
    EXPECT_GT(questions, 10);
    // A value held by two of four choices would be the answer's half of the time under a blind
    // pick, one held by three of them three quarters of the time. The bound is the higher of
    // these.
    EXPECT_LE(answersMost, questions * 3 / 4)
        << "the answer's value the commonest in " << answersMost << " of " << questions;
}

namespace {

// The numbers a choice writes, the coefficient of pi for pi's.
std::vector<double> solidsChoiceNumbers(const MMathList& choice)
{
    // Static, so the pattern is built once for the many choices it reads.
    static const QRegularExpression number(QStringLiteral("[0-9]+(?:\\.[0-9]+)?"));
    std::vector<double> out;
    // The body's next() moves the iterator on, which is why the loop has no step of its own. A
    // choice with both areas gives two numbers, lateral first.
    for (auto it = number.globalMatch(listText(choice)); it.hasNext();)
        out.push_back(it.next().captured().toDouble());
    return out;
}

// Questions of each row drawn from the seed base on, each handed to `check` with its shown choices and the
// whole numbers of 2 or more its question gives.
void forSolidsQuestions(MSolidsGenerator& set, const SolidsGeneratorOptions& options, unsigned salt,
                        const std::function<void(const MExpQuestion&, const std::vector<MMathList>&,
                                                 const std::vector<double>&)>& check)
{
    // The set keeps these options after the call, so each row starts by replacing those of the row
    // before.
    set.m_options = options;
    set.transferOptionsToDialog();
    for (unsigned n = 0; n < 80; ++n) {
        // The salt gives each calling test its own seeds, so two tests do not judge the same
        // questions.
        const unsigned seed = keyTrickSeed(n, salt * 104729u + 1u);
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        std::unique_ptr<MExpQuestion> q = generated(set, seed);
        // A fatal failure here ends this helper, while one inside check ends that call alone and
        // the loop goes on to the next question.
        ASSERT_NE(q, nullptr);
        q->setNumChoices(4);
        // The vectors live for the length of the call, so a callback that wants to keep them must
        // copy them.
        check(*q, shownChoices(*q, 4), givenNumbersShown(*q));
    }
}

} // namespace

// Both areas of whole solids are often multiples of a given measure (a prism's height, a cylinder's radius
// in pi): every choice is a multiple of exactly the given numbers the key's areas are multiples of, so the
// key is not the one choice whose numbers share them.
TEST(MSolidsGenerator, BothAreasShareExactlyTheKeysGivenFactors)
{
    const auto sharedFactors = [](const std::vector<double>& numbers, const std::vector<double>& given) {
        std::set<long long> shared;
        for (const double g : given) {
            // A given number counts if it is whole and at least 2, which also keeps the remainder
            // below from dividing by 0. A choice that does not hold exactly two numbers shares
            // nothing.
            bool divides = numbers.size() == 2 && g >= 2 && std::fabs(g - std::round(g)) < 1e-9;
            // One area that is not a multiple rules the number out. With areas 60 and 96, a given
            // 6 and a given 4 both stay; a given 5 divides 60 but not 96 and drops out.
            for (const double n : numbers)
                divides =
                    divides && std::fabs(n - std::round(n)) < 1e-9 && std::llround(n) % std::llround(g) == 0;
            if (divides)
                shared.insert(std::llround(g));
        }
        return shared;
    };
    const struct
    {
        const char* name;
        SolidsGeneratorOptions options;
    } rows[] = {
        {"prisms, whole", solidsOptions(1, 4, 0, 4, 2, 0, {1, 2, 3, 4, 5, 6})},
        {"cylinders and cones in pi", solidsOptions(1, 6, 0, 4, 0, 1, {12, 13})},
        {"every solid, hard", solidsOptions(1, 6, 0, 4, 0, 1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13})},
    };
    MSolidsGenerator set;
    int sharing = 0;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        forSolidsQuestions(set, row.options, 3,
                           [&](const MExpQuestion& q, const std::vector<MMathList>& choices,
                               const std::vector<double>& given) {
                               ASSERT_EQ(choices.size(), 4u);
                               const std::set<long long> key = sharedFactors(
                                   solidsChoiceNumbers(choices[size_t(q.getAnswerIndex())]), given);
                               sharing += key.empty() ? 0 : 1;
                               for (const MMathList& choice : choices)
                                   EXPECT_EQ(sharedFactors(solidsChoiceNumbers(choice), given), key)
                                       << listText(choice).toStdString();
                           });
    }
    // Where the key shares no factor both sets may be empty and the comparison says little. More
    // than 60 of the 240 questions must have a real factor to compare.
    EXPECT_GT(sharing, 60);
}

// A whole key that is no power keeps its parity in every choice (whole areas of whole solids are mostly
// even), and where the key repeats no number of the question no choice does: such choices would stand only
// below a key that is a slip's larger end.
TEST(MSolidsGenerator, OneMeasureChoicesKeepTheKeysParityAndRepeatNoGivenNumber)
{
    const struct
    {
        const char* name;
        SolidsGeneratorOptions options;
    } rows[] = {
        {"small pyramid and cone volumes", solidsOptions(1, 0, 0, 1, 2, 0, {7, 8, 9, 10, 11, 13})},
        // Its few volumes include its own small legs and heights (8, 10).
        {"right triangular pyramid volumes", solidsOptions(1, 4, 0, 1, 0, 0, {7})},
        {"prism and cylinder surfaces", solidsOptions(1, 4, 0, 3, 2, 0, {1, 2, 3, 4, 5, 6, 12})},
        {"lateral areas in pi", solidsOptions(1, 2, 1, 2, 0, 1, {12, 13})},
    };
    MSolidsGenerator set;
    int parityKept = 0, clearOfGiven = 0;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        forSolidsQuestions(
            set, row.options, 5,
            [&](const MExpQuestion& q, const std::vector<MMathList>& choices,
                const std::vector<double>& given) {
                ASSERT_EQ(choices.size(), 4u);
                const std::vector<double> key = solidsChoiceNumbers(choices[size_t(q.getAnswerIndex())]);
                ASSERT_EQ(key.size(), 1u);
                // Compared with a small tolerance because both numbers were read back from text.
                const auto repeatsGiven = [&given](double v) {
                    return std::any_of(given.begin(), given.end(),
                                       [v](double g) { return std::fabs(v - g) < 1e-9; });
                };
                // Keys that are powers are left out: their wrong choices are picked to be powers
                // too, which would conflict with keeping the parity.
                const bool whole = std::fabs(key[0] - std::round(key[0])) < 1e-9 && !solidsIsPower(key[0]);
                parityKept += whole ? 1 : 0;
                clearOfGiven += repeatsGiven(key[0]) ? 0 : 1;
                for (const MMathList& choice : choices) {
                    const std::vector<double> numbers = solidsChoiceNumbers(choice);
                    ASSERT_EQ(numbers.size(), 1u) << listText(choice).toStdString();
                    // The values are positive, so the remainder is 0 or 1 and equal remainders
                    // mean equal parity.
                    if (whole)
                        EXPECT_EQ(std::llround(numbers[0]) % 2, std::llround(key[0]) % 2)
                            << listText(choice).toStdString();
                    if (!repeatsGiven(key[0]))
                        EXPECT_FALSE(repeatsGiven(numbers[0])) << listText(choice).toStdString();
                }
            });
    }
    // Both rules apply only under a condition, so these counts show that the condition held often
    // enough among the 320 questions.
    EXPECT_GT(parityKept, 120);
    EXPECT_GT(clearOfGiven, 200);
}

// Follows the rules between the controls in one running sequence on a single dialog. The state
// left by one step is the starting point of the next, so the steps cannot be reordered freely.
TEST(MSolidsOptions, RulesPresetsAndForm)
{
    MSolidsGenerator set;
    MSolidsOptions& dialog = *set.getDialog();
    // An arbitrary quantity, looked at again after the presets to show that they leave it alone.
    dialog.m_quantity = 7;
    dialog.openHeadless();
    // findChild returns null for a name that is not there, and most uses below follow the pointer
    // at once, so a control renamed in the form must be renamed here too.
    const auto radio = [&](const char* name) { return dialog.findChild<QRadioButton*>(name); };
    const auto check = [&](const char* name) { return dialog.findChild<QCheckBox*>(name); };
    auto* sphere = check("IDC_SPHERE");
    auto* keepPi = check("IDC_KEEPPI");
    ASSERT_TRUE(sphere && keepPi);
    EXPECT_TRUE(radio("IDC_IDENTIFY")->isChecked());
    // Naming uses neither a description nor rounding nor pi, so those controls start out disabled.
    EXPECT_FALSE(radio("IDC_DESCRIPTION")->isEnabled());
    EXPECT_FALSE(radio("IDC_WHOLE")->isEnabled());
    EXPECT_FALSE(keepPi->isEnabled());
    EXPECT_EQ(dialog.findChild<QLabel*>("rangeLabel")->text(), QString("12"));
    // The member is set directly, then UpdateData(false) carries it to the controls and
    // optionsChanged refreshes the label. The last position is 4, the default, so the steps below
    // start from an unchanged range.
    for (const auto& [position, shown] : {std::pair<int, const char*>{0, "5"}, {9, "100"}, {4, "12"}}) {
        dialog.m_options.numberRange = position;
        dialog.UpdateData(false);
        dialog.optionsChanged();
        EXPECT_EQ(dialog.findChild<QLabel*>("rangeLabel")->text(), QString(shown)) << position;
    }

    // This has to come before the clicks on the description, the rounding and pi: a disabled
    // button ignores click(), and they are disabled until a measure is asked.
    radio("IDC_LATERALAREA")->click();
    EXPECT_FALSE(sphere->isChecked());
    EXPECT_FALSE(sphere->isEnabled());
    EXPECT_EQ(dialog.m_options.sphere, 0);
    EXPECT_TRUE(keepPi->isEnabled());
    radio("IDC_DESCRIPTION")->click();
    radio("IDC_TENTHS")->click();
    keepPi->click();
    radio("IDC_VOLUME")->click();
    EXPECT_TRUE(sphere->isEnabled());
    // Going back to a question that allows spheres enables the box again but does not bring back
    // its tick.
    EXPECT_FALSE(sphere->isChecked());
    radio("IDC_IDENTIFY")->click();
    EXPECT_TRUE(radio("IDC_DIAGRAM")->isChecked());
    // Returning to naming puts the given mode back to the diagram, as a description would leave
    // nothing to name from.
    EXPECT_EQ(dialog.m_options.givenMode, 0);
    EXPECT_FALSE(radio("IDC_DIAGRAM")->isEnabled());
    EXPECT_FALSE(radio("IDC_HUNDREDTHS")->isEnabled());
    // Rounding and pi keep what was chosen even while their controls are disabled, unlike the
    // given mode.
    EXPECT_EQ(dialog.m_options.roundTo, 1);
    EXPECT_EQ(dialog.m_options.keepPi, 1);

    for (const char* name :
         {"IDC_TRIANGULARPRISM", "IDC_SQUAREPRISM", "IDC_RECTANGULARPRISM", "IDC_TRAPEZOIDALPRISM",
          "IDC_PENTAGONALPRISM", "IDC_HEXAGONALPRISM", "IDC_TRIANGULARPYRAMID", "IDC_SQUAREPYRAMID",
          "IDC_RECTANGULARPYRAMID", "IDC_PENTAGONALPYRAMID", "IDC_HEXAGONALPYRAMID", "IDC_CYLINDER",
          "IDC_CONE", "IDC_SPHERE"}) {
        QCheckBox* box = check(name);
        ASSERT_NE(box, nullptr) << name;
        // A click toggles, so a box that is already clear must be left alone; the sphere is clear
        // since the lateral area was chosen.
        if (box->isChecked())
            box->click();
    }
    // Unticking the last figure, here the cone, ticks the square prism again. The loop had passed
    // that box long before, so its tick remains.
    EXPECT_TRUE(check("IDC_SQUAREPRISM")->isChecked());
    EXPECT_EQ(dialog.m_options.squarePrism, 1);

    // The presets are expected to keep this question type, so it is set to the value that is not
    // the default.
    dialog.findChild<QRadioButton*>("multipleChoice")->click();
    const struct
    {
        const char* name;
        // Held as a pointer to member, so that one loop can run the three handlers on the same
        // dialog.
        void (MSolidsOptions::*click)();
        int range;
        int complexity;
        int roundTo;
        int keepPi;
        const char* label;
    } presets[] = {
        {"easy", &MSolidsOptions::onEasyClicked, 2, 0, 2, 0, "8"},
        {"medium", &MSolidsOptions::onMediumClicked, 3, 1, 0, 0, "10"},
        {"hard", &MSolidsOptions::onHardClicked, 6, 4, 0, 1, "20"},
    };
    // The loop above left the square prism alone ticked, so finding fourteen figures shows that a
    // preset turns them back on.
    for (const auto& row : presets) {
        SCOPED_TRACE(row.name);
        (dialog.*row.click)();
        const SolidsGeneratorOptions& o = dialog.m_options;
        EXPECT_EQ(o.questionType, 1);
        EXPECT_EQ(o.numberRange, row.range);
        EXPECT_EQ(o.givenMode, 0);
        EXPECT_EQ(o.complexity, row.complexity);
        EXPECT_EQ(o.roundTo, row.roundTo);
        EXPECT_EQ(o.keepPi, row.keepPi);
        for (int kind = 1; kind <= 14; ++kind)
            EXPECT_EQ(o.figureAllowed(kind), 1) << kind;
        EXPECT_EQ(dialog.m_quantity, 7);
        EXPECT_EQ(dialog.findChild<QLabel*>("rangeLabel")->text(), QString(row.label));
    }

    // These are the object names of the form's widgets, so a rename in the form has to be repeated
    // here.
    const QStringList nodes = vn::topicform::topRows + QStringList{"groupBox_Options",
                                                                   "label_9",
                                                                   "rangeLabel",
                                                                   "numRange",
                                                                   "groupBox_Given_",
                                                                   "IDC_DIAGRAM",
                                                                   "IDC_DESCRIPTION",
                                                                   "groupBox_Round_to",
                                                                   "IDC_HUNDREDTHS",
                                                                   "IDC_TENTHS",
                                                                   "IDC_WHOLE",
                                                                   "IDC_KEEPPI",
                                                                   "groupBox_Figures_to_use_",
                                                                   "IDC_TRIANGULARPRISM",
                                                                   "IDC_TRIANGULARPYRAMID",
                                                                   "IDC_CYLINDER",
                                                                   "IDC_SQUAREPRISM",
                                                                   "IDC_SQUAREPYRAMID",
                                                                   "IDC_CONE",
                                                                   "IDC_RECTANGULARPRISM",
                                                                   "IDC_RECTANGULARPYRAMID",
                                                                   "IDC_SPHERE",
                                                                   "IDC_TRAPEZOIDALPRISM",
                                                                   "IDC_PENTAGONALPYRAMID",
                                                                   "IDC_PENTAGONALPRISM",
                                                                   "IDC_HEXAGONALPYRAMID",
                                                                   "IDC_HEXAGONALPRISM",
                                                                   "groupBox_Complexity",
                                                                   "IDC_IDENTIFY",
                                                                   "IDC_VOLUME",
                                                                   "IDC_LATERALAREA",
                                                                   "IDC_AREA",
                                                                   "IDC_LATERALANDSURFACEAREA",
                                                                   "directions"};
    vn::topicform::expectForm<Ui_MSolidsOptions>("MSolidsOptions", "Solids: Identifying, Volume, and Area",
                                                 nodes, [] { return new MSolidsOptions; });
}

// A copy has to draw the same questions as its source from the same seeds, otherwise a sheet would
// depend on which of the two made it.
TEST(MSolidsGenerator, WorkerCopyAndSampleSheets)
{
    for (int complexity = 0; complexity <= 4; ++complexity) {
        SCOPED_TRACE(complexity);
        MSolidsGenerator set;
        set.m_options = solidsOptions(complexity % 2, 4, complexity % 2, complexity, 1, complexity % 2);
        set.transferOptionsToDialog();
        // copyObject hands back a new object, which the unique_ptr owns from here on.
        std::unique_ptr<MSolidsGenerator> copy(static_cast<MSolidsGenerator*>(copyObject(&set)));
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(questionIdsFromSeeds(set, 6, false), questionIdsFromSeeds(*copy, 6, true));
    }
    for (int complexity = 0; complexity <= 4; ++complexity) {
        for (int shown = 0; shown <= 1; ++shown) {
            auto* sheet = new MSolidsGenerator;
            sheet->m_options = solidsOptions(complexity % 2, 4, 0, complexity, 0, 0);
            // Agrees with the question type in the options above: odd complexities are multiple
            // choice, type 8, and even ones are free answers, type 9.
            sheet->setType(complexity % 2 == 1 ? 8 : 9);
            sheet->m_answersShown = shown;
            // The second placeholder separates the two runs of a complexity: 3 gives solids-3
            // without answers and solids-3-key with them.
            const QImage page = renderTopicSampleSheet(
                sheet, 10, 29, QStringLiteral("solids-%1%2").arg(complexity).arg(shown ? "-key" : ""));
            EXPECT_FALSE(page.isNull());
        }
    }
}

// Solids described in words are wrapped to a column: two such questions share a row of a two-column page,
// so a set of them takes the paper a set of drawn solids takes.
TEST(MSolidsDescriptionRows, EightDescribedSolidsTakeFourRows)
{
    MeasurementKitScope kit;
    MDocument& document = *g.document();
    const struct
    {
        const char* name;
        QPageSize::PageSizeId paper;
        int complexity;
        unsigned seed;
    } rows[] = {
        {"surface area on letter paper", QPageSize::Letter, 3, 9},
        {"surface area on A4 paper", QPageSize::A4, 3, 22},
        {"volume on letter paper", QPageSize::Letter, 1, 5},
        {"both areas on letter paper", QPageSize::Letter, 4, 33},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        document.init();
        document.setPageSizeId(row.paper);
        // Four rows for eight questions follow only from two columns, so the row count would mean
        // nothing on another layout.
        ASSERT_EQ(document.getNumColumns(), 2);
        // Seeded before the set is added, so the eight questions and their text lengths are the
        // same on every run.
        vnSrand(row.seed);
        MSolidsGenerator::Options options;
        options.questionType = 1;
        options.givenMode = 1;
        options.complexity = row.complexity;
        MSolidsGenerator* set = addWorksheetSet<MSolidsGenerator>(document, options, 8, false);
        ASSERT_EQ(set->count(), 8);
        ASSERT_GE(document.getNumPages(MAnswerFormat::noAnswers, true), 1);
        // Questions side by side have the same page and top, and so fall together in the set. The
        // page belongs to the pair because the same height can occur again on the next page.
        std::set<std::pair<int, int>> rowTops;
        for (int i = 0; i < set->count(); ++i) {
            const MOutputLocation& at = set->getQuestion(i)->m_outputLocation;
            rowTops.insert({at.m_page, at.m_topLeft.y});
        }
        EXPECT_EQ(rowTops.size(), 4u);
        if (row.complexity == 3 && row.paper == QPageSize::Letter)
            printWorksheetForThePersonLooking(QStringLiteral("solids-described-surface-area"));
    }
    // The document is shared through g, so it is reset for whatever test runs next.
    document.init();
}

// Both areas asked: the right surface area takes any rank among the shown surface areas alike, though the
// bases are small against the lateral area. A triangular prism's height has a bound its figure sets, and a
// right base's areas are often multiples of its legs, so that its bases are the least its choices may show:
// neither may leave its areas the smallest shown.
TEST(MSolidsGenerator, BothAreasShowTheRightSurfaceAreaAtEveryRankAlike)
{
    // Reads the surface area of a choice: from "60 ft²; 96 ft²" the part behind the separator is
    // "96 ft²" and its first word is 96. A text without the separator, or without a number there,
    // gives nullopt and is not taken as a value.
    const ChoiceReader surface = [](const MMathList& choice) -> std::optional<std::pair<double, QString>> {
        const QString text = shownListText(choice);
        const int at = text.indexOf(QStringLiteral("; "));
        bool read = false;
        const double value = text.mid(at + 2).section(QLatin1Char(' '), 0, 0).toDouble(&read);
        if (at < 0 || !read)
            return std::nullopt;
        return std::make_pair(value, QString());
    };
    const struct
    {
        const char* name;
        // Each inner list is drawn by a set of its own, so the cylinder weighs as much as the five
        // prisms together.
        std::vector<std::vector<int>> kinds;
        // Questions per inner list and per rounding; the share is the largest part of them one
        // rank may take.
        int questions;
        double share;
    } rows[] = {{"cylinders and prisms of four or more sides", {{12}, {2, 3, 4, 5, 6}}, 300, 0.3},
                {"triangular prisms", {{1}}, 600, 0.3}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        AnswerPlaces places;
        for (size_t k = 0; k < row.kinds.size(); ++k) {
            for (const int roundTo : {0, 2}) {
                MSolidsGenerator set;
                set.m_options = solidsOptions(1, 4, 0, 4, roundTo, 0);
                // The count is 1 for a listed kind and 0 for the rest, which is just the flag that
                // setFigureAllowed takes.
                for (int kind = 1; kind <= MSolidsOptionBlock::kindCount; ++kind)
                    set.m_options.setFigureAllowed(
                        kind, std::count(row.kinds[k].begin(), row.kinds[k].end(), kind));
                set.transferOptionsToDialog();
                // The base number sets the run, and roundTo + 4 * k makes the parts of a row
                // differ: 0, 2, 4 and 6. Unsigned arithmetic lets the product wrap without harm.
                const unsigned seed = vnSeedBaseNumber() * 2654435761u + unsigned(roundTo + 4 * int(k));
                const AnswerPlaces some = answerPlacesAmongChoices(set, row.questions, seed, surface);
                places.questions += some.questions;
                for (size_t r = 0; r < places.ranks.size(); ++r)
                    places.ranks[r] += some.ranks[r];
            }
        }
        // Two roundings make 2 * questions per inner list, so the factor 9 / 5 asks that nine
        // tenths of them could be read: 1080 of 1200 in both rows.
        ASSERT_GE(places.questions, int(row.kinds.size()) * row.questions * 9 / 5);
        // A blind pick puts a quarter of the keys at each rank; the cap of 0.3 leaves room for
        // chance.
        for (int rank = 0; rank < 4; ++rank)
            EXPECT_LE(places.ranks[size_t(rank)], row.share * places.questions)
                << "the right surface area of rank " << rank << " in " << places.ranks[size_t(rank)] << " of "
                << places.questions;
    }
}

// Where a builder's answers come far from even on the windows' scale (a cylinder's lateral area in pi,
// twice a product of two drawn lengths; a pyramid's volume on a square or rectangular base, a product of
// three over 3; a right triangular pyramid's few volumes in two clusters), the key stands at every rank
// alike, and the typical error's pair (the diameter for the radius, the third forgotten) is still shown.
TEST(MSolidsGenerator, AnswersComingUnevenlyStandAtEveryRankAlike)
{
    const struct
    {
        const char* name;
        SolidsGeneratorOptions options;
        // How far the typical error lies from the answer: 2 for the diameter taken as the radius,
        // 3 for the third left out.
        double factor;
        int fewestPaired;
    } rows[] = {{"a cylinder's lateral area in pi", solidsOptions(1, 4, 0, 2, 0, 1, {12}), 2, 20},
                {"a square pyramid's volume", solidsOptions(1, 4, 0, 1, 0, 0, {8}), 3, 20},
                {"a rectangular pyramid's volume", solidsOptions(1, 4, 0, 1, 0, 0, {9}), 3, 20},
                // Its 17 volumes and their triples: the triple is drawn as often as another of them.
                {"a right triangular pyramid's volume", solidsOptions(1, 4, 0, 1, 0, 0, {7}), 3, 2}};
    // Raised before each row's tally, so the rows use 1 to 4 and draw from different seeds.
    unsigned salt = 0;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        MSolidsGenerator set;
        set.m_options = row.options;
        set.transferOptionsToDialog();
        expectKeyRanksAsBlindPicks(tallyKeyRanks(set, 1200, ++salt), 1100);
        int paired = 0;
        for (unsigned n = 0; n < 100; ++n) {
            std::unique_ptr<MExpQuestion> q = generated(set, keyTrickSeed(n, salt * 7919u));
            ASSERT_NE(q, nullptr);
            const std::vector<double> values = shownChoiceValues(*q);
            // With no values the key is a mere placeholder: the search below runs over nothing and
            // finds no pair.
            const double key = values.empty() ? 0 : values[size_t(q->getAnswerIndex())];
            // The error may lie on either side, with the key as the smaller or the larger number.
            // For a key of 48 and factor 3 both 144 and 16 count. The one percent allows for
            // rounding, and the key never pairs with itself.
            const auto inPair = [&](double v) {
                return std::fabs(v - row.factor * key) < 0.01 * v ||
                       std::fabs(row.factor * v - key) < 0.01 * key;
            };
            paired += std::any_of(values.begin(), values.end(), inPair) ? 1 : 0;
        }
        EXPECT_GE(paired, row.fewestPaired)
            << "the typical error's pair in " << paired << " of 100 questions";
    }
}

// A key that is a square is shown among squares alone, and the squares a builder gives stop where its solids
// do (a square pyramid 3 or 12 tall shows a square, its side no longer than the range's, and tall ones on a
// small base are turned down): such keys stand at every rank alike, not mostly the smallest.
TEST(MSolidsGenerator, AnswersThatAreSquaresStandAtEveryRankAlike)
{
    MSolidsGenerator set;
    set.m_options = solidsOptions(1, 4, 0, 1, 1, 0, {8});
    set.transferOptionsToDialog();
    // Sorts a question by its key: 0 puts it in the one group tallied, -1 leaves it out.
    const auto square = [](const MSolidsGenerator&, const MExpQuestion&, double key) {
        // The root is rounded and squared again, which avoids trusting the root's last digits. A
        // key of 100, from side 5 and height 12, gives 10 and matches; 48 gives 7, whose square is
        // 49, and is left out.
        const long long root = std::llround(std::sqrt(key));
        return key > 1 && std::fabs(double(root * root) - key) < 1e-9 ? 0 : -1;
    };
    // About one question in seven has a square key.
    const std::vector<RankTally> squares = tallyKeyRanksByKind(set, 4000, 41u * 7919u, 1, square);
    // A seventh of the 4000 questions is about 570, comfortably above the 400 given here.
    expectKeyRanksAsBlindPicks(squares[0], 400, rankLeanChanceAt4p5);
}
