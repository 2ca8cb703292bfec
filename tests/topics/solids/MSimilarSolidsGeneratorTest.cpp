/*
 * Checks the similar solids generator and its options dialog against rules worked out here from
 * the scaling laws. Most tests take one path: similarOptions builds the options,
 * transferOptionsToDialog passes them on, a seeded generate() makes the question, and listText
 * turns its lists into strings to match. The generator keeps the numbers of its latest question in
 * members such as scale1, scale2 and similar, so a test must read them before it generates again.
 * The later tests run answer-picking rules and rank counts over hundreds of questions, with bounds
 * that leave room for chance.
 */
#include "topics/solids/MSimilarSolidsGenerator.h"
#include "topics/solids/MSimilarSolidsOptions.h"
#include "ui_MSimilarSolidsOptions.h"

#include "core/CRuntimeClass.h"
#include "core/MObjectMap.h"
#include "core/VnRandom.h"
#include "math/objects/MVerticalList.h"
#include "ridoreva/elements/MLabel.h"
#include "topics/KeyTricksTestSupport.h"
#include "topics/common/TopicFormTestSupport.h"
#include "topics/common/TopicTestSupport.h"

#include <gtest/gtest.h>

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QRadioButton>

#include <QtCore/QRegularExpression>

#include <cmath>
#include <cstdint>
#include <memory>
#include <numeric>
#include <set>

namespace {

using SimilarSolidsGeneratorOptions = MSimilarSolidsGenerator::Options;
using Int = std::int64_t;

// Nothing is checked or clamped here, so tests can pass values outside the ranges on purpose. All
// six parameters are ints, so a swapped pair still compiles: similarOptions(1, 0, 0, 1, 5, 0)
// means questionType 1, usePi 1 and complexity 5.
SimilarSolidsGeneratorOptions similarOptions(int type, int terminology, int ratioFormat, int usePi,
                                             int complexity, int state)
{
    SimilarSolidsGeneratorOptions o;
    o.questionType = type;
    o.terminology = terminology;
    o.ratioFormat = ratioFormat;
    o.usePi = usePi;
    o.complexity = complexity;
    o.stateScaleFactor = state;
    return o;
}

// Seeds first and generates second, so one seed with the same options can be replayed. The caller
// owns the question; a null result passes through the cast, which is why callers assert on it
// before use.
std::unique_ptr<MExpQuestion> generated(MSimilarSolidsGenerator& set, unsigned seed)
{
    vnSrand(seed);
    return std::unique_ptr<MExpQuestion>(static_cast<MExpQuestion*>(set.generate()));
}

// "a : b" in lowest terms, computed here.
QString ratio(Int a, Int b)
{
    // With 12 and 8 the divisor is 4 and the text becomes "3 : 2". The divisor is zero only if
    // both terms are zero, so at least one must be nonzero.
    const Int g = std::gcd(a, b);
    return QString("%1 : %2").arg(a / g).arg(b / g);
}

// The power arrives as UTF-8 bytes and must be decoded as such, or "³" would not match the
// generator's text. measure(64, "cm", "³") gives "64 cm³".
QString measure(Int value, const QString& units, const char* power)
{
    return QString("%1 %2%3").arg(value).arg(units).arg(QString::fromUtf8(power));
}

// The answer printed from the working members alone, by the scaling laws (plain numbers, colon ratios).
QString expectedAnswer(const MSimilarSolidsGenerator& s, const SimilarSolidsGeneratorOptions& o)
{
    const QString u = QString::fromUtf8(static_cast<const char*>(s.units));
    const Int s1 = s.scale1;
    const Int s2 = s.scale2;
    // The base values are those of scale 1, so the second solid has the square and the cube of
    // scale2 times them. With scale2 = 3, base area 10 and base volume 4, the area is 90 and the
    // volume 108.
    const Int sa2 = s2 * s2 * s.baseSurfaceArea;
    const Int v2 = s2 * s2 * s2 * s.baseVolume;
    switch (o.complexity) {
    case 0:
        // A pair that is not similar has no ratio to state, so the answer stays "No" even when
        // stateScaleFactor is set.
        if (!s.similar)
            return "No";
        return o.stateScaleFactor ? "Yes; " + ratio(s1, s2) : "Yes";
    case 1:
    case 2:
        return ratio(s1, s2);
    case 3:
        // Each ratio is reduced by itself. Scales 4 and 6 give "2 : 3,  4 : 9,  8 : 27". The two
        // spaces after each comma belong to the expected text.
        return ratio(s1, s2) + ",  " + ratio(s1 * s1, s2 * s2) + ",  " + ratio(s1 * s1 * s1, s2 * s2 * s2);
    case 4:
        return "SA = " + measure(sa2, u, "²") + ",  V = " + measure(v2, u, "³");
    case 5:
        return "V = " + measure(v2, u, "³");
    default:
        return "SA = " + measure(sa2, u, "²");
    }
}

// The lengths of the two drawn solids are proportional, the independent way: every ratio of solid 2's
// sorted lengths to solid 1's is one value.
bool proportional(const MSimilarSolidsGenerator& s)
{
    std::vector<Int> one{s.dimA1, s.dimB1};
    std::vector<Int> two{s.dimA2, s.dimB2};
    // A solid given by one length has nothing to be out of proportion with, so such a pair counts
    // as proportional whatever the lengths are.
    if (s.dimensionCount == 1)
        return true;
    if (s.dimensionCount == 3) {
        one.push_back(s.dimC1);
        two.push_back(s.dimC2);
    }
    // Sorting pairs the lengths by size and not by member name, so a box turned onto another face
    // still matches: 2, 3, 4 against 8, 4, 6 becomes 2, 3, 4 against 4, 6, 8, one ratio of 2.
    std::sort(one.begin(), one.end());
    std::sort(two.begin(), two.end());
    for (size_t i = 1; i < one.size(); ++i) {
        // Exact comparison of doubles works here because equal fractions of whole numbers round to
        // the same double: 4/6 and 6/9 give one value. The lengths of solid 1 must be nonzero.
        if (double(two[i]) / double(one[i]) != double(two[0]) / double(one[0]))
            return false;
    }
    return true;
}

// Gives one string for each label, so an empty result means that the figure carries no label at
// all.
QStringList similarSolidsLabelTexts(const MShape& figure)
{
    QStringList out;
    for (const MLabel* label : figure.findElementsByType<MLabel>())
        out << listText(label->m_content);
    return out;
}

} // namespace

