/*
 * Builds questions about the type of a triangle, where one type code drives both the prompt and
 * the answer. In the naming modes the code is drawn as a figure and answered by its name; in the
 * sketching mode the two swap places. generate() has createProblem() choose the code and make both
 * sides, then adds directions and wrong choices, which read the code back from m_triangleType.
 * Figures come from angle draws with a minimum gap between different angles, are then sized,
 * turned and labelled or marked, and are redrawn when their labels collide. A figure that still
 * fails at the cap travels up as null or an empty list.
 */
#include "topics/triangles/MClassifyingTrianglesGenerator.h"

#include "core/CArchive.h"
#include "core/CRuntimeClass.h"
#include "core/VnNumeric.h"
#include "core/VnRandom.h"
#include "core/VnText.h"
#include "document/MExpQuestion.h"
#include "document/MPreferences.h"
#include "document/MQuestion.h"
#include "document/shell/MGlobalObject.h"
#include "math/typeset/MMathList.h"
#include "math/typeset/MMathObject.h"
#include "problemkit/MDiagramLabels.h"
#include "ridoreva/elements/MLabel.h"
#include "ridoreva/elements/MTriangle.h"
#include "topics/triangles/MClassifyingTrianglesOptions.h"

#include <algorithm>
#include <cmath>
#include <memory>

VN_IMPLEMENT_PERSISTENT_OWNERSHIP(MClassifyingTrianglesGenerator, CObject, 1,
                                  CRuntimeClass::Ownership::ownsDeclared)

namespace {

// Far more than any run of rejected angle draws needs; the fixed fallback passes every rule.
constexpr int maxRawTriangleDraws = 1000;
// Redraws of a triangle whose labels collide; at the cap the drawing fails and generation tries again.
constexpr int maxLabelRedraws = 40;

// Two angles of a triangle by rejection draws, or the fallback once the cap is reached.
template <class Draw, class Rejected>
void drawAngles(int& first, int& second, Draw draw, Rejected rejected, int fallbackFirst, int fallbackSecond)
{
    // The draw and the test are passed in, so each builder states just its ranges and its rule.
    // The fallback pair is not tested here, so a changed rule must be checked against it by hand.
    for (int round = 0; round < maxRawTriangleDraws; ++round) {
        draw(first, second);
        if (!rejected(first, second))
            return;
    }
    first = fallbackFirst;
    second = fallbackSecond;
}

bool closerThan(int a, int b, int gap)
{
    return std::abs(a - b) < gap;
}

bool anyTwoCloserThan(int a, int b, int c, int gap)
{
    return closerThan(a, b, gap) || closerThan(a, c, gap) || closerThan(b, c, gap);
}

// The side of 1000 is arbitrary, because drawTriangle() resizes the figure; the two angles alone
// fix its shape. They must add to less than 180.
MTriangle angleAngleSide(int beta, int gamma)
{
    return MTriangle(1000.0, double(beta), double(gamma), 0.0, CString());
}

} // namespace

MClassifyingTrianglesGenerator::MClassifyingTrianglesGenerator() = default;

MClassifyingTrianglesGenerator::~MClassifyingTrianglesGenerator() = default;

void MClassifyingTrianglesGenerator::AssertValid() const
{
    MGenerator::AssertValid();
}

void MClassifyingTrianglesGenerator::Serialize(CArchive& ar)
{
    serializeTopic(ar, optionsVersion);
}

// Turns a type code into words for the complexity in use. Codes 0 to 6 index the three parallel
// tables, so several codes share a name by sides or by angles: 1, 3 and 5 are all "scalene" in the
// first. The sketching mode takes its names from the last table, like the mode that classifies by
// both.
CString MClassifyingTrianglesGenerator::nameType(int code) const
{
    static const char* const bySides[] = {"equilateral", "scalene", "isosceles", "scalene",
                                          "isosceles",   "scalene", "isosceles"};
    static const char* const byAngles[] = {"equiangular", "acute", "acute", "right", "right", "obtuse", "obtuse"};
    static const char* const byBoth[] = {"equilateral",     "acute scalene",  "acute isosceles", "right scalene",
                                         "right isosceles", "obtuse scalene", "obtuse isosceles"};
    static const char* const impossible[] = {"right equilateral", "acute obtuse",       "right obtuse",
                                             "acute right",       "obtuse equilateral", "scalene isosceles"};
    if (code < -6 || code > 6)
        return "Error 0.117";
    // Negative codes count from -1, so -1 gives entry 0, "right equilateral", and -6 gives entry
    // 5, "scalene isosceles". They have the same name at every complexity.
    if (code < 0)
        return impossible[-code - 1];
    const int complexity = live().complexity;
    if (complexity == 0)
        return bySides[code];
    if (complexity == 1)
        return byAngles[code];
    return byBoth[code];
}

