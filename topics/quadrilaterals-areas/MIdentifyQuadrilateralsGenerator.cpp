/*
 * Draws a quadrilateral of one enabled kind, with markings or with measures, and asks for its most
 * specific name or for all its names. A kind number from 0 to 7 ties everything together: the
 * option flags, the name table, the drawing switch and the marking switch must keep the same
 * order. generate copies the options into m_live, createProblem picks the kind, and getDiagram
 * redraws until a figure is acceptable. The figure waits in m_currentFigure until formatQuestion
 * puts it into the question and releases it. Key and wrong choices both come from formatAnswer, so
 * they share one format.
 */
#include "topics/quadrilaterals-areas/MIdentifyQuadrilateralsGenerator.h"

#include "core/CRuntimeClass.h"
#include "core/VnNumeric.h"
#include "core/VnRandom.h"
#include "document/MExpQuestion.h"
#include "math/typeset/MMathList.h"
#include "math/typeset/MMathObject.h"
#include "problemkit/MRandomDraws.h"
#include "problemkit/MRandomPlaneFigures.h"
#include "problemkit/MShownNames.h"
#include "problemkit/MSorts.h"
#include "ridoreva/elements/MKite.h"
#include "ridoreva/elements/MParallelogram.h"
#include "ridoreva/elements/MQuadrilateral.h"
#include "ridoreva/elements/MRectangle.h"
#include "ridoreva/elements/MRhombus.h"
#include "ridoreva/elements/MSquare.h"
#include "ridoreva/elements/MTrapezoid.h"
#include "topics/common/MTopicSupport.h"
#include "topics/quadrilaterals-areas/MIdentifyQuadrilateralsOptions.h"

#include <algorithm>
#include <cmath>
#include <memory>

VN_IMPLEMENT_PERSISTENT_OWNERSHIP(MIdentifyQuadrilateralsGenerator, CObject, 1,
                                  CRuntimeClass::Ownership::ownsDeclared)

namespace {

// Colours hold red in the low byte and green in the next one, so 65280 is 255 * 256.
constexpr unsigned int identifyQuadrilateralsRed = 255;
constexpr unsigned int identifyQuadrilateralsGreen = 65280;

// The names that fit each kind, the most specific last.
const char* const identifyQuadrilateralsNames[8][5] = {
    {"quadrilateral"},
    {"quadrilateral", "kite"},
    {"quadrilateral", "trapezoid"},
    {"quadrilateral", "trapezoid", "isosceles trapezoid"},
    {"quadrilateral", "parallelogram"},
    {"quadrilateral", "parallelogram", "rhombus"},
    {"quadrilateral", "parallelogram", "rectangle"},
    {"quadrilateral", "parallelogram", "rhombus", "rectangle", "square"},
};

int identifyQuadrilateralsNameCount(int kind)
{
    // Shorter rows are padded with null pointers, which end the count: kind 3 gives 3. The bound
    // of 5 is needed for the square, whose row is full and has no null.
    int count = 0;
    while (count < 5 && identifyQuadrilateralsNames[kind][count])
        ++count;
    return count;
}

// Takes ownership of the figure: it is either deleted, with null returned, or handed on to the
// caller. The flag is worked out from the figure before the call, so callers have to test for a
// null figure first.
template <class Figure>
MPolygon* identifyQuadrilateralsUnlessLookAlike(Figure* figure, bool looksLikeOther)
{
    if (looksLikeOther) {
        delete figure;
        return nullptr;
    }
    return figure;
}

} // namespace

MIdentifyQuadrilateralsGenerator::MIdentifyQuadrilateralsGenerator() = default;

MIdentifyQuadrilateralsGenerator::~MIdentifyQuadrilateralsGenerator() = default;

void MIdentifyQuadrilateralsGenerator::Serialize(CArchive& ar)
{
    serializeTopic(ar, optionsVersion);
}

int MIdentifyQuadrilateralsGenerator::pickUsedKind() const
{
    const Options& o = m_live;
    // The position of a flag in this call is the kind number, so the order must match the name
    // table.
    return pickRandomTrue(o.useQuadrilateral, o.useKite, o.useTrapezoid, o.useIsoscelesTrapezoid,
                          o.useParallelogram, o.useRhombus, o.useRectangle, o.useSquare);
}

