/*
 * Tests a generator of similar-triangles questions and its options dialog. The central check draws
 * questions from fixed seeds and compares each answer with one worked out afresh from the strokes
 * and labels of the figure. On that path similarRead turns a shown question into lettered points,
 * segment lengths and two triangles in corresponding order, similarLengthOf fills in sides given
 * only in parts, and similarSidesInProportion or similarSolve reaches a verdict or a value.
 * Further tests count over many seeds how often a blind pick or a simple trick finds the key.
 * Options are set and passed to the dialog before a seed is drawn, and the generator's drawn
 * fields are read before the next question replaces them.
 */
#include "topics/similarity/MSimilarTrianglesGenerator.h"
#include "topics/similarity/MSimilarTrianglesOptions.h"
#include "ui_MSimilarTrianglesOptions.h"

#include "core/CRuntimeClass.h"
#include "core/MArchiveException.h"
#include "core/MObjectMap.h"
#include "core/VnRandom.h"
#include "document/MDocument.h"
#include "document/shell/MGlobalObject.h"
#include "math/objects/MVerticalList.h"
#include "problemkit/MGivenMeasures.h"
#include "problemkit/ShownChoicesTestSupport.h"
#include "ridoreva/elements/MLabel.h"
#include "topics/KeyRankTestSupport.h"
#include "topics/KeyTricksTestSupport.h"
#include "topics/common/ChoiceRankSupport.h"
#include "topics/common/ShownFigureTestSupport.h"
#include "topics/common/TopicFormTestSupport.h"
#include "topics/common/TopicTestSupport.h"

#include <gtest/gtest.h>

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSlider>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <set>