TEST(MSimilarSolidsGenerator, ArchiveBytesVersionsAndTypeSwitch)
{
    MSimilarSolidsGenerator set;
    const QByteArray golden = QByteArray::fromHex("01000000"
                                                  "00000000"
                                                  "00000000"
                                                  "00000000"
                                                  "01000000"
                                                  "04000000"
                                                  "00000000");
    // The length asked for comes from golden itself, 28 bytes here, so a longer golden text widens
    // the comparison without another change.
    EXPECT_EQ(trailingArchiveBytes(set, golden.size()).toHex(), golden.toHex());
    // The class is looked up by name and built through its record, so this fails if the name is
    // not registered or is tied to another class. The record is asserted because the next step
    // dereferences it.
    CRuntimeClass* record = globalObjectMapLookup("MSimilarSolidsGenerator");
    ASSERT_NE(record, nullptr);
    std::unique_ptr<CObject> made(record->Create());
    EXPECT_NE(dynamic_cast<MSimilarSolidsGenerator*>(made.get()), nullptr);

    // Out-of-range values come back clamped: complexity 0..6, the others 0..1.
    set.m_options = similarOptions(4, 1, -2, 0, 9, 3);
    // The out-of-range values are put straight into the member and must be gone after the reload:
    // 4 becomes 1, -2 becomes 0, 9 becomes 6 and 3 becomes 1. Terminology 1 and usePi 0 are in
    // range and must survive unchanged.
    std::unique_ptr<MSimilarSolidsGenerator> copy = reloadedCopy(set);
    EXPECT_EQ(copy->m_options.questionType, 1);
    EXPECT_EQ(copy->m_options.terminology, 1);
    EXPECT_EQ(copy->m_options.ratioFormat, 0);
    EXPECT_EQ(copy->m_options.usePi, 0);
    EXPECT_EQ(copy->m_options.complexity, 6);
    EXPECT_EQ(copy->m_options.stateScaleFactor, 1);
    // The dialog holds options of its own, so the clamped value must have reached it as well as
    // the generator.
    EXPECT_EQ(copy->getDialog()->m_options.complexity, 6);
    EXPECT_TRUE(newerOptionsVersionRefused(*copy, 6));

    // Starts again from default options, since the clamping checks above left set with odd values.
    set.m_options = SimilarSolidsGeneratorOptions();
    set.setType(7);
    EXPECT_EQ(set.m_options.questionType, 0);
    // 8 and 9 are the numbers a question's getType() returns for questionType 1 and 0. Asking for
    // 9 after 8 shows a real change back to 0, not a value that was never touched.
    set.setType(8);
    EXPECT_EQ(set.m_options.questionType, 1);
    EXPECT_EQ(set.getDialog()->m_options.questionType, 1);
    set.setType(9);
    EXPECT_EQ(set.m_options.questionType, 0);
}