// Returns a new figure that the caller owns, or null when the draw failed or resembles another
// kind; null means try again. The concrete type made for each kind is what getDiagram later casts
// to.
MPolygon* MIdentifyQuadrilateralsGenerator::drawKind(int kind)
{
    switch (kind) {
    case 0: {
        MQuadrilateral* q = createRandomQuadrilateralByAngles(30, 120, 600, 1600);
        return q ? identifyQuadrilateralsUnlessLookAlike(q, q->looksLikeOtherQuadrilateral(10)) : nullptr;
    }
    case 1: {
        MKite* k = createRandomKiteByAngles(30, 120, 600, 1600, false);
        return k ? identifyQuadrilateralsUnlessLookAlike(k, k->looksLikeOtherQuadrilateral(10)) : nullptr;
    }
    case 2: {
        MTrapezoid* t = createRandomTrapezoidByAngles(30, 120, 600, 1600);
        // The isosceles look is tested as well, because "trapezoid" would not be the most specific
        // name for such a figure.
        return t ? identifyQuadrilateralsUnlessLookAlike(t, t->looksLikeOtherQuadrilateral(10) ||
                                                                t->looksLikeIsoscelesTrapezoid(10))
                 : nullptr;
    }
    case 3: {
        // Both parallel sides are multiples of 50 from 800 to 1600, put in order so that the
        // longer one serves as the base.
        int shorter = 50 * getRandom(16, 32);
        int longer = 50 * getRandom(16, 32);
        sort(shorter, longer);
        int angle = 0;
        // All three branches stay within 30 to 80 degrees and differ in how round the number is:
        // multiples of 5 half the time, otherwise mostly even numbers, and now and then any whole
        // degree.
        if (meetsChance(50))
            angle = 5 * getRandom(6, 16);
        else if (meetsChance(75))
            angle = 2 * getRandom(15, 40);
        else
            angle = getRandom(30, 80);
        // The same angle at both ends of the base makes the trapezoid isosceles.
        auto* t =
            new MTrapezoid(double(longer), double(angle), double(angle), double(shorter), 0.0, CString());
        return identifyQuadrilateralsUnlessLookAlike(t, t->looksLikeOtherQuadrilateral(10));
    }
    case 4: {
        MParallelogram* p = createRandomParallelogram(30, 120, 600, 1600);
        return p ? identifyQuadrilateralsUnlessLookAlike(p, p->looksLikeOtherQuadrilateral(10)) : nullptr;
    }
    case 5: {
        MRhombus* r = createRandomRhombus(30, 120, 600, 1600, false, false);
        return r ? identifyQuadrilateralsUnlessLookAlike(r, r->looksLikeOtherQuadrilateral(10)) : nullptr;
    }
    case 6: {
        MRectangle* r = createRandomRectangle(700, 1600, 20, CString());
        return r ? identifyQuadrilateralsUnlessLookAlike(r, r->looksLikeOtherQuadrilateral(10)) : nullptr;
    }
    default:
        return createRandomSquare(700, 1600, 20, CString());
    }
}

void MIdentifyQuadrilateralsGenerator::setDiagramSizeAndPosition()
{
    MPolygon& figure = *m_currentFigure;
    // The turn comes before the resizing, since a figure's width and height depend on how it is
    // turned.
    if (m_live.allowRotation == 1)
        figure.rotateRandomlyToSide(30);
    if (m_live.givenMeasuresFlag == 1) {
        // Rectangles and squares (kinds 6 and 7) keep the size they were drawn with when measures
        // are shown; the other kinds are scaled.
        if (m_currentKind <= 5) {
            figure.resizeToWidth(1600);
            figure.resizeToExtremes(0, 1600, 1600);
        }
    } else {
        figure.resizeToExtremes(0, 1200, 1200);
    }
}

