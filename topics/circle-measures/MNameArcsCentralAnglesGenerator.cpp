/*
 * Builds questions that show a circle with two to five radii and ask for the arc of a central
 * angle or the angle of an arc. generate() calls createProblem, which draws the figure, names the
 * arcs and angles, picks one pair as question and answer, and queues the names as choices.
 * Everything rests on one shared index: radius k ends at m_radiusEnds[k] and carries letter k of
 * m_pointLetters, counted clockwise. The figure in m_circle lives only while a problem is being
 * made, so whatever reads it has to run before dropFigure.
 */
#include "topics/circle-measures/MNameArcsCentralAnglesGenerator.h"

#include "core/CRuntimeClass.h"
#include "core/VnRandom.h"
#include "document/MExpQuestion.h"
#include "document/MPreferences.h"
#include "document/shell/MGlobalObject.h"
#include "math/objects/MVerticalList.h"
#include "math/typeset/MMathObject.h"
#include "problemkit/MDiagramLabels.h"
#include "problemkit/MDiagramLetters.h"
#include "problemkit/MNotationWriters.h"
#include "problemkit/MRandomDraws.h"
#include "problemkit/MRandomPlaneFigures.h"
#include "ridoreva/elements/MAngle.h"
#include "ridoreva/elements/MCircle.h"
#include "ridoreva/elements/MLabel.h"
#include "ridoreva/elements/MLineSegment.h"
#include "ridoreva/elements/MPointElement.h"
#include "topics/circle-measures/MNameArcsCentralAnglesOptions.h"
#include "topics/common/MTopicSupport.h"

#include <QtCore/QString>

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

VN_IMPLEMENT_PERSISTENT_OWNERSHIP(MNameArcsCentralAnglesGenerator, CObject, 1,
                                  CRuntimeClass::Ownership::ownsDeclared)

namespace {

MLabel nameArcsLetterLabel(const CString& letters, int index)
{
    return geoLabel(letters[index], 9, 0);
}

} // namespace

// True if any two of the points lie nearly opposite each other across the centre. With a tolerance
// of 15, an angle of 166 degrees counts as straight (14 off) and one of 165 does not.
bool checkForStraightLine(const MPoint* points, int count, MPoint centre, double tolerance)
{
    for (int i = 0; i < count; ++i) {
        for (int j = i + 1; j < count; ++j) {
            if (std::fabs(180 - MAngle(points[i], centre, points[j], 0).getMeasure()) < tolerance)
                return true;
        }
    }
    return false;
}

MNameArcsCentralAnglesGenerator::MNameArcsCentralAnglesGenerator() = default;

MNameArcsCentralAnglesGenerator::~MNameArcsCentralAnglesGenerator()
{
    dropFigure();
}

void MNameArcsCentralAnglesGenerator::dropFigure()
{
    // The pointer is cleared because this runs repeatedly: before each drawing, after each problem
    // and in the destructor. Deleting null does nothing.
    delete m_circle;
    m_circle = nullptr;
}

void MNameArcsCentralAnglesGenerator::Serialize(CArchive& ar)
{
    serializeTopic(ar, optionsVersion);
}

