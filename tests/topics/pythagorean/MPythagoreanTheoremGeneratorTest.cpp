/*
 * Generates seeded Pythagorean questions and checks them from the student's side: the lengths are
 * read back from the shown text or figure, and the answer is worked out again from them. The usual
 * path is to assign m_options, call transferOptionsToDialog(), which also clamps the options, seed
 * with vnSrand(), call generate(), and then inspect the question. The helpers reduce both forms of
 * question to one PythagoreanShownSides. Some tests also read m_sideA, m_sideB, m_sideC or
 * m_units, which describe the latest question generated by that set. Further tests cover
 * archiving, the options dialog, how often a guessing rule finds the key, and rendered sample
 * sheets.
 */
#include "topics/pythagorean/MPythagoreanTheoremGenerator.h"
#include "topics/pythagorean/MPythagoreanTheoremExtensionGenerator.h"
#include "topics/pythagorean/MPythagoreanTheoremOptions.h"

#include "core/CRuntimeClass.h"
#include "core/MArchiveException.h"
#include "core/MObjectMap.h"
#include "core/VnRandom.h"
#include "document/MDocument.h"
#include "document/MPreferences.h"
#include "document/shell/MGlobalObject.h"
#include "math/engine/MExpressionArithmetic.h"
#include "math/objects/MEquation.h"
#include "problemkit/MGivenNumberChoices.h"
#include "ridoreva/elements/MLabel.h"
#include "ridoreva/elements/MTriangle.h"
#include "topics/KeyRankTestSupport.h"
#include "topics/KeyTricksTestSupport.h"
#include "topics/common/ShownFigureTestSupport.h"
#include "topics/common/TopicCatalogueWalk.h"
#include "topics/common/TopicTestSupport.h"

#include <gtest/gtest.h>

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSlider>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <vector>

namespace {

using PythagoreanTheoremGeneratorOptions = MPythagoreanTheoremGenerator::Options;

// The three sides as the question shows them: legs a and b, hypotenuse c; unknown names the side asked
// (1 to 3), 0 when all three are given.
struct PythagoreanShownSides
{
    // NaN marks a side that was not shown. Arithmetic that uses it by mistake stays NaN and fails
    // the isfinite checks, where a zero could pass for a length.
    double a = std::nan(""), b = std::nan(""), c = std::nan("");
    int unknown = 0;
    // Empty when the reading succeeded, otherwise the reason it failed. Callers must test it
    // before they use the sides.
    std::string why;
};

// Three given lengths: the longest is the hypotenuse.
void pythagoreanSortedSides(std::vector<double> lengths, PythagoreanShownSides& out)
{
    // Any other count leaves the three sides NaN and gives the reason in why.
    if (lengths.size() != 3) {
        out.why = std::to_string(lengths.size()) + " lengths shown";
        return;
    }
    // Sorting drops the order shown, which is harmless because a and b are interchangeable in a² +
    // b². For example 12, 5, 16 becomes a = 5, b = 12, c = 16, and 25 + 144 - 256 = -87 makes it
    // obtuse.
    std::sort(lengths.begin(), lengths.end());
    out.a = lengths[0];
    out.b = lengths[1];
    out.c = lengths[2];
}

// The text form: "a = 5,  b = 12" names the sides; three lengths alone are a triangle to classify.
PythagoreanShownSides pythagoreanSidesFromText(const MMathList& shown)
{
    // Named and unnamed lengths are collected separately, and which of the two was found decides
    // how the question is read.
    PythagoreanShownSides out;
    std::vector<double> lengths;
    double named[3] = {std::nan(""), std::nan(""), std::nan("")};
    int names = 0;
    for (int i = 0; i < shown.count(); ++i) {
        if (shown[i]->getType() == MMathObject::equationType) {
            // The cast relies on the type test just above it.
            const auto* equation = static_cast<const MEquation*>(shown[i]->getObject());
            // The position in "abc" doubles as the array slot: a gives 0, b gives 1, c gives 2,
            // and a letter outside these gives -1.
            const int k = QStringLiteral("abc").indexOf(QString(equation->m_left.print()).trimmed());
            if (k < 0) {
                out.why = "unknown name " + QString(equation->m_left.print()).toStdString();
                return out;
            }
            // Sides are compared as doubles, so a radical and a decimal go through the same
            // checks.
            named[k] = expressionValue(equation->m_right);
            ++names;
        } else if (shown[i]->getType() == MMathObject::expressionType) {
            // Items of other types, such as the separators between the lengths, are passed over.
            lengths.push_back(expressionValue(*static_cast<const MExpression*>(shown[i]->getObject())));
        }
    }
    // Without names there is no asked side, so unknown stays 0 and the longest length becomes c.
    if (names == 0) {
        pythagoreanSortedSides(lengths, out);
        return out;
    }
    // The slot still NaN is the side asked. With a = 5 and b = 12 only slot 2 is empty, so unknown
    // becomes 3.
    for (int k = 0; k < 3; ++k)
        if (std::isnan(named[k]))
            out.unknown = k + 1;
    // The sides are filled in even when this sets why, so the caller must look at why first.
    if (names != 2 || !lengths.empty())
        out.why = "two named lengths wanted";
    out.a = named[0];
    out.b = named[1];
    out.c = named[2];
    return out;
}

// The figure form: each label gives the side it stands beside; the side across the square corner is the
// hypotenuse, and x marks the side asked.
PythagoreanShownSides pythagoreanSidesFromFigure(const MShape& figure)
{
    using namespace vn::shown;
    // Corners are numbered 0 to 2, and a side is known by the number of the corner opposite it.
    // For corner v, the side runs between corners (v + 1) % 3 and (v + 2) % 3.
    PythagoreanShownSides out;
    MPoint c[3];
    if (!shownTriangle(shownStrokes(figure), c)) {
        out.why = "no triangle drawn";
        return out;
    }
    // Stays -1 when no corner is within 0.01 degrees of 90, which is normal for a triangle to
    // classify.
    int right = -1;
    for (int v = 0; v < 3; ++v)
        if (std::fabs(angleAtVertex(c[v], c[(v + 1) % 3], c[(v + 2) % 3]) - 90) < 0.01)
            right = v;
    // Indexed by the opposite corner, so the entry for the square corner is the hypotenuse.
    double across[3] = {std::nan(""), std::nan(""), std::nan("")};
    int askedAcross = -1;
    std::vector<double> lengths;
    for (const ShownLabel& label : shownLabels(figure)) {
        // Side 0 is the first candidate, and 1 or 2 replaces it only when strictly nearer to the
        // label's centre. Each label therefore ends up at its nearest side.
        int side = 0;
        for (int v = 1; v < 3; ++v)
            if (distanceToSegment(label.centre, c[(v + 1) % 3], c[(v + 2) % 3]) <
                distanceToSegment(label.centre, c[(side + 1) % 3], c[(side + 2) % 3]))
                side = v;
        // The x has no length: its slot stays NaN and it is kept out of lengths, which would
        // otherwise hold three entries for a question with two given sides.
        if (label.text == "x") {
            askedAcross = side;
            continue;
        }
        across[side] = listNumber(label.label->m_content);
        lengths.push_back(across[side]);
    }
    // No x means that all three lengths are given. The corner is ignored here because such a
    // triangle need not have a square one, and sorting finds the longest side.
    if (askedAcross < 0) {
        pythagoreanSortedSides(lengths, out);
        return out;
    }
    // Without a square corner nothing tells the hypotenuse from the legs, so the asked side could
    // not be worked out.
    if (right < 0) {
        out.why = "a side asked without a square corner";
        return out;
    }
    // The legs lie opposite the other two corners. With the square corner at 2, leg1 is 0 and leg2
    // is 1; an x beside side 0 then gives unknown = 1, with b and c known.
    const int leg1 = (right + 1) % 3, leg2 = (right + 2) % 3;
    out.a = across[leg1];
    out.b = across[leg2];
    out.c = across[right];
    out.unknown = askedAcross == right ? 3 : askedAcross == leg1 ? 1 : 2;
    return out;
}

// Each of `count` questions of the set at `options`, question n drawn at keyTrickSeed(n, salt), read with
// the numbers its question shows.
template <class Read>
void forEachPythagoreanQuestion(const PythagoreanTheoremGeneratorOptions& options, unsigned count,
                                unsigned salt, const Read& read)
{
    // One set draws all the questions, and its options are applied once before the loop.
    MPythagoreanTheoremGenerator set;
    set.m_options = options;
    set.transferOptionsToDialog();
    for (unsigned n = 0; n < count; ++n) {
        // Reseeding before each draw ties question n to its number and the salt, however many
        // random numbers the earlier questions used.
        vnSrand(keyTrickSeed(n, salt));
        std::unique_ptr<MExpQuestion> q(static_cast<MExpQuestion*>(set.generate()));
        // A fatal assertion returns from this helper only, and it compiles here because the
        // function returns void. The calling test then goes on with the questions read so far.
        ASSERT_NE(q, nullptr);
        read(*q, numbersShownIn(q->getQuestion()));
    }
}

} // namespace

