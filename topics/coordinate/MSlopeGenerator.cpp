/*
 * Builds one slope question: generate reads the options, lets the method for the current
 * complexity draw a random line and show it as a graph, two points or an equation, and then
 * numbers and scrambles the result. Each of those methods sets the texts, leaves identity numbers
 * in the shared ids array and passes the right slope to addChoices. A vertical line has no valid
 * slope; it travels through the code as an invalid MExpression and turns into the word "Undefined"
 * only when a choice is built.
 */
#include "topics/coordinate/MSlopeGenerator.h"

#include "core/CRuntimeClass.h"
#include "document/MExpQuestion.h"
#include "math/objects/MEquation.h"
#include "math/objects/MOrderedPair.h"
#include "math/typeset/MMathList.h"
#include "math/typeset/MMathObject.h"
#include "ridoreva/elements/MPointElement.h"
#include "ridoreva/graphs/MLinearEquation.h"
#include "ridoreva/graphs/MRidorevaGraph.h"
#include "topics/common/MTopicSupport.h"
#include "topics/coordinate/MSlopeOptions.h"

#include <cmath>
#include <memory>

VN_IMPLEMENT_PERSISTENT_OWNERSHIP(MSlopeGenerator, CObject, 1, CRuntimeClass::Ownership::ownsDeclared)

namespace {

constexpr const char* slopeUndefined = "Undefined";
// Room under a written-answer question for a stacked fraction, so that every answer of the topic stands
// below its question, never beside it.
constexpr int slopeAnswerRoom = 720;

MExpression slopeSimplified(MExpression e)
{
    e.simplifyExpression(SIQUOTIENTOFSUMS, nullptr, 0);
    return e;
}

MMathList slopeChoice(const MExpression& slope)
{
    if (!slope.isValid())
        return MMathList(MMathObject(slopeUndefined));
    return MMathList(MMathObject(slopeSimplified(slope), 0));
}

// A coordinate times 1000, truncated; values no int holds count as 0.
int slopeThousandths(const MExpression& value)
{
    double v = 0;
    // The finite and range tests come before the cast because converting a double that no int can
    // hold is undefined in C++. A value of -1/3 gives -333.
    if (!value.asDecimal(v, 0, 0) || !std::isfinite(v) || std::fabs(v * 1000) >= 2147483647.0)
        return 0;
    return int(v * 1000);
}

} // namespace

MSlopeGenerator::MSlopeGenerator()
{
    m_directions = "DIRECTIONS NOT SET";
    m_description = "Finding Slope";
}

MSlopeGenerator::~MSlopeGenerator() = default;

void MSlopeGenerator::Serialize(CArchive& ar)
{
    serializeTopic(ar, optionsVersion);
}

void MSlopeGenerator::setTexts(MExpQuestion* question, int complexity, int form, int drawPoints)
{
    static const char* const prompts[] = {
        "Find the slope: ", "Find the slope of the line through the points: ", "Find the slope of the line: ",
        "Find the slope of a line parallel to: ", "Find the slope of a line perpendicular to: "};
    static const char* const directions[] = {"Find the slope of each line.",
                                             "Find the slope of the line through each pair of points.",
                                             "Find the slope of each line.",
                                             "Find the slope of a line parallel to each given line.",
                                             "Find the slope of a line perpendicular to each given line."};
    // The first index is the complexity less 2, the second the equation form: complexity 3 with
    // form 1 gives the parallel line in slope intercept form.
    static const char* const byForm[3][3] = {
        {"Finding Slope from Standard Form", "Finding Slope from Slope Intercept Form",
         "Finding Slope from Any Equation"},
        {"Finding Slope from Parallel Line in Standard Form", "Finding Slope from Parallel Line in Slope Intercept Form",
         "Finding Slope from Parallel Line as Any Equation"},
        {"Finding Slope from Perpendicular Line in Standard Form",
         "Finding Slope from Perpendicular Line in Slope Intercept Form",
         "Finding Slope from Perpendicular Line as Any Equation"}};
    // Both text tables are indexed by complexity, so anything outside 0 to 4 leaves the question
    // and the set untouched.
    if (complexity < 0 || complexity > 4)
        return;
    question->m_directions = prompts[complexity];
    m_directions = directions[complexity];
    if (complexity == 0)
        m_description = drawPoints ? "Finding the Slope of a Line from a Graph with Points Labeled"
                                   : "Finding the Slope of a Line from a Graph";
    else if (complexity == 1)
        m_description = "Finding Slope Given Two Points";
    else if (form >= 0 && form <= 2)
        m_description = byForm[complexity - 2][form];
}

void MSlopeGenerator::generateWithGraph(MExpQuestion* question, int* ids)
{
    const Options o = live();
    if (o.complexity != 0)
        return;
    setTexts(question, 0, o.equationForm, o.drawPoints);
    MOrderedPair first;
    MOrderedPair second;
    const MLinearEquation line = createRandomLine(first, second, 10, 0, 4);
    const MExpression slope = line.getSlope();
    const std::unique_ptr<MRidorevaGraph> plane(
        line.getGraphEx(1.4 * 1440, 1.4 * 1440, 0xFF0000, -5, 5, -5, 5, 1, 1, 1, 0, ""));
    if (o.drawPoints) {
        for (const MOrderedPair* point : {&first, &second}) {
            if (MPointElement* dot = plane->addGraphElement(*point, false)) {
                dot->m_style.setColor(0xFF0000, 255);
                dot->m_style.scaleThickness(1.25);
            }
        }
    }
    // The line is identified by its constants; the other three ids keep the zeros set by generate.
    line.getConstants(ids[0], ids[1], ids[2]);
    question->setQuestion(MMathList(MMathObject(*plane)));
    addChoices(question, slope);
}

