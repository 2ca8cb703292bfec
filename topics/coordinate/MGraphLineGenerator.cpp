/*
 * Builds questions that ask for the graph of a line. generate lets createProblem choose the line
 * and write the text, draws one blank choice plane, and copies that plane for the right answer and
 * for each wrong line. Wrong lines come from sign and coefficient changes of the right one, with
 * fixed horizontal and vertical lines as reserve. A set of coefficient triples, seeded with the
 * right line, keeps a line from being graphed twice.
 */
#include "topics/coordinate/MGraphLineGenerator.h"

#include "core/CRuntimeClass.h"
#include "core/VnRandom.h"
#include "document/MExpQuestion.h"
#include "math/objects/MEquation.h"
#include "math/objects/MOrderedPair.h"
#include "math/typeset/MMathList.h"
#include "math/typeset/MMathObject.h"
#include "problemkit/MRandomVariables.h"
#include "ridoreva/graphs/MLinearEquation.h"
#include "ridoreva/graphs/MRidorevaGraph.h"
#include "topics/common/MTopicSupport.h"
#include "topics/coordinate/MGraphLineOptions.h"

#include <array>
#include <set>
#include <utility>

VN_IMPLEMENT_PERSISTENT_OWNERSHIP(MGraphLineGenerator, CObject, 1, CRuntimeClass::Ownership::ownsDeclared)

namespace {

// The colours keep red in the lowest byte, so 0xFF0000 is blue and 255 is red.
constexpr unsigned int graphLineBlue = 0xFF0000;
constexpr unsigned int graphLineRed = 255;
// Sides in twips, 1440 to the inch: 2880 is 2 inches and 1872 is 1.3 inches.
constexpr double graphLineWorkSide = 2880;
constexpr double graphLineChoiceSide = 1872;
constexpr double graphLineStep = 0.01;

} // namespace

MGraphLineGenerator::MGraphLineGenerator()
{
    m_directions = "Sketch the graph of each line.";
    m_description = "Graphing Lines";
    m_spaceTrailing = spaceAfterQuestion;
}

MGraphLineGenerator::~MGraphLineGenerator() = default;

void MGraphLineGenerator::Serialize(CArchive& ar)
{
    serializeTopic(ar, optionsVersion);
}

void MGraphLineGenerator::createProblem(MMathList& text, MLinearEquation& line, MExpression& a,
                                        MExpression& b, MExpression& c, int* ids)
{
    const Options o = live();
    if (o.complexity == 0) {
        // The first identity number separates intercept questions (1) from equation questions (2).
        // The three equation forms share the 2, so one line has the same identity whichever form
        // shows it. Here ids[3] is not written and keeps the caller's 0.
        ids[0] = 1;
        const MExpression p = getRandEx(-5, 5, 3, ids[1], 1, 0, 0, 0);
        const MExpression q = getRandEx(-5, 5, 3, ids[2], 1, 0, 0, 0);
        text.append(MMathObject(MExpression("x"), 0));
        text.append(MMathObject("-intercept = "));
        text.append(MMathObject(p, 0));
        text.append(MMathObject(", "));
        text.append(MMathObject(MExpression("y"), 0));
        text.append(MMathObject("-intercept = "));
        text.append(MMathObject(q, 0));
        // The intercepts are two points of the line: p = 2 and q = 3 give the line through (2, 0)
        // and (0, 3), which is 3x + 2y = 6.
        line = MLinearEquation(MOrderedPair(p, MExpression(0L)), MOrderedPair(MExpression(0L), q));
    } else {
        ids[0] = 2;
        line = createRandomLine(10, 1, 5);
        line.getConstants(ids[1], ids[2], ids[3]);
        MEquation shown;
        if (o.complexity == 1)
            shown = line.getStandardForm();
        else if (o.complexity == 2)
            shown = line.getSlopeInterceptForm(nullptr);
        else
            shown = line.getScrambledForm();
        text.append(MMathObject(shown));
    }
    a = MExpression(line.m_a);
    b = MExpression(line.m_b);
    c = MExpression(line.m_c);
}

void MGraphLineGenerator::drawBlankChoicePlane(MRidorevaGraph& plane)
{
    plane.removeAll();
    plane.setSize(-6, 6, -6, 6, graphLineChoiceSide, graphLineChoiceSide);
    plane.drawGraph(1, 1, 1, 1, 1, 1, 0);
}

