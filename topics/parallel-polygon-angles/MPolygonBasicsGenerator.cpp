/*
 * Makes questions on naming and classifying polygons and on their angles, from a drawn figure or
 * from a name. generate has createProblem draw the shape's kind and side count, then builds the
 * wrong answers by putting other side counts through the same formatAnswer that made the right
 * one. The members for side count, convexity, regularity and turn carry the problem between these
 * steps. The figure lives only from getDiagram to formatQuestion, so whatever needs its angles
 * must run in between.
 */
#include "topics/parallel-polygon-angles/MPolygonBasicsGenerator.h"

#include "core/CRuntimeClass.h"
#include "core/VnNumeric.h"
#include "core/VnRandom.h"
#include "document/MExpQuestion.h"
#include "document/MPreferences.h"
#include "document/shell/MGlobalObject.h"
#include "math/typeset/MMathList.h"
#include "math/typeset/MMathObject.h"
#include "problemkit/MChoices.h"
#include "problemkit/MDiagramLetters.h"
#include "problemkit/MMeasureFormatting.h"
#include "problemkit/MRandomDraws.h"
#include "problemkit/MRandomPlaneFigures.h"
#include "problemkit/MShownChoices.h"
#include "ridoreva/elements/MPolygon.h"
#include "topics/parallel-polygon-angles/MPolygonBasicsOptions.h"

#include <algorithm>
#include <cmath>

VN_IMPLEMENT_PERSISTENT_OWNERSHIP(MPolygonBasicsGenerator, CObject, 1, CRuntimeClass::Ownership::ownsDeclared)

namespace {

constexpr int maxPolygonChoiceRounds = 300;
// The chances of 4 to 12 sides when a named figure is asked.
constexpr int sideBands[] = {8, 12, 12, 12, 12, 12, 12, 8, 12};

// The vertex angle nearest a straight angle, reflex angles counted as reflex, differs from 180 by this much.
double distanceFromStraight(const MPolygon& polygon)
{
    // Starts above any difference that can occur, so the first vertex replaces it. An angle of 170
    // gives 10, which is under the 24 getDiagram asks for.
    double best = 360;
    for (int i = 1; i <= polygon.getVertexCount(); ++i) {
        double measure = polygon.getAngleMeasure(i);
        if (polygon.angleIsReflex(i))
            measure = 360 - measure;
        best = std::min(best, std::fabs(180 - measure));
    }
    return best;
}

double smallestAngle(const MPolygon& polygon)
{
    double smallest = 360;
    for (int i = 1; i <= polygon.getVertexCount(); ++i)
        smallest = std::min(smallest, polygon.getAngleMeasure(i));
    return smallest;
}

} // namespace

MPolygonBasicsGenerator::MPolygonBasicsGenerator() = default;

MPolygonBasicsGenerator::~MPolygonBasicsGenerator()
{
    dropPolygon();
}

void MPolygonBasicsGenerator::dropPolygon()
{
    // Deleting null does nothing and the pointer is cleared, so this may be called repeatedly,
    // with or without a figure.
    delete m_polygon;
    m_polygon = nullptr;
}

void MPolygonBasicsGenerator::Serialize(CArchive& ar)
{
    serializeTopic(ar, optionsVersion);
}

CString MPolygonBasicsGenerator::polygonName(int sides) const
{
    // The right answer and the wrong ones are both named here, so one choice of terms holds
    // through the whole question.
    const Options o = live();
    return namePolygon(sides, 0, o.useHeptagon, 1, 1, o.useDodecagon);
}

// Needs the side count, regularity, convexity and turn set beforehand. A regular polygon is built
// directly; an irregular one is drawn until a candidate passes, and false with no figure left
// means that the draws ran out.
bool MPolygonBasicsGenerator::getDiagram()
{
    dropPolygon();
    if (m_isRegular) {
        m_polygon = new MPolygon(m_sideCount, 200, "");
        if (m_turn != 0)
            m_polygon->rotate(MPoint(0, 0), m_turn);
    } else {
        for (int draw = 0; draw < maxPolygonDraws && !m_polygon; ++draw) {
            MPolygon* candidate = m_isConvex ? createRandomPolygonConvex(m_sideCount, 400, 800, 10, "")
                                             : createRandomPolygonConcave(m_sideCount, 400, 800, 10, "");
            // No angle may be under 15 degrees or strictly between 156 and 204, where a corner
            // would look like a straight side. The exterior angles of a convex polygon sum to 360,
            // so 12 sides need 12 × 24 = 288 and can still pass, while 16 sides would need 384 and
            // never could.
            if (candidate && !candidate->appearsNormal(30) && smallestAngle(*candidate) >= 15 &&
                distanceFromStraight(*candidate) >= 24)
                m_polygon = candidate;
            else
                delete candidate;
        }
        if (!m_polygon)
            return false;
    }
    m_polygon->resizeToWidth(2880);
    m_polygon->resizeToExtremes(0, 1728, 2880);
    return true;
}

