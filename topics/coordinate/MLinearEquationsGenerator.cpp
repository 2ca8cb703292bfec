/*
 * Builds questions that ask for the equation of a line in a chosen form, from a graph, an
 * equation, points, a slope or a related line. createProblem draws a line that suits what is
 * given, writes the text and returns the answer with the points that go with it; generate turns
 * this into a question and adds wrong choices. Those are successive variants of the line, then
 * lines of other slopes through the first point. A list of the lines already shown keeps two
 * choices from describing the same line.
 */
#include "topics/coordinate/MLinearEquationsGenerator.h"

#include "core/CRuntimeClass.h"
#include "core/VnRandom.h"
#include "document/MExpQuestion.h"
#include "math/objects/MEquation.h"
#include "math/objects/MOrderedPair.h"
#include "math/typeset/MMathList.h"
#include "math/typeset/MMathObject.h"
#include "ridoreva/graphs/MLinearEquation.h"
#include "ridoreva/graphs/MRidorevaGraph.h"
#include "topics/common/MTopicSupport.h"
#include "topics/coordinate/MLinearEquationsOptions.h"

#include <memory>
#include <utility>
#include <vector>

VN_IMPLEMENT_PERSISTENT_OWNERSHIP(MLinearEquationsGenerator, CObject, 1,
                                  CRuntimeClass::Ownership::ownsDeclared)

namespace {

// Indexed by writeForm, as are the description beginnings below; the list of givens after them is
// indexed by given, 0 to 9. Their order must follow the option values.
constexpr const char* linearFormWords[] = {"standard form", "slope-intercept form", "point-slope form"};
constexpr const char* linearDescriptionForms[] = {
    "Writing Standard Form Given ", "Writing Slope-Intercept Form Given ", "Writing Point-Slope Form Given "};
constexpr const char* linearDescriptionGivens[] = {"a Graph",
                                                   "Slope And Y-Intercept",
                                                   "Standard Form",
                                                   "Slope-Intercept Form",
                                                   "Point-Slope Form",
                                                   "Any Equation",
                                                   "a Point & Slope",
                                                   "Two Points",
                                                   "a Point & Parallel Line",
                                                   "a Point & Perpendicular Line"};

MOrderedPair linearRandomPoint()
{
    // Two statements fix the order of the draws, x before y; as arguments of one call they could
    // be evaluated in either order.
    const long x = getRandom(-5, 5, 0);
    const long y = getRandom(-5, 5, 0);
    return MOrderedPair(MExpression(x), MExpression(y));
}

// The prompt and the set's directions for what is given, with the form word.
void linearTexts(int given, const CString& form, CString& prompt, CString& directions)
{
    const CString write = "Write the " + form;
    switch (given) {
    case 0:
        prompt = write + " equation of: ";
        directions = write + " of the equation of each line.";
        break;
    case 1:
        prompt = write + " equation when: ";
        directions = write + " of the equation of each line given the slope and y-intercept.";
        break;
    case 6:
        prompt = write + " of the equation of: ";
        directions = write + " of the equation of the line through the given point with the given slope.";
        break;
    case 7:
        prompt = write + " of the equation of the line through: ";
        directions = write + " of the equation of the line through the given points.";
        break;
    case 8:
    case 9:
        prompt = write + " of the equation of the line: ";
        directions = write + " of the equation of the line described.";
        break;
    default:
        prompt = write + " of the equation of: ";
        directions = write + " of the equation of each line.";
        break;
    }
}

} // namespace

bool MLinearEquationsOptionBlock::pointSlopeAllowed(int given)
{
    // The forms with a usable point: the y-intercept is one (1), and the givens from 6 on name a
    // point in the text.
    return given == 1 || given >= 6;
}

