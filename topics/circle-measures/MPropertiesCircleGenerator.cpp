/*
 * Builds one circle question at a time: generate has createProblem draw a circle and format the
 * equation and answer, then sets the directions, hands over the graphs and fills in the wrong
 * choices. The right answer and the altered circles both go through formatAnswer, so they share
 * one layout; a question about the radius alone takes plain numbers as choices instead. The chosen
 * circle, its given form and the property count live in members that createProblem sets, so the
 * formatting and choice methods depend on it having run first.
 */
#include "topics/circle-measures/MPropertiesCircleGenerator.h"

#include "core/CRuntimeClass.h"
#include "core/VnRandom.h"
#include "document/MExpQuestion.h"
#include "math/engine/MExpression.h"
#include "math/engine/MExpressionArithmetic.h"
#include "math/engine/MRandomExpression.h"
#include "math/objects/MEquation.h"
#include "math/objects/MOrderedPair.h"
#include "math/objects/MVerticalList.h"
#include "math/typeset/MMathList.h"
#include "math/typeset/MMathObject.h"
#include "ridoreva/elements/MLabel.h"
#include "ridoreva/graphs/MRidorevaGraph.h"
#include "topics/circle-measures/MPropertiesCircleOptions.h"
#include "topics/common/MTopicSupport.h"

#include <memory>

VN_IMPLEMENT_PERSISTENT_OWNERSHIP(MPropertiesCircleGenerator, CObject, 1,
                                  CRuntimeClass::Ownership::ownsDeclared)

namespace {

MRidorevaGraph* propertiesCirclePlane(int size)
{
    return new MRidorevaGraph(-8, 8, -8, 8, size, size, 1, 1, 1, 1, CString(), 1, 1, 0);
}

// One math object holding a vertical list of the one line.
MMathList propertiesCircleOneLine(const MMathObject& value)
{
    // Gives a lone number the same nesting that getPropertyList gives an unnamed radius, so wrong
    // choices are built like the right answer.
    auto* lines = new MVerticalList;
    lines->append(value);
    MMathList list;
    list.append(new MMathObject(lines));
    return list;
}

bool propertiesCircleNumbersAtMost(const MExpression& e, double limit)
{
    double largest = 0;
    // An expression for which getMaxValue reports no value passes as within the limit.
    return !e.getMaxValue(largest) || largest <= limit;
}

} // namespace

MPropertiesCircleGenerator::MPropertiesCircleGenerator()
{
    m_directions = "DIRECTIONS NOT SET";
    m_description = "DESCRIPTION NOT SET";
}

MPropertiesCircleGenerator::~MPropertiesCircleGenerator()
{
    dropGraphs();
    delete m_blankChoicePlane;
}

const MRidorevaGraph& MPropertiesCircleGenerator::blankChoicePlane()
{
    if (!m_blankChoicePlane)
        m_blankChoicePlane = propertiesCirclePlane(answerPlaneSize);
    // Callers copy this plane before drawing, so it stays empty for the next choice.
    return *m_blankChoicePlane;
}

void MPropertiesCircleGenerator::dropGraphs()
{
    // The pointers are cleared after deletion, so repeated calls do no harm; generate relies on
    // this, as createProblem has already called it once.
    delete m_workGraph;
    m_workGraph = nullptr;
    delete m_answerGraph;
    m_answerGraph = nullptr;
}

void MPropertiesCircleGenerator::Serialize(CArchive& ar)
{
    serializeTopic(ar, optionsVersion);
}

bool MPropertiesCircleGenerator::radiusOnly() const
{
    const Options o = live();
    // Reads the count that createProblem stored, so the result holds for the current question only
    // after that count is set.
    return m_propertyCount == 1 && o.identifyRadius && !o.sketchGraph;
}

bool MPropertiesCircleGenerator::createProblem(MMathList& question, MMathList& answer, int* ids)
{
    const Options o = live();
    dropGraphs();
    delete m_blankChoicePlane;
    m_blankChoicePlane = nullptr;
    // Both flags are 0 or 1 after clamping, so the count runs from 0 (sketch only) to 2.
    m_propertyCount = o.identifyCenter + o.identifyRadius;
    m_givenForm = o.equationForm;
    if (m_givenForm == 1 && meetsChance(20))
        m_givenForm = 0;
    // The given form must be settled before this call, since it decides whether the coefficient
    // limit applies.
    if (!pickCircle())
        return false;
    question = formatQuestion();
    answer = formatAnswer(m_circle);
    m_circle.getSignature(ids[0], ids[1], ids[2]);
    return true;
}