namespace {

using SimilarTrianglesGeneratorOptions = MSimilarTrianglesGenerator::Options;

// The figure of a question: alone, or a line of a vertical list.
MShape* figureOf(const MMathList& question)
{
    // A single item holding a vertical list is a question laid out in lines; otherwise the
    // question is itself the one line to look in. Lines without a shape are passed over, and the
    // result is null when no line has one, which the caller must check.
    if (question.count() == 1 && question[0]->getVerticalList()) {
        MVerticalList* lines = question[0]->getVerticalList();
        // Triangle names are small figures too: the diagram is the widest.
        MShape* widest = nullptr;
        for (int i = 0; i < lines->count(); ++i) {
            MShape* shape = listShape(*(*lines)[i]);
            if (shape && (!widest || shape->getSize().cx > widest->getSize().cx))
                widest = shape;
        }
        return widest;
    }
    return listShape(question);
}

// Reason 0 is AA, whose diagram with one triangle inside the other is variant 5 when the triangles
// are similar and variant 4 when they are not. The other reasons use variant 2 for it either way.
bool nestedVariant(int reason, int variant, int similar)
{
    if (reason == 0)
        return similar ? variant == 5 : variant == 4;
    return variant == 2;
}

// Packs three sides into one number, three decimal digits to a side: 12, 15, 18 gives 12015018.
// Different triples stay different as long as the sides are below 1000.
std::uint32_t packed(const long long* sides)
{
    return std::uint32_t(sides[0]) * 1000000u + std::uint32_t(sides[1]) * 1000u + std::uint32_t(sides[2]);
}

// Seeding straight before generate makes the question depend on the seed and the options alone, so
// a failure can be drawn again from the seed in its message. The caller owns the question and has
// to check it for null.
std::unique_ptr<MExpQuestion> questionFrom(MSimilarTrianglesGenerator& set, unsigned seed)
{
    vnSrand(seed);
    return std::unique_ptr<MExpQuestion>(static_cast<MExpQuestion*>(set.generate()));
}

// A length as the label shows it: a number, "?" (the unknown itself) or a binomial in x, linear in the
// unknown u: constant + slope·u.
struct SimilarLength
{
    // A plain 12 is constant 12 with slope 0, "?" is constant 0 with slope 1, and 2x + 3 is
    // constant 3 with slope 2. Sums and differences of lengths then work part by part.
    double constant = 0;
    double slope = 0;
    // False marks a segment no label covers. The other two fields mean nothing then, so this is
    // tested before they are used.
    bool known = false;
};

// What a student reads off the question: the lettered points, the lengths the labels give on segments
// between them, and the two triangles in corresponding order (from the similarity statement, or for a
// small triangle drawn inside the large one, from which side each of its points lies on).
struct SimilarReading
{
    std::map<QChar, MPoint> points;
    // Keyed by the two end letters with the smaller one first; a lookup has to put its letters in
    // the same order or it finds nothing.
    std::map<std::pair<QChar, QChar>, SimilarLength> lengths;
    // Letters at the same index correspond: with ABC and ADE, side AB goes with AD, BC with DE and
    // CA with EA.
    QString large, small;
    // Whether the statement named both triangles.
    bool named = false;
    // Empty after a full reading, otherwise the reason reading stopped. The fields filled up to
    // that point remain, so this is checked before the rest is relied on.
    std::string why;
};

// The letters of the triangle names in a line of the question ("△FGH ~ △PQR").
QString similarStatementLetters(const MMathList& line)
{
    // Triangle names are drawn as small figures, not typed as text, so their letters come from the
    // labels inside those figures, joined in the order of the line. Items without a figure add
    // nothing.
    QString letters;
    for (int i = 0; i < line.count(); ++i)
        if (const MShape* sign = dynamic_cast<MShape*>(line[i]->getFigure()))
            for (const vn::shown::ShownLabel& label : vn::shown::shownLabels(*sign))
                letters += label.text;
    return letters;
}

bool similarBetween(const MPoint& p, const MPoint& a, const MPoint& b)
{
    // The tolerance of 2 units allows for rounding of drawn points. The two end tests make this
    // strict: a point lying on a or b itself is not between them, so a corner is never taken for a
    // point along a side.
    return vn::shown::distanceToSegment(p, a, b) < 2 && dist(p, a) > 2 && dist(p, b) > 2;
}

SimilarReading similarRead(const MMathList& question, const MShape& figure)
{
    using namespace vn::shown;
    SimilarReading r;
    if (question.count() == 1 && question[0]->getVerticalList()) {
        const MVerticalList* lines = question[0]->getVerticalList();
        for (int i = 0; i < lines->count(); ++i) {
            const QString letters = similarStatementLetters(*(*lines)[i]);
            // Six letters tell the statement apart from the diagram and other lines. The first
            // three name the large triangle and the last three the small one, already in
            // corresponding order.
            if (letters.size() == 6) {
                r.large = letters.left(3);
                r.small = letters.mid(3);
                r.named = true;
            }
        }
    }
    const std::vector<ShownStroke> strokes = shownStrokes(figure);
    const std::vector<MPoint> ends = strokeEnds(strokes);
    std::vector<ShownLabel> measures;
    // One capital letter names a point and is moved to the nearest stroke end, since it is drawn
    // beside its vertex and not on it. Labels ending in a degree sign are angles and are dropped.
    // The rest are lengths; "?" and a lone x land there because neither is a capital.
    for (const ShownLabel& label : shownLabels(figure)) {
        if (label.text.size() == 1 && label.text[0].isUpper())
            r.points[label.text[0]] = ends[size_t(nearestPoint(label.centre, ends))];
        else if (!label.text.endsWith(QChar(0x00B0)))
            measures.push_back(label);
    }
    if (r.large.isEmpty()) {
        // No statement: the small triangle shares a corner of the large one and has a point on each of
        // the two sides from that corner.
        MPoint corners[3];
        // The corners come from the strokes alone, without letters, so the lettered points are
        // matched to them next by distance.
        if (!shownTriangle(strokes, corners)) {
            r.why = "no statement and no triangle";
            return r;
        }
        // Letters at a corner of the large triangle go to outer, the other lettered points to
        // inner.
        QString outer, inner;
        for (const auto& [letter, at] : r.points) {
            bool corner = false;
            for (const MPoint& c : corners)
                corner = corner || dist(c, at) < 2;
            (corner ? outer : inner) += letter;
        }
        // Tries each corner as the shared one. With D on AB and E on AC, corner A pairs D with B
        // and E with C and gives ABC and ADE, while corner B pairs only D with A and stops at two
        // letters. Adding both letters in the same step is what keeps the names in corresponding
        // order.
        for (QChar shared : outer) {
            QString large(shared), small(shared);
            for (QChar inside : inner)
                for (QChar far : outer)
                    if (far != shared && similarBetween(r.points[inside], r.points[shared], r.points[far])) {
                        large += far;
                        small += inside;
                    }
            if (large.size() == 3 && small.size() == 3) {
                r.large = large;
                r.small = small;
            }
        }
        // Still empty when no corner has an inner point on both of its sides.
        if (r.large.isEmpty()) {
            r.why = "no statement and no nested triangle";
            return r;
        }
    }
    // Each measure belongs to a segment between two lettered points (a side, or a part of one), one
    // measure to a segment, stood near its middle; a label between two sides goes where the others leave
    // room, as a student sorts them out.
    std::vector<std::pair<QChar, QChar>> segments;
    for (const auto& [p, a] : r.points)
        for (const auto& [q, b] : r.points) {
            // Testing the middle of the pair against the strokes accepts parts of a stroke as well
            // as the whole: with D on AB, the pairs AD, DB and AB all become segments. Asking for
            // p < q takes each pair once, in the key order that lengths uses.
            const MPoint middle((a.x + b.x) / 2, (a.y + b.y) / 2);
            bool drawn = false;
            for (const ShownStroke& stroke : strokes)
                drawn = drawn || distanceToSegment(middle, stroke.a, stroke.b) < 2;
            if (p < q && drawn)
                segments.push_back({p, q});
        }
    // The assignment with the least total distance, by a bounded search.
    std::vector<std::vector<std::pair<double, size_t>>> costs(measures.size());
    for (size_t m = 0; m < measures.size(); ++m) {
        for (size_t k = 0; k < segments.size(); ++k) {
            const MPoint& a = r.points[segments[k].first];
            const MPoint& b = r.points[segments[k].second];
            costs[m].push_back({dist(measures[m].centre, MPoint((a.x + b.x) / 2, (a.y + b.y) / 2)), k});
        }
        // Trying the nearest segments first tends to give a short total early, which lets the
        // search drop more branches afterwards.
        std::sort(costs[m].begin(), costs[m].end());
    }
    // The starting value segments.size() is no valid index. It is overwritten by the first full
    // assignment, and when there is none the function returns before chosen is read.
    std::vector<size_t> chosen(measures.size(), segments.size()), trial(measures.size());
    std::vector<bool> used(segments.size(), false);
    double bestTotal = std::numeric_limits<double>::infinity();
    // Places measure m on each free segment in turn and calls itself for the next measure; it is a
    // std::function so that the lambda can name itself.
    std::function<void(size_t, double)> search = [&](size_t m, double total) {
        // Distances are never negative, so a partial total can only grow, and a branch that has
        // reached the best total cannot beat it. On a tie the assignment found first stays.
        if (total >= bestTotal)
            return;
        if (m == measures.size()) {
            bestTotal = total;
            chosen = trial;
            return;
        }
        for (const auto& [cost, k] : costs[m]) {
            if (used[k])
                continue;
            used[k] = true;
            trial[m] = k;
            search(m + 1, total + cost);
            // Frees the segment again so that the next candidate for this measure, or another
            // measure, can take it.
            used[k] = false;
        }
    };
    search(0, 0);
    // Any measure may go on any segment, so the total stays infinite only when there are too few
    // segments. With no measures at all the search succeeds at once with total 0.
    if (bestTotal == std::numeric_limits<double>::infinity()) {
        r.why = "more measures than segments";
        return r;
    }
    for (size_t m = 0; m < measures.size(); ++m) {
        const ShownLabel& label = measures[m];
        SimilarLength length;
        length.known = true;
        if (label.text == "?") {
            length.slope = 1;
        } else {
            const MMathList& content = label.label->m_content;
            // A label that is empty or does not begin with an expression cannot be evaluated, so
            // reading ends here with the label's text as the reason.
            if (content.count() == 0 || content[0]->getType() != MMathObject::expressionType) {
                r.why = "unread label " + label.text.toStdString();
                return r;
            }
            const MExpression e = content[0]->extractExpression();
            // Two values fix a linear expression: 2x + 3 is 3 at x = 0 and 5 at x = 1, so the
            // constant is 3 and the slope 2. A plain 12 gives 12 both times and slope 0.
            double at0 = 0, at1 = 0;
            if (!e.asDecimal(at0, 'x', 0) || !e.asDecimal(at1, 'x', 1)) {
                r.why = "unread label " + label.text.toStdString();
                return r;
            }
            length.constant = at0;
            length.slope = at1 - at0;
        }
        r.lengths[segments[chosen[m]]] = length;
    }
    return r;
}

// The length of the segment pq: labelled, or the sum or difference of labelled parts along one line.
SimilarLength similarLengthOf(const SimilarReading& r, QChar p, QChar q)
{
    // Puts the two letters in key order, so callers may name a segment from either end. An
    // unlabelled segment comes back with known false.
    const auto direct = [&r](QChar a, QChar b) {
        const auto found = r.lengths.find({std::min(a, b), std::max(a, b)});
        return found == r.lengths.end() ? SimilarLength() : found->second;
    };
    const SimilarLength own = direct(p, q);
    if (own.known)
        return own;
    // The at calls throw when a letter has no point, so both callers check that their letters are
    // there first.
    const MPoint& a = r.points.at(p);
    const MPoint& b = r.points.at(q);
    // Looks for a third point m in line with p and q where pm and mq are both labelled. With AD =
    // 6 and DB = 4, AB is 10; with AB = 10 and DB = 4, AD is 6. Only labelled parts are combined,
    // never lengths that were themselves worked out.
    for (const auto& [m, at] : r.points) {
        if (m == p || m == q)
            continue;
        const SimilarLength pm = direct(p, m), mq = direct(m, q);
        SimilarLength out;
        out.known = true;
        if (similarBetween(at, a, b) && pm.known && mq.known) {
            out.constant = pm.constant + mq.constant;
            out.slope = pm.slope + mq.slope;
            return out;
        }
        // q between p and m: pq = pm - qm; p between m and q: pq = mq - mp.
        if (similarBetween(b, a, at) && pm.known && mq.known) {
            out.constant = pm.constant - mq.constant;
            out.slope = pm.slope - mq.slope;
            return out;
        }
        if (similarBetween(a, at, b) && pm.known && mq.known) {
            out.constant = mq.constant - pm.constant;
            out.slope = mq.slope - pm.slope;
            return out;
        }
    }
    return SimilarLength();
}

// Whether every pair of corresponding sides labelled on both triangles stands in one ratio; false in
// decided when fewer than two pairs are labelled.
bool similarSidesInProportion(const SimilarReading& r, bool& decided)
{
    std::vector<double> ratios;
    for (int i = 0; i < 3; ++i) {
        // Takes the sides 0-1, 1-2 and 2-0, the last wrapping round to the first letter.
        const int j = (i + 1) % 3;
        if (!r.points.count(r.large[i]) || !r.points.count(r.large[j]) || !r.points.count(r.small[i]) ||
            !r.points.count(r.small[j]))
            continue;
        const SimilarLength big = similarLengthOf(r, r.large[i], r.large[j]);
        const SimilarLength little = similarLengthOf(r, r.small[i], r.small[j]);
        // Sides that contain the unknown have no ratio yet and are left out.
        if (big.known && little.known && big.slope == 0 && little.slope == 0)
            ratios.push_back(big.constant / little.constant);
    }
    // One ratio has nothing to be compared with. The function still returns true then, so the
    // result counts only when decided is set.
    decided = ratios.size() >= 2;
    for (double ratio : ratios)
        if (std::fabs(ratio - ratios.front()) > 1e-9 * ratios.front())
            return false;
    return true;
}

// The unknown the proportion of corresponding sides fixes; NaN with the reason when it does not.
double similarSolve(const SimilarReading& r, std::string& why)
{
    // The names may come from the statement while the points come from the figure, so a named
    // letter can lack a point; this check stops similarLengthOf from throwing.
    for (const QString& name : {r.large, r.small})
        for (QChar letter : name)
            if (!r.points.count(letter)) {
                why = "no point " + QString(letter).toStdString();
                return std::nan("");
            }
    // NaN means that no pair of known sides has been seen yet. The first such pair sets the scale
    // and later ones must agree with it.
    double scale = std::nan("");
    std::vector<std::pair<SimilarLength, SimilarLength>> withUnknown;
    for (int i = 0; i < 3; ++i) {
        const int j = (i + 1) % 3;
        const SimilarLength big = similarLengthOf(r, r.large[i], r.large[j]);
        const SimilarLength little = similarLengthOf(r, r.small[i], r.small[j]);
        if (!big.known || !little.known)
            continue;
        // A pair with the unknown on either side is set aside, because the scale may only be found
        // from a later pair.
        if (big.slope != 0 || little.slope != 0) {
            withUnknown.push_back({big, little});
            continue;
        }
        const double ratio = big.constant / little.constant;
        if (!std::isnan(scale) && std::fabs(ratio - scale) > 1e-9 * scale) {
            why = "the given sides are not in proportion";
            return std::nan("");
        }
        scale = ratio;
    }
    // Solving takes at least one fully known pair for the scale and exactly one pair with the
    // unknown. With two such pairs there would be no single equation to solve.
    if (std::isnan(scale) || withUnknown.size() != 1) {
        why = "no ratio from two given sides, or no side with the unknown";
        return std::nan("");
    }
    // big(u) = scale · little(u)
    const auto& [big, little] = withUnknown[0];
    // The unknown may stand on both sides. With AD = x + 2 and DB = 4, AB is x + 6; at scale 1.5
    // this gives (1.5 · 2 - 6) / (1 - 1.5) = 6, and indeed AB = 12 is 1.5 times AD = 8.
    return (scale * little.constant - big.constant) / (big.slope - scale * little.slope);
}

} // namespace

