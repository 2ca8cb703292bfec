/*
 * Makes one similar-polygons question per call of generate: it sets the range, has createProblem
 * draw a ratio, x and a diagram, turns these into question text and answer, then adds wrong
 * choices suited to the kind of question. The complexity option picks that kind and steers the
 * ids, the answer, the directions and the choices alike. Members carry the state between the
 * steps, so createProblem has to succeed before formatAnswer or the choice code reads them. The
 * figures last only until formatQuestion has run, and anything measured on them is read before
 * that.
 */
#include "topics/similarity/MSimilarPolygonsGenerator.h"

#include "core/CRuntimeClass.h"
#include "core/VnNumeric.h"
#include "core/VnRandom.h"
#include "document/MExpQuestion.h"
#include "document/MPreferences.h"
#include "document/shell/MGlobalObject.h"
#include "math/objects/MVerticalList.h"
#include "math/typeset/MMathList.h"
#include "math/typeset/MMathObject.h"
#include "problemkit/MChoices.h"
#include "problemkit/MGivenMeasures.h"
#include "problemkit/MNumberTheory.h"
#include "problemkit/MShownChoicesRedrawn.h"
#include "ridoreva/elements/MPolygon.h"
#include "topics/similarity/MSimilarPolygonsOptions.h"

#include <algorithm>
#include <cmath>
#include <vector>

VN_IMPLEMENT_PERSISTENT_OWNERSHIP(MSimilarPolygonsGenerator, CObject, 1,
                                  CRuntimeClass::Ownership::ownsDeclared)

namespace {

MMathList similarPolygonsRatio(long numerator, long denominator)
{
    MMathList list;
    list.append(MMathObject(MExpression(numerator), 1));
    list.append(MMathObject(" : "));
    list.append(MMathObject(MExpression(denominator), 1));
    return list;
}

MMathList similarPolygonsNumber(long value)
{
    return MMathList(MMathObject(MExpression(value), 1));
}

// The scale factor: the smaller figure's number below the larger's, both up to half the range, reduced.
void drawScaleFactor(int r, long& n, long& d)
{
    // Stopping one short of half the range leaves room for a larger d. At range 12, n is 1 to 5
    // and d is n + 1 to 6; a draw of 2 and 4 reduces to 1 : 2.
    n = getRandom(1, r / 2 - 1);
    d = getRandom(int(n) + 1, r / 2);
    cancelGCF(n, d);
}

struct ScaleFactorShare
{
    long n = 1;
    long d = 2;
    double share = 0;
};

// Every ratio drawScaleFactor gives for the range, with how often it gives it.
std::vector<ScaleFactorShare> scaleFactorShares(int r)
{
    const long half = r / 2;
    std::vector<ScaleFactorShare> shares;
    for (long n = 1; n < half; ++n) {
        for (long d = n + 1; d <= half; ++d) {
            long p = n;
            long q = d;
            cancelGCF(p, q);
            // One of half - 1 values of n, then one of half - n values of d. At range 6 this gives
            // 1 : 2 and 1 : 3 a quarter each and 2 : 3 a half.
            const double share = 1.0 / double((half - 1) * (half - n));
            // Different draws can reduce to the same ratio, so their shares are added. At range 8,
            // 1 : 2 comes from 1, 2 (1/9) and from 2, 4 (1/6), together 5/18.
            const auto at = std::find_if(shares.begin(), shares.end(),
                                         [p, q](const ScaleFactorShare& s) { return s.n == p && s.d == q; });
            if (at == shares.end())
                shares.push_back({p, q, share});
            else
                at->share += share;
        }
    }
    return shares;
}

// `wanted` wrong scale factors from the answer's own draw, distinct and never the answer, each weighed so
// that every member of the set is the answer as often as the draw gives it: a set is then as likely with
// any of its members the answer, whatever its largest numbers. All of them where the draw gives no more.
std::vector<ScaleFactorShare> drawScaleFactorWrongs(int r, long n, long d, size_t wanted)
{
    std::vector<ScaleFactorShare> pool = scaleFactorShares(r);
    const auto key = std::find_if(pool.begin(), pool.end(),
                                  [n, d](const ScaleFactorShare& s) { return s.n == n && s.d == d; });
    // A ratio the range cannot give has no share to weigh against, so no wrong ones are drawn and
    // the caller's later filling has to supply them.
    if (key == pool.end() || wanted == 0)
        return {};
    // The answer goes to place 0 before the shares are copied: the draw receives only the shares,
    // and the places it returns must still index the pool in this order.
    std::iter_swap(pool.begin(), key);
    std::vector<double> shares(pool.size());
    for (size_t i = 0; i < pool.size(); ++i)
        shares[i] = pool[i].share;
    const std::vector<size_t> picked = drawPlacesByShares(shares, wanted);
    std::vector<ScaleFactorShare> wrongs;
    for (const size_t i : picked)
        wrongs.push_back(pool[i]);
    return wrongs;
}

} // namespace

