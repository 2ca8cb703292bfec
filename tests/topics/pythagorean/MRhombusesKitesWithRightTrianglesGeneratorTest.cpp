/*
 * Checks generated questions on rhombuses and kites by reading them back as a student would see
 * them. Helpers turn shown lines into letters and numbers, find where the diagonals cross, and
 * work out which lengths the givens allow. The tests seed the random source with vnSrand or a
 * seeding helper, then compare texts, choices and key with the figure's own coordinates instead of
 * trusting the generator's arithmetic. Options reach the generator through m_options followed by
 * transferOptionsToDialog, which also brings them into range, so the tests make that call before
 * generating. Other tests cover the archive form, the labelling operations, the options dialog and
 * copying.
 */
#include "topics/pythagorean/MRhombusesKitesWithRightTrianglesGenerator.h"
#include "topics/pythagorean/MRhombusesKitesWithRightTrianglesOptions.h"

#include "core/CRuntimeClass.h"
#include "core/MArchiveException.h"
#include "core/MObjectMap.h"
#include "core/VnRandom.h"
#include "document/shell/MGlobalObject.h"
#include "math/engine/MExpressionArithmetic.h"
#include "math/objects/MVerticalList.h"
#include "problemkit/MGivenNumberChoices.h"
#include "topics/KeyRankTestSupport.h"
#include "topics/KeyTricksTestSupport.h"
#include "topics/common/TopicTestSupport.h"

#include <gtest/gtest.h>

#include <QtCore/QRegularExpression>
#include <QtWidgets/QRadioButton>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <set>
#include <utility>
#include <vector>