// Chooses the type first, since the prompt, the answer and later the wrong choices depend on it.
// Impossible types are drawn just in the sketching mode, as there is no figure to show for them.
// Returns false when the prompt or the answer needed a figure that could not be placed.
bool MClassifyingTrianglesGenerator::createProblem(MMathList& question, MMathList& answer, int* ids)
{
    const Options o = live();
    if (o.complexity <= 2)
        m_triangleType = getRandom(0, 6);
    else if (o.includeImpossible && meetsChance(18))
        m_triangleType = getRandom(-6, -1);
    else
        m_triangleType = getRandom(0, 5);

    if (!formatQuestion(question, ids[3]))
        return false;
    answer = formatAnswer(m_triangleType);
    // An empty answer means the sketched example could not be placed.
    if (answer.count() == 0)
        return false;
    ids[0] = m_triangleType;
    ids[1] = answer.getSignature();
    ids[2] = o.complexity == 3 ? getRandom(1, 5) : 0;
    ids[4] = 0;
    ids[5] = 0;
    return true;
}

bool MClassifyingTrianglesGenerator::formatQuestion(MMathList& question, int& signature)
{
    // The naming modes show a figure, which can fail; the sketching mode shows the name, which
    // cannot. The signature is taken from whichever was shown.
    if (live().complexity <= 2) {
        std::unique_ptr<MTriangle> drawing(drawTriangle(m_triangleType));
        if (!drawing)
            return false;
        question = MMathList(MMathObject(*drawing));
        signature = int(drawing->getSignature());
        return true;
    }
    question = MMathList(MMathObject(nameType(m_triangleType)));
    signature = question.getSignature();
    return true;
}

// The counterpart of formatQuestion(): a name where the prompt is a figure, a figure where the
// prompt is a name. It also makes the wrong choices, so each call in the sketching mode draws a
// new figure, even for the same code.
MMathList MClassifyingTrianglesGenerator::formatAnswer(int code)
{
    if (live().complexity <= 2)
        return MMathList(MMathObject(nameType(code)));
    if (code < 0)
        return MMathList(MMathObject("Not possible"));
    std::unique_ptr<MTriangle> drawing(drawTriangle(code));
    if (!drawing)
        return MMathList();
    return MMathList(MMathObject(*drawing));
}

MTriangle MClassifyingTrianglesGenerator::drawEquilateral()
{
    return MTriangle(1500.0, 1500.0, 1500.0, 0, CString());
}

// Both drawn angles are at most 70 and the third must stay below 80, so the triangle is clearly
// acute. Gaps of at least 10 degrees keep it from looking isosceles: 50 and 60 leave 70 and pass,
// while 50 and 55 are redrawn. The fallback 45 and 60 leaves 75.
MTriangle MClassifyingTrianglesGenerator::drawAcuteScalene()
{
    int beta = 0;
    int gamma = 0;
    drawAngles(
        beta, gamma,
        [](int& b, int& c) {
            b = getRandom(20, 70);
            c = getRandom(20, 70);
        },
        [](int b, int c) {
            const int alpha = 180 - b - c;
            return alpha >= 80 || anyTwoCloserThan(alpha, b, c, 10);
        },
        45, 60);
    return angleAngleSide(beta, gamma);
}