MMathList MGraphLineGenerator::choicePlane(const MRidorevaGraph& blank, const MLinearEquation& line)
{
    auto* plane = new MRidorevaGraph(blank);
    plane->addGraphElement(line, graphLineBlue, graphLineStep, nullptr);
    // The list takes the plane over: a copy of a whole plane per candidate is what the choices cost most.
    MMathList choice;
    choice.append(static_cast<MMathFigure*>(plane));
    return choice;
}

MLinearEquation MGraphLineGenerator::lineVariant(long a, long b, long c)
{
    // The three chances are independent, so all of them miss in about 42 percent of calls (0.75
    // cubed) and the line comes back unchanged; the caller has to filter that out. The exchange
    // comes first, so the later sign change falls on whichever coefficient is then in front: 2, 3,
    // 6 with all three changes becomes -3, 2, -6.
    if (meetsChance(25))
        std::swap(a, b);
    if (meetsChance(25))
        c = -c;
    if (meetsChance(25))
        a = -a;
    return MLinearEquation(a, b, c, 1);
}

MLinearEquation MGraphLineGenerator::wrongLine(long a, long b, long c)
{
    MLinearEquation wrong = lineVariant(a, b, c);
    if (meetsChance(5))
        wrong = createRandomLine(10, 1, 5);
    return wrong;
}

MQuestion* MGraphLineGenerator::generate()
{
    const Options o = live();
    // The braces matter: with parentheses around CString() this would declare a function instead
    // of a graph.
    MRidorevaGraph blank{CString()};
    MMathList text;
    MLinearEquation line;
    MExpression a;
    MExpression b;
    MExpression c;
    int ids[6] = {0, 0, 0, 0, 0, 0};
    createProblem(text, line, a, b, c, ids);
    drawBlankChoicePlane(blank);

    auto* question = new MExpQuestion;
    setupTopicQuestion(question, *this, o.questionType);
    question->setID(questionCode, ids[0], ids[1], ids[2], ids[3], ids[4], ids[5]);
    question->m_directions = "Graph: ";
    if (o.provideGraph) {
        MRidorevaGraph work(-6, 6, -6, 6, graphLineWorkSide, graphLineWorkSide, 1, 1, 1, 1, "", 1, 1, 0);
        // The plane is handed over for the student before the line is put on it; the same object
        // then gets the line in red and serves as the answer figure.
        question->setWorkShape(static_cast<const MMathFigure&>(work));
        work.removeAll();
        work.addGraphElement(line, graphLineRed, graphLineStep, nullptr);
        question->setAnswerShape(static_cast<const MMathFigure&>(work));
    }
    question->setQuestion(text);
    // A line offered once equals a choice already there from then on, and setChoice would refuse its plane:
    // it is not graphed again (an empty list is passed over).
    std::set<std::array<long, 3>> offered{{line.m_a, line.m_b, line.m_c}};
    const auto offer = [&](const MLinearEquation& candidate) {
        // insert reports false for a triple already in the set. For 1, 1, 3 an exchange of the
        // first two coefficients changes nothing, so that variant is dropped here before a plane
        // is copied for it.
        if (!offered.insert({candidate.m_a, candidate.m_b, candidate.m_c}).second)
            return MMathList();
        return choicePlane(blank, candidate);
    };
    question->setChoice(0, choicePlane(blank, line), 1);

    // The variants of a line are at most seven; random lines and then fixed horizontal and vertical lines
    // fill what they leave, so the choices end distinct within the caps.
    int next = 1;
    fillWrongChoices(
        question, next, maxWrongDraws, [&]() { return offer(wrongLine(line.m_a, line.m_b, line.m_c)); }, -5,
        5, [&](long k) { return offer(MLinearEquation(0, 1, k, 1)); });
    // No random draws this time, only the vertical lines for k from -5 to 5, for slots that the
    // horizontal ones left open.
    fillWrongChoices(
        question, next, 0, [] { return MMathList(); }, -5, 5,
        [&](long k) { return offer(MLinearEquation(1, 0, k, 1)); });

    if (!o.provideGraph)
        question->setSpaceTrailing(m_spaceTrailing);
    // The right plane sits in slot 0 until this point, so the mixing has to follow the filling of
    // the choices.
    question->scrambleChoices(1);
    return question;
}