namespace {

using RhombusesKitesWithRightTrianglesGeneratorOptions = MRhombusesKitesWithRightTrianglesGenerator::Options;
using Generator = MRhombusesKitesWithRightTrianglesGenerator;

// The text form a teacher would type: notation in brackets, radicals and numbers as the parser reads them.
QString editText(const MMathList& list)
{
    return QString(list.getManualEditFormat());
}

// A shown length or angle as its edit text, with or without a degree sign.
double shownValue(QString text)
{
    // Brackets and the degree sign are notation the number parser need not see, so they go first.
    // The text is then tried as it stands, and only if that fails is the root sign spelled as sqrt
    // and the text tried again. NaN means neither reading worked, and callers test for it with
    // std::isfinite.
    text.remove(QChar(0x00B0)).remove('[').remove(']');
    text = text.trimmed();
    double value = std::nan("");
    if (MExpression(text.toUtf8().constData()).asDecimal(value, 0, 0))
        return value;
    text.replace(QChar(0x221A), "sqrt");
    if (MExpression(text.toUtf8().constData()).asDecimal(value, 0, 0))
        return value;
    return std::nan("");
}

// The letters and the value of a line "AB = 5" or "m∠ABC = 60°".
struct ShownMeasure
{
    // An empty string with a NaN value stands for a blank line, so code that sorts measures by the
    // number of letters skips it without a separate test.
    QString letters;
    double value = std::nan("");
};

ShownMeasure shownMeasure(const MMathList& line)
{
    const QString text = editText(line);
    ShownMeasure out;
    // Without an equals sign the whole line is taken as the name and the value stays NaN, which is
    // how the asked measure is read when it shows letters only.
    const int equals = text.indexOf('=');
    const QString name = equals < 0 ? text : text.left(equals);
    const QRegularExpression capitals("[A-Z]{2,3}");
    QRegularExpressionMatchIterator it = capitals.globalMatch(name);
    // When several runs of two or three capitals occur, the last one before the equals sign is
    // kept. Two letters mean a segment and three an angle, and the callers rely on that length to
    // tell them apart.
    while (it.hasNext())
        out.letters = it.next().captured(0);
    if (equals >= 0)
        out.value = shownValue(text.mid(equals + 1));
    return out;
}

// The crossing of the lines pq and rs.
MPoint crossing(MPoint p, MPoint q, MPoint r, MPoint s)
{
    // d is the cross product of the two directions and t the distance along pq as a fraction of
    // its length. Parallel lines make d zero, so callers must pass lines that meet, as the
    // diagonals of these shapes do.
    const double d = (q.x - p.x) * (s.y - r.y) - (q.y - p.y) * (s.x - r.x);
    const double t = ((r.x - p.x) * (s.y - r.y) - (r.y - p.y) * (s.x - r.x)) / d;
    return MPoint(p.x + t * (q.x - p.x), p.y + t * (q.y - p.y));
}

MShape* figureOf(const MMathList& question)
{
    for (int i = 0; i < question.count(); ++i) {
        // Only the first item that has a figure is considered. If that figure is not an MShape the
        // cast gives null, the same result as a question with no figure, so callers assert on the
        // pointer before using it.
        if (question[i] && question[i]->getFigure())
            return dynamic_cast<MShape*>(question[i]->getFigure());
    }
    return nullptr;
}

// Runs a labelling operation on the letters ABCDE until it leaves the wanted variant code.
template <class Label>
bool labelUntil(Generator& set, int variant, Label label)
{
    // Fixed letters make the names in the expected results predictable: A to D are then the
    // vertices and E the crossing.
    set.m_letters = "ABCDE";
    for (unsigned seed = 1; seed <= 400; ++seed) {
        vnSrand(seed);
        // Each try starts from blank givens and unset answers. Otherwise a line written by an
        // earlier seed with another variant could remain and be taken for output of the wanted
        // one.
        for (MMathList& line : set.m_given)
            line = MMathList();
        set.m_answerValue = Generator::unsetAnswer;
        set.m_exactAnswer = MExpression(0);
        label();
        if (set.m_variant == variant)
            return true;
    }
    // False after 400 seeds means the variant never came up, so callers wrap the call in
    // ASSERT_TRUE before reading any line.
    return false;
}

// The bounds a wrong length keeps on its face, without solving the figure: a leg below a given side and a
// side above a given leg, a part below its given whole, a diagonal below two given sides, the kite's AC
// below CE and the side AD together. Letters are named by their place in `letters` (A to D the vertices, E
// the crossing); the kite's sides at A bound only the legs at A, a rhombus's sides every half-diagonal.
std::pair<double, double> faceBounds(const QString& letters, const QString& asked,
                                     const std::vector<ShownMeasure>& given, bool rhombus)
{
    // Renames a segment by the places of its letters and sorts them, so that both ways of writing
    // it compare equal. With letters PQRST, the segment RP has places 2 and 0, becomes CA and is
    // sorted to AC. Sorting also puts E last, since it is the highest code.
    const auto code = [&letters](const QString& segment) {
        QString named;
        for (const QChar c : segment)
            named += QChar(char16_t('A' + letters.indexOf(c)));
        std::sort(named.begin(), named.end());
        return named;
    };
    std::set<QString> legs = {"AE", "BE", "DE"};
    std::set<QString> sides = {"AB", "AD"};
    if (rhombus) {
        legs.insert("CE");
        sides.insert({"BC", "CD"});
    }
    // Tells which diagonals are cut in half at E. BD is halved in both shapes, AC only in the
    // rhombus, and only a halved diagonal can be bounded by twice a side.
    const auto whole = [rhombus](const QString& d) { return d == "BD" || (rhombus && d == "AC"); };
    const QString a = code(asked);
    double low = 0;
    double high = HUGE_VAL;
    double side = 0;
    std::map<QString, double> known;
    for (const ShownMeasure& m : given) {
        // Angles and blank lines are left out here, because the bounds come from lengths alone.
        if (m.letters.size() == 2)
            known[code(m.letters)] = m.value;
    }
    // Every given length may tighten the interval, so max and min keep the strictest bound found.
    // The interval starts at zero to infinity, which is also what comes back when no given bears
    // on the asked length.
    for (const auto& [g, v] : known) {
        if (sides.count(g)) {
            side = v;
            if (legs.count(a))
                high = std::min(high, v);
            // Half the diagonal is a leg and so shorter than the side. With a side of 5, BD must
            // stay below 10.
            if (whole(a))
                high = std::min(high, 2 * v);
        }
        if (sides.count(a)) {
            if (legs.count(g))
                low = std::max(low, v);
            // The same rule read the other way: a given BD of 6 has halves of 3, so the side must
            // be longer than 3.
            if (whole(g))
                low = std::max(low, v / 2);
        }
        // True when the asked length runs from a vertex to E and the given one is the whole
        // diagonal through that vertex, such as AE asked with AC given. BE asked with AC given
        // does not count, since B is not on AC.
        const bool part = a.contains('E') && g.size() == 2 && !g.contains('E') &&
                          g.contains(a[0] == 'E' ? a[1] : a[0]) && (g == "AC" || g == "BD");
        const bool partGiven = g.contains('E') && !a.contains('E') && a.contains(g[0] == 'E' ? g[1] : g[0]) &&
                               (a == "AC" || a == "BD");
        if (part)
            high = std::min(high, v);
        if (partGiven)
            low = std::max(low, v);
    }
    // AE is a leg under the side at A, so AC = AE + CE is less than side + CE. With AB = 8 and CE
    // = 6√3, about 10.39, AC must be under 18.39, and the true 10√3, about 17.32, fits.
    if (!rhombus && a == "AC" && side > 0 && known.count("CE"))
        high = std::min(high, side + known["CE"]);
    // The same inequality solved for CE: with AC = 10√3 and a side of 8, CE must exceed about
    // 9.32.
    if (!rhombus && a == "CE" && side > 0 && known.count("AC"))
        low = std::max(low, known["AC"] - side);
    return {low, high};
}

} // namespace

