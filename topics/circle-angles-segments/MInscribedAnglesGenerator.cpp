/*
 * Makes one inscribed-angle question: it draws figures until one passes, turns it into question
 * text and key, and then adds wrong choices. createProblem runs the attempts; each one sets the
 * unknowns, the figure, the label records and the answer measure, and leavesRoomForWrongValues
 * derives from the records the ranges that offerDrawnChoices later draws from. The figure belongs
 * to the generator and is deleted as soon as the question text is built, so later steps work from
 * the records, ranges and measures only. The option complexity decides what is asked, while
 * m_questionForm decides only how the figure is labelled.
 */
#include "topics/circle-angles-segments/MInscribedAnglesGenerator.h"

#include "core/CRuntimeClass.h"
#include "core/VnNumeric.h"
#include "core/VnRandom.h"
#include "document/MExpQuestion.h"
#include "math/objects/MEquation.h"
#include "math/typeset/MMathObject.h"
#include "problemkit/MDiagramLetters.h"
#include "problemkit/MGivenMeasures.h"
#include "problemkit/MMeasureFormatting.h"
#include "problemkit/MNotationWriters.h"
#include "problemkit/MRandomDraws.h"
#include "problemkit/MShownChoices.h"
#include "ridoreva/elements/MCircle.h"
#include "ridoreva/elements/MSimpleCircle.h"
#include "topics/circle-angles-segments/MCircleQuestionText.h"
#include "topics/circle-angles-segments/MInscribedAnglesOptions.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

VN_IMPLEMENT_PERSISTENT_OWNERSHIP(MInscribedAnglesGenerator, CObject, 1,
                                  CRuntimeClass::Ownership::ownsDeclared)

namespace {

// "x = a, y = b" as two equations.
MMathList inscribedAnglesSystemAnswer(long x, long y)
{
    // The key and the wrong pairs are both written here, so their form does not tell them apart.
    MMathList list;
    list.append(MMathObject(MEquation(MExpression("x"), MExpression(x))));
    list.append(MMathObject(", "));
    list.append(MMathObject(MEquation(MExpression("y"), MExpression(y))));
    return list;
}

MMathList inscribedAnglesDegrees(long value)
{
    return formatAngleMeasureExp(value, 1, 12);
}

// After solving for x, the stretch of measures wrong ones come from, in degrees past the first: the measures
// whose x keeps every label must leave as many on either side of the answer.
constexpr long long inscribedStretchAfterSolving = 10;

} // namespace

MInscribedAnglesGenerator::MInscribedAnglesGenerator() = default;

MInscribedAnglesGenerator::~MInscribedAnglesGenerator()
{
    dropCircle();
}

void MInscribedAnglesGenerator::dropCircle()
{
    // Clearing the pointer lets this run repeatedly, and makes a null m_circle mean that there is
    // no figure.
    delete m_circle;
    m_circle = nullptr;
}

MPoint MInscribedAnglesGenerator::circleCentre() const
{
    if (m_circle && m_circle->isValid())
        return m_circle->getBasicShape()->m_center;
    // The drawing methods create their circle at this same point, so the fallback agrees with
    // them.
    return MPoint(0, 0);
}

void MInscribedAnglesGenerator::Serialize(CArchive& ar)
{
    serializeTopic(ar, optionsVersion);
}

// Order matters: createProblem fills the measures, ranges and letters that the two choice methods
// read. `next` starts at 1 and is passed by reference through both of them, so the second asks
// only for the 5 - next places still open, four at the start.
MQuestion* MInscribedAnglesGenerator::generate()
{
    const Options o = live();
    resetQuestionData();
    m_maxVariableValue = 15;
    MMathList questionText;
    MMathList answer;
    int identity[6] = {0, 0, 0, 0, 0, 0};
    if (!createProblem(questionText, answer, identity))
        return nullptr;

    MExpQuestion* question =
        newTopicQuestion(*this, o.questionType, questionCode, identity, questionText, answer);
    setDirectionsAndDescription(question);

    int next = 1;
    addMandatoryChoices(next, question);
    offerDrawnChoices(next, question);
    finishTopicQuestion(*this, question, o.questionType);
    return question;
}