bool MPolygonBasicsGenerator::createProblem(MMathList& question, MMathList& answer, int* ids)
{
    const Options o = live();
    dropPolygon();
    // A regular polygon is always marked convex too. Asked about regularity, half are regular and
    // 60% of the rest convex, so about 80% are convex in all; the default mix gives 20% regular
    // and about 68% convex.
    switch (o.complexity) {
    case 1:
        m_isRegular = 0;
        m_isConvex = meetsChance(50);
        break;
    case 2:
        m_isRegular = meetsChance(50);
        m_isConvex = m_isRegular ? 1 : meetsChance(60);
        break;
    default:
        if (o.regularOnly) {
            m_isRegular = 1;
            m_isConvex = 1;
        } else {
            m_isRegular = meetsChance(20);
            m_isConvex = m_isRegular ? 1 : meetsChance(60);
        }
        break;
    }
    if (o.complexity == 0) {
        const bool wide = meetsChance(15);
        // The wide draw reaches 20 sides; the other adds an index of 0 to 8 to 4, giving 4 to 12.
        // The upper ends here and below are repeated in generate as the range of the wrong
        // answers, so change them together.
        if (o.given == 1)
            m_sideCount = wide ? getRandom(8, 20) : 4 + getRandWithDistributionOf(sideBands, 9);
        else
            m_sideCount = getRandom(4, 10);
    } else if (o.complexity <= 2) {
        m_sideCount = getRandom(4, 8);
    } else {
        // A name alone can go up to 25 sides, while a drawn figure stops at 12.
        m_sideCount = o.given != 0 ? getRandom(4, 25) : getRandom(4, 12);
    }
    // Asked whether it is regular, a regular polygon is turned by whole degrees, so that a set holds as many
    // regular ones as its draws ask for: unturned, each side count is one question, and a set refuses a
    // repeat, which left it mostly "not regular".
    m_turn = o.complexity == 2 && m_isRegular ? getRandom(0, 360 / m_sideCount - 1) : 0;
    // Only a question that shows a figure draws one, and only once every member getDiagram reads
    // is set.
    if (o.given == 0 && !getDiagram())
        return false;

    ids[0] = m_isConvex;
    ids[1] = m_isRegular;
    ids[2] = m_sideCount;
    // Tells apart figures with the same side count: an irregular one by the sum of two of its
    // angles, any other by its turn. It has to be read before formatQuestion deletes the polygon.
    ids[3] = m_polygon && !m_isRegular
                 ? roundToInt(m_polygon->getAngleMeasure(1) + m_polygon->getAngleMeasure(3))
                 : m_turn;
    ids[4] = 0;
    ids[5] = 0;
    question = formatQuestion();
    answer = formatAnswer(m_sideCount);
    return true;
}

// For a figure question this uses the polygon up: a second call would return an empty list.
MMathList MPolygonBasicsGenerator::formatQuestion()
{
    if (live().given != 0)
        return MMathList(
            MMathObject((m_isRegular ? CString("regular ") : CString()) + polygonName(m_sideCount)));
    MMathList list;
    if (m_polygon)
        list = MMathList(MMathObject(*m_polygon));
    dropPolygon();
    return list;
}

// Takes the side count as an argument so that generate can ask for the answer another polygon
// would have. The convex and regular answers ignore it and read the members.
MMathList MPolygonBasicsGenerator::formatAnswer(int sides) const
{
    double value = 0;
    switch (live().complexity) {
    case 0:
        return MMathList(MMathObject(polygonName(sides)));
    case 1:
        return MMathList(MMathObject(m_isConvex ? "convex" : "concave"));
    case 2:
        return MMathList(MMathObject(m_isRegular ? "regular" : "not regular"));
    case 3:
        // A hexagon gives 4 × 180 / 6 = 120, a heptagon about 128.57. The 180.0 keeps the division
        // from dropping the fraction.
        value = (sides - 2) * 180.0 / sides;
        break;
    case 4:
        value = 360.0 / sides;
        break;
    default:
        value = (sides - 2) * 180.0;
        break;
    }
    return formatAngleMeasureExp(round(value, 10), 1, 12);
}