bool MNameArcsCentralAnglesGenerator::createProblem(MMathList& question, MMathList& answer, int* ids)
{
    const Options o = live();
    m_numRadii = 2 + pickRandomTrue(o.twoRadii, o.threeRadii, o.fourRadii, o.fiveRadii);
    // Angle naming 0 numbers the angles, 1 names them by three letters, and anything else tosses a
    // coin for each question.
    m_useNumbers = o.angleNaming == 0 ? 1 : o.angleNaming == 1 ? 0 : int(meetsChance(50));
    m_askForAngle = o.complexity == 2 ? getRandom(0, 1) : o.complexity;
    // Six letters cover the largest case: five radii and the extra point that drawDiagramOnce may
    // add.
    m_pointLetters = getRandomDiagramLetters(6, "Q");
    m_centerLetter = "Q";
    m_askMajorArc = o.includeMajorArcs && meetsChance(50) ? 1 : 0;
    if (!createDiagram()) {
        dropFigure();
        return false;
    }
    nameAllArcs();
    // One named pair leaves a central angle no other angle name beside it, only a worded choice that is
    // never the answer: where either may be asked, the arc is.
    if (o.complexity == 2 && m_numNamedArcs == 1)
        m_askForAngle = 0;
    formatQuestionAnswer(question, answer);
    // Where no question asks for a major arc, a three-letter name beside the answer would never be it, so
    // the wrong arcs are the other minor ones; one pair alone keeps its major arc as the only wrong name.
    const bool minorOnly = !o.includeMajorArcs && m_numNamedArcs > 1;
    for (int k = 0; k < m_numNamedArcs; ++k) {
        if (m_askForAngle == 1) {
            addDeferredChoice(m_angleNames[k]);
        } else {
            addDeferredChoice(m_minorArcNames[k]);
            if (!minorOnly)
                addDeferredChoice(m_majorArcNames[k]);
        }
    }
    // The signature must be taken before dropFigure deletes the circle.
    ids[0] = int(m_circle->getSignature());
    ids[1] = m_numRadii;
    dropFigure();
    return true;
}

// Redraws until a figure is accepted or the attempts run out. After a failure the last rejected
// figure is still in m_circle, and createProblem drops it.
bool MNameArcsCentralAnglesGenerator::createDiagram()
{
    dropFigure();
    for (int attempt = 0; attempt < maxDiagramAttempts; ++attempt) {
        if (attempt > 0) {
            dropFigure();
            resetQuestionData();
        }
        if (drawDiagramOnce())
            return true;
    }
    return false;
}

void MNameArcsCentralAnglesGenerator::addRadius(int index, MPoint end)
{
    auto* radius = new MLineSegment(MPoint(0, 0), end, CString());
    radius->labelEndpointP2(nameArcsLetterLabel(m_pointLetters, index), 10, '(', CString());
    m_circle->addElement(radius);
    m_radiusEnds[index] = end;
}

bool MNameArcsCentralAnglesGenerator::drawDiagramOnce()
{
    const MPoint centre(0, 0);
    m_circle = new MCircle(0, 0, circleRadius, CString());
    MVector d = MVector(0, circleRadius).rotate(getRandom(0, 359));
    addRadius(0, centre + d);
    int sum = 0;
    for (int k = 1; k < m_numRadii; ++k) {
        // The upper limit keeps 20 degrees free for each gap still to come, the closing one
        // included. With three radii and a first gap of 170, the second may reach min(170, 360 -
        // 20 - 170) = 170, which leaves 20 to close the circle.
        const int gap = getRandom(20, std::min(170, 360 - 20 * (m_numRadii - k) - sum));
        d = d.rotate(-gap);
        addRadius(k, centre + d);
        sum += gap;
    }
    // All the radii lie within a half-turn here, so the closing sweep is over 180 degrees. It gets
    // no number, but it does get a lettered point without a radius, so that a major arc has a
    // third letter to be named by. The point is 45 to 135 degrees past the last radius, hence at
    // least 46 from the first. Two radii always end up here, as their gap is at most 170.
    if (sum <= 179) {
        d = d.rotate(-getRandom(45, 135));
        MLineSegment pointer(centre, centre + d, CString());
        pointer.extendEnd2(40);
        if (MLabel* letter =
                pointer.labelEndpointP2(nameArcsLetterLabel(m_pointLetters, m_numRadii), 10, '(', CString()))
            m_circle->addElement(*letter);
        m_circle->addElement(new MPointElement(centre + d, CString()));
        m_numCirclePoints = m_numRadii + 1;
        m_numNumberedAngles = m_numRadii - 1;
    } else {
        m_numCirclePoints = m_numRadii;
        m_numNumberedAngles = m_numRadii;
    }

    if (m_useNumbers) {
        for (int k = 1; k <= m_numNumberedAngles; ++k) {
            const MPoint from = m_radiusEnds[k - 1];
            // The modulo closes the circle: the last numbered angle of a fully spread figure runs
            // from the last radius back to the first.
            const MPoint to = m_radiusEnds[k % m_numRadii];
            const MLabel number(CString(QString::number(k)), MPoint(0, 0), 68, CString());
            // The sweep from one radius clockwise to the next is below a half-turn: the plain angle.
            if (MLabel* placed =
                    m_circle->labelInsideAngle(number, from, centre, to, 0, '<', CString(), 0, 0))
                placed->translate(MAngle(from, centre, to, 0).getBisector() * 50);
        }
    } else {
        const MAngle largest = getLargestAngle(centre, m_radiusEnds, m_numRadii);
        if (MLabel* placed =
                m_circle->labelInsideAngle(geoLabel(m_centerLetter, 9, 0), largest, 0, '<', CString(), 0))
            placed->translate(largest.getBisector() * 20);
    }
    // Colliding labels are drawn again too, as every topic's figures are.
    return !checkForStraightLine(m_radiusEnds, m_numRadii, centre, 15) && !m_circle->labelsPoorlyPlaced(0, 0);
}

