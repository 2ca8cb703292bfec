/*
 * Makes questions that give a triangle's three side lengths or angle measures and ask for the
 * order, or the extremes, of the parts opposite them. generate fixes the range, createProblem
 * draws letters, units and a triangle until one passes, and the question and answer are then
 * written from the stored measures. One index runs through all the arrays: a side sits in the slot
 * of the vertex it faces, so ranking the given values ranks the asked parts too. The wrong choices
 * come from the same answer writer, fed with small rank patterns in place of the real measures.
 * The figure lives only until the question text is written, while the measures stay for the answer
 * and the choices.
 */
#include "topics/triangle-centres/MInequalitiesOneTriangleGenerator.h"

#include "core/CRuntimeClass.h"
#include "core/VnNumeric.h"
#include "core/VnRandom.h"
#include "document/MExpQuestion.h"
#include "math/objects/MVerticalList.h"
#include "math/typeset/MMathList.h"
#include "math/typeset/MMathObject.h"
#include "problemkit/MDiagramLetters.h"
#include "problemkit/MMeasureFormatting.h"
#include "problemkit/MNotationWriters.h"
#include "problemkit/MRandomPlaneFigures.h"
#include "problemkit/MRandomVariables.h"
#include "problemkit/MShownLengths.h"
#include "problemkit/MSorts.h"
#include "problemkit/MTriangleAngles.h"
#include "problemkit/MUnits.h"
#include "ridoreva/elements/MExpressionLabels.h"
#include "ridoreva/elements/MLabel.h"
#include "ridoreva/elements/MLineSegment.h"
#include "ridoreva/elements/MTriangle.h"
#include "topics/triangle-centres/MInequalitiesOneTriangleOptions.h"

#include <algorithm>
#include <iterator>
#include <vector>

VN_IMPLEMENT_PERSISTENT_OWNERSHIP(MInequalitiesOneTriangleGenerator, CObject, 1,
                                  CRuntimeClass::Ownership::ownsDeclared)

namespace {

constexpr int inequalityRanges[] = {10, 14, 18, 25, 35, 50, 75, 100, 200, 500};
constexpr int isoscelesWishTries = 98;
constexpr int maxChoiceDraws = 100;

// Angle measures are whole numbers and compare exactly. Side lengths may come from fractions or
// decimals turned into doubles, so they compare with a tolerance and equal lengths are not split
// by rounding.
bool equalValues(double a, double b, bool exact)
{
    return exact ? a == b : areEqual(a, b, 4);
}

} // namespace

MInequalitiesOneTriangleGenerator::MInequalitiesOneTriangleGenerator() = default;

MInequalitiesOneTriangleGenerator::~MInequalitiesOneTriangleGenerator()
{
    dropFigure();
}

// Clearing the pointer makes a repeated call harmless, which the retry loop, the question writer
// and the destructor rely on.
void MInequalitiesOneTriangleGenerator::dropFigure()
{
    delete m_figure;
    m_figure = nullptr;
}

void MInequalitiesOneTriangleGenerator::Serialize(CArchive& ar)
{
    serializeTopic(ar, optionsVersion);
}

// Size 3 gives 25; an index outside the table gives 13 instead of reading past its end.
int MInequalitiesOneTriangleGenerator::getRange() const
{
    const int index = live().numberSize;
    return index >= 0 && index <= 9 ? inequalityRanges[index] : 13;
}

bool MInequalitiesOneTriangleGenerator::isIsosceles() const
{
    const bool sides = live().examine == 0;
    double v[3];
    for (int i = 0; i < 3; ++i)
        v[i] = sides ? m_sideValues[i] : double(m_angleMeasures[i]);
    return equalValues(v[0], v[1], !sides) || equalValues(v[1], v[2], !sides) ||
           equalValues(v[0], v[2], !sides);
}