// On success m_currentFigure holds a figure of m_currentKind; after maxFigureTries failures it is
// null and the result is false. The kind stays the same over all tries, so an awkward kind is not
// swapped for an easier one.
bool MIdentifyQuadrilateralsGenerator::getDiagram()
{
    for (int attempt = 0; attempt < maxFigureTries; ++attempt) {
        m_currentFigure.reset(drawKind(m_currentKind));
        if (!m_currentFigure)
            continue;
        // Sizing has to precede the labels below, which take their measures from the figure as it
        // stands.
        setDiagramSizeAndPosition();
        MPolygon& figure = *m_currentFigure;
        if (m_live.givenMeasuresFlag == 0) {
            // The casts are unchecked and rely on drawKind: kinds 2 and 3 are both MTrapezoid, and
            // the default is the square. A change of type there needs the same change here.
            switch (m_currentKind) {
            case 0:
                figure.tickSidesAsAppropriate(1.0, identifyQuadrilateralsGreen, 1e-11);
                break;
            case 1:
                static_cast<MKite&>(figure).tickSides(1, identifyQuadrilateralsRed, false);
                break;
            case 2:
                static_cast<MTrapezoid&>(figure).markAsAppropriate(identifyQuadrilateralsRed);
                break;
            case 3:
                static_cast<MTrapezoid&>(figure).markAsAppropriate(identifyQuadrilateralsRed);
                // Side ticks are added to the marks that kind 2 also gets, because equal legs set
                // an isosceles trapezoid apart.
                figure.tickSidesAsAppropriate(1.0, identifyQuadrilateralsRed, 1e-11);
                break;
            case 4:
                static_cast<MParallelogram&>(figure).markAsAppropriate(1, identifyQuadrilateralsRed);
                break;
            case 5:
                static_cast<MRhombus&>(figure).tickSides(1, identifyQuadrilateralsRed);
                break;
            case 6:
                static_cast<MRectangle&>(figure).markAsAppropriate(identifyQuadrilateralsRed);
                break;
            default:
                static_cast<MSquare&>(figure).markAsAppropriate(identifyQuadrilateralsRed);
                break;
            }
        } else {
            figure.labelAllAnglesWithMeasures(1.0, 1);
            figure.labelAllSidesWithMeasures(0.1, 100);
        }
        if (!figure.labelsPoorlyPlaced(0, 0))
            return true;
    }
    m_currentFigure.reset();
    return false;
}

MMathList MIdentifyQuadrilateralsGenerator::formatQuestion()
{
    MMathList list;
    if (m_currentFigure)
        list.append(MMathObject(*m_currentFigure));
    // Releases the figure, so anything read from it must be read before this call; a second call
    // returns an empty list.
    m_currentFigure.reset();
    return list;
}

CString MIdentifyQuadrilateralsGenerator::nameQuadrilateral(int kind)
{
    // Numbers outside the table give an error text here, whereas nameAllNames answers
    // "quadrilateral" for them.
    if (kind < 0 || kind > 7)
        return "Error 222221";
    return identifyQuadrilateralsNames[kind][identifyQuadrilateralsNameCount(kind) - 1];
}

// Each fitting name is kept with the given chance. At 100 a rhombus gives "quadrilateral,
// parallelogram, rhombus"; a lower value may leave just "parallelogram". A round that keeps no
// name is repeated.
CString MIdentifyQuadrilateralsGenerator::nameAllNames(int kind, int percent)
{
    if (kind <= 0 || kind > 7)
        return "quadrilateral";
    const int count = identifyQuadrilateralsNameCount(kind);
    for (int round = 0; round < maxNameRounds; ++round) {
        CString text;
        for (int i = 0; i < count; ++i) {
            if (!meetsChance(percent))
                continue;
            if (!text.IsEmpty())
                text += ", ";
            text += identifyQuadrilateralsNames[kind][i];
        }
        if (!text.IsEmpty())
            return text;
    }
    // At the cap the most specific name alone, itself a list of fitting names.
    return nameQuadrilateral(kind);
}

MMathList MIdentifyQuadrilateralsGenerator::formatAnswer(int kind, int percent)
{
    // The percentage matters only in all-names mode; the most specific name ignores it.
    return MMathList(
        MMathObject(m_live.allNamesFlag ? nameAllNames(kind, percent) : nameQuadrilateral(kind)));
}