void MNameArcsCentralAnglesGenerator::nameAllArcs()
{
    m_numNamedArcs = 0;
    // Both calls write the same angle name; they differ only in the arc, minor first and then
    // major.
    const auto name = [this](int a, int b) {
        const int k = m_numNamedArcs++;
        nameArcAndAngle(a, b, 0, m_angleNames[k], m_minorArcNames[k]);
        nameArcAndAngle(a, b, 1, m_angleNames[k], m_majorArcNames[k]);
    };
    if (m_useNumbers) {
        // Numbered angles exist only between neighbouring radii, whereas the lettered form below
        // can name any pair, up to maxNamedArcs.
        for (int k = 0; k < m_numNumberedAngles && m_numNamedArcs < maxNamedArcs; ++k)
            name(k, (k + 1) % m_numRadii);
        return;
    }
    for (int a = 0; a < m_numRadii; ++a) {
        for (int b = a + 1; b < m_numRadii && m_numNamedArcs < maxNamedArcs; ++b)
            name(a, b);
    }
}

void MNameArcsCentralAnglesGenerator::nameArcAndAngle(int a, int b, int major, MMathList& angle,
                                                      MMathList& arc)
{
    angle = MMathList();
    arc = MMathList();
    // Sorting makes the closing pair (2, 0) of three radii into (0, 2). Its ends are not
    // neighbours by index, so the number comes from b + 1 = 3, while the pair (1, 2) gets a + 1 =
    // 2.
    if (a > b)
        std::swap(a, b);
    const auto letter = [this](int i) { return CString(m_pointLetters[i]); };
    if (m_useNumbers)
        angle = formatAngleName(CString(QString::number(b == a + 1 ? a + 1 : b + 1)), 0);
    else
        angle = formatAngleName(letter(a) + m_centerLetter + letter(b), 0);
    MAngle sweep;
    sweep.setAngleClockwise(m_radiusEnds[a], MPoint(0, 0), m_radiusEnds[b]);
    // Picks the letter that lies on the major arc. If the clockwise sweep from a to b is over 180
    // degrees, that arc passes the points between them: 0 and 2 give 1. Otherwise it goes round
    // the other way: 0 and 1 of three points give (0 + 1 + 3) / 2 = 2.
    const int middle =
        sweep.getMeasure() > 180 ? (a + b) / 2 : (a + b + m_numCirclePoints) / 2 % m_numCirclePoints;
    arc = formatArcName(major ? letter(a) + letter(middle) + letter(b) : letter(a) + letter(b), CString());
}