MSimilarPolygonsGenerator::MSimilarPolygonsGenerator()
    : m_variable("x")
{
}

MSimilarPolygonsGenerator::~MSimilarPolygonsGenerator()
{
    dropFigures();
}

void MSimilarPolygonsGenerator::Serialize(CArchive& ar)
{
    serializeTopic(ar, optionsVersion);
}

int MSimilarPolygonsGenerator::getRange() const
{
    static const int ranges[] = {6, 8, 10, 12, 14, 16, 20, 50, 75, 100};
    // Position 3, the block's default, gives 12.
    return sizeTableEntry(ranges, live().numberSize);
}

bool MSimilarPolygonsGenerator::createProblem(MMathList& question, MMathList& answer, int* ids)
{
    const Options o = live();
    const int r = m_rangeMax;
    dropFigures();
    m_variable = MExpression("x");
    m_xValue = getRandom(r / 2, r);
    m_xValueExpression = MExpression(long(m_xValue));
    m_missingSide = 0;
    long n = 1;
    long d = 2;
    // Ratio and x are drawn once, ahead of the attempts, so a rejected diagram changes the figures
    // but not the numbers asked about.
    drawScaleFactor(r, n, d);
    m_scaleNumerator = n;
    m_scaleDenominator = d;

    bool passed = false;
    for (int attempt = 0; attempt < maxProblemAttempts && !passed; ++attempt) {
        // Each attempt starts clean: the previous figures are released, and the redraw flag and
        // missing side are reset so that nothing from a rejected drawing counts for the next.
        dropFigures();
        m_redraw = 0;
        m_missingSide = 0;
        drawDiagram();
        // An attempt passes only with a diagram built, no redraw requested while drawing, and
        // labels that are not poorly placed.
        passed = m_diagram && !m_redraw && !m_diagram->labelsPoorlyPlaced(0, 0);
    }
    if (!passed) {
        dropFigures();
        return false;
    }
    ids[0] = int(n);
    ids[1] = int(d);
    // Packs two angles into one id: a smallest of 60 and a largest of 120 give 12060. It must be
    // read here, since formatQuestion drops the figures.
    ids[2] = roundToInt(m_figureA->getMinAngleMeasure() + 100 * m_figureA->getMaxAngleMeasure());
    if (o.complexity >= 2)
        ids[3] = int(m_missingSide);
    if (o.complexity == 3)
        ids[4] = int(m_xValue);
    question = formatQuestion();
    answer = formatAnswer();
    return true;
}

MMathList MSimilarPolygonsGenerator::formatQuestion()
{
    MMathList list;
    if (!m_diagram)
        return list;
    if (live().provideScaleFactor) {
        auto* lines = new MVerticalList;
        lines->append(MMathObject(*m_diagram));
        lines->append(MMathObject(" "));
        MMathList scale = MMathList(MMathObject("scale factor from A to B = "));
        scale.append(similarPolygonsRatio(long(m_scaleNumerator), long(m_scaleDenominator)));
        lines->append(scale);
        list.append(MMathObject(lines));
    } else {
        list.append(MMathObject(*m_diagram));
    }
    // Only after the list has been built from the diagram; formatAnswer can still follow because
    // it uses the stored numbers, not the figures.
    dropFigures();
    return list;
}

MMathList MSimilarPolygonsGenerator::formatAnswer() const
{
    // The similar-or-not answer rests on m_pairIsSimilar and the missing side on m_missingSide, so
    // both have to belong to the diagram that passed.
    switch (live().complexity) {
    case 0:
        return MMathList(MMathObject(m_pairIsSimilar ? "similar" : "not similar"));
    case 1:
        return similarPolygonsRatio(long(m_scaleNumerator), long(m_scaleDenominator));
    case 2:
        return similarPolygonsNumber(long(m_missingSide));
    case 3:
        return MMathList(MMathObject(m_xValueExpression, 1));
    default:
        return MMathList();
    }
}

MMathList MSimilarPolygonsGenerator::getChoice()
{
    const int r = m_rangeMax;
    switch (live().complexity) {
    case 1: {
        // Reaches a little past the answer's own draw: at range 12, p is 1 to 8 and q at most 10.
        // Since q starts at p + 1, the smaller number still comes first.
        long p = getRandom(1, r / 2 + 2);
        long q = getRandom(int(p) + 1, r / 2 + 4);
        cancelGCF(p, q);
        return similarPolygonsRatio(p, q);
    }
    case 2:
        return similarPolygonsNumber(
            roundToInt(createGenericChoice(double(m_missingSide), 1.0, 0.8, 1.0, 999999.0, 0, 1.0, 4)));
    case 3: {
        // Candidates run one beyond the answer's range at either end, 5 to 13 at range 12. When no
        // value is found that keeps the given lengths positive, the choice is an empty list.
        const std::optional<long> x =
            drawKeepingMeasuresPositive(m_givenInX, 'x', [r] { return long(getRandom(r / 2 - 1, r + 1)); });
        return x ? similarPolygonsNumber(*x) : MMathList();
    }
    default:
        return MMathList();
    }
}