// Covers the stored form of the options: the default bytes, the two preset classes, clamping of
// bad values, a round trip, and the refusal of a newer version.
TEST(MPythagoreanTheoremGenerator, ArchiveBytesPresetsAndVersions)
{
    MPythagoreanTheoremGenerator set;
    // Seven little-endian 32-bit integers: version 1, then the six default options. Among them are
    // size index 4, number format 2 and units 1; the rest are 0, and the kind comes last.
    EXPECT_EQ(trailingArchiveBytes(set, 28).toHex(),
              "01000000000000000400000002000000000000000100000000000000");
    const struct
    {
        const char* name;
        int kind;
    } presets[] = {{"MPythagoreanTheoremConverseExtension", 1},
                   {"MPythagoreanTheoremCategorizeExtension", 2}};
    for (const auto& preset : presets) {
        SCOPED_TRACE(preset.name);
        // The presets are looked up by class name and created through the runtime class, so a
        // preset that is not registered, or is registered under another base, fails here.
        CRuntimeClass* record = globalObjectMapLookup(preset.name);
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(record->GetBaseClassName(), "MPythagoreanTheoremGenerator");
        std::unique_ptr<CObject> made(record->Create());
        auto* madeSet = dynamic_cast<MPythagoreanTheoremGenerator*>(made.get());
        ASSERT_NE(madeSet, nullptr);
        EXPECT_EQ(madeSet->m_options.complexity, preset.kind);
        EXPECT_EQ(madeSet->live().complexity, preset.kind);
        // The kind is the last integer of the record, so four bytes are enough to see it.
        EXPECT_EQ(trailingArchiveBytes(*madeSet, 4).toHex(), preset.kind == 1 ? "01000000" : "02000000");
        // A copy has to keep the concrete class as well as the kind, because a plain generator
        // with complexity 1 would pass the option check alone.
        std::unique_ptr<CObject> back(copyObject(madeSet));
        ASSERT_NE(back, nullptr);
        EXPECT_EQ(back->GetRuntimeClass()->className(), preset.name);
        EXPECT_EQ(static_cast<MPythagoreanTheoremGenerator*>(back.get())->m_options.complexity, preset.kind);
    }
    CRuntimeClass* topic = globalObjectMapLookup("MPythagoreanTheoremGenerator");
    ASSERT_NE(topic, nullptr);
    std::unique_ptr<CObject> byName(topic->Create());
    EXPECT_NE(dynamic_cast<MPythagoreanTheoremGenerator*>(byName.get()), nullptr);

    // Damaged values: flags, formats and kinds are clamped, a size position keeps its meaning.
    set.m_options = PythagoreanTheoremGeneratorOptions{7, 42, 5, -1, 3, 9};
    // The values change here: 7 becomes 1, 5 becomes 2, -1 becomes 0, 3 becomes 1 and 9 becomes 2.
    // Size index 42 is left alone, and getRange() answers 13 for it.
    set.transferOptionsToDialog();
    EXPECT_EQ(set.m_options.questionType, 1);
    EXPECT_EQ(set.m_options.numberFormat, 2);
    EXPECT_EQ(set.m_options.given, 0);
    EXPECT_EQ(set.m_options.useUnits, 1);
    EXPECT_EQ(set.m_options.complexity, 2);
    EXPECT_EQ(set.getRange(), 13);

    // A stored record reads back; a newer version is refused before any option is read.
    QByteArray bytes;
    {
        // The inner scope ends the storing archive before its bytes are read again.
        CArchive ar(&bytes, CArchive::store);
        set.Serialize(ar);
    }
    MPythagoreanTheoremGenerator back;
    {
        CArchive ar(&bytes, CArchive::load);
        back.Serialize(ar);
    }
    EXPECT_EQ(back.m_options.complexity, 2);
    // Loading reaches the dialog's options as well, with no transfer call in this test, and the
    // out-of-range size index survives the round trip.
    EXPECT_EQ(back.getDialog()->m_options.sizeIndex, 42);
    // The version is the first of the last 28 bytes, so this turns version 1 into version 2 and
    // leaves the options as they were.
    bytes[bytes.size() - 28] = 2;
    MPythagoreanTheoremGenerator refused;
    {
        CArchive ar(&bytes, CArchive::load);
        EXPECT_THROW(refused.Serialize(ar), MLoadingFutureVersionException);
    }
    // The bytes held kind 2 and size index 42. Seeing the defaults 0 and 4 shows that the failed
    // load changed neither.
    EXPECT_EQ(refused.m_options.complexity, 0);
    EXPECT_EQ(refused.m_options.sizeIndex, 4);

    // Type 8 selects multiple choice, while 9 and 10 select free response. Putting 8 in between
    // makes the return to 0 a real change.
    refused.setType(10);
    EXPECT_EQ(refused.m_options.questionType, 0);
    refused.setType(8);
    EXPECT_EQ(refused.m_options.questionType, 1);
    refused.setType(9);
    EXPECT_EQ(refused.m_options.questionType, 0);
}