// Draws the base angle and derives the apex. The apex must be below 80 and differ from the base by
// at least 15, so that the figure does not look right-angled or equilateral. That leaves bases 51
// to 55 and 65 to 75: 55 gives an apex of 70 and passes, 56 gives 68 and is redrawn.
MTriangle MClassifyingTrianglesGenerator::drawAcuteIsosceles()
{
    int x = 0;
    int unused = 0;
    drawAngles(
        x, unused, [](int& b, int&) { b = getRandom(50, 75); },
        [](int b, int) {
            const int apex = 180 - 2 * b;
            return apex >= 80 || closerThan(apex, b, 15);
        },
        70, 0);
    return angleAngleSide(x, x);
}

// With 90 fixed, the acute angles are c and 90 - c. The gap rule rejects c from 41 to 49, which
// would look isosceles; 40 and 50 just pass.
MTriangle MClassifyingTrianglesGenerator::drawRightScalene()
{
    int gamma = 0;
    int unused = 0;
    drawAngles(
        gamma, unused, [](int& c, int&) { c = getRandom(20, 70); },
        [](int c, int) { return anyTwoCloserThan(90, c, 90 - c, 10); }, 30, 0);
    return angleAngleSide(90, gamma);
}

MTriangle MClassifyingTrianglesGenerator::drawRightIsosceles()
{
    return angleAngleSide(90, 45);
}

// Two angles of at most 40 leave at least 100 for the third, so the gap rule can reject just a
// pair of small angles that are too alike. The fallback 20 and 30 leaves 130.
MTriangle MClassifyingTrianglesGenerator::drawObtuseScalene()
{
    int beta = 0;
    int gamma = 0;
    drawAngles(
        beta, gamma,
        [](int& b, int& c) {
            b = getRandom(20, 40);
            c = getRandom(20, 40);
        },
        [](int b, int c) { return anyTwoCloserThan(b, c, 180 - b - c, 10); }, 20, 30);
    return angleAngleSide(beta, gamma);
}

MTriangle MClassifyingTrianglesGenerator::drawObtuseIsosceles()
{
    // No rejection is needed: the apex lies between 100 and 140, at least 60 above the base
    // angles.
    const int x = getRandom(20, 40);
    return angleAngleSide(x, x);
}

MTriangle* MClassifyingTrianglesGenerator::drawTriangle(int code)
{
    using Builder = MTriangle (*)();
    // The order must match the type codes, since the code is the index.
    static const Builder builders[] = {&drawEquilateral,    &drawAcuteScalene,  &drawAcuteIsosceles,
                                       &drawRightScalene,   &drawRightIsosceles, &drawObtuseScalene,
                                       &drawObtuseIsosceles};
    if (code < 0 || code > 6)
        return nullptr;
    const int basis = live().classifyBasis;
    // Each attempt calls the builder again, so a collision is answered with a new turn and, for
    // most types, new angles too.
    for (int attempt = 0; attempt < maxLabelRedraws; ++attempt) {
        auto figure = std::make_unique<MTriangle>(builders[code]());
        figure->resizeLongestSideTo(1800);
        // Plain area ratios, as the sheets were always sized: the area ends between about 0.7 and 1 million
        // square twips.
        const double area = figure->getArea();
        if (area > 0 && area < 550000)
            figure->scale(550000 / area);
        // The area is measured again because enlarging a thin triangle can overshoot the upper
        // bound. If the factor applies to lengths, an area of 250000 is scaled by 2.2 to 1210000
        // and then has to shrink.
        const double scaled = figure->getArea();
        if (scaled > 1000000)
            figure->scale(1000000 / scaled);
        figure->rotateRandomlyToSide(30);
        if (basis == 1) {
            labelTriangle(figure.get());
        } else if (basis == 2) {
            figure->markAnglesAsAppropriate(1, 255, 1e-11);
            figure->tickSidesAsAppropriate(1, 255, 1e-11);
            figure->addRightAngleBracketsAsAppropriate(1, 255, 1e-11);
        }
        // Without labels or markings nothing can collide, so the first figure is taken.
        if (basis == 0 || !figure->labelsPoorlyPlaced(0, 0))
            return figure.release();
    }
    return nullptr;
}