TEST(MRhombusesKitesWithRightTrianglesGenerator, ArchiveAndVersions)
{
    Generator set;
    // The sixteen bytes read as four little-endian 32-bit integers: 1, 0, 3, 0. The first is the
    // version, as the load further down shows, and a change in the order or width of these fields
    // breaks this line.
    EXPECT_EQ(trailingArchiveBytes(set, 16).toHex(), "01000000000000000300000000000000");
    CRuntimeClass* record = globalObjectMapLookup("MRhombusesKitesWithRightTrianglesGenerator");
    ASSERT_NE(record, nullptr);
    std::unique_ptr<CObject> made(record->Create());
    EXPECT_NE(dynamic_cast<Generator*>(made.get()), nullptr);

    // All three values are out of range on purpose. The call after it must pull each to its
    // nearest limit: 9 to 1, 7 to 3 and -2 to 0.
    set.m_options = RhombusesKitesWithRightTrianglesGeneratorOptions{9, 7, -2};
    set.transferOptionsToDialog();
    EXPECT_EQ(set.m_options.questionType, 1);
    EXPECT_EQ(set.m_options.shapeKind, 3);
    EXPECT_EQ(set.m_options.complexity, 0);
    QByteArray bytes;
    {
        // The inner scope ends the archive's life before the bytes are altered below.
        CArchive ar(&bytes, CArchive::store);
        set.Serialize(ar);
    }
    // Sixteen bytes from the end lies the low byte of the version, so this turns version 1 into 2
    // and leaves the rest of the archive intact.
    bytes[bytes.size() - 16] = 2;
    Generator refused;
    {
        CArchive ar(&bytes, CArchive::load);
        EXPECT_THROW(refused.Serialize(ar), MLoadingFutureVersionException);
    }
    // The stored question type is 1, so a 0 here shows that the refused load stopped before it
    // overwrote the option.
    EXPECT_EQ(refused.m_options.questionType, 0);
    refused.setType(8);
    EXPECT_EQ(refused.m_options.questionType, 1);
    refused.setType(2);
    EXPECT_EQ(refused.m_options.questionType, 1);
}