// Checks three parts without generating a question: the size table, the classification of three
// sides, and the altering of a side.
TEST(MPythagoreanTheoremGenerator, RangesAndClassification)
{
    MPythagoreanTheoremGenerator set;
    const int expected[] = {8, 10, 12, 14, 16, 18, 20, 50, 100, 200};
    // The loop runs past both ends of the table. An index outside 0 to 9 must give 13, a value
    // that is not in the table, so an index clamped to 0 or 9 would be noticed.
    for (int index = -1; index <= 12; ++index) {
        SCOPED_TRACE(index);
        set.m_options.sizeIndex = index;
        set.transferOptionsToDialog();
        EXPECT_EQ(set.getRange(), index >= 0 && index <= 9 ? expected[index] : 13);
    }

    const MExpression root2 = sqrt(MExpression(2));
    const struct
    {
        const char* name;
        // The third length is the longest in each row, and it is the one whose square is compared
        // with the other two.
        MExpression a, b, c;
        MPythagoreanTheoremGenerator::TriangleType type;
    } rows[] = {
        {"3-4-5", MExpression(3), MExpression(4), MExpression(5), MPythagoreanTheoremGenerator::right},
        {"decimals", MExpression(0.3), MExpression(0.4), MExpression(0.5),
         MPythagoreanTheoremGenerator::right},
        {"radical", MExpression(1), MExpression(1), root2, MPythagoreanTheoremGenerator::right},
        {"acute", MExpression(4), MExpression(5), MExpression(6), MPythagoreanTheoremGenerator::acute},
        {"obtuse", MExpression(4), MExpression(5), MExpression(7), MPythagoreanTheoremGenerator::obtuse},
        {"near", MExpression(1.5), MExpression(2), MExpression(2.51), MPythagoreanTheoremGenerator::obtuse},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // The classification works from these three members, so they can be set directly.
        set.m_sideA = row.a;
        set.m_sideB = row.b;
        set.m_sideC = row.c;
        // The "near" row limits how tolerant the comparison may be: 1.5² + 2² = 6.25 against 2.51²
        // = 6.3001 is still obtuse. The radical row needs 1 + 1 to match the square of the root of
        // 2, which a double cannot hold exactly.
        EXPECT_EQ(set.determineTriangleType(), row.type);
    }

    // A decimal side that loses tenths past zero is left to the acceptance test; sides only ever change.
    for (unsigned seed = 1; seed <= 40; ++seed) {
        vnSrand(seed);
        MExpression side(0.8);
        // The side is altered in place, so the new value is read from the same expression.
        set.alterValue(side, true);
        EXPECT_NE(expressionValue(side), 0.8);
        MExpression whole(3);
        // The flag is tried both ways for a whole side: true for even seeds, false for odd ones.
        set.alterValue(whole, seed % 2 == 0);
        long n = 0;
        // An altered whole side has to stay whole, differ from 3 and be at least 1.
        ASSERT_TRUE(whole.isInteger(n));
        EXPECT_NE(n, 3);
        EXPECT_GE(n, 1);
    }
}