void MIdentifyQuadrilateralsGenerator::addMandatoryChoices(int& next, MExpQuestion* question)
{
    // Wrong answers are other kinds' answers, most specific names or full lists alike, so the key is a blind
    // pick among them: lists of the figure's names with some left out would hold fewer names than the key
    // as often as lists drawn round it would hold more. A list of another kind is often the key's own with
    // names forgotten (a square's named as a rhombus's).
    const int flags[] = {m_live.useQuadrilateral,      m_live.useKite,          m_live.useTrapezoid,
                         m_live.useIsoscelesTrapezoid, m_live.useParallelogram, m_live.useRhombus,
                         m_live.useRectangle,          m_live.useSquare};
    // Kind numbers of the enabled options, in ascending order.
    std::vector<int> used;
    for (int kind = 0; kind < 8; ++kind) {
        if (flags[kind])
            used.push_back(kind);
    }
    for (const int kind : drawShownNames(m_currentKind, used, 8)) {
        // Slots 1 to 4 take the wrong answers. The counter moves only when setChoice accepts a
        // text, so a refused one leaves its slot to the next kind.
        if (next <= 4 && question->setChoice(next, formatAnswer(kind, 100), 0))
            ++next;
    }
}

bool MIdentifyQuadrilateralsGenerator::createProblem(MMathList& question, MMathList& answer, int* ids)
{
    m_currentFigure.reset();
    m_currentKind = pickUsedKind();
    if (!getDiagram())
        return false;
    const MPolygon& figure = *m_currentFigure;
    ids[0] = m_currentKind;
    // Rectangles and squares have four right angles, so the angle ids below would be 900 for all
    // of them; the length of one side, in tenths, tells them apart. For other kinds ids[1] is left
    // as the caller set it.
    if (m_currentKind >= 6) {
        const MPoint p1 = figure.getPoint(1);
        const MPoint p2 = figure.getPoint(2);
        ids[1] = roundToInt(10 * std::hypot(p2.x - p1.x, p2.y - p1.y));
    }
    // Three angles in tenths of a degree are enough, as the fourth completes 360. A parallelogram
    // with 60 and 120 degrees gives 600, 1200, 600, stored in ascending order as 600, 600, 1200.
    int angles[3] = {roundToInt(10 * figure.getAngleMeasure(1)), roundToInt(10 * figure.getAngleMeasure(2)),
                     roundToInt(10 * figure.getAngleMeasure(3))};
    std::sort(angles, angles + 3);
    ids[2] = angles[0];
    ids[3] = angles[1];
    ids[4] = angles[2];
    // This destroys the object that the reference above points to, so it has to stay after the
    // ids.
    question = formatQuestion();
    answer = formatAnswer(m_currentKind, 100);
    return true;
}

void MIdentifyQuadrilateralsGenerator::setDirectionsAndDescription(MExpQuestion* question)
{
    const char* given = m_live.givenMeasuresFlag == 1 ? "Given Measurements" : "Given Markings";
    if (m_live.allNamesFlag == 0) {
        m_directions = "State the most specific name for each figure.";
        m_description = CString("Identifying Quadrilaterals: Most Specific Name ") + given;
    } else {
        m_directions = "State all possible names for each figure.";
        m_description = CString("Identifying Quadrilaterals: All Possible Names ") + given;
    }
    question->m_directions = questionDirectionsFrom(m_directions);
}

MQuestion* MIdentifyQuadrilateralsGenerator::generate()
{
    // Must come first: picking the kind, drawing, naming and the directions all read m_live.
    m_live = live();
    resetQuestionData();
    MMathList text;
    MMathList answer;
    int ids[6] = {0, 0, 0, 0, 0, 0};
    if (!createProblem(text, answer, ids))
        return nullptr;

    MExpQuestion* question = newTopicQuestion(*this, m_live.questionType, questionCode, ids, text, answer);
    setDirectionsAndDescription(question);
    int next = 1;
    // Enabled kinds supply the first wrong answers. The filling step below goes through kinds 0 to
    // 7 whether enabled or not, so a setting with a single kind still gets its choices.
    addMandatoryChoices(next, question);
    // The eight kinds' names always hold four that differ from the answer.
    fillWrongChoices(
        question, next, 0, [] { return MMathList(); }, 0, 7,
        [this](long kind) { return formatAnswer(int(kind), 100); });
    finishTopicQuestion(*this, question, m_live.questionType);
    return question;
}
