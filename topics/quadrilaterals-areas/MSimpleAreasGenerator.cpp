#include "topics/quadrilaterals-areas/MSimpleAreasGenerator.h"

#include "core/CRuntimeClass.h"
#include "core/VnNumeric.h"
#include "core/VnRandom.h"
#include "core/VnText.h"
#include "document/MExpQuestion.h"
#include "math/engine/MExpression.h"
#include "math/engine/MNumber.h"
#include "math/engine/MTerm.h"
#include "math/typeset/MMathList.h"
#include "math/typeset/MMathObject.h"
#include "problemkit/MChoices.h"
#include "problemkit/MDiagramLabels.h"
#include "problemkit/MFactorErrorChoices.h"
#include "problemkit/MMeasureFormatting.h"
#include "problemkit/MUnits.h"
#include "ridoreva/elements/MLineSegment.h"
#include "ridoreva/elements/MPolygon.h"
#include "topics/common/MTopicSupport.h"
#include "topics/quadrilaterals-areas/MSimpleAreasOptions.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

VN_IMPLEMENT_PERSISTENT_OWNERSHIP(MSimpleAreasGenerator, CObject, 1, CRuntimeClass::Ownership::ownsDeclared)

namespace {

// A whole number up to `largest`, or with even chance a tenth from `lowestTenths` tenths up to `largest`.
double simpleAreasMeasure(int firstWhole, int largest)
{
    if (meetsChance(50))
        return getRandom(firstWhole, largest);
    return getRandom(4, 10 * largest) / 10.0;
}

// The whole value to at most three decimals: "%g" would cut large areas to six digits.
CString simpleAreasNumberText(double value)
{
    CString text = formatString("%.3f", value);
    text.TrimRight('0');
    text.TrimRight('.');
    return text == "-0" ? CString("0") : text;
}

} // namespace

MSimpleAreasGenerator::MSimpleAreasGenerator()
{
    m_directions = "DIRECTIONS NOT SET";
    m_description = "Area of Triangles and Quadrilaterals";
}

MSimpleAreasGenerator::~MSimpleAreasGenerator() = default;

void MSimpleAreasGenerator::Serialize(CArchive& ar)
{
    serializeTopic(ar, optionsVersion);
}

int MSimpleAreasGenerator::getRange() const
{
    static const int ranges[] = {3, 5, 8, 10, 12, 14, 20, 50, 100, 200};
    return sizeTableEntry(ranges, live().numberSize);
}

MMathList MSimpleAreasGenerator::formatAnswer(double value) const
{
    return formatMeasurement(MExpression(MTerm(MNumber(value, 0))), m_missingValueUnit);
}

MMathList MSimpleAreasGenerator::formatArea(double value) const
{
    return MMathList(MMathObject(simpleAreasNumberText(value) + " " + m_areaUnit + "²"));
}

double MSimpleAreasGenerator::resizeShape()
{
    MLineSegment* side = m_figure ? m_figure->getSide(1) : nullptr;
    if (!side)
        return 0;
    const double before = side->getLength();
    m_figure->resizeToWidth(2880);
    const double limit = m_shapeKind == 1 || m_shapeKind == 2 ? 1728 : 2448;
    m_figure->resizeToExtremes(0, limit, limit);
    m_figure->scale(0.7);
    if (areEqual(before, 0, 4))
        return 0;
    return m_figure->getSide(1)->getLength() / before;
}

void MSimpleAreasGenerator::alterUnits()
{
    if (meetsChance(50)) {
        m_heightUnit = m_diagonal1Unit = m_otherUnit;
        m_height *= m_unitFactor;
        m_diagonal1 *= m_unitFactor;
    } else {
        m_baseUnit = m_diagonal2Unit = m_otherUnit;
        m_base *= m_unitFactor;
        m_diagonal2 *= m_unitFactor;
    }
    if (meetsChance(50)) {
        m_secondBaseUnit = m_otherUnit;
        m_secondBase *= m_unitFactor;
    } else {
        m_secondBaseUnit = m_areaUnit;
    }
}