bool MPropertiesCircleGenerator::pickCircle()
{
    const Options o = live();
    const int window = o.sketchGraph ? 8 : 0;
    // A centre that is sketched but not asked for is always whole; otherwise it may be fractional
    // in about 15 draws out of 100.
    const int wholeCenter = meetsChance(85) ? 1 : (o.sketchGraph && !o.identifyCenter ? 1 : 0);
    const int wholeRadius = meetsChance(65) ? 1 : 0;
    // Zero means no limit: in standard form the first circle drawn is accepted, while general form
    // accepts coefficients up to 800 in absolute value.
    const int limit = m_givenForm == 1 ? maxCoefficient : 0;
    // The maker keeps to the limit itself but hands back its last draw at its own cap.
    for (int draw = 0; draw < maxCircleDraws; ++draw) {
        m_circle = createRandomConicCircle(window, o.centerAtOrigin, wholeCenter, wholeRadius, limit, 1);
        if (limit == 0 || m_circle.getLargestAbsoluteValueCoefficient() <= limit)
            return true;
    }
    return false;
}

MMathList MPropertiesCircleGenerator::formatQuestion()
{
    const Options o = live();
    const MEquation equation =
        m_givenForm == 0 ? m_circle.getStandardForm() : m_circle.getRandomConicEquation();
    if (o.provideGraph) {
        m_workGraph = propertiesCirclePlane(workPlaneSize);
        m_answerGraph = new MRidorevaGraph(*m_workGraph);
        // Counted before anything is drawn, because the loop below removes exactly this many
        // elements from the front: if the plane had 40 parts and the drawing added 3, those 3
        // would remain.
        const int planeParts = m_answerGraph->count();
        drawGraphWithProperties(m_answerGraph, m_circle, workPlaneSize);
        m_answerGraph->passDownColor(255, nullptr, 1);
        // The answer lies over the work plane: only what the student draws stays.
        for (int i = 0; i < planeParts; ++i)
            m_answerGraph->deleteElementSafe(0);
        // Must follow the loop, when the answer graph holds only the drawing that the work plane's
        // tick numbers have to avoid.
        m_workGraph->moveTickNumbersOffInk(*m_answerGraph);
    }
    return MMathList(MMathObject(equation));
}

MMathList MPropertiesCircleGenerator::formatAnswer(MConicCircle c)
{
    if (!live().sketchGraph)
        return getPropertyList(c);
    auto* plane = new MRidorevaGraph(blankChoicePlane());
    MMathList answer;
    answer.append(static_cast<MMathFigure*>(plane));
    drawGraphWithProperties(plane, c, answerPlaneSize);
    plane->moveTickNumbersOffInk(*plane);
    return answer;
}

MMathList MPropertiesCircleGenerator::getPropertyList(MConicCircle c)
{
    const Options o = live();
    // A single property without a sketch stands bare, as the directions already say what it is;
    // two properties, or any beside a sketch, need their names.
    const bool named = m_propertyCount == 2 || o.sketchGraph;
    auto* lines = new MVerticalList;
    if (o.identifyCenter) {
        MMathList line;
        if (named)
            line.append(MMathObject("Center: "));
        line.append(MMathObject(c.getCenter()));
        lines->append(line);
    }
    if (o.identifyRadius) {
        MMathList line;
        if (named)
            line.append(MMathObject("Radius: "));
        line.append(MMathObject(c.getRadius(), 0));
        lines->append(line);
    }
    MMathList list;
    list.append(new MMathObject(lines));
    return list;
}

void MPropertiesCircleGenerator::drawGraphWithProperties(MRidorevaGraph* graph, MConicCircle c, int size)
{
    const Options o = live();
    if (o.sketchGraph) {
        c.drawOnGraph(graph);
        if (o.markCenter)
            c.addCenterToGraph(graph, 0x00FF0000);
    }
    if (m_propertyCount > 0) {
        MMathList properties = getPropertyList(c);
        if (MVerticalList* lines = properties[0]->getVerticalList())
            lines->setBaseFontSize(-140);
        // The label's position scales with the plane: size 2880 puts it at (1644, 1440), size 1872
        // at (1140, 936).
        graph->addElement(new MLabel(properties, MPoint(size / 2 + 204, size / 2), 0, CString()));
    }
}

void MPropertiesCircleGenerator::setDirectionsAndDescription(MExpQuestion* question)
{
    const Options o = live();
    const int count = o.identifyCenter + o.identifyRadius;
    // With a count of 0 this yields "radius", but that text goes unused: clamping turns the sketch
    // on when nothing is asked for, which leads to the last branch below.
    const CString p = count == 2 ? "center and radius" : o.identifyCenter ? "center" : "radius";
    CString own;
    if (!o.sketchGraph) {
        own = "Find the " + p + ": ";
        m_directions = "Identify the " + p + " of each.";
        m_description = "Circles: Find the " + p;
    } else if (count > 0) {
        own = "Graph then find the " + p + ": ";
        m_directions = "Identify the " + p + " of each.  Then sketch the graph.";
        m_description = count == 1 ? "Circles: Graphing + Finding the " + p
                                   : CString("Circles: Graphing + Finding Properties");
    } else {
        own = "Graph: ";
        m_directions = "Graph each equation.";
        m_description =
            CString("Graphing Circles Given ") + (o.equationForm == 0 ? "Standard Form" : "Any Form");
    }
    if (question)
        question->m_directions = own;
}