TEST(MRhombusesKitesWithRightTrianglesGenerator, LabellingRows)
{
    Generator set;
    const MExpression root3 = sqrt(MExpression(3));

    // The arguments are half of BD, half of AC and the side. The face shows whole diagonals, hence
    // BD = 2 · 3 = 6 and AC = 2 · 4 = 8, with the hypotenuse 5 as the answer.
    ASSERT_TRUE(labelUntil(set, 6, [&] { set.labelForFindSegmentPythagoreanTheoremRhombus(3, 4, 5); }));
    const ShownMeasure bd = shownMeasure(set.m_given[0]);
    const ShownMeasure acWhole = shownMeasure(set.m_given[1]);
    EXPECT_EQ(bd.letters, "BD");
    EXPECT_EQ(bd.value, 6) << editText(set.m_given[0]).toStdString();
    EXPECT_EQ(acWhole.letters, "AC");
    EXPECT_EQ(acWhole.value, 8);
    EXPECT_EQ(shownMeasure(set.m_target).letters, "AD");
    EXPECT_EQ(set.m_answerValue, 5);

    MExpression l = MExpression(7) * root3;
    l.simplifyExpression(SISUMOFQUOTIENTS, nullptr, 0);
    // Here the half angle 30 is shown doubled as BCD = 60 and the half diagonal 7√3 as AC = 14√3,
    // which makes BD = 2 · 7 = 14. The middle given stays blank, so the angle keeps its own slot,
    // index 2.
    ASSERT_TRUE(labelUntil(set, 110, [&] {
        set.labelForFindSegmentSpecialTrianglesRhombus(MExpression(7), l, MExpression(14), 30);
    }));
    const ShownMeasure ac = shownMeasure(set.m_given[0]);
    EXPECT_EQ(ac.letters, "AC");
    EXPECT_NEAR(ac.value, 14 * std::sqrt(3.0), 1e-9);
    EXPECT_EQ(set.m_given[1].count(), 0);
    const ShownMeasure bcd = shownMeasure(set.m_given[2]);
    EXPECT_EQ(bcd.letters, "BCD");
    EXPECT_EQ(bcd.value, 60);
    EXPECT_EQ(shownMeasure(set.m_target).letters, "BD");
    EXPECT_EQ(set.m_answerValue, 14);
    // A whole answer is carried by m_answerValue alone, and the exact expression is still the zero
    // that labelUntil put there.
    EXPECT_TRUE(set.m_exactAnswer == MExpression(0));

    // The half angle at A is atan(8/15), about 28.07°. The whole angle BAD is about 56.14°, which
    // rounds to 56.1.
    const double alpha = std::atan(8.0 / 15.0) * 180 / M_PI;
    ASSERT_TRUE(labelUntil(set, 10, [&] { set.labelForFindAngleInverseTrigKite(8, 15, 17, alpha); }));
    EXPECT_EQ(shownMeasure(set.m_target).letters, "BAD");
    EXPECT_DOUBLE_EQ(set.m_answerValue, 56.1);

    MExpression l4 = MExpression(4) * root3;
    l4.simplifyExpression(SISUMOFQUOTIENTS, nullptr, 0);
    MExpression x = MExpression(6) * root3;
    x.simplifyExpression(SISUMOFQUOTIENTS, nullptr, 0);
    // The four variants share lengths and answer and differ in the angle given. AE = 4√3 and CE =
    // 6√3 add up to AC = 10√3. Variant 1 shows an angle of 30°, the others one of 60°; in this
    // kite half the angle at A is 30°, while the whole angle at A and angle ABE are both 60°.
    for (int u = 0; u <= 3; ++u) {
        SCOPED_TRACE(u);
        ASSERT_TRUE(labelUntil(set, u, [&] {
            set.labelForFindSegmentSpecialTrianglesKiteHard(MExpression(4), l4, MExpression(8), 30, x);
        }));
        EXPECT_EQ(shownMeasure(set.m_given[0]).letters, "AB");
        EXPECT_EQ(shownMeasure(set.m_given[0]).value, 8);
        const ShownMeasure ce = shownMeasure(set.m_given[1]);
        EXPECT_EQ(ce.letters, "CE");
        EXPECT_NEAR(ce.value, 6 * std::sqrt(3.0), 1e-9);
        EXPECT_EQ(shownMeasure(set.m_target).letters, "AC");
        EXPECT_NEAR(expressionValue(set.m_exactAnswer), 10 * std::sqrt(3.0), 1e-9);
        const ShownMeasure angle = shownMeasure(set.m_given[2]);
        EXPECT_EQ(angle.value, u == 1 ? 30 : 60);
    }
}