TEST(MSimilarSolidsGenerator, RatiosAreReducedAndWrittenAsChosen)
{
    MSimilarSolidsGenerator set;
    // objects is the number of items the ratio takes in the list: three for a colon ratio and one
    // for a fraction. The text is compared for the colon rows alone; a fraction row is checked for
    // its count and for being a legal expression.
    const struct
    {
        const char* name;
        long a;
        long b;
        int format;
        int objects;
        QString text;
    } rows[] = {
        {"colon reduced", 12, 8, 0, 3, "3 : 2"},
        {"colon whole", 8, 2, 0, 3, "4 : 1"},
        {"fraction keeps denominator 1", 8, 2, 1, 1, ""},
        {"fraction reduced", 27, 8, 1, 1, ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        set.m_options = similarOptions(0, 0, row.format, 1, 1, 0);
        set.transferOptionsToDialog();
        const MMathList list = set.formatRatio(row.a, row.b);
        ASSERT_EQ(list.count(), row.objects);
        if (row.format == 0)
            EXPECT_EQ(listText(list), row.text);
        else
            EXPECT_FALSE(list.containsIllegalExpression());
    }
    // units and solidKind are set by hand because no question has been generated in this test; the
    // format methods work from these members.
    set.units = "cm";
    EXPECT_EQ(set.formatMeasureStr(12), CString("12 cm"));
    set.solidKind = 3;
    EXPECT_EQ(listText(set.formatVolume(64)), QString::fromUtf8("64 cm³"));
    EXPECT_EQ(listText(set.formatSA(10)), QString::fromUtf8("10 cm²"));
    // The last row of the loop left usePi at 1, so kind 12 must not write its volume as a plain
    // number, while kind 3 above did so under the same options.
    set.solidKind = 12;
    EXPECT_NE(listText(set.formatVolume(64)), QString::fromUtf8("64 cm³"));
}

TEST(MSimilarSolidsGenerator, Population)
{
    MSimilarSolidsGenerator set;
    std::vector<SimilarSolidsGeneratorOptions> sets;
    for (int complexity = 0; complexity <= 6; ++complexity) {
        // The four variants give types 0, 1, 0, 1, terminology and state 0, 0, 1, 1, pi 0, 1, 0,
        // 1, and fractions in the last one alone. Over seven complexities that makes 28 option
        // sets, and the row added after the loops makes 29.
        for (int variant = 0; variant < 4; ++variant)
            sets.push_back(similarOptions(variant % 2, variant / 2, variant == 3 ? 1 : 0, variant % 2,
                                          complexity, variant / 2));
    }
    // This row has each value out of range, so it sends the clamping through
    // transferOptionsToDialog and on into generated questions.
    sets.push_back(similarOptions(-5, 7, 3, -1, 42, 9));
    // Fifteen places let the kinds 1 to 14 index the array directly; place 0 stays unused.
    int kindsSeen[15] = {};
    int dissimilar = 0;
    for (const SimilarSolidsGeneratorOptions& raw : sets) {
        set.m_options = raw;
        set.transferOptionsToDialog();
        // The options are read back after the transfer, so the expectations below follow what the
        // generator now holds and not the raw row.
        const SimilarSolidsGeneratorOptions o = set.m_options;
        for (unsigned seed = 1; seed <= 25; ++seed) {
            // Complexity and type shift the seed, so the sets do not all run on the same 25 seeds.
            // Seed 2 with complexity 3 and type 1 becomes 194 + 39 + 1 = 234.
            const unsigned drawn = seed * 97 + unsigned(o.complexity) * 13 + unsigned(o.questionType);
            SCOPED_TRACE(testing::Message() << "seed " << drawn << " complexity " << o.complexity << " type "
                                            << o.questionType << " format " << o.ratioFormat << " pi "
                                            << o.usePi << " state " << o.stateScaleFactor);
            std::unique_ptr<MExpQuestion> q = generated(set, drawn);
            ASSERT_NE(q, nullptr);
            const int* id = q->getID();
            EXPECT_EQ(id[0], 417);
            EXPECT_EQ(id[1], o.complexity);
            // Both of these id numbers start from the first solid's area and differ by the volume
            // added. Area 24 with volumes 8 and 27 gives 24008 and 24027.
            EXPECT_EQ(id[2], int(set.surfaceArea1 * 1000 + set.volume1));
            EXPECT_EQ(id[3], int(set.surfaceArea1 * 1000 + set.volume2));
            EXPECT_EQ(q->getType(), o.questionType == 1 ? 8 : 9);
            EXPECT_FALSE(q->containsIllegalExpression());

            // The scaling laws between the two solids.
            EXPECT_NE(set.scale1, set.scale2);
            // The laws are cross-multiplied so that whole numbers compare without division. Scales
            // 2 and 3 with areas 40 and 90 give 40 * 9 = 90 * 4 = 360. They must hold for pairs
            // that are not similar too, since nothing here looks at set.similar.
            EXPECT_EQ(set.surfaceArea1 * set.scale2 * set.scale2, set.surfaceArea2 * set.scale1 * set.scale1);
            EXPECT_EQ(set.volume1 * set.scale2 * set.scale2 * set.scale2,
                      set.volume2 * set.scale1 * set.scale1 * set.scale1);
            // Complexity 4 gives the smaller solid's measures and asks for the larger's, so the
            // first scale must be the smaller one.
            if (o.complexity == 4)
                EXPECT_LT(set.scale1, set.scale2);

            MMathList answer;
            q->getAnswer(answer);
            const QString text = listText(answer);
            const bool pi = o.usePi && set.solidKind >= 12 && o.complexity <= 3;
            // expectedAnswer can write plain numbers and colon ratios alone, so fraction questions
            // and those counted under pi are left out of this comparison.
            if (o.ratioFormat == 0 && !pi)
                EXPECT_EQ(text.toStdString(), expectedAnswer(set, o).toStdString());

            if (o.complexity <= 3) {
                const int kind = set.solidKind;
                // These two are assertions because kind indexes kindsSeen right after them.
                ASSERT_GE(kind, 1);
                ASSERT_LE(kind, 14);
                ++kindsSeen[kind];
                EXPECT_TRUE(kind != 2 && kind != 4 && kind != 8) << kind;
                // The generator's own flag is held against the lengths it drew, so an answer of
                // "Yes" or "No" cannot drift away from the figures.
                EXPECT_EQ(set.similar, proportional(set) ? 1 : 0);
                if (kind == 14)
                    EXPECT_EQ(set.similar, 1);
                if (!set.similar)
                    ++dissimilar;
                // Complexities 1 to 3 ask for ratios of a similar pair, so a pair that is not
                // similar may turn up at complexity 0 alone.
                if (o.complexity != 0)
                    EXPECT_EQ(set.similar, 1);

                const MMathList shown = q->getQuestion();
                ASSERT_EQ(shown.count(), 3);
                MShape* figures[2] = {};
                std::unique_ptr<MShape> solids[2];
                // The solids are objects 0 and 2 of the question, hence side * 2; the object
                // between them is not looked at.
                for (int side = 0; side < 2; ++side) {
                    const MMathObject* object = shown[side * 2];
                    figures[side] = dynamic_cast<MShape*>(object->getFigure());
                    ASSERT_NE(figures[side], nullptr);
                    if (o.complexity == 1 || o.complexity == 2) {
                        // The given measure is the figure's one label, centred under the solid (it once
                        // stood as a left-aligned line below it).
                        solids[side] = std::make_unique<MShape>(*figures[side]);
                        // The caption is measured and removed on the copy, which leaves the
                        // question's own figure whole. solids is declared outside the loop so that
                        // the copies live until the widths are compared below.
                        const QList<MLabel*> captions = solids[side]->findElementsByType<MLabel>();
                        ASSERT_EQ(captions.size(), 1);
                        const QString given = listText(captions[0]->m_content);
                        EXPECT_TRUE(given.startsWith(o.complexity == 1 ? "V = " : "SA = "))
                            << given.toStdString();
                        int lx = 0, rx = 0, by = 0, ty = 0;
                        // The caption's extents have to be taken before it is deleted from the
                        // copy, and the solid's after that, or the caption would count as part of
                        // the solid.
                        ASSERT_TRUE(captions[0]->getOutputExtents(CPoint(0, 0), lx, rx, by, ty, 1));
                        ASSERT_TRUE(solids[side]->deleteElementSafe(captions[0]));
                        int sl = 0, sr = 0, sb = 0, st = 0;
                        ASSERT_TRUE(solids[side]->getFigureExtents(sl, sr, sb, st));
                        EXPECT_NEAR((lx + rx) / 2.0, (sl + sr) / 2.0, 30);
                        // Smaller y lies lower, so the caption's top must be below the solid's
                        // bottom, by less than 480. With the solid's bottom at -700, the top may
                        // lie between -1180 and -700.
                        EXPECT_LT(ty, sb);
                        EXPECT_GT(ty, sb - 480);
                        // From here on the checks see the copy without its caption, so the height
                        // limit and the label tests concern the solid alone.
                        figures[side] = solids[side].get();
                    }
                    EXPECT_FALSE(figures[side]->labelsPoorlyPlaced(0, 0));
                    const CSize size = figures[side]->getSize();
                    EXPECT_LE(size.cy, 1440 + 600);
                    const QStringList labels = similarSolidsLabelTexts(*figures[side]);
                    // With the caption gone, a figure that gives a volume or an area must have no
                    // label left, while the other figures must still show some.
                    if (o.complexity == 1 || o.complexity == 2)
                        EXPECT_TRUE(labels.isEmpty()) << labels.join(" | ").toStdString();
                    else
                        EXPECT_FALSE(labels.isEmpty());
                }
                // The smaller scale's solid is drawn smaller (a box turned onto another face has a shape of
                // its own, so only copies compare).
                const double w1 = figures[0]->getSize().cx;
                const double w2 = figures[1]->getSize().cx;
                if ((o.complexity == 1 || o.complexity == 2) && kind != 3) {
                    // The widths are put in order by the scales and not by which one is larger, so
                    // a pair drawn the wrong way round fails the bounds below.
                    const double small = set.scale1 < set.scale2 ? w1 : w2;
                    const double large = set.scale1 < set.scale2 ? w2 : w1;
                    // The drawn widths keep their order but not the true ratio. If the larger
                    // solid is 1400 wide, the smaller must be between 952 and 1288.
                    EXPECT_GE(small, 0.68 * large);
                    EXPECT_LE(small, 0.92 * large);
                    // Kind 7 has a tighter limit, 0.9 * 1440 + 2 = 1298, against 1442 for the
                    // other kinds; the 2 is slack.
                    EXPECT_LE(large, (kind == 7 ? 0.9 : 1.0) * 1440 + 2);
                }
            }

            if (o.questionType == 1) {
                // Without a ratio to state, "Yes" and "No" are the only possible choices, so this
                // case has two where the others have five.
                if (o.complexity == 0 && o.stateScaleFactor == 0) {
                    EXPECT_EQ(q->getNumChoices(), 2);
                    const std::vector<MMathList> choices = shownChoices(*q, 2);
                    ASSERT_EQ(choices.size(), 2u);
                    // The index is checked against 2 before it is used as a subscript below.
                    ASSERT_LT(q->getAnswerIndex(), 2);
                    // A set compares the two texts without regard to their order, since either may
                    // come first.
                    std::set<QString> texts{listText(choices[0]), listText(choices[1])};
                    EXPECT_EQ(texts, (std::set<QString>{"Yes", "No"}));
                    EXPECT_EQ(listText(choices[size_t(q->getAnswerIndex())]), text);
                } else {
                    EXPECT_TRUE(choicesDistinctWithAnswer(*q, 5, answer));
                }
            }
        }
    }
    // The 400 questions of complexity 0 to 3 must show each of the eleven allowed kinds at least
    // once and the kinds 2, 4 and 8 not at all.
    for (int kind = 1; kind <= 14; ++kind) {
        if (kind == 2 || kind == 4 || kind == 8)
            EXPECT_EQ(kindsSeen[kind], 0) << kind;
        else
            EXPECT_GT(kindsSeen[kind], 0) << kind;
    }
    // Without one dissimilar pair in the run, the "No" side of the checks above would have passed
    // untested.
    EXPECT_GT(dissimilar, 0);
}

namespace {

// The text of a list with the lines of its stacked lists, each after " ; ".
QString similarSolidsReadText(const MMathList& list)
{
    QString text = listText(list);
    for (int i = 0; i < list.count(); ++i) {
        // Null items are passed over, and an item without a stacked list leaves lines null, which
        // ends the inner loop at once. The recursion reaches stacks inside stacks.
        const MVerticalList* lines = list[i] ? list[i]->getVerticalList() : nullptr;
        for (int k = 0; lines && k < lines->count(); ++k) {
            if ((*lines)[k])
                text += " ; " + similarSolidsReadText(*(*lines)[k]);
        }
    }
    return text;
}

} // namespace

// No solid of a given surface area holds more than the ball of that surface does, SA^1.5 / (6 sqrt(pi)).
// Where a question gives a solid's surface area and volume, read off its text and answer, both solids are
// solids that can exist.
TEST(MSimilarSolidsGenerator, GivenSurfaceAreaAndVolumeBelongToASolidThatExists)
{
    MSimilarSolidsGenerator set;
    for (int complexity = 4; complexity <= 6; ++complexity) {
        set.m_options = similarOptions(1, 0, 0, 1, complexity, 0);
        set.transferOptionsToDialog();
        for (unsigned seed = 1; seed <= 200; ++seed) {
            SCOPED_TRACE(testing::Message() << "complexity " << complexity << " seed " << seed);
            std::unique_ptr<MExpQuestion> q = generated(set, seed * 31 + unsigned(complexity));
            ASSERT_NE(q, nullptr);
            MMathList answer;
            q->getAnswer(answer);
            // The question gives some of the measures and the answer supplies the rest, so the two
            // texts have to be joined before all four numbers can be read.
            const QString text = similarSolidsReadText(q->getQuestion()) + " ; " + listText(answer);
            std::vector<double> areas, volumes;
            static const QRegularExpression given(QStringLiteral("(SA|V) = (\\d+)"));
            for (auto it = given.globalMatch(text); it.hasNext();) {
                const QRegularExpressionMatch m = it.next();
                (m.captured(1) == "SA" ? areas : volumes).push_back(m.captured(2).toDouble());
            }
            // Exactly two of each are required, since the loop below pairs areas with volumes by
            // the order in which they were read.
            ASSERT_EQ(areas.size(), 2u) << text.toStdString();
            ASSERT_EQ(volumes.size(), 2u) << text.toStdString();
            // A cube of side 1 shows the bound: area 6 allows at most 6^1.5 / (6 sqrt(pi)), about
            // 1.38, and its volume is 1.
            for (size_t solid = 0; solid < 2; ++solid)
                EXPECT_LE(volumes[solid], std::pow(areas[solid], 1.5) / (6 * std::sqrt(M_PI)))
                    << "solid " << solid + 1 << ": " << text.toStdString();
        }
    }
}

// The number a choice of the other solid's volume or area writes ("V = 96 cm³", "SA = 24π in²").
static double similarSolidsChoiceNumber(const QString& text)
{
    static const QRegularExpression number(QStringLiteral("= (\\d+)"));
    const QRegularExpressionMatch m = number.match(text);
    // Text without a number gives NaN. It fails every comparison, so such a choice cannot pass for
    // a real value; callers that need a number test for it. Of "SA = 24π in²" the 24 is read and
    // the π dropped.
    return m.hasMatch() ? m.captured(1).toDouble() : std::nan("");
}

// A wrong volume (or area) of the other solid lies on the side of the given one that the solids' sizes put
// it, as the key does, and belongs to a solid that can exist beside its area (or volume).
TEST(MSimilarSolidsGenerator, NoWrongMeasureOfTheOtherSolidIsImpossibleOnItsFace)
{
    MSimilarSolidsGenerator set;
    for (int complexity = 5; complexity <= 6; ++complexity) {
        for (const int usePi : {0, 1}) {
            set.m_options = similarOptions(1, 0, 0, usePi, complexity, 0);
            set.transferOptionsToDialog();
            for (unsigned seed = 1; seed <= 120; ++seed) {
                SCOPED_TRACE(testing::Message() << "complexity " << complexity << " pi " << usePi << " seed "
                                                << seed << " base " << keyTrickSeedBase());
                // The seed base moves the whole run to other questions and is printed in the
                // trace, so a failing run can be repeated. The unsigned product may wrap around,
                // which is well defined.
                std::unique_ptr<MExpQuestion> q =
                    generated(set, keyTrickSeedBase() * 2654435761u + seed * 37 + unsigned(complexity));
                ASSERT_NE(q, nullptr);
                // The given measures of both solids tell which is the larger.
                const bool larger =
                    complexity == 5 ? set.surfaceArea2 > set.surfaceArea1 : set.volume2 > set.volume1;
                // The given value is the first solid's measure of the same kind as the one asked
                // for: its volume at complexity 5, its area at 6.
                const double given = double(complexity == 5 ? set.volume1 : set.surfaceArea1);
                for (const MMathList& c : shownChoices(*q, 5)) {
                    const double v = similarSolidsChoiceNumber(listText(c));
                    ASSERT_FALSE(std::isnan(v)) << listText(c).toStdString();
                    // With a given volume of 64 and a larger second solid, 96 passes and 48 fails.
                    // With a smaller one, 48 passes, and 0 or anything from 64 up fails.
                    EXPECT_TRUE(larger ? v > given : (v < given && v > 0))
                        << v << " beside the given " << given << (larger ? " of the smaller solid" : "");
                    // The solid of least area for its volume is the sphere: 36 pi V^2 <= SA^3.
                    const double area = complexity == 5 ? double(set.surfaceArea2) : v;
                    // One of the pair is the choice just read and the other is the second solid's
                    // known measure, so each choice is judged beside the number it would stand
                    // with.
                    const double volume = complexity == 5 ? v : double(set.volume2);
                    // The digits read from a choice leave out a factor of π, so the sphere bound
                    // is tested on plain numbers alone. Area 24 with volume 8 passes, about 7238
                    // against 13824; the 1e-9 allows for rounding.
                    if (usePi == 0) {
                        EXPECT_LE(36 * M_PI * volume * volume, area * area * area * (1 + 1e-9))
                            << "SA " << area << ", V " << volume;
                    }
                }
            }
        }
    }
}

// A wrong volume or area is no geometric mean of two other choices more often than the key is, as when the
// right and the slips' values are powers of the scale times the given one.
TEST(MSimilarSolidsGenerator, TheKeyIsNoGeometricMeanOfTwoOtherChoices)
{
    MSimilarSolidsGenerator set;
    // The rule picks the one choice that is the geometric mean of two others. Among 24, 72 and 216
    // it picks 72, since 72 * 72 = 24 * 216 = 5184.
    const KeyTrick mean = [](const KeyTrickChoices& read, const MExpQuestion&) {
        int found = -1, means = 0;
        for (size_t i = 0; i < read.texts.size(); ++i) {
            const double v = similarSolidsChoiceNumber(read.texts[i]);
            bool isMean = false;
            for (size_t a = 0; a < read.texts.size() && !isMean; ++a) {
                for (size_t b = a + 1; b < read.texts.size() && !isMean; ++b) {
                    const double x = similarSolidsChoiceNumber(read.texts[a]);
                    const double y = similarSolidsChoiceNumber(read.texts[b]);
                    // A choice may not be its own partner, hence the tests against i. The 2
                    // percent margin also catches means that were rounded to whole numbers; an
                    // unread choice is NaN and never matches.
                    isMean = a != i && b != i && std::fabs(v * v - x * y) <= 0.02 * v * v;
                }
            }
            if (isMean) {
                found = int(i);
                ++means;
            }
        }
        // With no mean, or with several, the rule cannot point to one choice and returns -1.
        return means == 1 ? found : -1;
    };
    for (int complexity = 5; complexity <= 6; ++complexity) {
        SCOPED_TRACE(testing::Message() << "complexity " << complexity);
        set.m_options = similarOptions(1, 0, 0, 1, complexity, 0);
        set.transferOptionsToDialog();
        const KeyTrickTally tally = playKeyTrick(set, 300, unsigned(complexity), mean);
        EXPECT_FALSE(keyTrickBeatsChance(tally)) << keyTrickReport(tally);
    }
}

TEST(MSimilarSolidsGenerator, DirectionsAndDescriptions)
{
    MSimilarSolidsGenerator set;
    // The rows also show what terminology changes: 0 writes "scale factor" and 1 writes
    // "similarity ratio". Neighbouring string literals join into one, so the spaces at their ends
    // are part of the expected text.
    const struct
    {
        int complexity;
        int terminology;
        int state;
        const char* directions;
        const char* description;
    } rows[] = {
        {0, 0, 0, "Determine if each pair of solids is similar.", "Similar Solids: Decide if Similar"},
        {0, 1, 1, "Are the two figures similar?  If so, state the similarity ratio.",
         "Similar Solids: Decide if Similar + Find Similarity Ratio"},
        {2, 0, 0,
         "Each pair of figures is similar.  Use the information given to find the scale factor of the figure "
         "on "
         "the left to the figure on the right.",
         "Similar Solids: Scale Factor from Surface Area"},
        {4, 1, 0,
         "The similarity ratio between two similar figures is given.  The surface area and volume of the "
         "smaller "
         "figure are given.  Find the surface area and volume of the larger figure.",
         "Similar Solids: SA and V of another Figure Given Similarity Ratio"},
        {6, 0, 0,
         "Some information about the surface area and volume of two similar solids has been given.  Find the "
         "missing value.",
         "Similar Solids: Find Surface Area Given SA + V of Similar"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.description);
        set.m_options = similarOptions(0, row.terminology, 0, 1, row.complexity, row.state);
        set.transferOptionsToDialog();
        std::unique_ptr<MExpQuestion> q = generated(set, 5);
        ASSERT_NE(q, nullptr);
        // The texts are read after generate(), for the options of this row. The question's own
        // directions are checked separately, for ending in a colon and a space.
        EXPECT_EQ(set.m_directions, CString(row.directions));
        EXPECT_EQ(set.m_description, CString(row.description));
        EXPECT_TRUE(QString(static_cast<const char*>(q->m_directions)).endsWith(": "));
    }
}

TEST(MSimilarSolidsOptions, RulesPresetsAndForm)
{
    MSimilarSolidsGenerator set;
    MSimilarSolidsOptions& dialog = *set.getDialog();
    // An unusual quantity is set before the dialog opens, so the check after each preset can tell
    // that presets leave it alone.
    dialog.m_quantity = 7;
    dialog.openHeadless();
    const auto radio = [&](const char* name) { return dialog.findChild<QRadioButton*>(name); };
    const auto check = [&](const char* name) { return dialog.findChild<QCheckBox*>(name); };
    QCheckBox* stateFactor = check("IDC_STATEFACTOR");
    ASSERT_NE(stateFactor, nullptr);
    // The dialog opens on complexity 4, where there is no ratio to state along with a "Yes", so
    // the state factor box must start disabled.
    EXPECT_TRUE(radio("IDC_SCALETOOTHER")->isChecked());
    EXPECT_FALSE(stateFactor->isEnabled());
    radio("IDC_STATE")->click();
    EXPECT_TRUE(stateFactor->isEnabled());
    stateFactor->click();
    EXPECT_EQ(dialog.m_options.stateScaleFactor, 1);
    // The order of this array is the order of complexities: the button at index i stands for
    // complexity i + 1, as the loop asserts. IDC_STATE is left out because it stands for 0.
    const char* others[] = {"IDC_FACTORFROMVOLUME", "IDC_FACTORFROMSA",  "IDC_ALLRATIOS",
                            "IDC_SCALETOOTHER",     "IDC_MISSINGVOLUME", "IDC_MISSINGSA"};
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(others[i]);
        radio(others[i])->click();
        EXPECT_EQ(dialog.m_options.complexity, i + 1);
        // Leaving IDC_STATE disables the box but must not clear its tick, so the choice is there
        // again when the user comes back.
        EXPECT_FALSE(stateFactor->isEnabled());
        EXPECT_TRUE(stateFactor->isChecked());
    }
    radio("IDC_STATE")->click();
    EXPECT_TRUE(stateFactor->isEnabled());
    EXPECT_TRUE(stateFactor->isChecked());

    // These clicks move the form away from what the presets set. Each preset must bring back
    // terminology 0, colon ratios, pi and no state factor, but keep multiple choice.
    radio("IDC_SIMILARITYRATIO")->click();
    radio("IDC_FRACTION")->click();
    check("IDC_USEPI")->click();
    dialog.findChild<QRadioButton*>("multipleChoice")->click();
    // The handlers are called through member pointers, so one loop can run all three presets. They
    // differ in complexity alone: 0, 4 and 6.
    const struct
    {
        const char* name;
        void (MSimilarSolidsOptions::*click)();
        int complexity;
    } presets[] = {
        {"easy", &MSimilarSolidsOptions::onEasyClicked, 0},
        {"medium", &MSimilarSolidsOptions::onMediumClicked, 4},
        {"hard", &MSimilarSolidsOptions::onHardClicked, 6},
    };
    for (const auto& row : presets) {
        SCOPED_TRACE(row.name);
        (dialog.*row.click)();
        const SimilarSolidsGeneratorOptions& o = dialog.m_options;
        EXPECT_EQ(o.questionType, 1);
        EXPECT_EQ(o.terminology, 0);
        EXPECT_EQ(o.ratioFormat, 0);
        EXPECT_EQ(o.usePi, 1);
        EXPECT_EQ(o.complexity, row.complexity);
        EXPECT_EQ(o.stateScaleFactor, 0);
        EXPECT_EQ(dialog.m_quantity, 7);
        // The box must follow the complexity the preset chose, so it is enabled after "easy" and
        // disabled after the other two.
        EXPECT_EQ(stateFactor->isEnabled(), row.complexity == 0);
        EXPECT_FALSE(stateFactor->isChecked());
        EXPECT_TRUE(check("IDC_USEPI")->isChecked());
    }

    const QStringList nodes =
        vn::topicform::topRows + QStringList{"groupBox_Options",      "groupBox_Terminology",
                                             "IDC_SCALEFACTOR",       "IDC_SIMILARITYRATIO",
                                             "groupBox_Write_ratios", "IDC_COLON",
                                             "IDC_FRACTION",          "IDC_USEPI",
                                             "groupBox_Complexity",   "IDC_STATE",
                                             "IDC_STATEFACTOR",       "IDC_FACTORFROMVOLUME",
                                             "IDC_FACTORFROMSA",      "IDC_ALLRATIOS",
                                             "IDC_SCALETOOTHER",      "IDC_MISSINGVOLUME",
                                             "IDC_MISSINGSA",         "directions"};
    // The lambda builds a new dialog for the form check, so the clicks made above have no effect
    // on it.
    vn::topicform::expectForm<Ui_MSimilarSolidsOptions>("MSimilarSolidsOptions", "Similar Solids", nodes,
                                                        [] { return new MSimilarSolidsOptions; });
}

