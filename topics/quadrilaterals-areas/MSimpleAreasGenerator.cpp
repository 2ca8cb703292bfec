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
#include "problemkit/MGivenNumberChoices.h"
#include "problemkit/MMeasureFormatting.h"
#include "problemkit/MShownChoices.h"
#include "problemkit/MShownChoicesKept.h"
#include "problemkit/MShownChoicesRedrawn.h"
#include "problemkit/MUnits.h"
#include "ridoreva/elements/MGeometry.h"
#include "ridoreva/elements/MLineSegment.h"
#include "ridoreva/elements/MPolygon.h"
#include "topics/common/MTopicSupport.h"
#include "topics/quadrilaterals-areas/MSimpleAreasOptions.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <tuple>
#include <unordered_map>
#include <utility>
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

// Wrong values lie within about a quarter of the key's size: areas of products are far from even over
// wider windows, and an uneven window would let the key's place among them show.
constexpr double simpleAreasChoiceSpread = 0.25;

// The whole value to at most three decimals: "%g" would cut large areas to six digits.
CString simpleAreasNumberText(double value)
{
    CString text = formatString("%.3f", value);
    text.TrimRight('0');
    text.TrimRight('.');
    return text == "-0" ? CString("0") : text;
}

// The law of one drawn measure (simpleAreasMeasure) in tenths: each value and how often it comes.
std::vector<std::pair<int, double>> simpleAreasMeasureLaw(int firstWhole, int largest)
{
    std::map<int, double> law;
    for (int whole = firstWhole; whole <= largest; ++whole)
        law[10 * whole] += 0.5 / (largest - firstWhole + 1);
    for (int tenths = 4; tenths <= 10 * largest; ++tenths)
        law[tenths] += 0.5 / (10 * largest - 3);
    return {law.begin(), law.end()};
}

// A law keyed by `key`, worked out by `work` the first time a set asks for it and kept for every later set.
template <class Key, class Law, class Work>
std::shared_ptr<const Law> keptLaw(std::mutex& guard, std::map<Key, std::shared_ptr<const Law>>& laws,
                                   const Key& key, Work work)
{
    const std::lock_guard<std::mutex> lock(guard);
    auto& kept = laws[key];
    if (!kept)
        kept = work();
    return kept;
}

// The share of a kite's first diagonal (in tenths) whose split comes off its middle: a split on the middle
// draws both diagonals again.
double kiteSplitKept(int tenths)
{
    const double d1 = tenths / 10.0;
    int kept = 0;
    for (const int t : {3, 4, 6, 7})
        kept += areEqual(round(t / 10.0 * d1, 10), d1 / 2, 4) ? 0 : 1;
    return kept / 4.0;
}

// Beyond this largest number the pairs of diagonals are too many to walk for one set.
constexpr int largestWithKnownAreaLaw = 50;

// How often each halved area of a kite's or rhombus's diagonals comes, in thousandths, from the draws of
// getRandomKiteRhombusDiagonals and the kite's split (the walk of every pair, once per size and figure):
// a product of two drawn numbers is far from even on the area's scale.
std::shared_ptr<const std::unordered_map<long long, double>> kiteRhombusAreaLaw(int largest, bool rhombus)
{
    static std::mutex guard;
    static std::map<std::pair<int, bool>, std::shared_ptr<const std::unordered_map<long long, double>>> laws;
    return keptLaw(guard, laws, std::pair<int, bool>{largest, rhombus}, [&] {
        auto law = std::make_shared<std::unordered_map<long long, double>>();
        const auto firsts = simpleAreasMeasureLaw(2, largest);
        const auto seconds = simpleAreasMeasureLaw(1, largest);
        for (const auto& [a, pa] : firsts) {
            const double splitKept = rhombus ? 1 : kiteSplitKept(a);
            const double d1 = a / 10.0;
            for (const auto& [b, pb] : seconds) {
                const double ratio = d1 / (b / 10.0);
                if (ratio <= 4 && ratio >= (rhombus ? 1.25 : 0.25))
                    (*law)[5LL * a * b] += pa * pb * splitKept;
            }
        }
        return law;
    });
}

// Beyond this largest number the triangles of sides in tenths are too many to walk for one set.
constexpr int largestWithKnownTriangleLaw = 20;