void MLinearEquationsOptionBlock::adjust(MLinearEquationsOptionBlock& o)
{
    // The order of the checks matters. Given slope-intercept form (3) with point-slope asked (2),
    // the first check changes the request to 1 and the second changes it to 0, standard form. The
    // other way round it would stop at 1, the very form that is given.
    if (!pointSlopeAllowed(o.given) && o.writeForm == 2)
        o.writeForm = 1;
    if (o.given == 3 && o.writeForm == 1)
        o.writeForm = 0;
    if (o.given == 2 && o.writeForm == 0)
        o.writeForm = 1;
}

MLinearEquationsGenerator::MLinearEquationsGenerator()
{
    // Both texts are replaced while a question is made: the directions by createProblem, the
    // description by generate.
    m_directions = "DIRECTIONS NOT SET";
    m_description = "Writing Linear Equations";
}

MLinearEquationsGenerator::~MLinearEquationsGenerator() = default;

void MLinearEquationsGenerator::Serialize(CArchive& ar)
{
    serializeTopic(ar, optionsVersion);
}

MEquation MLinearEquationsGenerator::inForm(const MLinearEquation& line, int form, const MOrderedPair& point)
{
    // The point counts only for form 2; other values than 0 and 2 give the slope-intercept form.
    if (form == 0)
        return line.getStandardForm();
    if (form == 2)
        return line.getPointSlopeForm(point);
    return line.getSlopeInterceptForm(nullptr);
}