// Draws up to maxProblemAttempts figures and keeps the first that passes, then fills text, key and
// identity. On failure no figure is left behind and the output arguments are untouched.
bool MInscribedAnglesGenerator::createProblem(MMathList& question, MMathList& answer, int* identity)
{
    const Options o = live();
    CString a, b, c;
    getRandomDiagramLetters(3, a, 3, b, 3, c, "OIU");
    m_pointLetters = a + b + c;
    m_diagramCode = 0;
    // An identification question asks for no measure: nothing of an earlier question stays in its identity.
    m_answerMeasure = 0;
    // Settled once, outside the loop: retries change the figure and the numbers, but not whether
    // an angle or an arc is asked for.
    m_targetKind = o.problemKind == 3 ? getRandom(1, 2) : o.problemKind;

    dropCircle();
    bool passed = false;
    for (int attempt = 1; attempt <= maxProblemAttempts && !passed; ++attempt) {
        // The drawing methods overwrite m_circle with a new circle, so a rejected one has to be
        // deleted first. The records and texts below are emptied for the same reason: the next
        // figure adds its own.
        dropCircle();
        resetQuestionData();
        m_findText.removeAll();
        m_inscribedAngleName.removeAll();
        m_interceptedArcName.removeAll();
        m_labelRecords.clear();
        m_answerMeasure = 0;
        m_rejectDiagram = 0;
        // An unknown of 0 leaves binomials such as "y + 108" that show the answer: it is drawn again.
        const bool solvesForX = m_targetKind != 0 && o.complexity >= 2;
        m_xValue = drawUnknownValue(0, m_maxVariableValue, solvesForX);
        m_yValue = drawUnknownValue(0, m_maxVariableValue, solvesForX && o.complexity == 4);
        m_xValueExpression = MExpression(m_xValue);
        m_yValueExpression = MExpression(m_yValue);
        drawDiagram();
        // The null test guards the call on the circle. The room test comes last and also stores
        // the ranges, so after a pass they belong to the accepted figure.
        passed =
            m_circle && !m_rejectDiagram && !m_circle->labelsPoorlyPlaced(0, 0) && leavesRoomForWrongValues();
    }
    if (!passed) {
        dropCircle();
        return false;
    }

    // Deletes the circle; whatever still needs the figure has to run before this.
    question = formatQuestion();
    answer = formatAnswer();
    identity[0] = m_targetKind;
    switch (o.complexity) {
    case 0:
    case 1:
        // Hundredths of a degree: a measure of 35 gives 3500.
        identity[1] = roundToInt(m_answerMeasure * 100);
        break;
    case 2:
        identity[1] = int(m_xValueExpression.getSignature());
        break;
    case 3:
        identity[1] = int(unsigned(roundToInt(m_answerMeasure * 10000)) + m_xValueExpression.getSignature());
        break;
    default:
        // The weight 2 on y separates x = 3, y = 5 from x = 5, y = 3, which a plain sum would give
        // the same number.
        identity[1] = int(m_xValueExpression.getSignature() - 2u * m_yValueExpression.getSignature());
        break;
    }
    identity[2] = m_diagramCode;
    // Identification questions have no measure to tell them apart. With complexity 0 or 1, the 30
    // values here and the two figure codes 1 and 3 give 60 different identities.
    identity[3] = m_targetKind == 0 ? getRandom(1, 30) : 0;
    identity[4] = 0;
    identity[5] = 0;
    return true;
}