// Writes side lengths in a random unit, so the numbers do not reveal the drawing size, and
// whole-degree angles. Needs the final size, as the lengths are read from the figure.
void MClassifyingTrianglesGenerator::labelTriangle(MTriangle* figure)
{
    double sides[] = {figure->getLengthSide1(), figure->getLengthSide2(), figure->getLengthSide3()};
    double sorted[] = {sides[0], sides[1], sides[2]};
    std::sort(sorted, sorted + 3);
    const double a = sorted[0];
    double differences[] = {std::fabs(sorted[0] - sorted[1]), std::fabs(sorted[0] - sorted[2]),
                            std::fabs(sorted[1] - sorted[2])};
    std::sort(differences, differences + 3);
    double unit = 0;
    // Differences up to 1 count as equal sides. The smallest one above that sets a lower bound for
    // the unit: for sides 1000, 1400 and 1600 it is 200, so the unit is at least 100 and that
    // difference spans at most 2 units.
    const double* firstApart = std::find_if(differences, differences + 3, [](double d) { return d > 1; });
    if (firstApart != differences + 3) {
        unit = getRandom(roundToInt(a / 20), roundToInt(a / 2));
        unit = std::max(unit, *firstApart / 2);
    } else {
        unit = getRandom(roundToInt(a / 20), roundToInt(a / 5));
    }
    // Keeps the division below from meeting a zero unit when the shortest side is tiny.
    if (unit <= 0)
        unit = 1;
    for (int i = 0; i < 3; ++i)
        figure->labelSide(i + 1, geoLabel(round(sides[i] / unit, 10), "", 10, 0), 0, 40, 0);

    double angles[] = {figure->getMeasureAngle1(), figure->getMeasureAngle2(), figure->getMeasureAngle3()};
    // The right angle stays exact and the last measure takes up the rounding, so the three add to 180.
    int right = -1;
    for (int i = 0; i < 3 && right < 0; ++i) {
        if (std::fabs(angles[i] - 90) < 0.5)
            right = i;
    }
    if (right >= 0) {
        const int other = right == 0 ? 1 : 0;
        // The three indices add to 3, so this is the one left over: with the right angle at 1 and
        // the other at 0, it is 2.
        const int last = 3 - right - other;
        angles[right] = 90;
        angles[other] = roundToInt(angles[other]);
        angles[last] = 180 - angles[right] - angles[other];
    } else {
        angles[0] = roundToInt(angles[0]);
        angles[1] = roundToInt(angles[1]);
        // Rounding each angle alone could break the sum: 50.4, 60.4 and 69.2 would give 50, 60 and
        // 69, or 179. Here the last becomes 70.
        angles[2] = 180 - angles[0] - angles[1];
    }
    for (int i = 0; i < 3; ++i) {
        // Half of the right angles get a bracket in place of the number, never both.
        if (areEqual(angles[i], 90, 4) && meetsChance(50)) {
            figure->addRightAngleBracketToAngle(i + 1, 1, 255);
            continue;
        }
        const MLabel label(formatString("%g\xC2\xB0", angles[i]), MPoint(0, 0), 68, CString());
        figure->labelAngle(i + 1, label, 0, 90, 60, 0);
    }
}

// Fills the choices after the question exists. Modes with a small set of names offer it whole and
// in fixed order; the others hand over a pool to be shuffled.
void MClassifyingTrianglesGenerator::addMandatoryChoices(int& next, MExpQuestion* question)
{
    const Options o = live();
    const auto offerInOrder = [&](std::initializer_list<int> codes, int most) {
        for (int code : codes) {
            // The slot advances only when setChoice() accepts the choice, so a refused one leaves
            // no hole.
            if (next <= 4 && question->setChoice(next, formatAnswer(code), 0))
                ++next;
        }
        question->setMaxNumChoices(most);
        question->setNumChoices(std::min(g.preferences().m_numChoices, most));
    };
    if (o.complexity == 0) {
        // One code for each different name: equilateral, scalene and isosceles here, and
        // equiangular, acute, right and obtuse below.
        offerInOrder({0, 1, 2}, 3);
        return;
    }
    if (o.complexity == 1) {
        offerInOrder({0, 1, 3, 5}, 4);
        return;
    }
    const auto defer = [&](int code) {
        const MMathList choice = formatAnswer(code);
        // A drawing that could not be placed is left out; the others fill its slot.
        if (choice.count() > 0)
            addDeferredChoice(choice);
    };
    if (o.complexity == 2) {
        for (int code = 0; code <= 6; ++code)
            defer(code);
        if (o.includeImpossible) {
            for (int code = -6; code <= -1; ++code) {
                if (meetsChance(33))
                    defer(code);
            }
        }
    } else {
        // One entry stands for all six impossible codes, because formatAnswer() gives them the
        // same text in this mode.
        defer(-1);
        for (int code = 0; code <= 6; ++code) {
            // A second figure of the asked type would be another right answer.
            if (code != m_triangleType)
                defer(code);
        }
    }
    addDeferredChoices(next, question, allShuffled, 0);
}