TEST(MSimilarTrianglesGenerator, ArchiveBytesVersionsRangesAndReasons)
{
    MSimilarTrianglesGenerator set;
    // Pins the saved layout: eight little-endian 32-bit numbers, the version 1 and then the seven
    // options in order. The defaults read 0, 4, 1, 0, 1, 1, 0. Changing the order or width of a
    // field would break documents already saved.
    EXPECT_EQ(trailingArchiveBytes(set, 32).toHex(),
              "0100000000000000040000000100000000000000010000000100000000000000");
    // Loading a document creates objects by class name, so the name must be registered and must
    // create this very type.
    CRuntimeClass* record = globalObjectMapLookup("MSimilarTrianglesGenerator");
    ASSERT_NE(record, nullptr);
    std::unique_ptr<CObject> made(record->Create());
    EXPECT_NE(dynamic_cast<MSimilarTrianglesGenerator*>(made.get()), nullptr);

    // Several values are out of range on purpose. After the round trip overlap 2 has become 1,
    // problem type 5 has become 2 and reason -1 has become 0, while size index 11 is kept and
    // answered by the fallback range 13.
    set.m_options = SimilarTrianglesGeneratorOptions{1, 11, 2, 5, -1, 1, 1};
    QByteArray bytes;
    {
        CArchive ar(&bytes, CArchive::store);
        set.Serialize(ar);
    }
    MSimilarTrianglesGenerator copy;
    {
        CArchive ar(&bytes, CArchive::load);
        copy.Serialize(ar);
    }
    EXPECT_EQ(trailingArchiveBytes(copy, 28).toHex(), "010000000b00000001000000020000000000000001000000"
                                                      "01000000");
    EXPECT_EQ(copy.getRange(), 13);
    // The version starts 32 bytes from the end, ahead of seven options of 4 bytes each. Setting
    // its low byte to 2 makes the archive newer than the version 1 written above.
    bytes[bytes.size() - 32] = 2;
    MSimilarTrianglesGenerator refused;
    refused.m_options.problemType = 2;
    {
        CArchive ar(&bytes, CArchive::load);
        EXPECT_THROW(refused.Serialize(ar), MLoadingFutureVersionException);
    }
    // A refused load must leave the options as they were, hence the value 2 set beforehand, which
    // differs from the default 0.
    EXPECT_EQ(refused.m_options.problemType, 2);
    refused.setType(4);
    EXPECT_EQ(refused.m_options.questionType, 0);
    refused.setType(8);
    // Reads the type from the dialog's own options, so the change has to show there too and not
    // just in the generator.
    EXPECT_EQ(refused.getDialog()->m_options.questionType, 1);

    const int ranges[] = {6, 8, 10, 12, 14, 16, 18, 20, 50, 100};
    // Runs past both ends of the table: index 0 gives 6, index 9 gives 100, and -1 or 10 and above
    // give 13.
    for (int index = -1; index <= 12; ++index) {
        set.m_options.sizeIndex = index;
        set.transferOptionsToDialog();
        EXPECT_EQ(set.getRange(), index >= 0 && index <= 9 ? ranges[index] : 13) << index;
    }

    const struct
    {
        int kind;
        int variant;
        // Kind 1 depends on the diagram. In variant 2 the triangles share a corner, so an equal
        // angle comes with the sides and SAS holds as well as SSS. Kind 5 is no known reason and
        // yields the error text.
        const char* reason;
    } reasons[] = {{0, 1, "AA similarity"},
                   {1, 1, "SSS similarity"},
                   {1, 2, "SSS and SAS similarity"},
                   {2, 2, "SAS similarity"},
                   {5, 1, "Error 21378"}};
    for (const auto& row : reasons) {
        set.m_diagramVariant = row.variant;
        EXPECT_EQ(QString(set.getSimilarityReason(row.kind)), row.reason);
    }
}