TEST(MRhombusesKitesWithRightTrianglesGenerator, Population)
{
    Generator set;
    // The twelve rows pair each of the four shape choices with each of the three methods once,
    // while the question type alternates from row to row.
    const RhombusesKitesWithRightTrianglesGeneratorOptions sets[] = {
        {0, 3, 0}, {1, 3, 1}, {0, 3, 2}, {1, 0, 0}, {0, 1, 1}, {1, 2, 2},
        {0, 2, 0}, {1, 0, 1}, {0, 1, 2}, {1, 2, 1}, {0, 0, 2}, {1, 1, 0}};
    const char* nouns[] = {"Rhombuses", "Kites", "Kites", "Rhombuses and Kites"};
    const char* methods[] = {" with Pythagorean Theorem", " with Special Right Triangles",
                             " with Inverse Trigonometric Functions"};
    for (const RhombusesKitesWithRightTrianglesGeneratorOptions& options : sets) {
        set.m_options = options;
        set.transferOptionsToDialog();
        const RhombusesKitesWithRightTrianglesGeneratorOptions o = set.m_options;
        std::set<int> shapes;
        for (unsigned seed = 1; seed <= 40; ++seed) {
            // Shape and complexity enter the seed so that the rows do not all replay the same
            // random sequence.
            vnSrand(keyTrickSeedBase() * 2654435761u + seed * 571 + unsigned(o.shapeKind) * 31 +
                    unsigned(o.complexity));
            std::unique_ptr<MExpQuestion> q(static_cast<MExpQuestion*>(set.generate()));
            SCOPED_TRACE(testing::Message() << "seed " << seed << " shape " << o.shapeKind << " complexity "
                                            << o.complexity << " type " << o.questionType << " drawn "
                                            << set.m_shape << " variant " << set.m_variant);
            ASSERT_NE(q, nullptr);
            shapes.insert(set.m_shape);
            // Shape 3 leaves the choice to the generator, so only a fixed shape can be compared
            // directly. The set of shapes seen is checked after the loop.
            if (o.shapeKind < 3)
                EXPECT_EQ(set.m_shape, o.shapeKind);
            const int* id = q->getID();
            EXPECT_EQ(id[0], 485);
            EXPECT_EQ(id[2], o.complexity);
            EXPECT_EQ(id[6], set.m_variant);
            EXPECT_FALSE(q->containsIllegalExpression());
            EXPECT_EQ(QString(set.m_description), QString(nouns[o.shapeKind]) + methods[o.complexity]);
            EXPECT_EQ(QString(q->m_directions), o.complexity == 2
                                                    ? "Find the measure of the angle indicated.  "
                                                      "Round your answer to the nearest tenth of a degree: "
                                                    : "Find the measure of the line segment indicated: ");

            // The shown figure: A to D its first four corners, E where the diagonals cross, AC level or
            // upright.
            const MMathList shown = q->getQuestion();
            ASSERT_EQ(shown.count(), 3);
            MShape* drawn = figureOf(shown);
            ASSERT_NE(drawn, nullptr);
            EXPECT_FALSE(drawn->labelsPoorlyPlaced(20, 0));
            std::vector<MPoint> corners;
            // This depends on the order of elements in the figure: the first four line segments
            // must be the sides in turn, each starting at its own corner. Segments after the
            // fourth, such as diagonals, are ignored.
            for (int i = 0; i < drawn->count() && corners.size() < 4; ++i) {
                if (auto* side = dynamic_cast<MLineSegment*>(drawn->getElement(i)))
                    corners.push_back(side->getPoint1());
            }
            ASSERT_EQ(corners.size(), 4u);
            const MPoint e = crossing(corners[0], corners[2], corners[1], corners[3]);
            std::map<QChar, MPoint> at;
            // The letters vary from question to question, so points are looked up by the letter
            // shown. The first four places in m_letters are the corners and the fifth is the
            // crossing.
            for (int i = 0; i < 4; ++i)
                at[QChar(set.m_letters[i])] = corners[size_t(i)];
            at[QChar(set.m_letters[4])] = e;
            const double acX = std::fabs(corners[2].x - corners[0].x);
            const double acY = std::fabs(corners[2].y - corners[0].y);
            EXPECT_LT(std::min(acX, acY), 1e-6 * std::max(acX, acY));
            const auto length = [&](const QString& letters) {
                const MPoint p = at[letters[0]];
                const MPoint r = at[letters[1]];
                return std::hypot(p.x - r.x, p.y - r.y);
            };
            const auto angle = [&](const QString& letters) {
                return angleAtVertex(at[letters[1]], at[letters[0]], at[letters[2]]);
            };

            // Every given measure agrees with the figure drawn to scale; the answer follows from them.
            double scale = 0;
            int givenCount = 0;
            for (const MMathList& line : set.m_given) {
                if (line.count() == 0)
                    continue;
                ++givenCount;
                const ShownMeasure measure = shownMeasure(line);
                ASSERT_TRUE(std::isfinite(measure.value)) << editText(line).toStdString();
                if (measure.letters.size() == 3) {
                    EXPECT_NEAR(measure.value, angle(measure.letters), 1e-6);
                    continue;
                }
                ASSERT_EQ(measure.letters.size(), 2) << editText(line).toStdString();
                if (scale == 0)
                    scale = measure.value / length(measure.letters);
                else
                    EXPECT_NEAR(measure.value, scale * length(measure.letters), 1e-6 * measure.value);
            }
            EXPECT_GE(givenCount, 1);
            EXPECT_GT(set.m_given[0].count(), 0);
            // Fails when only angles were given. The answer could not be converted from the
            // drawing then, nor would the shape's size be determined.
            ASSERT_GT(scale, 0);
            const ShownMeasure asked = shownMeasure(set.m_target);
            MMathList answer;
            q->getAnswer(answer);
            const double answerValue = shownValue(editText(answer));
            ASSERT_TRUE(std::isfinite(answerValue)) << editText(answer).toStdString();
            if (o.complexity == 2) {
                ASSERT_EQ(asked.letters.size(), 3);
                EXPECT_NEAR(answerValue, std::round(angle(asked.letters) * 10) / 10, 1e-9);
                // shownValue drops the degree sign, so its presence has to be checked on the text
                // itself.
                EXPECT_TRUE(listText(answer).endsWith(QChar(0x00B0)));
            } else {
                ASSERT_EQ(asked.letters.size(), 2);
                EXPECT_NEAR(answerValue, scale * length(asked.letters), 1e-6 * answerValue);
            }

            EXPECT_TRUE(choicesDistinctWithAnswer(*q, 5, answer));
            const auto choices = shownChoices(*q, 5);
            const int answerIndex = q->getAnswerIndex();
            std::vector<ShownMeasure> givenMeasures;
            for (const MMathList& line : set.m_given)
                givenMeasures.push_back(shownMeasure(line));
            const auto [low, high] =
                faceBounds(set.m_letters, asked.letters, givenMeasures, set.m_shape == 0);
            // The key must lie inside the bounds too, which also guards faceBounds against an
            // interval that is too narrow. Angle questions are left out because the bounds speak
            // only of lengths.
            if (o.complexity != 2) {
                EXPECT_GT(answerValue, low);
                EXPECT_LT(answerValue, high);
            }
            // Every wrong choice is of the answer's kind: in the special triangles n or n√3; an angle in
            // tenths; a whole length not far past the answer; a length within what the givens leave it on
            // its face.
            for (int i = 0; i < 5; ++i) {
                if (i == answerIndex)
                    continue;
                const QString text = editText(choices[size_t(i)]);
                const double wrong = shownValue(text);
                if (o.complexity == 1) {
                    SCOPED_TRACE(text.toStdString());
                    // n is the nearest whole multiple of √3. A choice of 6√3, about 10.392, gives
                    // n = 6 and no remainder, and 12 passes as a whole number, but 10.5 fails both
                    // tests.
                    const double n = std::round(wrong / std::sqrt(3.0));
                    EXPECT_TRUE(wrong == std::round(wrong) || std::fabs(wrong - n * std::sqrt(3.0)) < 1e-9);
                    EXPECT_GE(wrong, 1);
                    // The small margin makes the bounds strict, so a wrong length equal to a
                    // bound, such as a leg as long as the hypotenuse, does not pass through
                    // rounding.
                    EXPECT_GT(wrong, low + 1e-9);
                    EXPECT_LT(wrong, high - 1e-9);
                } else if (o.complexity == 2) {
                    // An angle in tenths, as the answer is rounded.
                    EXPECT_NE(wrong, std::round(wrong));
                    EXPECT_GT(wrong, 0);
                    EXPECT_LT(wrong, 180);
                } else {
                    SCOPED_TRACE(text.toStdString());
                    EXPECT_EQ(wrong, std::round(wrong));
                    EXPECT_GE(wrong, 1);
                    EXPECT_LE(wrong, 2.5 * answerValue + 10);
                    EXPECT_GT(wrong, low + 1e-9);
                    EXPECT_LT(wrong, high - 1e-9);
                }
            }
            if (o.questionType == 1)
                EXPECT_EQ(q->getSpaceTrailing(), 400);
        }
        // With the shape left open, forty seeds must be enough to bring up all three shapes. A
        // fixed choice must yield just one.
        EXPECT_EQ(shapes.size(), o.shapeKind == 3 ? 3u : 1u);
    }
}