TEST(MSimilarSolidsGenerator, WorkerCopyAndSampleSheets)
{
    for (int complexity = 0; complexity <= 6; ++complexity) {
        SCOPED_TRACE(complexity);
        MSimilarSolidsGenerator set;
        set.m_options = similarOptions(complexity % 2, 0, 0, 1, complexity, 1);
        set.transferOptionsToDialog();
        // copyObject returns a general pointer, so it is cast back, and the unique_ptr takes
        // ownership of the copy.
        std::unique_ptr<MSimilarSolidsGenerator> copy(
            static_cast<MSimilarSolidsGenerator*>(copyObject(&set)));
        ASSERT_NE(copy, nullptr);
        // The copy must draw the same question ids from the same seeds as its source, which fails
        // if an option is lost in copying.
        EXPECT_EQ(questionIdsFromSeeds(set, 6, false), questionIdsFromSeeds(*copy, 6, true));
    }
    for (int complexity = 0; complexity <= 6; ++complexity) {
        auto* sheet = new MSimilarSolidsGenerator;
        // Odd complexities use multiple choice and fractions, even ones free answers and colons.
        // The comparison complexity == 0 becomes 1 or 0, so the state factor is on for the first
        // sheet alone.
        sheet->m_options = similarOptions(complexity % 2, 0, complexity % 2, 1, complexity, complexity == 0);
        // The type number repeats questionType, 8 for 1 and 9 for 0, so that this call does not
        // undo the options just set.
        sheet->setType(complexity % 2 == 1 ? 8 : 9);
        const QImage page =
            renderTopicSampleSheet(sheet, 8, 31, QStringLiteral("similar-solids-%1").arg(complexity));
        EXPECT_FALSE(page.isNull());
    }
}