// The main check of generated questions: for each option set, fifty questions are read back as
// shown and their answers, figures and choices are compared with values computed here.
TEST(MPythagoreanTheoremGenerator, Population)
{
    MPythagoreanTheoremGenerator set;
    // The fields are questionType, sizeIndex, numberFormat, given, useUnits and complexity. Given
    // is 0 for a figure and 1 for text; complexity is 0 for a missing side, 1 for the converse and
    // 2 for classifying. The last row is out of range in every field.
    const PythagoreanTheoremGeneratorOptions sets[] = {
        {0, 2, 0, 0, 0, 0}, {1, 4, 2, 0, 1, 0}, {1, 8, 2, 1, 1, 2},   {0, 9, 1, 0, 1, 0}, {1, 0, 1, 1, 0, 0},
        {1, 3, 0, 0, 1, 1}, {0, 5, 1, 0, 0, 1}, {1, 7, 2, 1, 0, 1},   {1, 0, 0, 1, 1, 2}, {0, 6, 1, 0, 1, 2},
        {1, 9, 0, 0, 0, 0}, {0, 1, 2, 1, 1, 0}, {5, -9, 8, 4, -2, 7},
    };
    for (const PythagoreanTheoremGeneratorOptions& options : sets) {
        set.m_options = options;
        set.transferOptionsToDialog();
        // Copied after the transfer, so the expectations below follow the clamped values and not
        // the row as written.
        const PythagoreanTheoremGeneratorOptions o = set.m_options;
        int rightCount = 0;
        int total = 0;
        for (unsigned seed = 1; seed <= 50; ++seed) {
            // A negative size index wraps in unsigned arithmetic, which is well defined. Seed 1
            // with size 2 and format 0 gives 131 + 14 + 0 = 145.
            vnSrand(seed * 131 + unsigned(o.sizeIndex) * 7 + unsigned(o.numberFormat));
            std::unique_ptr<MExpQuestion> q(static_cast<MExpQuestion*>(set.generate()));
            SCOPED_TRACE(testing::Message()
                         << "seed " << seed << " size " << o.sizeIndex << " format " << o.numberFormat
                         << " given " << o.given << " kind " << o.complexity << " type " << o.questionType);
            ASSERT_NE(q, nullptr);
            ++total;
            EXPECT_EQ(q->getID()[0], 425);
            EXPECT_FALSE(q->containsIllegalExpression());
            // The lengths as the student reads them, from the text or from the figure's labels.
            const MMathList shown = q->getQuestion();
            MShape* drawn = listShape(shown);
            ASSERT_EQ(drawn != nullptr, o.given == 0);
            // From here on both forms are checked by the same code.
            const PythagoreanShownSides read =
                drawn ? pythagoreanSidesFromFigure(*drawn) : pythagoreanSidesFromText(shown);
            ASSERT_TRUE(read.why.empty()) << read.why << " in " << listText(shown).toStdString();
            EXPECT_EQ(read.unknown != 0, o.complexity == 0);
            const double a = read.a, b = read.b, c = read.c;
            if (o.complexity != 0) {
                ASSERT_TRUE(std::isfinite(a) && std::isfinite(b) && std::isfinite(c));
                // The sides were sorted, so c is the longest and this one inequality covers all
                // three.
                EXPECT_TRUE(c < a + b) << a << " " << b << " " << c;
            }

            MMathList answer;
            q->getAnswer(answer);
            const QString answerText = listText(answer);
            // The expected value comes from the lengths shown and not from the set's members, so a
            // wrong label or a wrong text fails too.
            if (o.complexity == 0) {
                // The missing side from the two shown ones, rounded by the number format.
                double expected = 0;
                switch (read.unknown) {
                case 1:
                    expected = std::sqrt(c * c - b * b);
                    break;
                case 2:
                    expected = std::sqrt(c * c - a * a);
                    break;
                default:
                    expected = std::sqrt(a * a + b * b);
                    break;
                }
                // A missing length, or a hypotenuse shorter than the given leg, makes the root NaN
                // and stops here.
                ASSERT_TRUE(std::isfinite(expected)) << a << " " << b << " " << c;
                const double value = vn::shown::listNumber(answer);
                // Together the two checks demand that the exact side is itself whole, as 13 is for
                // 5 and 12. A side rounded to a whole number would fail the second.
                if (o.numberFormat == 0) {
                    EXPECT_EQ(value, std::round(expected));
                    EXPECT_EQ(value, expected);
                } else if (o.numberFormat == 1) {
                    // Legs 2 and 3 give 3.6056, so the answer has to be 3.6.
                    EXPECT_NEAR(value, std::round(expected * 10) / 10, 1e-9);
                } else {
                    EXPECT_NEAR(value, expected, 1e-9 * expected);
                    // A radical question must really contain a root in at least one side; a plain
                    // triple such as 3, 4, 5 is not accepted in this format.
                    EXPECT_TRUE(set.m_sideA.hasFunction(ETROOT, 0) || set.m_sideB.hasFunction(ETROOT, 0) ||
                                set.m_sideC.hasFunction(ETROOT, 0));
                }
                // Units belong to the latest question. When they are switched off the member must
                // be empty, so no unit from an earlier option set may linger.
                const QString units = QString(set.m_units);
                if (o.useUnits)
                    EXPECT_TRUE(answerText.endsWith(" " + units)) << answerText.toStdString();
                else
                    EXPECT_TRUE(units.isEmpty());
            } else {
                // The classification from a² + b² against c² of the shown lengths.
                const double difference = a * a + b * b - c * c;
                // The tolerance grows with c², so it suits small and large triangles alike. For c
                // = 5 it is 0.000025, far above rounding noise and far below the difference of a
                // triangle that is really not right.
                const bool isRight = std::fabs(difference) < 1e-6 * c * c;
                if (isRight)
                    ++rightCount;
                if (o.complexity == 1)
                    EXPECT_EQ(answerText, isRight ? "Yes" : "No");
                else
                    EXPECT_EQ(answerText, isRight ? "Right" : difference > 0 ? "Acute" : "Obtuse");
            }

            if (o.given == 0) {
                EXPECT_FALSE(drawn->labelsPoorlyPlaced(0, 0));
                // One label stands at each side, the x of the asked side included.
                EXPECT_EQ(drawn->findElementsByType<MLabel>().size(), 3u);
                // The limits start far outside any drawing, so the first end point replaces all
                // four of them.
                double left = 1e9, right = -1e9, bottom = 1e9, top = -1e9;
                for (MLineSegment* side : drawn->findElementsByType<MLineSegment>()) {
                    for (MPoint p : {side->getPoint1(), side->getPoint2()}) {
                        left = std::min(left, p.x);
                        right = std::max(right, p.x);
                        bottom = std::min(bottom, p.y);
                        top = std::max(top, p.y);
                    }
                }
                EXPECT_LE(right - left, 2001);
                EXPECT_LE(top - bottom, 2001);
            } else {
                const QString shownText = listText(shown);
                // A missing side shows two lengths with one separator, and the other kinds show
                // three lengths with two.
                const int parts = o.complexity == 0 ? 2 : 3;
                EXPECT_EQ(shownText.count(",  "), parts - 1);
            }

            // Choices: distinct, only the answer marked; the converse has exactly Yes and No.
            const int most = o.complexity == 0 ? 5 : o.complexity == 1 ? 2 : 3;
            // The preference can only lower the number of choices. A preference of 4 gives four
            // choices for a missing side and three for classifying; the converse has two whatever
            // it says.
            EXPECT_EQ(q->getMaxNumChoices(), most);
            EXPECT_EQ(q->getNumChoices(),
                      o.complexity == 1 ? 2 : std::min(g.preferences().m_numChoices, most));
            EXPECT_TRUE(choicesDistinctWithAnswer(*q, most, answer));
            if (o.complexity == 1) {
                std::set<QString> words;
                for (const MMathList& choice : shownChoices(*q, most))
                    words.insert(listText(choice));
                // Comparing sets leaves the order of the two words free.
                EXPECT_EQ(words, (std::set<QString>{"Yes", "No"}));
            }
            if (o.questionType == 1)
                EXPECT_EQ(q->getSpaceTrailing(), 400);
        }
        // Unaltered triangles stay right: on average half of the converse questions and a third of those to
        // classify (an altered triangle that fails is drawn again with a fresh chance). Fifty draws may fall
        // a few short of that, so the bounds are two fifths and a quarter.
        if (o.complexity == 1)
            EXPECT_GE(rightCount * 5, total * 2) << "kind 1: " << rightCount << " of " << total;
        // Multiplying avoids fractions. With 50 questions, 13 right triangles pass because 13 * 4
        // = 52, and 12 fail with 48; kind 1 above needs 20.
        if (o.complexity == 2)
            EXPECT_GE(rightCount * 4, total) << "kind 2: " << rightCount << " of " << total;
    }
}