// With the reason and no statement, an AA answer stands beside "not similar" and the other two reasons.
TEST(MSimilarTrianglesGenerator, ReasonWithoutStatementOffersFourChoices)
{
    MSimilarTrianglesGenerator set;
    set.m_options = SimilarTrianglesGeneratorOptions{1, 4, 1, 0, 1, 0, 0};
    set.transferOptionsToDialog();
    int seen = 0;
    // Stops after five matching questions or 60 seeds, whichever comes first. The check on seen
    // after the loop keeps the test from passing without a single match.
    for (unsigned seed = 1; seed <= 60 && seen < 5; ++seed) {
        std::unique_ptr<MExpQuestion> q = questionFrom(set, seed);
        ASSERT_NE(q, nullptr);
        if (!set.m_drawnSimilar || set.m_drawnReason != 0)
            continue;
        ++seen;
        SCOPED_TRACE(seed);
        MMathList answer;
        q->getAnswer(answer);
        EXPECT_EQ(listText(answer), "similar; AA similarity");
        EXPECT_EQ(q->getNumChoices(), 4);
        // A set drops duplicates, so a size of 4 proves that the four texts all differ.
        std::set<QString> texts;
        for (const MMathList& c : shownChoices(*q, 4))
            texts.insert(listText(c));
        EXPECT_EQ(texts.size(), 4u);
        EXPECT_TRUE(texts.count("not similar"));
    }
    EXPECT_GT(seen, 0);

    // Neither reason nor statement: the answer and its opposite.
    set.m_options = SimilarTrianglesGeneratorOptions{1, 4, 1, 0, 0, 0, 0};
    set.transferOptionsToDialog();
    for (unsigned seed = 1; seed <= 10; ++seed) {
        std::unique_ptr<MExpQuestion> q = questionFrom(set, seed);
        ASSERT_NE(q, nullptr);
        EXPECT_EQ(q->getNumChoices(), 2) << seed;
    }
}