// Where a length given shares its number with the key (n√3 given, n asked), its other form is shown beside
// the key; the two forms of a given number are shown between two wrong lengths too, so that such a pair does
// not always hold the key: in the rhombus about as often as any two choices do, in the kite as often as the
// bounds of its legs and sides leave room for.
TEST(MRhombusesKitesWithRightTrianglesGenerator, PairOfAGivenNumberHoldsTheKeyAsAnyTwo)
{
    Generator set;
    const double root3 = std::sqrt(3.0);
    const struct
    {
        int shape;
        // The largest share of pairs that may contain the key. Two choices picked blindly from
        // five would hold it 2 times in 5, so both limits leave room above 0.4.
        double most;
    } cases[] = {{0, 0.7}, {1, 0.9}};
    for (const auto& [shape, most] : cases) {
        SCOPED_TRACE(shape);
        set.m_options = RhombusesKitesWithRightTrianglesGeneratorOptions{1, shape, 1};
        set.transferOptionsToDialog();
        int pairs = 0;
        int holdingKey = 0;
        for (unsigned seed = 1; seed <= 400; ++seed) {
            vnSrand(keyTrickSeed(seed, unsigned(shape)));
            std::unique_ptr<MExpQuestion> q(static_cast<MExpQuestion*>(set.generate()));
            ASSERT_NE(q, nullptr);
            const auto choices = shownChoices(*q, 5);
            std::vector<double> values;
            for (const MMathList& choice : choices)
                values.push_back(shownValue(editText(choice)));
            const auto shown = [&values](double v) {
                return std::any_of(values.begin(), values.end(),
                                   [v](double c) { return std::fabs(c - v) < 1e-9; });
            };
            for (const double length : set.m_givenLengths) {
                // Reduces a given length to the n of its pair: a whole length is n itself, any
                // other is divided by √3. Both 6 and 6√3 therefore lead to the pair 6 and 6√3.
                const double n = std::fabs(length - std::round(length)) < 1e-9 ? length : length / root3;
                if (!shown(n) || !shown(n * root3))
                    continue;
                ++pairs;
                const double key = values[size_t(q->getAnswerIndex())];
                holdingKey += std::fabs(key - n) < 1e-9 || std::fabs(key - n * root3) < 1e-9 ? 1 : 0;
                // At most one pair is counted for each question, the first given length that has
                // both forms on show, so holdingKey can never exceed pairs.
                break;
            }
        }
        // Enough pairs must turn up for the share tested next to mean something. With 200 pairs in
        // the rhombus, fewer than 140 may hold the key.
        EXPECT_GT(pairs, 100);
        EXPECT_LT(holdingKey, most * pairs) << holdingKey << " of " << pairs;
    }
}