bool MInequalitiesOneTriangleGenerator::createDiagram()
{
    const Options o = live();
    // Decided once for all the tries, so that the retries look for the wished kind instead of
    // drawing the wish anew and favouring whichever kind turns up more easily.
    const bool wantIsosceles = meetsChance(15);
    // Whole side lengths are drawn within the range itself; fractions, decimals and angle
    // questions draw from up to 1000, which allows many more shapes.
    const int maximum = o.examine == 0 && o.numberFormat == 0 ? m_rangeMax : 1000;
    for (int tries = 0; tries < maxFigureTries; ++tries) {
        // Frees the figure that the previous try rejected before the pointer is overwritten.
        dropFigure();
        m_figure = createRandomTriangle(1, maximum, 1, "", 25);
        if (!m_figure)
            continue;
        m_figure->resizeToWidth(2000);
        m_figure->resizeToExtremes(0, 1440, 1440);
        m_figure->rotateRandomlyToSide(40);
        m_figure->labelAllPoints(m_vertexLetters, "", 9, 30);
        m_angleMeasures[0] = roundToInt(m_figure->getMeasureAngle1());
        m_angleMeasures[1] = roundToInt(m_figure->getMeasureAngle2());
        // Taken as the remainder so that the three always add up to 180: 50.4, 60.4 and 69.2
        // become 50, 60 and 70, where rounding each alone would give 50, 60 and 69.
        m_angleMeasures[2] = 180 - m_angleMeasures[0] - m_angleMeasures[1];
        roundAnglesNicely(m_angleMeasures[0], m_angleMeasures[1], m_angleMeasures[2]);
        if (o.examine == 0) {
            // Side 1 joins vertices 1 and 2, so it faces vertex 3 and goes to slot 2; sides 2 and
            // 3 go to slots 0 and 1. The labels below undo the same shift, and changing one
            // without the other would put lengths on the wrong sides.
            convertRawSideLengths(m_figure->getSide2()->getLength(), m_figure->getSide3()->getLength(),
                                  m_figure->getSide1()->getLength(), m_rangeMax,
                                  convertQelNumType(o.numberFormat), m_sideLengths[0], m_sideLengths[1],
                                  m_sideLengths[2]);
            // The ranking and the tie tests work on these doubles, while the labels keep the
            // expressions.
            for (int i = 0; i < 3; ++i)
                m_sideLengths[i].asDecimal(m_sideValues[i], 0, 0);
            m_figure->labelSide(1, convertToLabelMeasurement(m_sideLengths[2], m_unitText, 8), 0, 40, 0);
            m_figure->labelSide(2, convertToLabelMeasurement(m_sideLengths[0], m_unitText, 8), 0, 40, 0);
            m_figure->labelSide(3, convertToLabelMeasurement(m_sideLengths[1], m_unitText, 8), 0, 40, 0);
        } else {
            // Vertices count from 1, so 0 leaves none out. An omitted measure follows from the
            // other two and 180, and it still takes part in the answer.
            const int skip = o.omitAngle && meetsChance(40) ? getRandom(1, 3) : 0;
            for (int vertex = 1; vertex <= 3; ++vertex) {
                if (vertex == skip)
                    continue;
                const long measure = m_angleMeasures[vertex - 1];
                // A right angle is shown by its bracket alone, without a written measure.
                if (measure == 90) {
                    m_figure->addRightAngleBracketToAngle(vertex, 1, 255);
                    continue;
                }
                const MLabel label(formatAngleMeasure(measure, 1), MPoint(0, 0), 68, "");
                m_figure->labelAngle(vertex, label, 0, 50, 60, 0);
            }
        }
        if (m_figure->labelsPoorlyPlaced(0, 0))
            continue;
        // The wish must be met by the first 99 figures, tries 0 to 98; from try 99 on either kind
        // will do. Crowded labels are refused however late the try is.
        if (isIsosceles() == wantIsosceles || tries > isoscelesWishTries)
            return true;
    }
    dropFigure();
    return false;
}

// Letters, side names and units come first because createDiagram writes them on the figure. On
// failure the question and answer are left untouched and no figure remains.
bool MInequalitiesOneTriangleGenerator::createProblem(MMathList& question, MMathList& answer, int* ids)
{
    const Options o = live();
    m_vertexLetters = getRandomDiagramLetters(3, "IO");
    m_sideNames[0].Format("%c%c", m_vertexLetters[1], m_vertexLetters[2]);
    m_sideNames[1].Format("%c%c", m_vertexLetters[0], m_vertexLetters[2]);
    m_sideNames[2].Format("%c%c", m_vertexLetters[0], m_vertexLetters[1]);
    m_unitText = o.useUnits ? getRandomUnits() : CString();
    if (!createDiagram())
        return false;
    // A described triangle is still drawn first, since its measures come from the figure; only the
    // picture is dropped.
    if (o.givenAs == 1)
        dropFigure();
    question = formatQuestion();
    answer = formatAnswer();
    // Examining the sides in full order gives 11. The next id packs the angles, so 50, 60 and 70
    // give 506070, and it is filled from the angles even when side lengths are the given values.
    ids[0] = 10 * o.examine + o.orderMode;
    ids[1] = int(10000 * m_angleMeasures[0] + 100 * m_angleMeasures[1] + m_angleMeasures[2]);
    for (int i = 2; i < 6; ++i)
        ids[i] = 0;
    return true;
}