// Deciding if two triangles are similar, "not similar" is shown beside every answer, so it is the answer as
// often as a blind pick among the shown choices finds it: no more often for being the one choice unlike the
// others, and no less where the other choices are "similar" with reasons or statements.
TEST(MSimilarTrianglesGenerator, NotSimilarIsTheAnswerAsOftenAsABlindPick)
{
    const NamedOptions<SimilarTrianglesGeneratorOptions> rows[] = {
        {"similar or not", {1, 4, 1, 0, 0, 0, 0}},
        {"with the reason", {1, 4, 1, 0, 1, 0, 0}},
        {"with the statement", {1, 4, 1, 0, 0, 1, 0}},
        {"with both", {1, 4, 1, 0, 1, 1, 0}},
    };
    const unsigned first = shownChoiceSeedBases({13u})[0];
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        MSimilarTrianglesGenerator set;
        set.m_options = row.options;
        set.transferOptionsToDialog();
        int questions = 0, notSimilar = 0;
        double blind = 0, spread = 0;
        for (unsigned seed = first; seed < first + 600; ++seed) {
            std::unique_ptr<MExpQuestion> q = questionFrom(set, seed * 7919u);
            ASSERT_NE(q, nullptr);
            bool shown = false;
            for (const MMathList& c : shownChoices(*q, q->getNumChoices()))
                shown = shown || listText(c) == "not similar";
            EXPECT_TRUE(shown) << seed;
            MMathList answer;
            q->getAnswer(answer);
            notSimilar += listText(answer) == "not similar" ? 1 : 0;
            // A blind pick hits with chance 1/n among n choices, and n may change between
            // questions, so the expected count and the variance p(1 - p) are summed question by
            // question. With four choices throughout, 600 questions give 150 expected and a
            // variance of 112.5, so counts from 108 to 192 pass.
            const double p = 1.0 / q->getNumChoices();
            blind += p;
            spread += p * (1 - p);
            ++questions;
        }
        // Within four standard deviations of a blind pick's count.
        EXPECT_LT(std::fabs(notSimilar - blind), 4 * std::sqrt(spread))
            << notSimilar << " of " << questions << " against " << blind;
    }
}

// A similarity statement is a reason and an order of letters: a student who picks the statement sharing its
// reason or its order with the most other shown statements, or the one at a given alphabetical place among
// them, finds the key no more often than a blind pick.
TEST(MSimilarTrianglesGenerator, TheStatementMostAlikeTheOthersIsNoGiveAway)
{
    // The shown statements' texts by slot, "not similar" left out.
    const auto statements = [](const KeyTrickChoices& read) {
        std::vector<std::pair<QStringList, int>> out;
        for (size_t i = 0; i < read.texts.size(); ++i) {
            if (read.texts[i] != QLatin1String("not similar"))
                out.emplace_back(read.texts[i].split(';'), int(i));
        }
        return out;
    };
    // Scores each statement by how many parts it has in common with the other statements and picks
    // the highest score. Part 0 is the word "similar", the same in each, so the comparison starts
    // at part 1.
    const KeyTrick mostAlike = [&statements](const KeyTrickChoices& read, const MExpQuestion&) {
        const auto shown = statements(read);
        int pick = -1, best = -1;
        bool tied = false;
        for (const auto& [parts, slot] : shown) {
            int alike = 0;
            for (const auto& [others, otherSlot] : shown) {
                for (int k = 1; otherSlot != slot && k < parts.size() && k < others.size(); ++k)
                    alike += parts[k] == others[k] ? 1 : 0;
            }
            // Must run before best is updated, or the new best would count as tied with itself.
            // Scores 1, 2, 2, 1 set the tie at the third and keep it past the fourth; a higher
            // score later would clear it.
            tied = alike == best || (tied && alike < best);
            if (alike > best) {
                best = alike;
                pick = slot;
            }
        }
        // A tie, or fewer than three statements, gives this player nothing to go by, and -1 stands
        // for no pick.
        return tied || shown.size() < 3 ? -1 : pick;
    };
    const auto alphabetical = [&statements](int place) {
        // The inner lambda outlives the call that makes it, so place is copied in. The helper
        // statements can be held by reference because it lives until the test ends.
        return [&statements, place](const KeyTrickChoices& read, const MExpQuestion&) {
            auto shown = statements(read);
            std::sort(shown.begin(), shown.end(),
                      [](const auto& a, const auto& b) { return a.first.join(';') < b.first.join(';'); });
            return shown.size() >= 3 ? shown[size_t(place)].second : -1;
        };
    };
    const NamedOptions<SimilarTrianglesGeneratorOptions> rows[] = {
        {"with the statement", {1, 4, 1, 0, 0, 1, 0}},
        {"with both", {1, 4, 1, 0, 1, 1, 0}},
    };
    MSimilarTrianglesGenerator set;
    for (const auto& row : rows) {
        set.m_options = row.options;
        set.transferOptionsToDialog();
        // Blind picks among the choices a sheet shows, not the fifth one a set of four leaves out.
        const std::vector<KeyTrickTally> tallies = playKeyTricks(
            set, 300, 9001u, {mostAlike, alphabetical(0), alphabetical(1), alphabetical(2)}, true);
        // Must stay in the order of the tricks passed above, since the tallies are matched to
        // these names by index.
        static const char* const names[] = {"the most alike", "the first", "the second", "the third"};
        for (size_t t = 0; t < tallies.size(); ++t)
            EXPECT_FALSE(keyTrickBeatsChance(tallies[t]))
                << row.name << ", " << names[t] << ": " << keyTrickReport(tallies[t]);
    }
}