// A student who always answers the converse "Yes" was right in two of three integer questions: a spoiled
// triangle that failed was drawn again with a fresh chance of staying right. Played at three seed bases from
// the catalogue's, with the triangle drawn and with its sides listed.
TEST(MPythagoreanTheoremGenerator, TheConverseIsRightAboutHalfTheTime)
{
    // The preset class already carries kind 1, so the fields are set one by one below and the kind
    // is left alone.
    MPythagoreanTheoremConverseExtension set;
    ASSERT_TRUE(vnSeedBaseValid());
    for (const unsigned further : {0u, 1u, 2u}) {
        for (const int given : {0, 1}) {
            for (const int format : {0, 1, 2}) {
                for (const int sizeIndex : {0, 9}) {
                    SCOPED_TRACE(testing::Message()
                                 << "format " << format << " size " << sizeIndex << " given " << given
                                 << " seed base " << vnSeedBase().base + further);
                    set.m_options.questionType = 1;
                    set.m_options.numberFormat = format;
                    set.m_options.sizeIndex = sizeIndex;
                    set.m_options.given = given;
                    set.transferOptionsToDialog();
                    int right = 0;
                    // The bounds 115 and 185 follow from this count: the deviation is the root of
                    // 300 * 0.5 * 0.5, about 8.66, and four of them are about 35 either side of
                    // 150. A change here needs new bounds.
                    constexpr int questions = 300;
                    for (unsigned seed = 1; seed <= questions; ++seed) {
                        // The format and size index are mixed into the seed, so the combinations
                        // do not all play the same draws.
                        vnSrand(
                            catalogueSeed(seed * 977 + unsigned(format) * 31 + unsigned(sizeIndex), further));
                        std::unique_ptr<MExpQuestion> q(static_cast<MExpQuestion*>(set.generate()));
                        ASSERT_NE(q, nullptr);
                        MMathList answer;
                        q->getAnswer(answer);
                        right += listText(answer) == "Yes" ? 1 : 0;
                    }
                    // Half of 300 give or take four standard deviations (about 8.7 each).
                    EXPECT_GE(right, 115);
                    EXPECT_LE(right, 185);
                }
            }
        }
    }
}