// "Are they similar?" is answered "No" as often as "Yes": a pair meant to differ that comes out similar
// (spheres, a changed length that matches after all) is drawn again.
TEST(MSimilarSolidsGenerator, DecideIfSimilarAnswersNoHalfTheTime)
{
    MSimilarSolidsGenerator set;
    set.m_options = similarOptions(1, 0, 0, 1, 0, 0);
    set.transferOptionsToDialog();
    const int questions = 1000;
    int yes = 0;
    for (int n = 0; n < questions; ++n) {
        // Each question gets a seed of its own, so the tally is taken over separate draws and not
        // along one running random sequence.
        vnSrand(keyTrickSeed(unsigned(n), 5u));
        std::unique_ptr<MExpQuestion> q(static_cast<MExpQuestion*>(set.generate()));
        ASSERT_NE(q, nullptr);
        MMathList answer;
        q->getAnswer(answer);
        const QString text = listText(answer);
        ASSERT_TRUE(text.startsWith(QStringLiteral("Yes")) || text == QStringLiteral("No"))
            << text.toStdString();
        yes += text.startsWith(QStringLiteral("Yes")) ? 1 : 0;
        // The answer says what the figures show.
        EXPECT_EQ(set.similar != 0, text.startsWith(QStringLiteral("Yes")));
    }
    // Fair: 500 and about 16 either way; above 550 or below 450 happens about once in a thousand runs.
    EXPECT_GE(yes, 450);
    EXPECT_LE(yes, 550);
}