TEST(MSimilarTrianglesGenerator, Population)
{
    MSimilarTrianglesGenerator set;
    // The last row is out of range in nearly every field, to show that such options still produce
    // sound questions.
    const SimilarTrianglesGeneratorOptions sets[] = {
        {0, 4, 1, 0, 1, 1, 0}, {1, 2, 0, 0, 0, 0, 0},  {1, 4, 1, 0, 1, 0, 0}, {0, 0, 1, 1, 1, 1, 0},
        {1, 4, 1, 1, 1, 1, 1}, {0, 4, 0, 1, 0, 0, 1},  {1, 8, 1, 2, 0, 0, 1}, {0, 9, 1, 2, 1, 1, 0},
        {1, 0, 0, 2, 0, 0, 0}, {3, 20, 4, 7, 2, -2, 9}};
    std::set<int> reasons;
    int decidedBySides = 0;
    for (const SimilarTrianglesGeneratorOptions& options : sets) {
        set.m_options = options;
        set.transferOptionsToDialog();
        // Read back after the transfer and not taken from the table, so the checks below go by the
        // values the generator actually holds.
        const SimilarTrianglesGeneratorOptions o = set.m_options;
        const int r = set.getRange();
        for (unsigned seed = 1; seed <= 30; ++seed) {
            // Mixing in the problem type and size gives rows different seeds: seed 1 with type 2
            // and size 8 becomes 811 + 38 + 8 = 857.
            const unsigned s = seed * 811 + unsigned(o.problemType) * 19 + unsigned(o.sizeIndex & 15);
            SCOPED_TRACE(testing::Message()
                         << "seed " << s << " size " << o.sizeIndex << " overlap " << o.allowOverlap
                         << " problem " << o.problemType << " reason " << o.stateReason << " statement "
                         << o.completeStatement << " harder " << o.unknownInTwoPlaces);
            std::unique_ptr<MExpQuestion> q = questionFrom(set, s);
            ASSERT_NE(q, nullptr);
            EXPECT_FALSE(q->containsIllegalExpression());
            reasons.insert(set.m_drawnReason);
            const int* id = q->getID();
            EXPECT_EQ(id[0], 470);
            EXPECT_EQ(std::uint32_t(id[1]), packed(set.m_largeSides));
            EXPECT_EQ(std::uint32_t(id[2]), packed(set.m_smallSides));
            EXPECT_EQ(id[5], set.m_drawnVariant);
            if (!o.allowOverlap) {
                EXPECT_FALSE(nestedVariant(set.m_drawnReason, set.m_drawnVariant, set.m_drawnSimilar));
            }
            if (o.problemType > 0) {
                EXPECT_NE(set.m_drawnReason, 0);
            }

            // Similar exactly when the labelled sides are in proportion.
            const long long* sm = set.m_smallSides;
            const long long* lg = set.m_largeSides;
            // Cross-multiplying whole numbers avoids rounding. For 4, 6, 8 against 6, 9, 12 the
            // products are 36 = 36 and 72 = 72; two equalities are enough, as the third ratio
            // follows from them.
            const bool proportional = sm[0] * lg[1] == lg[0] * sm[1] && sm[1] * lg[2] == lg[1] * sm[2];
            EXPECT_EQ(id[3], proportional ? 1 : 0);
            for (int i = 0; i < 3; ++i) {
                EXPECT_GE(sm[i], 1);
                // Each small side is shorter than its partner, which also keeps the remainder of a
                // side at 1 or more in the set of lengths below.
                EXPECT_LT(sm[i], lg[i]);
            }

            const MMathList shown = q->getQuestion();
            MShape* figure = figureOf(shown);
            ASSERT_NE(figure, nullptr);
            EXPECT_FALSE(figure->labelsPoorlyPlaced(0, 0));
            const CSize size = figure->getSize();
            EXPECT_LT(size.cx, 7000);
            EXPECT_LT(size.cy, 7000);

            MMathList answer;
            q->getAnswer(answer);
            const QString answerText = listText(answer);
            // The lengths an unknown can stand for: a side of either triangle or a remainder.
            std::set<long long> lengths;
            for (int i = 0; i < 3; ++i)
                lengths.insert({sm[i], lg[i], lg[i] - sm[i]});
            int unknowns = 0;
            for (MLabel* label : figure->findElementsByType<MLabel>()) {
                const QString text = listText(label->m_content);
                if (text == "?") {
                    ++unknowns;
                } else if (text.contains('x') && label->m_content.count() == 1) {
                    ++unknowns;
                    double value = 0;
                    // Puts the answer in for x, so the label must come out as one of the real
                    // lengths of the drawing and not merely solve some equation.
                    EXPECT_TRUE(label->m_content[0]->extractExpression().asDecimal(value, 'x',
                                                                                   answerText.toDouble()));
                    EXPECT_TRUE(lengths.count(std::llround(value))) << value;
                }
            }
            // Deciding similarity leaves nothing unknown on the figure; the other problem types
            // have exactly one label carrying the unknown.
            EXPECT_EQ(unknowns, o.problemType == 0 ? 0 : 1);

            // The proportion solved from what the question shows.
            const SimilarReading read = similarRead(shown, *figure);
            if (o.problemType > 0) {
                ASSERT_TRUE(read.why.empty()) << read.why;
                std::string why;
                const double solved = similarSolve(read, why);
                ASSERT_FALSE(std::isnan(solved)) << why;
                EXPECT_NEAR(answerText.toDouble(), solved, 1e-6) << answerText.toStdString();
            }
            if (o.problemType == 0) {
                // Sides labelled on both triangles named in the statement decide it as a student would.
                bool decided = false;
                // Short-circuiting leaves decided false when the reading failed or no statement
                // named the triangles, so the block below is skipped for those questions.
                const bool inProportion =
                    read.why.empty() && read.named && similarSidesInProportion(read, decided);
                if (read.why.empty() && read.named && decided) {
                    EXPECT_EQ(answerText.startsWith("similar"), inProportion) << answerText.toStdString();
                    ++decidedBySides;
                }
                EXPECT_EQ(answerText.startsWith("similar"), proportional) << answerText.toStdString();
            } else if (o.problemType == 1) {
                EXPECT_TRUE(lengths.count(answerText.toLongLong())) << answerText.toStdString();
                EXPECT_EQ(id[4], answerText.toInt());
            } else {
                EXPECT_EQ(id[4], answerText.toInt());
            }
            // Shared vertices share their letter, and triangles drawn apart share none.
            if (o.problemType > 0) {
                const QString small = QString(set.m_smallLetters);
                const QString large = QString(set.m_largeLetters);
                // Variant 1 draws the triangles apart. In the other variants used here they meet
                // at a vertex, and that vertex comes first in both names.
                if (set.m_drawnVariant == 1) {
                    for (QChar letter : small)
                        EXPECT_FALSE(large.contains(letter))
                            << small.toStdString() << " " << large.toStdString();
                } else {
                    EXPECT_EQ(small[0], large[0]);
                }
            }

            const int slots = q->getNumChoices();
            const auto choices = shownChoices(*q, slots);
            ASSERT_EQ(int(choices.size()), slots);
            for (int i = 0; i < slots; ++i) {
                // Triangle names are figures: compare the lists, not their text.
                for (int j = 0; j < i; ++j)
                    EXPECT_FALSE(choices[i] == choices[j]) << i << " " << j;
                // Holds both ways: the choice at the answer index equals the answer, and no other
                // choice does.
                EXPECT_EQ(choices[i] == answer, i == q->getAnswerIndex()) << i;
                if (o.problemType == 2) {
                    const int c = listText(choices[i]).toInt();
                    // The lower bound uses integer division, so a range of 14 allows 3 to 14 and a
                    // range of 50 allows 12 to 50.
                    EXPECT_TRUE(c >= r / 4 && c <= r) << c;
                }
            }
        }
    }
    // Guards against an empty pass: all three reasons must have been drawn over the whole run, and
    // at least one verdict must have been checked from the labelled sides.
    EXPECT_EQ(reasons.size(), 3u);
    EXPECT_GT(decidedBySides, 0);
}