// How often each area of a triangle comes, in thousandths, from the draws of createTriangle: three sides of
// whole units (four draws in five) or of tenths, redrawn until they make a triangle with no angle below 15
// degrees or above 165, and again, either size, where the angle at either end of the base lies within 15
// degrees of a right angle without being one; the base's tenths times the height's, rounded to tenths,
// halved. The sides beside the base play alike, so each pair is walked once.
std::shared_ptr<const std::unordered_map<long long, double>> triangleAreaLaw(int largest)
{
    static std::mutex guard;
    static std::map<int, std::shared_ptr<const std::unordered_map<long long, double>>> laws;
    return keptLaw(guard, laws, largest, [&] {
        auto law = std::make_shared<std::unordered_map<long long, double>>();
        const double extreme = std::cos(degreesToRadians(15));
        const double nearRight = std::cos(degreesToRadians(75));
        // Cosines of the angles opposite each side, from the three sides in tenths.
        const auto cosine = [](double opposite, double s, double t) {
            return (s * s + t * t - opposite * opposite) / (2 * s * t);
        };
        const auto walk = [&](int first, int last, int stride, double chance) {
            std::unordered_map<long long, double> sizes;
            double valid = 0;
            for (int base = first; base <= last; base += stride) {
                for (int s1 = first; s1 <= last; s1 += stride) {
                    for (int s2 = s1; s2 <= last; s2 += stride) {
                        if (s2 >= s1 + base || base >= s1 + s2)
                            continue;
                        const double c1 = cosine(s2, base, s1), c2 = cosine(base, s1, s2),
                                     c3 = cosine(s1, base, s2);
                        if (std::max({std::fabs(c1), std::fabs(c2), std::fabs(c3)}) > extreme)
                            continue;
                        const double pair = s1 == s2 ? 1 : 2;
                        valid += pair;
                        const auto nearlyRight = [nearRight](double c) {
                            return std::fabs(c) < nearRight && std::fabs(c) > 1e-6;
                        };
                        if (nearlyRight(c1) || nearlyRight(c3))
                            continue;
                        const double x =
                            (double(base) * base + double(s1) * s1 - double(s2) * s2) / (2.0 * base);
                        const long long height =
                            std::llround(std::sqrt(std::max(0.0, double(s1) * s1 - x * x)));
                        sizes[5LL * base * height] += pair;
                    }
                }
            }
            for (const auto& [area, count] : sizes)
                (*law)[area] += chance * count / std::max(valid, 1.0);
        };
        walk(20, 10 * largest, 10, 0.8);
        walk(4, 10 * largest, 1, 0.2);
        return law;
    });
}

using DrawnMeasure = MSimpleAreasGenerator::DrawnMeasure;

// How often each value of an asked measure comes, in tenths, from the figure's two drawn measures
// (getRandomBaseHeight, or getRandomKiteRhombusDiagonals and the kite's split): within a factor of 4 of each
// other, so that small values come seldom, and the larger of two leans high as the smaller leans low. A
// figure whose answer repeats a shown number is drawn again: the other measure, or the area (the other
// measure 1, or 2 where it is halved), and a square's side of 1 or of `repeatedSide` tenths (the units'
// factor, whose side in the smaller unit is its area).
std::shared_ptr<const std::map<long long, double>> drawnMeasureLaw(int largest, int shapeKind,
                                                                   DrawnMeasure asked, int repeatedSide = 0)
{
    using Key = std::tuple<int, int, DrawnMeasure, int>;
    static std::mutex guard;
    static std::map<Key, std::shared_ptr<const std::map<long long, double>>> laws;
    return keptLaw(guard, laws, Key{largest, shapeKind, asked, repeatedSide}, [&] {
        auto law = std::make_shared<std::map<long long, double>>();
        const bool kite = shapeKind == 5;
        const bool diagonals = kite || shapeKind == 6;
        const double fewestRatio = shapeKind == 6 ? 1.25 : 0.25;
        const auto firsts = simpleAreasMeasureLaw(diagonals ? 2 : 1, largest);
        const auto seconds = simpleAreasMeasureLaw(1, largest);
        for (const auto& [a, pa] : firsts) {
            const double splitKept = kite ? kiteSplitKept(a) : 1;
            for (const auto& [b, pb] : seconds) {
                const double ratio = double(a) / double(b);
                if (ratio > 4 || ratio < fewestRatio)
                    continue;
                const bool firstAsked = asked == DrawnMeasure::either || asked == DrawnMeasure::first ||
                                        (asked == DrawnMeasure::larger && a >= b) ||
                                        (asked == DrawnMeasure::smaller && a < b);
                const int value = firstAsked ? a : b;
                const int other = firstAsked ? b : a;
                const bool repeats = shapeKind == 1 ? value == 10 || value == repeatedSide
                                                    : value == other || other == (diagonals ? 20 : 10);
                if (!repeats)
                    (*law)[value] += pa * pb * splitKept;
            }
        }
        return law;
    });
}