void MSimpleAreasGenerator::unitsBack()
{
    if (m_baseUnit == m_otherUnit)
        m_base /= m_unitFactor;
    if (m_heightUnit == m_otherUnit)
        m_height /= m_unitFactor;
    if (m_secondBaseUnit == m_otherUnit)
        m_secondBase /= m_unitFactor;
}

void MSimpleAreasGenerator::labelExtraSide(int side, double scale)
{
    MLineSegment* segment = m_figure ? m_figure->getSide(side) : nullptr;
    if (!segment || areEqual(scale, 0, 4))
        return;
    double value = segment->getLength() / scale;
    CString unit = m_areaUnit;
    if (!meetsChance(50)) {
        unit = m_otherUnit;
        value *= m_unitFactor;
    }
    m_figure->labelSide(side, geoLabel(round(value, 10), unit, 9, 0), 0, 40, 0);
}

void MSimpleAreasGenerator::getRandomBaseHeight(int largest, double& base, double& height)
{
    for (int draw = 0; draw < maxDrawRounds; ++draw) {
        base = simpleAreasMeasure(1, largest);
        height = simpleAreasMeasure(1, largest);
        if (base / height >= 0.25 && base / height <= 4)
            return;
    }
    base = height = largest;
}

void MSimpleAreasGenerator::getRandomKiteRhombusDiagonals(int largest, bool rhombus, double& diagonal1,
                                                          double& diagonal2)
{
    for (int draw = 0; draw < maxDrawRounds; ++draw) {
        diagonal1 = simpleAreasMeasure(2, largest);
        diagonal2 = simpleAreasMeasure(1, largest);
        const double ratio = diagonal1 / diagonal2;
        if (ratio <= 4 && ratio >= (rhombus ? 1.25 : 0.25))
            return;
    }
    diagonal1 = largest;
    diagonal2 = largest / 2.0;
}

bool MSimpleAreasGenerator::createProblem(MMathList& questionText, MMathList& answer, int* identity)
{
    const int uses[7] = {m_live.useTriangles,      m_live.useSquares,    m_live.useRectangles,
                         m_live.useParallelograms, m_live.useTrapezoids, m_live.useKites,
                         m_live.useRhombuses};
    m_shapeKind = 0;
    for (int draw = 0; draw < maxDrawRounds; ++draw) {
        const int kind = getRandom(0, 6);
        if (uses[kind] == 1) {
            m_shapeKind = kind;
            break;
        }
    }

    m_unitFactor = 0;
    m_mixedUnits = 0;
    if (m_live.mixUnits == 2 || (m_live.mixUnits == 1 && meetsChance(40))) {
        getMixedUnits(m_areaUnit, m_otherUnit, m_unitFactor);
        m_mixedUnits = 1;
    } else {
        m_areaUnit = getRandomUnits();
        m_otherUnit = m_areaUnit;
        m_unitFactor = 1;
    }
    if (!(m_unitFactor > 0))
        return false;

    bool placed = false;
    for (int attempt = 0; attempt < maxFigureTries && !placed; ++attempt) {
        m_figure.reset();
        m_missingValue = 0;
        m_drawingScale = m_area = m_height = m_base = m_secondBase = 0;
        m_diagonal1 = m_diagonalSplit = m_diagonal2 = 0;
        m_wrongMeasures.clear();
        const bool made = m_live.findMissingValue == 1 ? createMissingMeasureShape() : createShape();
        placed = made && m_figure && !m_figure->labelsPoorlyPlaced(0, 0);
    }
    if (!placed) {
        m_figure.reset();
        return false;
    }

    const bool quadrilateral = m_shapeKind <= 4;
    identity[0] = m_shapeKind;
    identity[1] = roundToInt(10 * (quadrilateral ? m_height : m_diagonal1));
    identity[2] = roundToInt(10 * (quadrilateral ? m_base : m_diagonalSplit));
    identity[3] = roundToInt(10 * (quadrilateral ? m_secondBase : m_diagonal2));
    identity[4] = roundToInt(10 * m_area);
    identity[5] = m_live.findMissingValue == 1 ? roundToInt(10 * m_missingValue) : 0;

    questionText.append(MMathObject(*m_figure));
    m_figure.reset();
    answer = m_live.findMissingValue == 1 ? formatAnswer(m_missingValue) : formatArea(m_area);
    return true;
}