void MClassifyingTrianglesGenerator::setDirectionsAndDescription(MExpQuestion* question)
{
    const Options o = live();
    static const char* const directions[] = {
        "Classify each triangle by its sides.", "Classify each triangle by its angles.",
        "Classify each triangle by its angles and sides.", "Sketch an example of the type of triangle described."};
    static const char* const descriptions[] = {"Classifying Triangles: Sides", "Classifying Triangles: Angles",
                                               "Classifying Triangles: Angles & Sides",
                                               "Classifying Triangles: Sketch Example"};
    // The complexity is the index into both tables, so it must be within 0 to 3. The base text is
    // set before the additions below, which append to it.
    m_directions = directions[o.complexity];
    m_description = descriptions[o.complexity];
    // With choices the student picks one of the drawn triangles: there is nothing to sketch or label.
    const bool choosing = o.complexity == 3 && o.questionType == 1;
    if (choosing)
        m_directions = "Choose the triangle that is an example of the type described.";
    if (o.complexity == 3 && !choosing) {
        if (o.classifyBasis == 1)
            m_directions += "  Label the sides and angles with realistic measurements.";
        if (o.classifyBasis == 2)
            m_directions += "  Mark the triangle to indicate what information is known.";
        if (o.includeImpossible)
            m_directions += "  If no triangle can be drawn, write \"not possible.\"";
    }
    if (o.complexity == 0 || o.complexity == 2 || choosing) {
        if (o.classifyBasis == 0)
            m_directions += "  Base your decision on the actual lengths of the sides and the measures of the angles.";
        if (o.classifyBasis == 2)
            m_directions += "  Equal sides and equal angles, if any, are indicated in each diagram.";
    }
    if (choosing && o.includeImpossible)
        m_directions += "  If no such triangle can be drawn, choose \"Not possible.\"";
    // The generator's own texts are set even without a question.
    if (question)
        question->m_directions = questionDirectionsFrom(m_directions);
}

bool MClassifyingTrianglesGenerator::asksTooOften(const MQuestion& question) const
{
    // A named type asked again is the same prompt (type and question signature alike); a drawn triangle
    // never is. The sketching mode names six real types at least: twice each before any comes a third time.
    constexpr int fewestNames = 6;
    const int* asked = question.getID();
    int same = 0;
    for (int i = 0; i < count(); ++i) {
        const int* own = getQuestion(i)->getID();
        same += own[0] == asked[0] && own[1] == asked[1] && own[4] == asked[4] ? 1 : 0;
    }
    // The limit grows with the set: 2 for up to 11 stored questions, 3 from 12 on.
    return same >= std::max(2, (count() + fewestNames) / fewestNames);
}

MQuestion* MClassifyingTrianglesGenerator::generate()
{
    const Options o = live();
    resetQuestionData();
    MMathList questionText;
    MMathList answer;
    int ids[6] = {0, 0, 0, 0, 0, 0};
    // Tested before a question object is made, so a failed attempt leaves none to free.
    if (!createProblem(questionText, answer, ids))
        return nullptr;

    MExpQuestion* question = newTopicQuestion(*this, o.questionType, questionCode, ids, questionText, answer);
    setDirectionsAndDescription(question);

    int next = 1;
    addMandatoryChoices(next, question);

    // Choices need little room below them, a sketch the most, and a written name slightly more
    // than choices.
    m_spaceTrailing = o.questionType == 1 ? 400 : o.complexity == 3 ? 1800 : 480;
    question->setSpaceTrailing(m_spaceTrailing);
    // Scrambling comes last, once the choices are in their slots.
    question->scrambleChoices(1);
    return question;
}