namespace {

// The terms of a ratio choice ("3 : 4", "Yes; 3/4", "3/4"), as a student reads them.
std::vector<Int> similarSolidsRatioTerms(const QString& text)
{
    // Numbers are taken in reading order, so "2 : 3,  4 : 9,  8 : 27" gives six terms with the
    // first terms at even places. A choice without digits, such as "No", gives an empty vector,
    // which callers tell apart by its size.
    static const QRegularExpression number(QStringLiteral("\\d+"));
    std::vector<Int> terms;
    for (auto it = number.globalMatch(text); it.hasNext();)
        terms.push_back(it.next().captured().toLongLong());
    return terms;
}

} // namespace

// The scale is the root of its own squares and cubes, the typical wrong ratios: the key is still not the
// ratio of the smallest terms (alone, or the first of two in the larger term, or one where another ratio is
// four times it), nor a ratio of a given rank by value.
TEST(MSimilarSolidsGenerator, TheScaleIsNotTheRatioOfTheSmallestTerms)
{
    MSimilarSolidsGenerator set;
    // The smallest of the choices by their larger term, ties broken by the smaller first term.
    const auto least = [](const KeyTrickChoices& read, bool breakTies) {
        // Take "3 : 4", "1 : 4" and "9 : 16". Two choices share the larger term 4, so without
        // breakTies the result is -1; with it, "1 : 4" wins by its smaller first term.
        int pick = -1;
        Int low = 0, first = 0, ties = 0;
        for (size_t i = 0; i < read.texts.size(); ++i) {
            const std::vector<Int> terms = similarSolidsRatioTerms(read.texts[i]);
            if (terms.size() != 2)
                continue;
            const Int largest = std::max(terms[0], terms[1]);
            if (pick < 0 || largest < low || (largest == low && breakTies && terms[0] < first)) {
                // A strictly smaller larger term clears the count, since ties with the former best
                // no longer matter. A pick taken by its first term adds one, because the choice it
                // replaces still ties with it.
                ties = pick >= 0 && largest == low ? ties + 1 : 0;
                pick = int(i);
                low = largest;
                first = terms[0];
            } else if (largest == low) {
                ++ties;
            }
        }
        return breakTies || ties == 0 ? pick : -1;
    };
    // Ratios of one second term, the first of one four times the other's.
    const auto inFourfoldPair = [](const KeyTrickChoices& read, size_t i) {
        // "1 : 9" and "4 : 9" form such a pair. If the choice itself is not a two-term ratio, the
        // loop condition fails at once and the result is false.
        const std::vector<Int> mine = similarSolidsRatioTerms(read.texts[i]);
        for (size_t j = 0; j < read.texts.size() && mine.size() == 2; ++j) {
            const std::vector<Int> other = similarSolidsRatioTerms(read.texts[j]);
            if (j != i && other.size() == 2 && other[1] == mine[1] &&
                (other[0] == 4 * mine[0] || mine[0] == 4 * other[0]))
                return true;
        }
        return false;
    };
    // The helpers are captured by value, so each stored rule carries its own copy. Rules 0 to 2 go
    // by the smallest terms, and the loop below adds rules 3 to 6, one for each rank by value.
    std::vector<KeyTrick> tricks = {
        [least](const KeyTrickChoices& read, const MExpQuestion&) { return least(read, false); },
        [least](const KeyTrickChoices& read, const MExpQuestion&) { return least(read, true); },
        [least, inFourfoldPair](const KeyTrickChoices& read, const MExpQuestion&) {
            const int pick = least(read, false);
            return pick >= 0 && inFourfoldPair(read, size_t(pick)) ? pick : -1;
        }};
    for (int rank = 0; rank < 4; ++rank) {
        tricks.push_back([rank](const KeyTrickChoices& read, const MExpQuestion&) {
            std::vector<std::pair<double, int>> values;
            for (size_t i = 0; i < read.texts.size(); ++i) {
                const std::vector<Int> terms = similarSolidsRatioTerms(read.texts[i]);
                if (terms.size() == 2 && terms[1] > 0)
                    values.emplace_back(double(terms[0]) / double(terms[1]), int(i));
            }
            std::sort(values.begin(), values.end());
            // A rank has meaning only if each choice was read as a ratio; one choice such as "No"
            // makes the rule return -1. Equal values are ordered by their index in the pair.
            return values.size() == read.texts.size() && rank < int(values.size())
                       ? values[size_t(rank)].second
                       : -1;
        });
    }
    const struct
    {
        const char* name;
        int complexity;
        int state;
        int ratioFormat;
    } rows[] = {{"similar, with the scale", 0, 1, 0},
                {"from volumes", 1, 0, 0},
                {"from surface areas", 2, 0, 0},
                {"from volumes, as fractions", 1, 0, 1}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        set.m_options = similarOptions(1, 0, row.ratioFormat, 1, row.complexity, row.state);
        set.transferOptionsToDialog();
        // All seven rules are played in one call, with one tally for each. The third argument
        // comes to 0, 2, 4 and 3 for the four rows, so no two rows share it.
        const std::vector<KeyTrickTally> tallies =
            playKeyTricks(set, 600, unsigned(row.complexity * 2 + row.ratioFormat), tricks, true);
        for (size_t t = 0; t < tallies.size(); ++t) {
            SCOPED_TRACE(testing::Message() << "trick " << t);
            EXPECT_FALSE(keyTrickBeatsChance(tallies[t])) << keyTrickReport(tallies[t]);
        }
    }
}