void MInscribedAnglesGenerator::drawDiagram()
{
    const Options o = live();
    m_questionForm = o.complexity;
    // Some solve-for-x questions borrow the labelling of form 3, where several measures are
    // binomials tied by a relation. The key stays x, because formatAnswer goes by the option and
    // not by this member.
    if (m_questionForm == 2 && meetsChance(30))
        m_questionForm = 3;
    if (m_targetKind == 0) {
        m_isInscribed = meetsChance(65) ? 1 : 0;
        if (m_isInscribed)
            drawOneAngleDiagram();
        else
            drawFalseDiagram();
        return;
    }
    // Only the quadrilateral has labels for a system in x and y, so form 4 must not reach the draw
    // below.
    if (m_questionForm == 4) {
        drawQuadrilateralDiagram();
        return;
    }
    switch (getRandom(1, 4)) {
    case 1:
        drawOneAngleDiagram();
        break;
    case 2:
        drawTriangleDiagram();
        break;
    case 3:
        drawQuadrilateralDiagram();
        break;
    default:
        drawTwoTriangleDiagram();
        break;
    }
}

void MInscribedAnglesGenerator::setDirectionsAndDescription(MExpQuestion* question)
{
    static const char* const directions[] = {
        "Find the measure of the arc or angle indicated.", "Find the measure of the arc or angle indicated.",
        "Solve for [x].", "Find the measure of the arc or angle indicated.", "Solve for [x] and [y]."};
    static const char* const descriptions[] = {
        "Inscribed Angles: One-Step Numeric", "Inscribed Angles: Multi-Step Numeric",
        "Inscribed Angles: Solve for x", "Inscribed Angles: Solve for x, Then for Measurement",
        "Inscribed Angles: System of Equations"};
    const Options o = live();
    if (o.problemKind == 0) {
        m_directions =
            "State if each angle is an inscribed angle.  If it is, name the angle and the intercepted arc.";
        m_description = "Inscribed Angles: State if Angle is Inscribed";
    } else {
        // Both tables are indexed by complexity, whose option range is 0 to 4; a new complexity
        // needs an entry in each. m_questionForm would be the wrong index, as it can be 3 when x
        // is asked for.
        m_directions = directions[o.complexity];
        m_description = descriptions[o.complexity];
    }
    if (question)
        question->m_directions = questionDirectionsFrom(m_directions);
}

// Shared by the key and the wrong choices, so that both have the shape "Yes; angle, arc".
MMathList MInscribedAnglesGenerator::formatAnswer(const MMathList& angle, const MMathList& arc) const
{
    MMathList list(MMathObject("Yes; "));
    list.append(angle);
    list.append(MMathObject(", "));
    list.append(arc);
    return list;
}

// Wrong choices for identification questions only; offerDrawnChoices serves the others. Letter 0
// is the vertex, so BAC is the right angle name, and the first group pairs it with arcs other than
// the intercepted one.
void MInscribedAnglesGenerator::addMandatoryChoices(int& next, MExpQuestion* question)
{
    if (live().problemKind != 0)
        return;
    const CString A = ::pts(m_pointLetters, {0}), B = ::pts(m_pointLetters, {1}),
                  C = ::pts(m_pointLetters, {2});
    auto yes = [&](const CString& angle, const CString& arc) {
        addDeferredChoice(formatAnswer(formatAngleName(angle, 1), formatArcName(arc, "")));
    };
    addDeferredChoice(MMathList(MMathObject("No")));
    yes(B + A + C, A + C);
    yes(B + A + C, A + B);
    yes(B + A + C, B + A + C);
    addDeferredChoices(next, question, MDeferredChoicesGenerator::eachWithChance, 70);
    // These name the angle at B instead of at the vertex A, so none can equal the key. There are
    // four, enough for the four wrong places if the first group leaves them all open.
    yes(A + B + C, B + C);
    yes(A + B + C, A + C);
    yes(A + B + C, A + B);
    yes(A + B + C, B + A + C);
    addDeferredChoices(next, question, MDeferredChoicesGenerator::allShuffled, 0);
}