void MSimpleAreasGenerator::setDirectionsAndDescription(MExpQuestion* question)
{
    const bool missing = m_live.findMissingValue == 1;
    question->m_directions = missing ? "Find the missing measurement: " : "Find the area: ";
    m_directions = missing ? "Find the missing measurement.  Round your answer to the nearest tenth."
                           : "Find the area of each.";
    if (missing && m_live.mixUnits != 0)
        m_directions += "  Take care to use the correct units.";
    const int uses[7] = {m_live.useTriangles,      m_live.useSquares,    m_live.useRectangles,
                         m_live.useParallelograms, m_live.useTrapezoids, m_live.useKites,
                         m_live.useRhombuses};
    static const char* const names[7] = {"Triangles",  "Squares", "Rectangles", "Parallelograms",
                                         "Trapezoids", "Kites",   "Rhombuses"};
    CString kinds;
    for (int i = 0; i < 7; ++i) {
        if (uses[i] != 1)
            continue;
        if (!kinds.IsEmpty())
            kinds += ", ";
        kinds += names[i];
    }
    m_description = CString(missing ? "Finding Missing Measure Given Area of " : "Finding Areas of ") + kinds;
}

MQuestion* MSimpleAreasGenerator::generate()
{
    m_live = live();
    MMathList questionText;
    MMathList answer;
    int identity[6] = {0, 0, 0, 0, 0, 0};
    if (!createProblem(questionText, answer, identity))
        return nullptr;

    MExpQuestion* question =
        newTopicQuestion(*this, m_live.questionType, questionCode, identity, questionText, answer);
    setDirectionsAndDescription(question);
    int next = 1;
    const bool missing = m_live.findMissingValue == 1;
    const double answerMeasure = m_missingValue;
    const auto nearMeasure = [answerMeasure] {
        return createGenericChoice(answerMeasure, 0.1, 0.4, 0, 1000, 0, 0, 4);
    };
    if (missing) {
        // A unit left unchanged can be a factor's error (feet for yards): a pair of wrong measures matches
        // it.
        offerFactorErrorChoices(
            question, next, answerMeasure, m_wrongMeasures, nearMeasure,
            [this](double value) { return formatAnswer(value); }, 0.1, false, maxChoiceDraws);
    } else {
        // Twice the area or half of it (the half forgotten, or taken twice), and a pair of wrong areas in the
        // same ratio beside them, so that the answer is no more often in a doubled pair than a wrong area.
        const double area = m_area;
        const auto nearArea = [area]() {
            double offset = getRandom(8, 100) / 10.0;
            if (meetsChance(50) && offset < area)
                offset = -offset;
            return area + offset;
        };
        offerFactorErrorChoices(
            question, next, area, {2 * area}, nearArea, [this](double value) { return formatArea(value); },
            0.001, true, maxChoiceDraws);
    }

    const auto drawMeasure = [this, &nearMeasure]() { return formatAnswer(nearMeasure()); };
    // Steps past the answer close the loop with distinct choices whatever the draws gave.
    const double answerArea = m_area;
    if (missing) {
        fillWrongChoices(question, next, maxChoiceDraws, drawMeasure, 1, 40, [this, answerMeasure](long k) {
            return formatAnswer(round(answerMeasure + k / 10.0, 10));
        });
        // A whole measure among measures in tenths would be the one whole choice: whole neighbours join it.
        offerAnswerForm(question, choiceWholeNumbers, [this, answerMeasure](int k) {
            return formatAnswer(std::round(answerMeasure) + (k % 2 ? 1 : -1) * double((k + 1) / 2));
        });
    } else {
        fillWrongChoices(
            question, next, 0, [] { return MMathList(); }, 1, 40,
            [this, answerArea](long k) { return formatArea(answerArea + k); });
    }
    finishTopicQuestion(*this, question, m_live.questionType);
    return question;
}