// Returns false when the draws run out without a usable line; text and line may then hold parts of
// a refused draw and must not be used. On success, first is the point for a point-slope answer.
// Besides filling its arguments, it sets the directions of the whole set and the prompt of the
// question.
bool MLinearEquationsGenerator::createProblem(MMathList& text, MEquation& answer, MLinearEquation& line,
                                              MOrderedPair& first, MOrderedPair& second, int& /*unused*/,
                                              MExpQuestion* question, int* ids)
{
    const Options o = live();
    const CString form = linearFormWords[o.writeForm];
    ids[0] = o.given;
    // The line's second defining point becomes the first point, its first (on the y-axis when asked) the
    // second.
    const auto lineThroughPoints = [&](int yInterceptChance) {
        MOrderedPair p;
        MOrderedPair q;
        line = createRandomLine(p, q, 10, meetsChance(yInterceptChance) ? 1 : 0, 5);
        first = q;
        second = p;
    };
    switch (o.given) {
    case 0: {
        line = createRandomLine(10, 1, 5);
        // The graph arrives as a raw pointer that this case owns, and the unique_ptr frees it when
        // the case ends.
        const std::unique_ptr<MRidorevaGraph> plane(
            line.getGraphEx(2160, 2160, 0xff0000, -5, 5, -5, 5, 1, 1, 1, 1, ""));
        text.append(MMathObject(static_cast<const MMathFigure&>(*plane)));
        // This point need not lie on the line. Once adjust has run, point-slope form is not asked
        // for a graph, so the answer does not depend on it; it serves as the common point of the
        // reserve lines in generate.
        first = linearRandomPoint();
        break;
    }
    case 1: {
        bool defined = false;
        for (int draw = 0; draw < maxLineDraws && !defined; ++draw) {
            line = createRandomLine(10, 1, 5);
            // A vertical line has neither a slope nor a y-intercept to state, so it is drawn
            // again.
            defined = line.getSlope().isValid();
        }
        if (!defined)
            return false;
        const MExpression b = line.getYIntercept();
        text.append(MMathObject("Slope = "));
        text.append(MMathObject(line.getSlope(), 0));
        text.append(MMathObject(",   y-intercept = "));
        text.append(MMathObject(b, 0));
        // The y-intercept as a point: slope 2 and b = 3 give the point-slope form the point (0,
        // 3).
        first = MOrderedPair(MExpression(0L), b);
        break;
    }
    case 2:
    case 3:
    case 5: {
        // The equation shown must differ from the answer: a horizontal or vertical line reads alike in the
        // standard and slope-intercept forms, and a scrambled equation may come out in the form asked. The
        // question would be its own answer, and the key the one choice repeating it.
        bool differs = false;
        for (int draw = 0; draw < maxLineDraws && !differs; ++draw) {
            line = o.given == 3   ? createRandomLine(10, 1, 6)
                   : o.given == 2 ? createRandomLine(10, meetsChance(80) ? 1 : 0, 8)
                                  : createRandomLine(10, meetsChance(80) ? 1 : 0, 5);
            const MEquation shown = o.given == 2   ? line.getStandardForm()
                                    : o.given == 3 ? line.getSlopeInterceptForm(nullptr)
                                                   : line.getScrambledForm();
            first = linearRandomPoint();
            // A refused draw leaves its equation behind, so the text is emptied before the next
            // one goes in.
            text.removeAll();
            text.append(MMathObject(shown));
            differs = !(shown == inForm(line, o.writeForm, first));
        }
        if (!differs)
            return false;
        break;
    }
    case 4:
        lineThroughPoints(70);
        text.append(MMathObject(line.getPointSlopeForm(first)));
        break;
    case 6: {
        lineThroughPoints(70);
        text.append(MMathObject("through: "));
        text.append(MMathObject(first));
        text.append(MMathObject(",   slope = "));
        const MExpression slope = line.getSlope();
        if (slope.isValid())
            text.append(MMathObject(slope, 0));
        else
            text.append(MMathObject("undefined"));
        break;
    }
    case 7:
        lineThroughPoints(40);
        // The helper has exchanged the two points; this undoes it, and the coin toss below then
        // varies which one is named first. The one named first is also the point used in a
        // point-slope answer.
        std::swap(first, second);
        if (meetsChance(50))
            std::swap(first, second);
        text.append(MMathObject("through: "));
        text.append(MMathObject(first));
        text.append(MMathObject(" and "));
        text.append(MMathObject(second));
        break;
    case 8: {
        MLinearEquation other;
        bool differs = false;
        for (int draw = 0; draw < maxLineDraws && !differs; ++draw) {
            lineThroughPoints(70);
            const MExpression m = line.getSlope();
            const MExpression b(long(getRandom(-5, 5, 0)));
            other = MLinearEquation(m, b);
            // The same slope with a random b can hit the line itself: y = 2x + 3 with b = 3 would
            // print the answer as the parallel line. The line and b are then both drawn again.
            differs = other != line;
        }
        if (!differs)
            return false;
        text.append(MMathObject("through: "));
        text.append(MMathObject(first));
        text.append(MMathObject(",  parallel to "));
        text.append(MMathObject(other.getSlopeInterceptForm(nullptr)));
        break;
    }
    default: {
        lineThroughPoints(70);
        const MExpression m = line.getSlope();
        const MExpression b(long(getRandom(-5, 5, 0)));
        MLinearEquation other;
        // Vertical and horizontal lines are handled before the division: a vertical line gets
        // slope 0, and a horizontal one gets 1/0, the undefined slope of a vertical line.
        // Otherwise the slope is the negative reciprocal, so 2/3 gives -3/2. No redraw is needed,
        // since perpendicular lines cannot coincide.
        if (!m.isValid())
            other = MLinearEquation(MExpression(0L), b);
        else if (line.m_a == 0)
            other = MLinearEquation(MExpression(1L) / MExpression(0L), b);
        else
            other = MLinearEquation(MExpression(-1L) / m, b);
        text.append(MMathObject("through: "));
        text.append(MMathObject(first));
        text.append(MMathObject(",  perp. to "));
        text.append(MMathObject(other.getSlopeInterceptForm(nullptr)));
        break;
    }
    }
    CString prompt;
    linearTexts(o.given, form, prompt, m_directions);
    question->m_directions = prompt;
    // The identity consists of what is given and the line's three constants; the form asked for
    // and the points do not enter it.
    line.getConstants(ids[1], ids[2], ids[3]);
    answer = inForm(line, o.writeForm, first);
    return true;
}