// x is drawn evenly over its range: windows round it cut at the range's ends left it the largest in three
// questions of ten and the smallest in two at the Hard options.
TEST(MSimilarTrianglesGenerator, ValuesOfXLeaveTheKeyAtEveryRankAlike)
{
    MSimilarTrianglesGenerator set;
    // These are the options of the Hard preset in multiple choice, the setting in which the lean
    // was seen.
    set.m_options = {1, 8, 1, 2, 0, 0, 1};
    set.transferOptionsToDialog();
    expectKeyRanksAsBlindPicks(tallyKeyRanks(set, 2400, 470), 2300, rankLeanChanceAt4p5);
}

// Wrong lengths laid round the answer left it nearest their mean; wrong values of x never make a length given
// in x 0 or less.
TEST(MSimilarTrianglesGenerator, TheAnswerTakesAnyRankAmongItsLengthsAndValuesOfX)
{
    const NamedOptions<SimilarTrianglesGeneratorOptions> rows[] = {
        {"a missing length", {1, 4, 1, 1, 1, 1, 0}},
        {"a missing length, long sides", {1, 9, 1, 1, 1, 1, 0}},
        {"x", {1, 4, 1, 2, 1, 1, 0}},
        {"x in two places", {1, 6, 1, 2, 1, 1, 1}},
    };
    atShownChoiceSeedBases({9u, 7919000u}, [&](unsigned seedBase) {
        expectAnswersAtAnyPlaceForRows<MSimilarTrianglesGenerator>(rows, seedBase, shownChoiceValue, 0.4,
                                                                   140);
    });
    MSimilarTrianglesGenerator twoPlaces;
    // Index 3 is the row with x in two places, so the order of the table above matters here.
    twoPlaces.m_options = rows[3].options;
    twoPlaces.transferOptionsToDialog();
    const unsigned first = shownChoiceSeedBases({11u})[0];
    for (unsigned seed = first; seed < first + 100; ++seed) {
        vnSrand(seed * 13u);
        std::unique_ptr<MExpQuestion> q(static_cast<MExpQuestion*>(twoPlaces.generate()));
        ASSERT_NE(q, nullptr);
        // Every shown value is tried, wrong ones too. A side given as x - 5, for instance, rules
        // out any choice of 5 or less, which a student could strike out without solving.
        // m_givenInX belongs to the question just drawn, so it is read before the next one.
        for (const MMathList& choice : shownChoices(*q, q->getNumChoices()))
            EXPECT_TRUE(givenMeasuresStayPositive(twoPlaces.m_givenInX, 'x', listText(choice).toDouble()))
                << "x = " << listText(choice).toStdString() << ", seed " << seed;
    }
}