// Uses up the figure: in diagram form it is deleted once the list is built, so a second call would
// return an empty list.
MMathList MInequalitiesOneTriangleGenerator::formatQuestion()
{
    const Options o = live();
    if (o.givenAs == 0) {
        MMathList list;
        if (m_figure)
            list = MMathList(MMathObject(*m_figure));
        dropFigure();
        return list;
    }
    auto* lines = new MVerticalList;
    MMathList first(MMathObject("In "));
    first.append(formatTriangleName(m_vertexLetters));
    lines->append(first);
    if (o.examine == 1) {
        // The description makes its own draw, because the one made for the diagram is not kept.
        const int skip = o.omitAngle && meetsChance(40) ? getRandom(1, 3) : 0;
        for (int vertex = 1; vertex <= 3; ++vertex) {
            if (vertex != skip)
                lines->append(formatAngleNameWithMeasurement(m_vertexLetters[vertex - 1],
                                                             double(m_angleMeasures[vertex - 1]), 1, 1));
        }
    } else {
        for (int i = 0; i < 3; ++i)
            lines->append(formatSegmentMeasureWithMeasurement(m_sideNames[i], m_sideLengths[i], m_unitText));
    }
    return MMathList(MMathObject(lines));
}

// Reads only the options, letters, names and measures, never the figure, so it can run after the
// figure is gone and again for each choice pattern.
MMathList MInequalitiesOneTriangleGenerator::formatAnswer() const
{
    const bool sides = live().examine == 0;
    const int orderMode = live().orderMode;
    double values[3];
    for (int i = 0; i < 3; ++i)
        values[i] = sides ? m_sideValues[i] : double(m_angleMeasures[i]);
    const auto name = [&](int i) {
        return sides ? formatAngleName(m_vertexLetters[i], 0) : formatSegmentName(m_sideNames[i]);
    };
    // Sorted from smallest to largest. Lengths 5, 9 and 7 facing A, B and C give the indices 0, 2,
    // 1: the full order reads A, C, B and the extremes read B, A.
    int s[3] = {0, 1, 2};
    getSortedIndices(s, values, 3);
    // After sorting, equal values stand next to each other, so these two tests find every tie.
    const bool lowTie = equalValues(values[s[0]], values[s[1]], !sides);
    const bool highTie = equalValues(values[s[1]], values[s[2]], !sides);
    MMathList list;
    const auto put = [&](int i, const char* after) {
        list.append(name(i));
        if (after)
            list.append(MMathObject(after));
    };
    // Must come before the other cases, since three equal values set both flags and would
    // otherwise be written as a tie of the smallest two.
    if (lowTie && highTie)
        return MMathList(MMathObject(sides ? "All angles are equal" : "All sides are equal"));
    if (orderMode == 1) {
        if (lowTie) {
            put(s[0], " and ");
            put(s[1], "; ");
            put(s[2], nullptr);
        } else if (highTie) {
            put(s[0], "; ");
            put(s[1], " and ");
            put(s[2], nullptr);
        } else {
            put(s[0], ", ");
            put(s[1], ", ");
            put(s[2], nullptr);
        }
        return list;
    }
    // The extremes are written largest first. A tie names both members joined by "and", so all
    // three parts appear; without one the middle part is left out.
    if (lowTie) {
        put(s[2], "; ");
        put(s[0], " and ");
        put(s[1], nullptr);
    } else if (highTie) {
        put(s[1], " and ");
        put(s[2], "; ");
        put(s[0], nullptr);
    } else {
        put(s[2], ", ");
        put(s[0], nullptr);
    }
    return list;
}