// With special right triangles the key takes each rank among the shown lengths as often as a blind pick, in
// every shape. The longer kite's keys all carry √3, while wrong lengths took the whole form half the time,
// below it, so the key was the longest 0.4 of the time and the smallest 0.02. In the rhombus and the kite
// the other form of a given number shown beside the key, and a leg's bound below it, left the key the
// smallest 0.37 of the time and the largest 0.13. Lengths the theorem finds keep the right triangles'
// bounds too, which lie on one side of the key.
TEST(MRhombusesKitesWithRightTrianglesGenerator, LengthsTakeEachRankAsABlindPick)
{
    Generator set;
    // Complexity 2 is left out because its answers are angles, not lengths.
    for (const int complexity : {0, 1}) {
        for (const int shape : {0, 1, 2, 3}) {
            SCOPED_TRACE(testing::Message() << "complexity " << complexity << " shape " << shape);
            set.m_options = RhombusesKitesWithRightTrianglesGeneratorOptions{1, shape, complexity};
            set.transferOptionsToDialog();
            expectKeyRanksAsBlindPicks(
                tallyKeyRanks(set, 400, 172 + unsigned(shape) + 17 * unsigned(complexity)), 380);
        }
    }
}

TEST(MRhombusesKitesWithRightTrianglesOptions, DefaultsAndPresets)
{
    Generator set;
    MRhombusesKitesWithRightTrianglesOptions& dialog = *set.getDialog();
    set.transferOptionsToDialog();
    // Set before the dialog opens and checked again after the hard preset, to show that neither
    // step resets the number of questions.
    dialog.m_quantity = 4;
    dialog.openHeadless();
    dialog.optionsChanged();
    EXPECT_EQ(dialog.windowTitle(), "Rhombuses and Kites with Right Triangles");
    for (const char* name : {"freeResponse", "radioButtonShapeEither", "radioButtonPythagoreanTheorem"})
        EXPECT_TRUE(dialog.findChild<QRadioButton*>(name)->isChecked()) << name;

    dialog.findChild<QRadioButton*>("radioButtonShapeRhombus")->click();
    dialog.findChild<QRadioButton*>("multipleChoice")->click();
    dialog.optionsChanged();
    EXPECT_EQ(dialog.m_options.shapeKind, 0);
    // The preset must replace the rhombus chosen above with either shape and select the inverse
    // functions, yet leave multiple choice and the quantity as the user set them.
    dialog.onHardClicked();
    EXPECT_TRUE(dialog.findChild<QRadioButton*>("radioButtonShapeEither")->isChecked());
    EXPECT_TRUE(dialog.findChild<QRadioButton*>("radioButtonInverseTrig")->isChecked());
    EXPECT_EQ(dialog.m_options.questionType, 1);
    EXPECT_EQ(dialog.m_quantity, 4);
    dialog.onMediumClicked();
    EXPECT_EQ(dialog.m_options.shapeKind, 3);
    EXPECT_EQ(dialog.m_options.complexity, 1);
    dialog.onEasyClicked();
    EXPECT_EQ(dialog.m_options.complexity, 0);
    // These names are looked up as strings, so renaming a control in the dialog without changing
    // it here makes the matching lookup fail.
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
                             "groupBox",
                             "radioButtonShapeRhombus",
                             "radioButtonShapeKites",
                             "radioButtonShapeKitesHard",
                             "radioButtonShapeEither",
                             "groupBox_Complexity",
                             "radioButtonPythagoreanTheorem",
                             "radioButtonSpecialRightTriangles",
                             "radioButtonInverseTrig",
                             "directions"})
        EXPECT_NE(dialog.vnNode(node), nullptr) << node;
}

TEST(MRhombusesKitesWithRightTrianglesGenerator, WorkerCopyAndSampleSheets)
{
    Generator set;
    set.m_options = RhombusesKitesWithRightTrianglesGeneratorOptions{1, 3, 2};
    set.transferOptionsToDialog();
    std::unique_ptr<Generator> copy(static_cast<Generator*>(copyObject(&set)));
    ASSERT_NE(copy, nullptr);
    // The copy has to carry the options along: from the same seeds both objects must produce the
    // same question identifiers.
    EXPECT_EQ(questionIdsFromSeeds(set, 6, false), questionIdsFromSeeds(*copy, 6, true));

    for (int complexity = 0; complexity <= 2; ++complexity) {
        auto* made = new Generator;
        // Only the sheet for inverse functions is multiple choice, so the three sheets together
        // exercise both question types.
        made->m_options =
            RhombusesKitesWithRightTrianglesGeneratorOptions{complexity == 2 ? 1 : 0, 3, complexity};
        made->transferOptionsToDialog();
        made->setDirectionsAndDescription(nullptr);
        EXPECT_FALSE(
            renderTopicSampleSheet(made, 1, 47, 8, QStringLiteral("rhombuses-kites-%1-key").arg(complexity))
                .isNull());
    }
}