void MSimilarPolygonsGenerator::addMandatoryChoices(int& next, MExpQuestion* question)
{
    addDeferredChoices(next, question, 1, 0);
}

void MSimilarPolygonsGenerator::setDirectionsAndDescription(MExpQuestion* question)
{
    static const char* const directions[] = {
        "State if the polygons are similar.",
        "The polygons in each pair are similar.  Find the scale factor of the smaller figure to the larger "
        "figure.",
        "The polygons in each pair are similar.  Find the missing side length.",
        "Solve for [x].  The polygons in each pair are similar."};
    static const char* const descriptions[] = {
        "Are Two Polygons Similar?", "Similar Polygons: Find the Scale Factor",
        "Similar Polygons: Find Missing Side", "Similar Polygons:  Solve for x"};
    // Indexes both tables, so it must stay within 0 to 3, and a new kind needs an entry in each.
    const int complexity = live().complexity;
    m_directions = directions[complexity];
    m_description = descriptions[complexity];
    if (question)
        question->m_directions = questionDirectionsFrom(m_directions);
}

MQuestion* MSimilarPolygonsGenerator::generate()
{
    const Options o = live();
    // Set before createProblem, which takes the range for its draws from this member, as getChoice
    // does later.
    m_rangeMax = getRange();
    resetQuestionData();
    MMathList questionText;
    MMathList answer;
    int ids[6] = {0, 0, 0, 0, 0, 0};
    if (!createProblem(questionText, answer, ids))
        return nullptr;
    // Collected before any choice is made, because the checks on wrong values of x work from this
    // list. Other kinds clear it, so no lengths linger from an earlier question.
    m_givenInX = o.complexity == 3 ? measuresGivenIn(questionText, 'x', double(m_xValue))
                                   : std::vector<MMeasurementData>();

    MExpQuestion* question = newTopicQuestion(*this, o.questionType, questionCode, ids, questionText, answer);
    setDirectionsAndDescription(question);
    int next = 1;
    addMandatoryChoices(next, question);
    if (o.complexity == 0) {
        // Two words only: the one that is not the answer.
        for (const char* word : {"similar", "not similar"}) {
            if (next <= 4 && question->setChoice(next, MMathList(MMathObject(word)), 0))
                ++next;
        }
        question->setMaxNumChoices(2);
        question->setNumChoices(std::min(g.preferences().m_numChoices, 2));
    } else {
        const int r = m_rangeMax;
        if (o.complexity == 1) {
            // One fewer than the choices shown, as the answer takes a place: 4 choices ask for 3
            // wrong ratios, and the count stays within 1 to 4.
            const size_t wanted = size_t(std::clamp(question->getNumChoices(), 2, 5) - 1);
            for (const ScaleFactorShare& s :
                 drawScaleFactorWrongs(r, long(m_scaleNumerator), long(m_scaleDenominator), wanted)) {
                if (next <= 4 && question->setChoice(next, similarPolygonsRatio(s.n, s.d), 0))
                    ++next;
            }
        }
        // Fallbacks: ratios 1 : k, whole lengths, or x within its range of wrong values and on to three times
        // it, where some keep every given length positive.
        const long first = o.complexity == 1 ? 2 : o.complexity == 2 ? 1 : r / 2 - 1;
        const long last = o.complexity == 1 ? 200 : o.complexity == 2 ? 500 : 3L * r;
        // Missing sides and values of x are laid round the answer so that its place in their spread tells
        // nothing; x only where it leaves every given length positive.
        std::vector<double> values;
        if (o.complexity == 2)
            values = createRankedChoices(double(m_missingSide), 5 - next, 1.0, 0.8, 1.0, 999999.0, 1.0);
        if (o.complexity == 3) {
            // The bounds go two beyond the range x is drawn from: at range 12, x is 6 to 12 and
            // wrong values may lie from 4 to 14.
            for (const long x : rankedValuesKeepingMeasures(m_givenInX, 'x', long(m_xValue), 5 - next, 0.5,
                                                            r / 2 - 2, r + 2))
                values.push_back(double(x));
        }
        // Counts the prepared values handed out. Each call takes the next one, and once they run
        // out, or for scale factors where there are none, getChoice draws instead.
        size_t used = 0;
        fillWrongChoices(
            question, next, maxChoiceRounds,
            [&] {
                return used < values.size() ? similarPolygonsNumber(roundToInt(values[used++])) : getChoice();
            },
            first, last,
            [this, &o](long value) {
                if (o.complexity == 1)
                    return similarPolygonsRatio(1, value);
                // An empty list stands for a fallback value of x that would make a given length
                // zero or negative.
                if (o.complexity == 3 && !givenMeasuresStayPositive(m_givenInX, 'x', double(value)))
                    return MMathList();
                return similarPolygonsNumber(value);
            });
    }
    finishTopicQuestion(*this, question, o.questionType);
    return question;
}