void MPolygonBasicsGenerator::setDirectionsAndDescription(MExpQuestion* question)
{
    static const char* const directions[] = {
        "Write the name of each polygon.",
        "State if each polygon is concave or convex.",
        "State if each polygon is regular or not.",
        "Find the measure of one interior angle in each regular polygon.  Round your answer to the nearest "
        "tenth "
        "if necessary.",
        "Find the measure of one exterior angle in each regular polygon.  Round your answer to the nearest "
        "tenth "
        "if necessary.",
        "Find the interior angle sum for each polygon.  Round your answer to the nearest tenth if necessary.",
    };
    static const char* const descriptions[] = {"Identifying Polygons",
                                               "Concave vs Convex Polygons",
                                               "Polygons: Regular vs Not Regular",
                                               "Polygons: Interior Angle Measure",
                                               "Polygons: Exterior Angle Measure",
                                               "Polygon: Interior Angle Sum"};
    // Complexity indexes both tables, so their order must match the cases of formatAnswer. The
    // question may be null, in which case only the generator's own texts are set.
    const int complexity = live().complexity;
    m_directions = directions[complexity];
    m_description = descriptions[complexity];
    if (question)
        question->m_directions = questionDirectionsFrom(m_directions);
}

MQuestion* MPolygonBasicsGenerator::generate()
{
    const Options o = live();
    resetQuestionData();
    MMathList questionText;
    MMathList answer;
    int ids[6] = {0, 0, 0, 0, 0, 0};
    if (!createProblem(questionText, answer, ids))
        return nullptr;

    MExpQuestion* question = newTopicQuestion(*this, o.questionType, questionCode, ids, questionText, answer);
    setDirectionsAndDescription(question);
    int next = 1;
    addDeferredChoices(next, question, 1, 0);
    if (o.complexity == 1 || o.complexity == 2) {
        const char* words[2][2] = {{"concave", "convex"}, {"regular", "not regular"}};
        // Both words are tried, the right one included; next moves on only when setChoice accepts
        // one, so a refused word leaves no gap.
        for (const char* word : words[o.complexity - 1]) {
            if (question->setChoice(next, MMathList(MMathObject(word)), 0))
                ++next;
        }
        question->setMaxNumChoices(2);
        question->setNumChoices(std::min(g.preferences().m_numChoices, 2));
    } else {
        // Other side counts of the range the answer's count is drawn from, round a hidden centre, so that
        // the answer is no more often the smallest angle than any other. One angle is a whole number of
        // degrees or a rounded one: the counts are those of the answer's kind where the range holds enough,
        // else a draw that shows the answer's kind twice.
        const int most =
            std::max(m_sideCount, o.complexity == 0 ? (o.given == 1 ? 20 : 10) : (o.given != 0 ? 25 : 12));
        const bool byKind = o.complexity == 3 || o.complexity == 4;
        // The interior angle is 180 − 360 / sides, so it is whole exactly when the exterior one
        // is: 8 sides give 135 and 45, while 7 give fractions for both.
        const auto whole = [](int sides) { return 360 % sides == 0; };
        std::vector<int> counts;
        for (int sides = 4; sides <= most; ++sides) {
            if (!byKind || whole(sides) == whole(m_sideCount))
                counts.push_back(sides);
        }
        // Up to 12 sides only 7 and 11 give fractions, too few for five choices, so such a key is
        // mixed with all nine counts. Up to 25 sides each kind has eleven counts and stays apart.
        const bool mixed = counts.size() < 5;
        if (mixed) {
            counts.clear();
            for (int sides = 4; sides <= most; ++sides)
                counts.push_back(sides);
        }
        // From here choices are positions in counts, not side counts: with 4, 5, 6, 8, 9, 10, 12 a
        // key of 8 is position 3. The key is always found, since most is never below it and its
        // own kind is kept.
        const long long key = std::find(counts.begin(), counts.end(), m_sideCount) - counts.begin();
        const MChoiceRequest request = lineChoiceRequest(key, 0, (long long)counts.size() - 1);
        std::vector<MChoicePoint> drawn = drawShownChoices(request);
        const size_t shown = size_t(std::clamp(question->getNumChoices(), 2, 5) - 1);
        // Redraws until a wrong answer among those shown is of the key's kind; for a key of 7 that
        // must be 11. When the rounds run out, the last draw is used as it is.
        for (int draw = 0; mixed && draw < maxPolygonChoiceRounds; ++draw) {
            const auto alike = std::count_if(
                drawn.begin(), drawn.begin() + long(std::min(shown, drawn.size())),
                [&](const MChoicePoint& p) { return whole(counts[size_t(p[0])]) == whole(m_sideCount); });
            if (alike > 0)
                break;
            drawn = drawShownChoices(request);
        }
        offerShownChoices(question, next, drawn, [this, &counts](const MChoicePoint& p) {
            return formatAnswer(counts[size_t(p[0])]);
        });
        // Side counts past the drawn range always give other answers.
        fillWrongChoices(
            question, next, 0, [] { return MMathList(); }, most + 1, most + 20,
            [this](long sides) { return formatAnswer(int(sides)); });
    }
    finishTopicQuestion(*this, question, o.questionType);
    return question;
}