// Triangles to classify were drawn right-angled on their legs: 12, 5, 16 (obtuse) showed a square corner.
TEST(MPythagoreanTheoremGenerator, FigureAgreesWithTheAnswer)
{
    // Compares the angles and proportions of the drawn triangle with the sides held by the set,
    // for each kind and number format.
    MPythagoreanTheoremGenerator set;
    for (int complexity = 0; complexity <= 2; ++complexity) {
        for (int format = 0; format <= 2; ++format) {
            set.m_options = PythagoreanTheoremGeneratorOptions{0, 4, format, 0, 0, complexity};
            set.transferOptionsToDialog();
            ASSERT_EQ(set.m_options.complexity, complexity);
            ASSERT_EQ(set.m_options.given, 0);
            for (unsigned seed = 1; seed <= 40; ++seed) {
                vnSrand(seed * 977 + unsigned(complexity) * 13 + unsigned(format));
                SCOPED_TRACE(testing::Message()
                             << "seed " << seed << " kind " << complexity << " format " << format);
                std::unique_ptr<MExpQuestion> q(static_cast<MExpQuestion*>(set.generate()));
                ASSERT_NE(q, nullptr);
                const MMathList shownText = q->getQuestion();
                MShape* drawn = listShape(shownText);
                ASSERT_NE(drawn, nullptr);
                MTriangle triangle;
                ASSERT_TRUE(triangleOfShape(*drawn, triangle));
                MPoint v[3];
                // getPoint() counts from 1. Side a runs from v[0] to v[1], b from v[1] to v[2] and
                // c from v[2] to v[0], so v[1] is the corner between the legs.
                for (int k = 0; k < 3; ++k)
                    v[k] = triangle.getPoint(k + 1);
                // These members describe the question just generated, so they must be read before
                // the next call of generate().
                const double a = expressionValue(set.m_sideA);
                const double b = expressionValue(set.m_sideB);
                const double c = expressionValue(set.m_sideC);
                const double difference = a * a + b * b - c * c;
                // A missing-side triangle is right by definition. Its sides may be rounded: 2, 3
                // and 3.6 leave a difference of 0.04, which the tolerance would reject.
                const bool isRight = complexity == 0 || std::fabs(difference) < 1e-6 * c * c;
                // The angle between the legs, as drawn.
                const double angle = angleAtVertex(v[1], v[0], v[2]);
                // Right only when right; otherwise the angle of the three lengths (a near-right triangle
                // such as 6, 11, the root of 156 is drawn just short of a square corner).
                const double lawOfCosines = std::acos(difference / (2 * a * b)) * 180 / M_PI;
                // For 12, 5, 16 the cosine is -87 / 120, about 136.5 degrees. For 6, 11 and the
                // root of 156 it is 1 / 132, about 89.6 degrees, which the 0.05 tolerance still
                // tells from a square corner.
                EXPECT_NEAR(angle, isRight ? 90 : lawOfCosines, 0.05) << a << " " << b << " " << c;
                if (!isRight)
                    EXPECT_TRUE(difference > 0 ? angle < 90 : angle > 90) << a << " " << b << " " << c;
                // Ratios to the longest side are compared because the drawing has its own scale. A
                // missing-side figure is checked for its angle only.
                if (complexity != 0) {
                    // The sides stand in the labelled proportions.
                    const double s1 = dist(v[0], v[1]);
                    const double s2 = dist(v[1], v[2]);
                    const double s3 = dist(v[2], v[0]);
                    EXPECT_NEAR(s1 / s3, a / c, 1e-3);
                    EXPECT_NEAR(s2 / s3, b / c, 1e-3);
                }
                // The bracket is recognised by the part's name. It belongs in missing-side figures
                // only: in the other kinds it would give the answer away, so it is absent even
                // when the triangle is right.
                int brackets = 0;
                for (MShape* part : drawn->findElementsByType<MShape>())
                    brackets += QString(part->getName()).contains("Right Angle Bracket") ? 1 : 0;
                EXPECT_EQ(brackets, complexity == 0 ? 1 : 0);
            }
        }
    }
}

// A whole hypotenuse lies just past the longer leg, the least of the choices, and a wrong side the shorter
// leg above it made the pair a given side apart whose lower member was the key.
TEST(MPythagoreanTheoremGenerator, TheLowerOfTwoChoicesAGivenSideApartIsABlindPick)
{
    // Whole sides, where the hypotenuse of a triple is a whole number.
    for (const int size : {4, 6}) {
        SCOPED_TRACE(testing::Message() << "size " << size);
        // A fresh tally for each size keeps a lean at one size from being hidden by the other.
        KeyTrickTally tally;
        const auto read = [&tally](const MExpQuestion& q, const std::vector<double>& given) {
            std::vector<double> values;
            for (const MMathList& choice : shownChoices(q, std::clamp(q.getNumChoices(), 2, 5))) {
                // A choice without a numeric value is stored as NaN. It can form no pair, yet it
                // keeps its place, so positions still match getAnswerIndex().
                const auto value = shownChoiceValue(choice);
                values.push_back(value ? value->first : std::nan(""));
            }
            // The lower member of the one pair of choices a given number apart.
            int pick = -1;
            int pairs = 0;
            // Both orders of a pair are visited, but only the one with a positive difference
            // counts, so a pair is counted once and i is its lower member. The negated test also
            // rejects NaN.
            for (size_t i = 0; i < values.size(); ++i) {
                for (size_t k = 0; k < values.size(); ++k) {
                    const double apart = values[k] - values[i];
                    if (!(apart > 0) || std::none_of(given.begin(), given.end(), [apart](double g) {
                            return std::fabs(apart - g) < 1e-6 * (1 + g);
                        }))
                        continue;
                    // With 5 and 12 given and the choices 13, 18, 16, 15, only 13 and 18 are a
                    // given side apart, so the pick is 13.
                    ++pairs;
                    pick = int(i);
                }
            }
            // With no such pair, or with several, the trick names no single choice and the
            // question is left out of the tally.
            if (pairs != 1)
                return;
            ++tally.picks;
            tally.hits += pick == q.getAnswerIndex() ? 1 : 0;
            // Sums the chance of a blind guess, 0.25 for four choices, which is the number of hits
            // to expect from guessing on the same questions.
            tally.blind += 1.0 / double(values.size());
        };
        forEachPythagoreanQuestion(PythagoreanTheoremGeneratorOptions{0, size, 0, 0, 0, 0}, 1200,
                                   unsigned(size) * 104729u + 5u, read);
        EXPECT_FALSE(keyTrickBeatsChance(tally)) << keyTrickReport(tally);
    }
}