void MPropertiesCircleGenerator::addMandatoryChoices(int& next, MExpQuestion* question)
{
    // These traps, the radius squared and half of that, only make sense where the choices are
    // plain radii. For radius 6 they are 36 and 18.
    if (!radiusOnly())
        return;
    const MExpression r = m_circle.getRadius();
    if (meetsChance(90)) {
        MExpression squared = r * r;
        squared.simplifyExpression(600, nullptr, 0);
        // The size test comes before setChoice, so an oversized value is never offered: radius 10
        // gives 100 and passes, 11 gives 121 and does not. The index advances only when the choice
        // is taken.
        if (propertiesCircleNumbersAtMost(squared, 100) &&
            question->setChoice(next, propertiesCircleOneLine(MMathObject(squared, 0)), 0))
            ++next;
    }
    if (meetsChance(80)) {
        MExpression half = r * r / MExpression(2);
        half.simplifyExpression(600, nullptr, 0);
        if (propertiesCircleNumbersAtMost(half, 100) && half.getType() == 14 &&
            question->setChoice(next, propertiesCircleOneLine(MMathObject(half, 0)), 0))
            ++next;
    }
}

MMathList MPropertiesCircleGenerator::getChoice()
{
    if (radiusOnly()) {
        MExpression value =
            meetsChance(75) ? getRand(1, 9, 3, 1, 0, 0, 0) : sqrt(MExpression(getRandom(2, 85)));
        value.simplifyExpression(SIQUOTIENTOFSUMS, nullptr, 0);
        return propertiesCircleOneLine(MMathObject(value, 0));
    }
    // A wrong circle that would leave the -8 to 8 plane is redrawn, but only when choices are
    // sketches; each try alters a fresh copy of the right circle.
    const bool mustFit = live().sketchGraph != 0;
    for (int draw = 0; draw < maxAlterations; ++draw) {
        MConicCircle altered = m_circle;
        altered.randomlyAlter();
        if (!mustFit || altered.willFitOnGraph(8))
            return formatAnswer(altered);
    }
    // Every alteration failed to fit; an empty list is returned in place of a choice.
    return MMathList();
}

MMathList MPropertiesCircleGenerator::fallbackChoice(long k)
{
    if (radiusOnly()) {
        // Whole radii the answer is not: a whole answer refuses its own number.
        return propertiesCircleOneLine(MMathObject(MExpression(k), 0));
    }
    // Each coordinate lies in -4..4 and the radius in 1..3, so the circle reaches at most 7 from
    // either axis. For k = 10 the centre is (-3, -3) and the radius 2, passed on as its square, 4.
    // The centres differ for every k from 1 to 80.
    const MOrderedPair centre(MExpression(k % 9 - 4), MExpression(k / 9 % 9 - 4));
    return formatAnswer(MConicCircle(centre, MExpression(k % 3 + 1) * MExpression(k % 3 + 1)));
}

MQuestion* MPropertiesCircleGenerator::generate()
{
    const Options o = live();
    MMathList questionText;
    MMathList answer;
    int ids[6] = {0, 0, 0, 0, 0, 0};
    if (!createProblem(questionText, answer, ids)) {
        dropGraphs();
        return nullptr;
    }
    MExpQuestion* question = newTopicQuestion(*this, o.questionType, questionCode, ids, questionText, answer);
    setDirectionsAndDescription(question);
    if (o.sketchGraph && o.provideGraph) {
        if (m_workGraph)
            question->setWorkShape(m_workGraph);
        if (m_answerGraph)
            question->setAnswerShape(m_answerGraph);
        // The question has the graphs now; clearing the members keeps dropGraphs from deleting
        // them.
        m_workGraph = nullptr;
        m_answerGraph = nullptr;
    }
    dropGraphs();
    int next = 1;
    addMandatoryChoices(next, question);
    fillWrongChoices(
        question, next, maxChoiceRounds, [this] { return getChoice(); }, 1, 80,
        [this](long k) { return fallbackChoice(k); });
    // Space for the student's work: 480 when a plane is provided, 2400 when the student must draw
    // one, and without a sketch 700 per property, so 1400 for centre and radius.
    int space = 480;
    if (!o.sketchGraph)
        space = m_propertyCount * 700;
    else if (!o.provideGraph)
        space = 2400;
    m_spaceTrailing = space;
    question->setSpaceTrailing(space);
    // Scrambling comes last because the steps above place choices by index.
    question->scrambleChoices(1);
    return question;
}