void MInscribedAnglesGenerator::offerDrawnChoices(int& next, MExpQuestion* question)
{
    if (m_targetKind == 0)
        return;
    // With the largest unknown at 15, wrong values run up to 30.
    const long reach = wrongValueReach * m_maxVariableValue;
    switch (live().complexity) {
    case 4: {
        // Values of x and y that keep every angle of the quadrilateral possible; the key's pair is one such.
        MChoiceRequest request = lineChoiceRequest(m_xValue, 1, reach, 5 - next);
        // The request is built for x alone; y gets a copy of the same axis, 1 to reach, and the
        // key becomes the pair. The filter then holds each unknown to its own range.
        request.key = {m_xValue, m_yValue};
        request.axes.push_back(request.axes[0]);
        request.allows = [x = m_xValues, y = m_yValues](const MChoicePoint& p) {
            return p[0] >= x.first && p[0] <= x.second && p[1] >= y.first && p[1] <= y.second;
        };
        offerShownChoices(question, next, drawShownChoices(request), [](const MChoicePoint& p) {
            return inscribedAnglesSystemAnswer(long(p[0]), long(p[1]));
        });
        return;
    }
    case 2: {
        MChoiceRequest request = lineChoiceRequest(m_xValue, 1, reach, 5 - next);
        request.allows = [x = m_xValues](const MChoicePoint& p) {
            return p[0] >= x.first && p[0] <= x.second;
        };
        request.value = [](const MChoicePoint& p) { return double(p[0]); };
        offerShownChoices(question, next, drawShownChoices(request), [](const MChoicePoint& p) {
            return MMathList(MMathObject(MExpression(long(p[0])), 0));
        });
        return;
    }
    default: {
        bool arc = m_targetKind == 2;
        // The record marked as asked outranks m_targetKind in deciding whether the measure is an
        // arc; without such a record the target kind stands.
        for (const LabelRecord& record : m_labelRecords)
            arc = record.asked ? record.isArc : arc;
        const long long key = roundToInt(m_answerMeasure);
        // A major arc's three-letter name tells it is above 180°.
        const long long least = arc && key > 180 ? 181 : 1;
        // Taking the key into both bounds keeps it inside the range whatever the limits are. An
        // angle ends at 179, an arc at 359.
        long long lowest = std::min(key, least), highest = std::max(key, arc ? 359LL : 179LL);
        // After solving for x a wrong measure's x keeps every label the angle or arc it is: wrong measures
        // come from a stretch round the answer at a place drawn evenly, which the figures leave inside that
        // room.
        if (live().complexity == 3) {
            // The offset is 0 to 10 and the stretch is 10 long, so the key lies in it: key 70 with
            // offset 4 gives 66 to 76. Near a limit the stretch is cut, as for an angle of 175
            // with offset 0, which leaves 175 to 179 and so four wrong measures.
            const long long from = key - (long long)(vnRand() % (inscribedStretchAfterSolving + 1));
            lowest = std::max(lowest, from);
            highest = std::min(highest, from + inscribedStretchAfterSolving);
        }
        MChoiceRequest request = lineChoiceRequest(key, lowest, highest, 5 - next);
        // After complexities 0 and 1 the room is the whole line, and this test lets each measure
        // through.
        request.allows = [room = m_measureRoom](const MChoicePoint& p) {
            return insideMeasureStretch(room, double(p[0]));
        };
        request.value = [](const MChoicePoint& p) { return double(p[0]); };
        offerShownChoices(question, next, drawShownChoices(request),
                          [](const MChoicePoint& p) { return inscribedAnglesDegrees(long(p[0])); });
        return;
    }
    }
}