void MNameArcsCentralAnglesGenerator::formatQuestionAnswer(MMathList& question, MMathList& answer)
{
    const int k = getRandom(0, std::max(0, m_numNamedArcs - 1));
    MMathList line;
    if (m_askForAngle == 0) {
        // An angle alone would point to its minor arc, so the wording has to say when the major
        // one is wanted.
        if (m_askMajorArc)
            line.append(MMathObject("Major arc for "));
        line.append(m_angleNames[k]);
        answer = m_askMajorArc ? m_majorArcNames[k] : m_minorArcNames[k];
    } else {
        line = m_askMajorArc ? m_majorArcNames[k] : m_minorArcNames[k];
        answer = m_angleNames[k];
    }
    auto* lines = new MVerticalList;
    lines->append(line);
    lines->append(MMathObject(" "));
    if (m_circle)
        lines->append(MMathObject(*m_circle));
    question = MMathList();
    question.append(new MMathObject(lines));
}

void MNameArcsCentralAnglesGenerator::setDirectionsAndDescription(MExpQuestion* question)
{
    static const char* const directions[] = {
        "Name the arc made by the given angle.", "Name the central angle of the given arc.",
        "If an angle is given, name the arc it makes.  If an arc is given, name its central angle."};
    static const char* const descriptions[] = {"Naming Arcs Given Central Angle",
                                               "Naming Central Angles Given Arcs",
                                               "Naming Arcs and Central Angles"};
    // Complexity indexes both tables and must therefore stay within 0 to 2.
    const int complexity = live().complexity;
    m_directions = directions[complexity];
    m_description = descriptions[complexity];
    if (question)
        question->m_directions = questionDirectionsFrom(m_directions);
}

void MNameArcsCentralAnglesGenerator::addMandatoryChoices(int& next, MExpQuestion* question)
{
    addDeferredChoices(next, question, MDeferredChoicesGenerator::allShuffled, 0);
    // Nothing was added beyond the starting index. This can happen when the angle is asked and
    // only one pair was named, since the queue then holds just the answer; a worded choice fills
    // the gap.
    if (next <= 1) {
        static const char* const texts[] = {"None", "Not enough information", "Does not exist"};
        if (question->setChoice(next, MMathList(MMathObject(texts[getRandom(0, 2)])), 0))
            ++next;
    }
}

MMathList MNameArcsCentralAnglesGenerator::getChoice()
{
    int order[6] = {0, 1, 2, 3, 4, 5};
    // Only the indices of points present in the figure are shuffled. There are at least three of
    // these, so the one to three letters taken below all appear in the drawing.
    scramble(order, std::clamp(m_numCirclePoints, 0, 6));
    CString letters;
    const int count = meetsChance(50) ? 3 : (m_askForAngle == 1 ? 1 : 2);
    for (int i = 0; i < count && i < m_pointLetters.GetLength(); ++i)
        letters += m_pointLetters[order[i]];
    return m_askForAngle == 1 ? formatAngleName(letters, 0) : formatArcName(letters, CString());
}

MQuestion* MNameArcsCentralAnglesGenerator::generate()
{
    const Options o = live();
    resetQuestionData();
    MMathList questionText;
    MMathList answer;
    int ids[6] = {0, 0, 0, 0, 0, 0};
    // A null result tells the caller that no acceptable figure was found.
    if (!createProblem(questionText, answer, ids))
        return nullptr;
    MExpQuestion* question = newTopicQuestion(*this, o.questionType, questionCode, ids, questionText, answer);
    setDirectionsAndDescription(question);
    // Wrong choices are counted from 1, and next ends up as the total, which caps the number of
    // choices set in the preferences.
    int next = 1;
    addMandatoryChoices(next, question);
    question->setMaxNumChoices(next);
    question->setNumChoices(std::min(g.preferences().m_numChoices, next));
    finishTopicQuestion(*this, question, o.questionType);
    return question;
}