// The figures, or the volumes or areas shown, tell which solid is the larger: every ratio of a choice lies
// on the side of 1 that the key's scale does (none 1 : 1), and where a choice holds the three ratios, its
// area and volume ratios are the square and the cube of its own scale, in one order or the other, as ratios
// of one pair of similar solids read.
TEST(MSimilarSolidsGenerator, EveryRatioOfAChoiceLiesOnTheKeysSideOfOne)
{
    MSimilarSolidsGenerator set;
    const struct
    {
        const char* name;
        int complexity;
        int ratioFormat;
        size_t terms;
    } rows[] = {{"the three ratios", 3, 0, 6},
                {"from volumes", 1, 0, 2},
                {"from surface areas", 2, 0, 2},
                {"from volumes, as fractions", 1, 1, 2}};
    for (const auto& row : rows) {
        set.m_options = similarOptions(1, 0, row.ratioFormat, 1, row.complexity, 0);
        set.transferOptionsToDialog();
        for (unsigned n = 0; n < 200; ++n) {
            SCOPED_TRACE(testing::Message() << row.name << " question " << n << " seed base "
                                            << keyTrickSeedBase());
            std::unique_ptr<MExpQuestion> q = generated(set, keyTrickSeed(n, 31u + unsigned(row.complexity)));
            ASSERT_NE(q, nullptr);
            // Both scales are members of the generator and belong to this question, so the side of
            // 1 is taken before the next one is generated.
            const bool below = set.scale1 < set.scale2;
            for (const MMathList& choice : shownChoices(*q, 5)) {
                const std::vector<Int> t = similarSolidsRatioTerms(listText(choice));
                // The number of terms is asserted before the loops below index them in pairs: two
                // for a single ratio, six for three.
                ASSERT_EQ(t.size(), row.terms) << listText(choice).toStdString();
                // With scales 2 and 3, "2 : 3" passes, "3 : 2" lies on the wrong side and "1 : 1"
                // fails for its equal terms.
                for (size_t r = 0; r < t.size(); r += 2)
                    EXPECT_TRUE(t[r] != t[r + 1] && (t[r] < t[r + 1]) == below)
                        << listText(choice).toStdString();
                if (t.size() < 6)
                    continue;
                // Raises the first ratio of the choice to the given power and compares both terms
                // exactly. That fits reduced ratios, because powers of terms without a common
                // factor have none either: 2 : 3 gives 4 : 9 and 8 : 27.
                const auto isPower = [&](size_t r, int power) {
                    Int a = 1, b = 1;
                    for (int k = 0; k < power; ++k) {
                        a *= t[0];
                        b *= t[1];
                    }
                    return t[r] == a && t[r + 1] == b;
                };
                EXPECT_TRUE((isPower(2, 2) && isPower(4, 3)) || (isPower(2, 3) && isPower(4, 2)))
                    << listText(choice).toStdString();
            }
        }
    }
}