// Writes every possible answer once, sets aside the one that matches the key, and draws three of
// the others as wrong choices.
void MInequalitiesOneTriangleGenerator::addMandatoryChoices(int& next, MExpQuestion* question)
{
    const bool sides = live().examine == 0;
    // Every answer three values can give, by form: the six orders, the two smallest alike or the two
    // largest alike at each place, all alike.
    static const int patterns[][3] = {{1, 2, 3}, {1, 3, 2}, {2, 1, 3}, {2, 3, 1}, {3, 2, 1},
                                      {3, 1, 2}, {1, 1, 2}, {2, 1, 1}, {1, 2, 1}, {2, 2, 1},
                                      {1, 2, 2}, {2, 1, 2}, {1, 1, 1}};
    constexpr int patternCount = int(std::size(patterns));
    // Depends on the order of the table: entries 0 to 5 are the orders, 6 to 11 have two alike and
    // 12 is all alike. A pattern added or moved must keep these bounds true.
    const auto formOf = [](int pattern) { return pattern < 6 ? 0 : pattern < 12 ? 1 : 2; };
    const MMathList key = formatAnswer();
    // The patterns go through formatAnswer; the question's own values come back afterwards.
    double keptSides[3];
    long keptAngles[3];
    std::copy(m_sideValues, m_sideValues + 3, keptSides);
    std::copy(m_angleMeasures, m_angleMeasures + 3, keptAngles);
    std::vector<MMathList> texts;
    bool used[patternCount] = {};
    for (int p = 0; p < patternCount; ++p) {
        for (int i = 0; i < 3; ++i) {
            if (sides)
                m_sideValues[i] = patterns[p][i];
            else
                m_angleMeasures[i] = patterns[p][i];
        }
        texts.push_back(formatAnswer());
        // Compares finished answers, not ranks, so the key's pattern is recognised whatever the
        // real measures are and is never offered as a wrong choice.
        used[p] = texts.back() == key;
    }
    std::copy(keptSides, keptSides + 3, m_sideValues);
    std::copy(keptAngles, keptAngles + 3, m_angleMeasures);
    // Each wrong choice takes a form as often as the answers of the topic do (about 83 in 100 orders, 15
    // with two alike, 2 all alike), whatever the key's form: a set's forms then tell nothing of which of
    // its members is the key.
    int chosen = 0;
    for (int draw = 0; draw < maxChoiceDraws && chosen < 3; ++draw) {
        const int roll = getRandom(1, 200);
        // Of 200 rolls, 166 give an order, 31 a pair alike and 3 all alike.
        const int form = roll <= 166 ? 0 : roll <= 197 ? 1 : 2;
        std::vector<int> free;
        for (int p = 0; p < patternCount; ++p) {
            if (!used[p] && formOf(p) == form)
                free.push_back(p);
        }
        // The all-alike form has a single member, so it can be used up; the roll is then wasted
        // and another is made, within the cap on draws. It also keeps the pick below from an empty
        // list.
        if (free.empty())
            continue;
        const int p = free[size_t(getRandom(0, int(free.size()) - 1))];
        used[p] = true;
        addDeferredChoice(texts[size_t(p)]);
        ++chosen;
    }
    addDeferredChoices(next, question, 2, 0);
}

void MInequalitiesOneTriangleGenerator::setDirectionsAndDescription(MExpQuestion* question)
{
    struct Texts
    {
        const char* leadIn;
        const char* directions;
        const char* description;
    };
    static const Texts texts[2][2] = {
        {{"Name the largest and the smallest angle: ",
          "Name the largest and smallest angle in each triangle.",
          "Inequalities in One Triangle: Min/Max Angle"},
         {"Order the angles from smallest to largest: ",
          "Order the angles in each triangle from smallest to largest.",
          "Inequalities in One Triangle: Order the Angles"}},
        {{"Name the longest and shortest side: ", "Name the longest and shortest side in each triangle.",
          "Inequalities in One Triangle: Min/Max Side"},
         {"Order the sides from shortest to longest: ",
          "Order the sides of each triangle from shortest to longest.",
          "Inequalities in One Triangle: Order the Sides"}},
    };
    const Options o = live();
    // Both options are 0 or 1 by their field table, so they index directly: examine 1 with
    // orderMode 0 gives the longest and shortest side.
    const Texts& t = texts[o.examine][o.orderMode];
    m_directions = t.directions;
    m_description = t.description;
    // The set's directions speak of each triangle, while a single question carries the shorter
    // lead-in.
    if (question)
        question->m_directions = t.leadIn;
}

MQuestion* MInequalitiesOneTriangleGenerator::generate()
{
    const Options o = live();
    // Choices left from the previous question would otherwise be offered with this one.
    removeAllDeferredChoices();
    // Has to be set before createProblem, because createDiagram draws and converts lengths by it.
    m_rangeMax = getRange();
    MMathList questionText;
    MMathList answer;
    int ids[6] = {0, 0, 0, 0, 0, 0};
    if (!createProblem(questionText, answer, ids))
        return nullptr;

    MExpQuestion* question = newTopicQuestion(*this, o.questionType, questionCode, ids, questionText, answer);
    setDirectionsAndDescription(question);
    int next = 1;
    // Orders never run out (six against three slots), so every slot fills; no empty choice is ever offered.
    addMandatoryChoices(next, question);
    finishTopicQuestion(*this, question, o.questionType);
    return question;
}