TEST(MSimilarTrianglesOptions, EnablingRulesAndPresets)
{
    MSimilarTrianglesGenerator set;
    MSimilarTrianglesOptions& dialog = *set.getDialog();
    // Any number that the presets might overwrite would do; each preset is checked below to leave
    // it at 5.
    dialog.m_quantity = 5;
    dialog.openHeadless();
    dialog.optionsChanged();
    // Widgets are looked up by object name and come back null after a rename in the form, which
    // the assertion below catches before they are used.
    auto* rangeLabel = dialog.findChild<QLabel*>("rangeLabel");
    auto* overlap = dialog.findChild<QCheckBox*>("IDC_ALLOWOVERLAP");
    auto* harder = dialog.findChild<QCheckBox*>("IDC_HARDER");
    auto* reason = dialog.findChild<QCheckBox*>("IDC_REASON");
    auto* statement = dialog.findChild<QCheckBox*>("IDC_STATEMENT");
    ASSERT_TRUE(rangeLabel && overlap && harder && reason && statement);
    EXPECT_EQ(rangeLabel->text(), "14");
    EXPECT_TRUE(dialog.findChild<QRadioButton*>("IDC_SIMILAR")->isChecked());
    EXPECT_TRUE(overlap->isChecked() && reason->isChecked() && statement->isChecked());
    // The harder box needs two things: a problem type that asks for a value, and overlap allowed.
    // The clicks below supply the first and then take away the second.
    EXPECT_FALSE(harder->isEnabled());
    dialog.findChild<QRadioButton*>("IDC_VALUE")->click();
    EXPECT_FALSE(reason->isEnabled());
    EXPECT_FALSE(statement->isEnabled());
    EXPECT_TRUE(harder->isEnabled());
    overlap->click();
    EXPECT_FALSE(harder->isEnabled());
    // Disabling a box must not clear its tick, so the choice is still there when the box is
    // enabled again.
    EXPECT_TRUE(reason->isChecked());

    // Sets question type 1 before the presets run; each of them must leave it alone, as the loop
    // checks.
    dialog.findChild<QRadioButton*>("multipleChoice")->click();
    const struct
    {
        const char* name;
        void (MSimilarTrianglesOptions::*click)();
        SimilarTrianglesGeneratorOptions expected;
        // The range follows from the size index: 2 gives 10, 4 gives 14 and 8 gives 50.
        const char* range;
    } rows[] = {
        {"easy", &MSimilarTrianglesOptions::onEasyClicked, {1, 2, 0, 0, 0, 0, 0}, "10"},
        {"medium", &MSimilarTrianglesOptions::onMediumClicked, {1, 4, 1, 1, 1, 1, 1}, "14"},
        {"hard", &MSimilarTrianglesOptions::onHardClicked, {1, 8, 1, 2, 0, 0, 1}, "50"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        (dialog.*row.click)();
        const SimilarTrianglesGeneratorOptions& o = dialog.m_options;
        EXPECT_EQ(o.questionType, 1);
        EXPECT_EQ(o.sizeIndex, row.expected.sizeIndex);
        EXPECT_EQ(o.allowOverlap, row.expected.allowOverlap);
        EXPECT_EQ(o.problemType, row.expected.problemType);
        EXPECT_EQ(o.stateReason, row.expected.stateReason);
        EXPECT_EQ(o.completeStatement, row.expected.completeStatement);
        EXPECT_EQ(o.unknownInTwoPlaces, row.expected.unknownInTwoPlaces);
        EXPECT_EQ(rangeLabel->text(), row.range);
        EXPECT_EQ(dialog.m_quantity, 5);
    }
    // Medium checks the reason boxes although its problem type leaves them disabled.
    (dialog.*rows[1].click)();
    EXPECT_TRUE(reason->isChecked() && !reason->isEnabled());

    vn::topicform::expectForm<Ui_MSimilarTrianglesOptions>(
        "MSimilarTrianglesOptions", "Similar Triangles",
        vn::topicform::topRows + QStringList{"groupBox_Options", "label_3", "rangeLabel", "numRange",
                                             "IDC_ALLOWOVERLAP", "IDC_HARDER", "groupBox_Complexity",
                                             "IDC_SIMILAR", "IDC_REASON", "IDC_STATEMENT", "IDC_VALUE",
                                             "IDC_SOLVE", "directions"},
        [] { return new MSimilarTrianglesOptions; });
}

TEST(MSimilarTrianglesGenerator, WorkerCopyAndSampleSheets)
{
    MSimilarTrianglesGenerator set;
    set.m_options = SimilarTrianglesGeneratorOptions{1, 4, 1, 1, 1, 1, 1};
    set.transferOptionsToDialog();
    std::unique_ptr<MSimilarTrianglesGenerator> copy(
        static_cast<MSimilarTrianglesGenerator*>(copyObject(&set)));
    ASSERT_NE(copy, nullptr);
    // A copy must draw the same questions from the same seeds; an option or other state lost in
    // copying would show up as different ids.
    EXPECT_EQ(questionIdsFromSeeds(set, 6, false), questionIdsFromSeeds(*copy, 6, true));

    for (int problem = 0; problem <= 2; ++problem) {
        auto* sheet = new MSimilarTrianglesGenerator;
        sheet->m_options =
            SimilarTrianglesGeneratorOptions{problem == 1 ? 1 : 0, 4, 1, problem, 1, 1, problem == 2 ? 1 : 0};
        // Type 8 goes with question type 1, as in the archive test, so problem 1 is rendered as
        // multiple choice and the other two are not.
        sheet->setType(sheet->m_options.questionType == 0 ? 9 : 8);
        EXPECT_FALSE(
            renderTopicSampleSheet(sheet, 1, 53, 8, QStringLiteral("similar-triangles-%1-key").arg(problem))
                .isNull());
    }
}