// Whole measures of an axis this short (sides of 1 to 12) crowd against its ends: a window drawn round the
// key there left a key of 1 or 2 the smallest nearly always and a key of 10 to 12 seldom, so the key's rank
// is planned first.
constexpr long long longestAxisByRanks = 24;

// Figures whose asked measure is one of two drawn measures, whose law drawnMeasureLaw knows.
bool asksDrawnMeasure(int shapeKind)
{
    return shapeKind == 1 || shapeKind == 2 || shapeKind == 3 || shapeKind == 5 || shapeKind == 6;
}

// How often each place of steps of `toTenths` tenths, in a unit `factor` times the law's, comes as the key,
// by a measure's law in tenths.
std::function<double(long long)> measureShares(std::shared_ptr<const std::map<long long, double>> law,
                                               long long toTenths, double factor)
{
    return [law, toTenths, factor](long long place) {
        const double tenths = double(place * toTenths) / factor;
        const auto at = law->find(std::llround(tenths));
        return at == law->end() || std::fabs(tenths - double(at->first)) > 1e-6 ? 0.0 : at->second;
    };
}

// Whether whole places of the request lie on an axis short enough to be drawn by ranks.
bool wholeAxisIsShort(const MChoiceRequest& request, int places)
{
    return places == 0 && request.axes[0].highest - request.axes[0].lowest < longestAxisByRanks;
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

bool MSimpleAreasGenerator::drawPlacedFigure()
{
    bool placed = false;
    for (int attempt = 0; attempt < maxFigureTries && !placed; ++attempt) {
        m_figure.reset();
        m_missingValue = 0;
        m_drawingScale = m_area = m_height = m_base = m_secondBase = 0;
        m_diagonal1 = m_diagonalSplit = m_diagonal2 = 0;
        const bool made = m_live.findMissingValue == 1 ? createMissingMeasureShape() : createShape();
        placed = made && m_figure && !m_figure->labelsPoorlyPlaced(0, 0);
        // An answer that repeats a measure of the figure (the area of a side of 1 is the other side) would be
        // the choice repeating it far more often than a wrong one is: such figures are drawn again, while
        // tries are left for the range to give another.
        if (placed && m_live.questionType == 1 && attempt < maxFigureTries / 2) {
            const double answer = m_live.findMissingValue == 1 ? m_missingValue : m_area;
            MMathList shown;
            shown.append(MMathObject(*m_figure));
            for (const double label : numbersShownIn(shown))
                placed = placed && std::fabs(label - answer) > 1e-6;
        }
    }
    return placed;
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

    m_plannedRank = -1;
    bool placed = drawPlacedFigure();
    // A key its shown side bounds sits near that bound often, with no room above it: its rank is planned
    // and the figure drawn again, kind and units kept, until another the side bounds leaves that rank room.
    if (placed && m_live.questionType == 1 && m_live.findMissingValue == 1 && askedMeasureBounded()) {
        m_plannedRank = getRandom(0, missingMeasureWrongValues);
        for (int tries = 1; tries < maxRankFigures && !(placed && askedMeasureBounded() && plannedRankFits());
             ++tries)
            placed = drawPlacedFigure();
        if (!placed)
            placed = drawPlacedFigure();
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

void MSimpleAreasGenerator::offerAreaChoices(MExpQuestion* question, int& next)
{
    // A square of a side in tenths shows a perfect square: its wrong areas are squares of wrong sides, or
    // the one square among them would be the key. Other areas stand on their own decimals, with twice
    // the area (the half forgotten or taken twice) as the slip.
    const int sideDecimals = shownDecimals(m_base, 6);
    const bool bySide = m_shapeKind == 1 && sideDecimals <= 1 && areEqual(m_base * m_base, m_area, 6);
    const int places = bySide ? sideDecimals : shownDecimals(m_area, 3);
    const double step = std::pow(10.0, -places);
    const auto valueOf = [bySide, step](const MChoicePoint& p) {
        const double v = static_cast<double>(p[0]) * step;
        return bySide ? v * v : v;
    };
    // No area, nor the double of a halved one (the half forgotten), exceeds the product of the largest
    // measures: wrong areas above it would never be the key. Bounded by the largest halved area, keys in
    // its upper half could never be the smaller end of a pair, while wrong ones round them could.
    const double largest = getRange();
    const double most = bySide ? largest : largest * largest;
    const long long key = decimalPlace(bySide ? m_base : m_area, places);
    MChoiceRequest request = lineChoiceRequest(key, 1, std::max(key, decimalPlace(most, places)));
    request.axes[0].spread = simpleAreasChoiceSpread;
    // A key whose last decimal is 5 (the half of an odd count) has no half or double in its decimals: as
    // the one member in no pair it would stand out, so then every choice ends in 5, and otherwise none
    // does, and each has a double of its form.
    const bool endsInFive = !bySide && places > 0 && key % 10 == 5;
    request.allows = [places, bySide, endsInFive](const MChoicePoint& p) {
        return showsDecimals(p[0], places) && (bySide || places == 0 || (p[0] % 10 == 5) == endsInFive);
    };
    if (!bySide) {
        request.slips = {ratioSlip(2, 1)};
        // An area is a product of drawn measures, even where either count is: about three keys in four
        // are even (two in three whole ones, often tenths whose zeros fell away), and only an even one can
        // be the larger end of a pair.
        const double evenShare = places == 0 ? 2.0 : 3.0;
        request.keyShare = [evenShare](const MChoicePoint& p) { return p[0] % 2 == 0 ? evenShare : 1.0; };
    }
    request.text = [valueOf](const MChoicePoint& p) { return simpleAreasNumberText(valueOf(p)); };
    request.value = valueOf;
    // A half area that is a given side (a height of 4) would stand in a pair a given number apart.
    const std::vector<double> given = numbersShownIn(question->getQuestion());
    const MChoiceSetRule keeps = keepsClearOfNumbers(request, given);
    std::vector<MChoicePoint> drawn;
    const bool kiteOrRhombus = m_shapeKind == 5 || m_shapeKind == 6;
    // A triangle's area in thousandths comes only from sides in tenths, too seldom for its law to weigh.
    const bool triangle =
        m_shapeKind == 0 && m_mixedUnits == 0 && getRange() <= largestWithKnownTriangleLaw && places <= 2;
    if (bySide && wholeAxisIsShort(request, places)) {
        // A whole side of a short axis, at a rank drawn first by the side's law.
        const int repeatedSide = m_mixedUnits ? int(std::lround(10 * m_unitFactor)) : 0;
        const auto law = drawnMeasureLaw(getRange(), m_shapeKind, DrawnMeasure::either, repeatedSide);
        drawn = drawLineByRanksKeeping(request, measureShares(law, 10, 1), keeps);
    } else if (((kiteOrRhombus && getRange() <= largestWithKnownAreaLaw) || triangle) && places <= 3) {
        // Wrong areas drawn as often as the figure's measures make them, in a window drawn round the key.
        const auto law =
            triangle ? triangleAreaLaw(getRange()) : kiteRhombusAreaLaw(getRange(), m_shapeKind == 6);
        long long toThousandths = 1;
        for (int p = places; p < 3; ++p)
            toThousandths *= 10;
        const auto share = [&law, toThousandths](long long place) {
            const auto at = law->find(place * toThousandths);
            return at == law->end() ? 0.0 : at->second;
        };
        drawn = drawWindowBySharesKeeping(request, share, keeps);
    } else {
        drawn = drawShownChoicesKeeping(request, keeps);
    }
    offerShownChoices(question, next, drawn,
                      [this, valueOf](const MChoicePoint& p) { return formatArea(valueOf(p)); });
    // Only bounds that hold too few places leave slots: steps past the answer fill them.
    const double area = m_area;
    fillWrongChoices(
        question, next, 0, [] { return MMathList(); }, 1, 40,
        [this, area](long k) { return formatArea(area + k); });
}

MChoiceRequest MSimpleAreasGenerator::missingMeasureRequest(bool& boundedAbove, bool& boundedBelow) const
{
    const int places = shownDecimals(m_missingValue, 1);
    const double step = std::pow(10.0, -places);
    // No measure exceeds the largest number of the size chosen, in the smaller unit its factor times that.
    const double largest = getRange() * (m_missingValueUnit == m_otherUnit ? m_unitFactor : 1);
    const long long key = decimalPlace(m_missingValue, places);
    // Within the room the shown measures leave, unless the key itself stands at its edge (a right
    // trapezoid's leg is its height).
    long long lowest = 1;
    long long highest = std::max(key, decimalPlace(largest, places));
    const long long above = m_askedAbove > 0 ? std::llround(std::floor(m_askedAbove / step + 1e-9)) + 1 : 1;
    const long long below =
        m_askedBelow > 0 ? std::llround(std::ceil(m_askedBelow / step - 1e-9)) - 1 : highest;
    boundedAbove = m_askedAbove > 0 && above <= key;
    boundedBelow = m_askedBelow > 0 && below >= key;
    if (boundedAbove)
        lowest = std::max(lowest, above);
    if (boundedBelow)
        highest = std::min(highest, below);
    MChoiceRequest request = lineChoiceRequest(key, lowest, highest, missingMeasureWrongValues);
    request.axes[0].spread = simpleAreasChoiceSpread;
    request.allows = [places](const MChoicePoint& p) { return showsDecimals(p[0], places); };
    request.value = [step](const MChoicePoint& p) { return static_cast<double>(p[0]) * step; };
    return request;
}

bool MSimpleAreasGenerator::askedMeasureBounded() const
{
    bool boundedAbove = false, boundedBelow = false;
    missingMeasureRequest(boundedAbove, boundedBelow);
    return boundedAbove || boundedBelow;
}

long long MSimpleAreasGenerator::missingMeasureWindow(const MChoiceRequest& request)
{
    const MChoiceAxis& axis = request.axes[0];
    return std::max(2 * axis.fewest + 1, std::llround(2 * axis.spread * double(request.key[0])));
}

bool MSimpleAreasGenerator::plannedRankFits() const
{
    bool boundedAbove = false, boundedBelow = false;
    const MChoiceRequest request = missingMeasureRequest(boundedAbove, boundedBelow);
    return lineLeavesRoomAtRank(request, m_plannedRank, missingMeasureWindow(request));
}

void MSimpleAreasGenerator::offerMissingMeasureChoices(MExpQuestion* question, int& next)
{
    bool boundedAbove = false, boundedBelow = false;
    const MChoiceRequest request = missingMeasureRequest(boundedAbove, boundedBelow);
    const int places = shownDecimals(m_missingValue, 1);
    const double step = std::pow(10.0, -places);
    // A unit left unchanged is no pair here: a measure changed from the larger unit is a multiple of the
    // units' factor, so the exact pair would be the key's own, and wrong pairs cannot be both exact and
    // as likely.
    const std::vector<double> given = numbersShownIn(question->getQuestion());
    const MChoiceSetRule keeps = keepsClearOfNumbers(request, given);
    std::vector<MChoicePoint> drawn;
    if (m_plannedRank >= 0 && (boundedAbove || boundedBelow)) {
        drawn = drawLineAtRankKeeping(request, m_plannedRank, missingMeasureWindow(request), keeps);
    } else if (asksDrawnMeasure(m_shapeKind) && getRange() <= largestWithKnownAreaLaw) {
        // The missing measure is one of the figure's two drawn measures, whole half the time: wrong values
        // drawn as often as the measure comes, in a window drawn round the key, or where few whole values
        // lie below it, at a rank drawn first.
        const double factor = m_missingValueUnit == m_otherUnit ? m_unitFactor : 1;
        const auto share = measureShares(drawnMeasureLaw(getRange(), m_shapeKind, m_askedMeasure),
                                         places == 0 ? 10 : 1, factor);
        drawn = wholeAxisIsShort(request, places) && factor == 1
                    ? drawLineByRanksKeeping(request, share, keeps)
                    : drawWindowBySharesKeeping(request, share, keeps);
    } else {
        drawn = drawShownChoicesKeeping(request, keeps);
    }
    offerShownChoices(question, next, drawn, [this, step](const MChoicePoint& p) {
        return formatAnswer(round(static_cast<double>(p[0]) * step, 10));
    });
    const double answer = m_missingValue;
    if (!boundedAbove && !boundedBelow) {
        fillWrongChoices(
            question, next, 0, [] { return MMathList(); }, 1, 40,
            [this, answer](long k) { return formatAnswer(round(answer + k / 10.0, 10)); });
        return;
    }
    // Tenths on either side of the key, nearest first, inside the room.
    const double low = boundedAbove ? m_askedAbove : 0, high = boundedBelow ? m_askedBelow : 1e300;
    fillWrongChoices(
        question, next, 0, [] { return MMathList(); }, 1, 80,
        [&](long k) {
            const double value = round(answer + ((k + 1) / 2) * (k % 2 ? 0.1 : -0.1), 10);
            return value > low + 1e-9 && value < high - 1e-9 ? formatAnswer(value) : MMathList();
        });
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
    if (m_live.findMissingValue == 1)
        offerMissingMeasureChoices(question, next);
    else
        offerAreaChoices(question, next);
    finishTopicQuestion(*this, question, m_live.questionType);
    return question;
}