// A whole leg of a triple lies close below its hypotenuse, which bounds every wrong leg: wrong legs drawn
// round it were cut above, and an asked leg was the largest of four in over a third of the questions. The
// student sees which side is asked, so the legs are read on their own.
TEST(MPythagoreanTheoremGenerator, AskedWholeLegsTakeEachRankAsABlindPick)
{
    // Size indices 7 and 9 stand for ranges 50 and 200 in the table checked above.
    for (const int size : {7, 9}) {
        SCOPED_TRACE(testing::Message() << "size " << size);
        RankTally legs;
        const auto read = [&legs](const MExpQuestion& q, const std::vector<double>& given) {
            const std::vector<double> values = shownChoiceValues(q);
            const int key = q.getAnswerIndex();
            // A given side longer than the key can only be the hypotenuse, so the key is a leg: 5
            // and 13 with key 12 counts, 5 and 12 with key 13 does not. The index is checked first
            // because values[key] is read in the same condition.
            if (key >= 0 && size_t(key) < values.size() &&
                std::any_of(given.begin(), given.end(), [&](double g) { return g > values[size_t(key)]; }))
                legs.add(values, key);
        };
        // Questions asking for the hypotenuse are dropped by the reader, so the tally can hold
        // fewer than the 800 questions drawn.
        forEachPythagoreanQuestion(PythagoreanTheoremGeneratorOptions{0, size, 0, 1, 1, 0}, 800,
                                   unsigned(size) * 104729u + 425u, read);
        expectKeyRanksAsBlindPicks(legs, 450, rankLeanChanceAt4p5);
    }
}

// Pins the exact wording of directions and descriptions, and the order of the items in the text
// form.
TEST(MPythagoreanTheoremGenerator, DirectionsAndText)
{
    MPythagoreanTheoremGenerator set;
    set.m_options = PythagoreanTheoremGeneratorOptions{0, 2, 0, 0, 0, 0};
    set.transferOptionsToDialog();
    vnSrand(5);
    std::unique_ptr<MQuestion> q(set.generate());
    ASSERT_NE(q, nullptr);
    EXPECT_EQ(
        QString(set.m_directions),
        "Find the missing side of each triangle.  Round your answers to the nearest tenth if necessary.");
    EXPECT_EQ(QString(set.m_description), "Pythagorean Theorem, Find Missing Side, Diagram Given");

    // Text with the second leg asked: only a and c, each with its unit.
    set.m_options = PythagoreanTheoremGeneratorOptions{0, 4, 2, 1, 1, 0};
    set.transferOptionsToDialog();
    // The side asked is drawn at random, so seeds are tried until b comes up. The flag makes the
    // test fail if it never does, where the checks in the loop would simply not run.
    bool seen = false;
    for (unsigned seed = 1; seed <= 60 && !seen; ++seed) {
        vnSrand(seed);
        std::unique_ptr<MQuestion> question(set.generate());
        ASSERT_NE(question, nullptr);
        // The sides count from 1 here too, so 2 is b.
        if (set.m_unknownSide != 2)
            continue;
        seen = true;
        const MMathList shown = static_cast<MExpQuestion*>(question.get())->getQuestion();
        // The items are the equation for a, its unit, the separator, the equation for c and its
        // unit.
        ASSERT_EQ(shown.count(), 5);
        EXPECT_EQ(shown[0]->getType(), MMathObject::equationType);
        EXPECT_EQ(QString(shown[1]->print()), " " + QString(set.m_units));
        EXPECT_EQ(QString(shown[2]->print()), ",  ");
        EXPECT_TRUE(QString(shown[3]->print()).startsWith("c"));
        EXPECT_EQ(QString(set.m_directions),
                  "Find the missing side of each right triangle.  Side [c] is the "
                  "hypotenuse.  Sides [a] and [b] are the legs.  Leave your answers "
                  "in simplest radical form.");
    }
    EXPECT_TRUE(seen);

    const struct
    {
        int complexity;
        int given;
        const char* directions;
        const char* description;
    } rows[] = {
        {1, 0, "State if each triangle is a right triangle.",
         "Converse of The Pythagorean Theorem, Diagram Given"},
        {1, 1, "State if the three side lengths form a right triangle.",
         "Converse of The Pythagorean Theorem, Side Lengths Given"},
        {2, 0, "State if each triangle is acute, obtuse, or right.",
         "Pythagorean Theorem, Acute, Right, or Obtuse, Diagram Given"},
        {2, 1, "State if the three side lengths form an acute, obtuse, or right triangle.",
         "Pythagorean Theorem, Acute, Right, or Obtuse, Side Lengths Given"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.description);
        // No seed is set here, since the wording has to follow from the options whatever triangle
        // is drawn.
        set.m_options = PythagoreanTheoremGeneratorOptions{0, 4, 1, row.given, 0, row.complexity};
        set.transferOptionsToDialog();
        std::unique_ptr<MQuestion> question(set.generate());
        ASSERT_NE(question, nullptr);
        EXPECT_EQ(QString(set.m_directions), row.directions);
        EXPECT_EQ(QString(set.m_description), row.description);
    }
}