// A missing volume lies near the most the other solid's area can hold, and a missing area near the least
// its volume needs: the key is still at any rank among the shown measures alike.
TEST(MSimilarSolidsGenerator, AMissingMeasureStandsAtAnyRank)
{
    MSimilarSolidsGenerator set;
    for (const int complexity : {5, 6}) {
        SCOPED_TRACE(testing::Message() << "complexity " << complexity << " seed base " << keyTrickSeedBase());
        set.m_options = similarOptions(1, 0, 0, 1, complexity, 0);
        set.transferOptionsToDialog();
        int ranks[5] = {};
        int questions = 0;
        for (unsigned n = 0; n < 600; ++n) {
            std::unique_ptr<MExpQuestion> q = generated(set, keyTrickSeed(n, 41u + unsigned(complexity)));
            ASSERT_NE(q, nullptr);
            std::vector<double> values;
            // The number of choices is held between 2 and 5, so the ranks are counted among the
            // choices the question really has and fit the five counters.
            for (const MMathList& c : shownChoices(*q, std::clamp(q->getNumChoices(), 2, 5)))
                values.push_back(similarSolidsChoiceNumber(listText(c)));
            const double key = values[size_t(q->getAnswerIndex())];
            // The rank is the number of choices smaller than the key. Among 96, 64, 216 and 27, a
            // key of 96 has two below it and so has rank 2.
            ++ranks[std::count_if(values.begin(), values.end(), [key](double v) { return v < key; })];
            ++questions;
        }
        // A fair rank takes a quarter of 600 questions, give or take 11; 192 is four of those above.
        for (int rank = 0; rank < 5; ++rank)
            EXPECT_LE(ranks[rank], 0.32 * questions) << "the key of rank " << rank << " in " << ranks[rank]
                                                     << " of " << questions;
    }
}

// Given the smaller solid's area S and volume V, every choice of the larger one's is the area and volume of one
// solid similar to it, larger by one scale k (S k^2 and V k^3), as the key is: a choice whose two parts
// belong to no such solid is struck out at once. The key stands at any rank among them alike.
TEST(MSimilarSolidsGenerator, EveryChoiceOfTheLargerSolidIsOneSolidSimilarToTheGivenOne)
{
    MSimilarSolidsGenerator set;
    set.m_options = similarOptions(1, 0, 0, 1, 4, 0);
    set.transferOptionsToDialog();
    // The part up to the comma passes over the units, so "SA = 90 cm²,  V = 108 cm³" gives 90 and
    // 108.
    static const QRegularExpression pair(QStringLiteral("SA = (\\d+)[^,]*,\\s+V = (\\d+)"));
    static const QRegularExpression given(QStringLiteral("(SA|V) = (\\d+)"));
    constexpr int questions = 600;
    int ranks[5] = {};
    for (unsigned n = 0; n < unsigned(questions); ++n) {
        SCOPED_TRACE(testing::Message() << "question " << n << " seed base " << keyTrickSeedBase());
        std::unique_ptr<MExpQuestion> q = generated(set, keyTrickSeed(n, 53u));
        ASSERT_NE(q, nullptr);
        Int area = 0, volume = 0;
        const QString question = similarSolidsReadText(q->getQuestion());
        // The given solid is read off the question's own text, not from the generator's members,
        // so the choices are judged by what a student sees.
        for (auto it = given.globalMatch(question); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            (m.captured(1) == "SA" ? area : volume) = m.captured(2).toLongLong();
        }
        // Both values must have been found, since a zero would make the two products below equal
        // without proving anything.
        ASSERT_TRUE(area > 0 && volume > 0) << question.toStdString();
        std::vector<Int> areas;
        for (const MMathList& choice : shownChoices(*q, 5)) {
            const QString text = listText(choice);
            const QRegularExpressionMatch m = pair.match(text);
            ASSERT_TRUE(m.hasMatch()) << text.toStdString();
            // The test is cross-multiplied to stay exact, in 128 bits because five factors can
            // pass 64. For S = 10 and V = 4, the choice 90 and 108 (k = 3) gives 11664000 on both
            // sides.
            const Int a = m.captured(1).toLongLong(), v = m.captured(2).toLongLong();
            // k^2 = a / S and k^3 = v / V for one k > 1: (a / S)^3 = (v / V)^2.
            EXPECT_TRUE(a > area && v > volume &&
                        __int128(a) * a * a * volume * volume == __int128(v) * v * area * area * area)
                << text.toStdString() << " beside SA = " << area << ", V = " << volume;
            areas.push_back(a);
        }
        // The similarity check above ran over all the choices asked for; the ranks count just as
        // many as the question has, so the list is cut first.
        areas.resize(size_t(std::clamp(q->getNumChoices(), 2, 5)));
        const Int key = areas[size_t(q->getAnswerIndex())];
        // Ranking by area is enough, because in these choices area and volume grow together with
        // the scale.
        ++ranks[std::count_if(areas.begin(), areas.end(), [key](Int a) { return a < key; })];
    }
    // Four shown choices give each rank a quarter of 600, give or take 11; 204 is about five of those above.
    for (int rank = 0; rank < 5; ++rank)
        EXPECT_LE(ranks[rank], 0.34 * questions)
            << "the key of rank " << rank << " in " << ranks[rank] << " of " << questions;
}