MQuestion* MLinearEquationsGenerator::generate()
{
    const Options o = live();
    auto question = std::make_unique<MExpQuestion>();
    MMathList text;
    MEquation answer;
    MLinearEquation line;
    MOrderedPair first;
    MOrderedPair second;
    int unused = 0;
    int ids[6] = {0, 0, 0, 0, 0, 0};
    // On failure the unique_ptr frees the unfinished question, and the caller gets null.
    if (!createProblem(text, answer, line, first, second, unused, question.get(), ids))
        return nullptr;
    MOrderedPair distractor = first;
    setupTopicQuestion(question.get(), *this, o.questionType);
    // For example, writeForm 1 and given 7 make "Writing Slope-Intercept Form Given Two Points".
    m_description = CString(linearDescriptionForms[o.writeForm]) + linearDescriptionGivens[o.given];
    question->setID(questionCode, ids[0], ids[1], ids[2], ids[3], ids[4], ids[5]);
    question->setQuestion(text);
    question->setChoice(0, MMathList(MMathObject(answer)), 1);

    // Each variant builds on the previous one, as the distractor point does. A wrong choice is shown in
    // lowest terms and never lies on the answer's line or on another choice's line, whatever its form.
    std::vector<MLinearEquation> shownLines{line};
    // Not a mere test: a line that passes is recorded at once, so asking twice about the same line
    // gives true and then false.
    const auto newLine = [&](const MLinearEquation& candidate) {
        for (const MLinearEquation& shown : shownLines) {
            if (candidate.isSameLine(shown))
                return false;
        }
        shownLines.push_back(candidate);
        return true;
    };
    int next = 1;
    MLinearEquation variant = line;
    fillWrongChoices(
        question.get(), next, maxVariantDraws,
        [&]() {
            variant = variant.getVariant(o.writeForm == 1 ? 1 : 0).lowestTerms();
            if (o.writeForm == 2) {
                // The changes add up from one draw to the next, since the distractor lives outside
                // the lambda. From (2, -3), an exchange gives (-3, 2) and a sign change of x then
                // gives (3, 2).
                if (meetsChance(40))
                    std::swap(distractor.m_x, distractor.m_y);
                if (meetsChance(30))
                    distractor.m_x = MExpression(-1L) * distractor.m_x;
                if (meetsChance(30))
                    distractor.m_y = MExpression(-1L) * distractor.m_y;
                distractor.m_x.simplifyExpression(600, nullptr, 0);
                distractor.m_y.simplifyExpression(600, nullptr, 0);
                // With two given points the second one lies on the line as well, so it is no
                // mistake to use it. For (1, 2) and (2, 1) a plain exchange lands exactly there,
                // and the distractor goes back to the first point.
                if (distractor == second)
                    distractor = first;
            }
            // The point-slope form shows the line through the distractor point with the variant's slope.
            const MLinearEquation shown =
                o.writeForm == 2 ? MLinearEquation(distractor, variant.getSlope()) : variant;
            if (!newLine(shown))
                return MMathList();
            return MMathList(MMathObject(inForm(variant, o.writeForm, distractor)));
        },
        1, 40,
        [&](long k) {
            // Lines of other slopes through the first point, in the asked form.
            const MLinearEquation other(first, MExpression(k % 2 ? -(k + 1) / 2 : k / 2 + 1));
            // The slopes for k = 1, 2, 3, 4 are -1, 2, -2, 3, and so on up to 21 for k = 40.
            // Different slopes through one point make different lines, so each line already shown
            // can rule out at most one of them.
            if (!newLine(other))
                return MMathList();
            return MMathList(MMathObject(inForm(other, o.writeForm, first)));
        });
    // Slot 0 holds the answer up to here, so the choices are mixed only after the wrong ones are
    // in.
    question->scrambleChoices(1);
    // Ownership passes to the caller.
    return question.release();
}