void MSlopeGenerator::generateWithPoints(MExpQuestion* question, int* ids)
{
    const Options o = live();
    if (o.complexity != 1)
        return;
    setTexts(question, 1, o.equationForm, o.drawPoints);
    MOrderedPair first;
    MOrderedPair second;
    const MLinearEquation line = createRandomLine(first, second, 10, 0, 20);
    MMathList text;
    text.append(MMathObject(first));
    text.append(MMathObject(", "));
    text.append(MMathObject(second));
    question->setQuestion(text);
    const MExpression slope = line.getSlope();
    // Four coordinates identify the question, not the line's constants, since many pairs of points
    // lie on one line. The point (2, -3) is stored as 2000 and -3000.
    ids[0] = slopeThousandths(first.m_x);
    ids[1] = slopeThousandths(first.m_y);
    ids[2] = slopeThousandths(second.m_x);
    ids[3] = slopeThousandths(second.m_y);
    addChoices(question, slope);
}

void MSlopeGenerator::generateWithEquation(MExpQuestion* question, int* ids)
{
    const Options o = live();
    if (o.complexity < 2 || o.complexity > 4)
        return;
    setTexts(question, o.complexity, o.equationForm, o.drawPoints);
    const MLinearEquation line = createRandomLine(10, 1, 5);
    MExpression slope = line.getSlope();
    // The perpendicular slope is -1/m: 2/3 gives -3/2. A vertical given line has no valid slope,
    // so its perpendicular is set to 0 directly, while a horizontal one gives -1/0, which
    // simplifies to an invalid slope and so to "Undefined". A parallel line keeps the slope as it
    // is.
    if (o.complexity == 4)
        slope = slope.isValid() ? slopeSimplified(MExpression(-1L) / slope) : MExpression(0L);
    MEquation shown;
    if (o.equationForm == 0)
        shown = line.getStandardForm();
    else if (o.equationForm == 1)
        shown = line.getSlopeInterceptForm(nullptr);
    else
        shown = line.getScrambledForm();
    line.getConstants(ids[0], ids[1], ids[2]);
    question->setQuestion(MMathList(MMathObject(shown)));
    addChoices(question, slope);
}

void MSlopeGenerator::addChoices(MExpQuestion* question, MExpression slope)
{
    // A quotient by zero becomes illegal only once simplified.
    slope = slopeSimplified(slope);
    int next = 1;
    // The slot number moves on only when setChoice accepts the choice, so a refused one leaves its
    // slot for the next offer.
    const auto offer = [&](const MMathList& choice) {
        if (next <= 4 && question->setChoice(next, choice, 0))
            ++next;
    };
    question->setChoice(0, slopeChoice(slope), 1);
    if (slope.isValid()) {
        // Typical slips come first: a slope of 2/3 offers -2/3, 3/2 and -3/2, leaving one slot for
        // a random slope. A slope of 0 has no valid reciprocal, so "Undefined" is offered instead.
        offer(slopeChoice(MExpression(-1L) * slope));
        const MExpression reciprocal = slopeSimplified(MExpression(1L) / slope);
        if (reciprocal.isValid()) {
            offer(slopeChoice(reciprocal));
            offer(slopeChoice(MExpression(-1L) * reciprocal));
        } else {
            offer(MMathList(MMathObject(slopeUndefined)));
        }
    } else {
        offer(slopeChoice(MExpression(0L)));
    }
    // s, then -s, then a new s: each draw offers a slope and its opposite.
    MExpression drawn;
    // Two calls share one drawn slope, so the limit below is twice maxRandomSlopes. The draw must
    // outlive a call, hence drawn and round sit outside the lambda.
    int round = 0;
    fillWrongChoices(
        question, next, 2 * maxRandomSlopes,
        [&]() {
            if (round++ % 2 == 0) {
                drawn = getRandSlope(0);
                return slopeChoice(drawn);
            }
            return slopeChoice(MExpression(-1L) * drawn);
        },
        6, 20, [](long value) { return slopeChoice(MExpression(value)); });
}

MQuestion* MSlopeGenerator::generate()
{
    const Options o = live();
    int ids[6] = {0, 0, 0, 0, 0, 0};
    auto* question = new MExpQuestion;
    setupTopicQuestion(question, *this, o.questionType);
    if (o.complexity == 0)
        generateWithGraph(question, ids);
    else if (o.complexity == 1)
        generateWithPoints(question, ids);
    else
        generateWithEquation(question, ids);
    // The ids are complete only after the chosen method has run.
    question->setID(questionCode, ids[0], ids[1], ids[2], ids[3], ids[4], ids[5]);
    if (o.questionType == 0)
        question->setSpaceTrailing(slopeAnswerRoom);
    // Scrambling comes last, as addChoices works with the answer in slot 0 and the wrong choices
    // in 1 to 4.
    question->scrambleChoices(1);
    return question;
}