// Drives the dialog without showing it: the defaults reach the controls, the controls reach the
// options, and the preset buttons set everything but the quantity.
TEST(MPythagoreanTheoremOptions, DefaultsRangeAndPresets)
{
    MPythagoreanTheoremGenerator set;
    MPythagoreanTheoremOptions& dialog = *set.getDialog();
    set.transferOptionsToDialog();
    // A quantity chosen before the presets are clicked lets the loop below see that they leave it
    // alone.
    dialog.m_quantity = 6;
    dialog.openHeadless();
    dialog.optionsChanged();
    auto* slider = dialog.findChild<QSlider*>("numRange");
    auto* rangeLabel = dialog.findChild<QLabel*>("rangeLabel");
    ASSERT_TRUE(slider && rangeLabel);
    // Ten sizes give positions 0 to 9, and position 4 is the range 16 shown in the label.
    EXPECT_EQ(slider->maximum(), 9);
    EXPECT_EQ(slider->value(), 4);
    EXPECT_EQ(rangeLabel->text(), "16");
    EXPECT_TRUE(dialog.findChild<QRadioButton*>("freeResponse")->isChecked());
    EXPECT_TRUE(dialog.findChild<QRadioButton*>("IDC_RADICALS")->isChecked());
    EXPECT_TRUE(dialog.findChild<QRadioButton*>("IDC_DIAGRAM")->isChecked());
    EXPECT_TRUE(dialog.findChild<QCheckBox*>("IDC_UNITS")->isChecked());
    EXPECT_TRUE(dialog.findChild<QRadioButton*>("IDC_SIDE")->isChecked());
    EXPECT_EQ(dialog.windowTitle(), "The Pythagorean Theorem and its Converse");

    // Controls read back into the options; every control stays enabled.
    dialog.findChild<QRadioButton*>("IDC_TYPE")->click();
    dialog.findChild<QRadioButton*>("IDC_TEXT")->click();
    // The options are inspected only after this call, which follows both clicks.
    dialog.optionsChanged();
    EXPECT_EQ(dialog.m_options.complexity, 2);
    EXPECT_EQ(dialog.m_options.given, 1);
    for (const char* name : {"IDC_INTEGERS", "IDC_DECIMALS", "IDC_RADICALS", "IDC_DIAGRAM", "IDC_TEXT"})
        EXPECT_TRUE(dialog.findChild<QRadioButton*>(name)->isEnabled()) << name;
    EXPECT_TRUE(dialog.findChild<QCheckBox*>("IDC_UNITS")->isEnabled());

    // Selected before the presets run, because each of them is expected to end with question type
    // 1.
    dialog.findChild<QRadioButton*>("multipleChoice")->click();
    const struct
    {
        const char* label;
        // The preset slots are called through member pointers, so one loop can check all three.
        void (MPythagoreanTheoremOptions::*click)();
        PythagoreanTheoremGeneratorOptions expected;
        const char* range;
    } rows[] = {
        {"easy", &MPythagoreanTheoremOptions::onEasyClicked, {1, 2, 0, 0, 0, 0}, "12"},
        {"hard", &MPythagoreanTheoremOptions::onHardClicked, {1, 8, 2, 1, 1, 2}, "100"},
        {"medium", &MPythagoreanTheoremOptions::onMediumClicked, {1, 4, 2, 0, 1, 0}, "16"},
    };
    // The rows run in sequence on one dialog, so each preset has to overwrite what the last one
    // left. Medium, coming after hard, must bring the size back from 8 to 4, the figure back from
    // text and the kind back from 2 to 0.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.label);
        (dialog.*row.click)();
        const PythagoreanTheoremGeneratorOptions& o = dialog.m_options;
        EXPECT_EQ(o.questionType, 1);
        EXPECT_EQ(o.sizeIndex, row.expected.sizeIndex);
        EXPECT_EQ(o.numberFormat, row.expected.numberFormat);
        EXPECT_EQ(o.given, row.expected.given);
        EXPECT_EQ(o.useUnits, row.expected.useUnits);
        EXPECT_EQ(o.complexity, row.expected.complexity);
        EXPECT_EQ(dialog.m_quantity, 6);
        EXPECT_EQ(rangeLabel->text(), row.range);
    }
    // Controls are looked up by name at run time, so a renamed or dropped one shows up here and
    // not when compiling.
    for (const char* node : {"numQuestionsLabel",
                             "quantity",
                             "ok",
                             "addContinue",
                             "cancel",
                             "presetsGroup",
                             "easy",
                             "medium",
                             "hard",
                             "typeGroup",
                             "freeResponse",
                             "multipleChoice",
                             "groupBox_Options",
                             "label_6",
                             "rangeLabel",
                             "numRange",
                             "groupBox_Number_Format",
                             "IDC_INTEGERS",
                             "IDC_DECIMALS",
                             "IDC_RADICALS",
                             "groupBox_Given",
                             "IDC_DIAGRAM",
                             "IDC_TEXT",
                             "IDC_UNITS",
                             "groupBox_Complexity",
                             "IDC_SIDE",
                             "IDC_STATE",
                             "IDC_TYPE",
                             "directions"})
        EXPECT_NE(dialog.vnNode(node), nullptr) << node;

    // A preset opens with its own kind selected.
    MPythagoreanTheoremConverseExtension preset;
    // The transfer comes before opening, so the preset's kind is already in the dialog's options
    // when its controls are looked at.
    preset.transferOptionsToDialog();
    preset.getDialog()->openHeadless();
    EXPECT_TRUE(preset.getDialog()->findChild<QRadioButton*>("IDC_STATE")->isChecked());
}

// Checks that a copied set draws the same questions as its source, and that sheets with various
// options render to an image.
TEST(MPythagoreanTheoremGenerator, WorkerCopyAndSampleSheets)
{
    MPythagoreanTheoremCategorizeExtension set;
    set.transferOptionsToDialog();
    std::unique_ptr<MPythagoreanTheoremGenerator> copy(
        static_cast<MPythagoreanTheoremGenerator*>(copyObject(&set)));
    ASSERT_NE(copy, nullptr);
    // Equal seeds must give equal question ids. An option lost in copying would change the draws
    // and show up as a difference.
    EXPECT_EQ(questionIdsFromSeeds(set, 6, false), questionIdsFromSeeds(*copy, 6, true));

    const PythagoreanTheoremGeneratorOptions sheets[] = {{0, 2, 0, 0, 1, 0}, {0, 4, 2, 0, 1, 0},
                                                         {0, 4, 1, 1, 1, 0}, {0, 5, 0, 0, 0, 1},
                                                         {1, 8, 2, 1, 1, 2}, {1, 3, 1, 0, 1, 2}};
    int sheet = 0;
    for (const PythagoreanTheoremGeneratorOptions& options : sheets) {
        auto* made = new MPythagoreanTheoremGenerator;
        made->m_options = options;
        made->transferOptionsToDialog();
        // No question is generated by this loop before the rendering, so the texts are set
        // explicitly.
        made->setDirectionsAndDescription(nullptr);
        // The counter gives each sheet its own name, from pythagorean-theorem-0-key to
        // pythagorean-theorem-5-key, so no sheet shares a name with another.
        EXPECT_FALSE(
            renderTopicSampleSheet(made, 1, 71, 10, QStringLiteral("pythagorean-theorem-%1-key").arg(sheet++))
                .isNull());
    }
}