// Starts from 1 to 30 and lets each given label narrow the range in turn. Asked records are passed
// over because they carry no value.
std::pair<long, long> MInscribedAnglesGenerator::possibleValues(char letter) const
{
    const double key = double(letter == 'x' ? m_xValue : m_yValue);
    std::pair<long, long> values{1, long(wrongValueReach * m_maxVariableValue)};
    for (const LabelRecord& record : m_labelRecords) {
        if (!record.asked)
            values = wholeValuesKeepingDegrees(record.value, letter, key, values.first, values.second);
    }
    return values;
}

std::pair<double, double> MInscribedAnglesGenerator::askedMeasureRoom() const
{
    std::vector<MMeasurementData> given;
    for (const LabelRecord& record : m_labelRecords) {
        if (!record.asked)
            given.emplace_back(CString(), record.value, MMeasureKind::segment, CString());
    }
    // The asked measure read as a label, as half an arc or twice an angle, or as an opposite angle's
    // supplement.
    return ::askedMeasureRoom(given, 'x', double(m_xValue), double(roundToInt(m_answerMeasure)), 180,
                              {{0, 1}, {0, 0.5}, {0, 2}, {180, -1}}, true);
}

// Both a test and a setup step: the ranges stored here are what offerDrawnChoices filters by. They
// are computed even when the result is true regardless.
bool MInscribedAnglesGenerator::leavesRoomForWrongValues()
{
    m_xValues = possibleValues('x');
    m_yValues = possibleValues('y');
    m_measureRoom = {-HUGE_VAL, HUGE_VAL};
    const int complexity = live().complexity;
    if (m_targetKind != 0 && complexity == 3) {
        m_measureRoom = askedMeasureRoom();
        bool arc = m_targetKind == 2;
        for (const LabelRecord& record : m_labelRecords)
            arc = record.asked ? record.isArc : arc;
        // Only the room cuts what the bounds leave.
        const double key = double(roundToInt(m_answerMeasure)), reach = double(inscribedStretchAfterSolving);
        // The arc test and these limits repeat those in offerDrawnChoices and have to change
        // together with them. For an angle of 70 the room must begin below 60 and end above 80;
        // then whichever stretch is drawn there lies wholly inside it.
        const double least = arc && key > 180 ? 181 : 1;
        return m_measureRoom.first < std::max(least, key - reach) &&
               m_measureRoom.second > std::min(arc ? 359.0 : 179.0, key + reach);
    }
    if (m_targetKind == 0 || (complexity != 2 && complexity != 4))
        return true;
    const auto room = [](const std::pair<long, long>& values) {
        // Empty ranges count as 0. Without the floor, two of them with sizes -2 and -5 would
        // multiply to 10 and pass as enough room.
        return std::max(0L, values.second - values.first + 1);
    };
    // Twice the choices shown, so that the construction's windows find wrong values on either side.
    return complexity == 2 ? room(m_xValues) >= 10 : room(m_xValues) * room(m_yValues) >= 10;
}

// A form 3 figure drawn for a solve-for-x question also fills m_findText; it is withheld here
// because x is asked for, not the measure.
MMathList MInscribedAnglesGenerator::formatQuestion()
{
    const int complexity = live().complexity;
    // The complexity means nothing to an identification question, which names no measure to find.
    const bool find = m_targetKind != 0 && (complexity == 3 || complexity == 0);
    MMathList text = circleQuestionText(find ? &m_findText : nullptr, m_circle);
    dropCircle();
    return text;
}

MMathList MInscribedAnglesGenerator::formatAnswer() const
{
    if (m_targetKind == 0) {
        if (m_isInscribed)
            return formatAnswer(m_inscribedAngleName, m_interceptedArcName);
        return MMathList(MMathObject("No"));
    }
    // Goes by the option, not by m_questionForm, so the key matches the directions.
    switch (live().complexity) {
    case 4:
        return inscribedAnglesSystemAnswer(m_xValue, m_yValue);
    case 2:
        return MMathList(MMathObject(m_xValueExpression, 0));
    default:
        return inscribedAnglesDegrees(roundToInt(m_answerMeasure));
    }
}
