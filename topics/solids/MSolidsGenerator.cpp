#include "topics/solids/MSolidsGenerator.h"

#include "core/CRuntimeClass.h"
#include "core/VnNumeric.h"
#include "core/VnRandom.h"
#include "document/MExpQuestion.h"
#include "math/engine/MExpression.h"
#include "math/engine/MNumber.h"
#include "math/engine/MTerm.h"
#include "math/objects/MVerticalList.h"
#include "math/typeset/MMathList.h"
#include "math/typeset/MMathObject.h"
#include "problemkit/MChoices.h"
#include "problemkit/MGivenNumberChoices.h"
#include "problemkit/MNumberWords.h"
#include "problemkit/MShownChoices.h"
#include "problemkit/MShownChoicesRedrawn.h"
#include "problemkit/MShownChoicesRounded.h"
#include "problemkit/MUnits.h"
#include "ridoreva/elements/MShape.h"
#include "topics/common/MTopicSupport.h"
#include "topics/solids/MSolidsKeyLaws.h"
#include "topics/solids/MSolidsOptions.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <numeric>
#include <optional>

VN_IMPLEMENT_PERSISTENT_OWNERSHIP(MSolidsGenerator, CObject, 1, CRuntimeClass::Ownership::ownsDeclared)

namespace {

constexpr int solidsRanges[] = {5, 6, 8, 10, 12, 14, 20, 30, 50, 100};

const char* const solidsNames[] = {"triangular prism",
                                   "square prism",
                                   "rectangular prism",
                                   "trapezoidal prism",
                                   "pentagonal prism",
                                   "hexagonal prism",
                                   "triangular pyramid",
                                   "square pyramid",
                                   "rectangular pyramid",
                                   "pentagonal pyramid",
                                   "hexagonal pyramid",
                                   "cylinder",
                                   "cone",
                                   "sphere"};

bool solidsIsPrism(int kind)
{
    return kind >= 1 && kind <= 6;
}

bool solidsIsPyramid(int kind)
{
    return kind >= 7 && kind <= 11;
}

bool solidsIsRound(int kind)
{
    return kind >= 12 && kind <= 14;
}

// Version 1 had no lateral-area complexity: its 2 meant the surface area.
void solidsRemap(MSolidsOptionBlock& options, unsigned int version)
{
    if (version == 1 && options.complexity == 2)
        options.complexity = 3;
}

// The low 32 bits of a 64-bit value, so that large areas give a defined identity.
int solidsLow32(std::int64_t value)
{
    return int(std::uint32_t(std::uint64_t(value)));
}

MMathObject solidsPiObject(double coefficient)
{
    const MExpression value{MTerm(MNumber(coefficient, 0))};
    return MMathObject(value * MExpression(MTerm(1, 1, 1L)), 0);
}

} // namespace

int MSolidsOptionBlock::*MSolidsOptionBlock::kindFlag(int kind)
{
    using O = MSolidsOptionBlock;
    static int O::*const flags[kindCount] = {&O::triangularPrism,
                                             &O::squarePrism,
                                             &O::rectangularPrism,
                                             &O::trapezoidalPrism,
                                             &O::pentagonalPrism,
                                             &O::hexagonalPrism,
                                             &O::triangularPyramid,
                                             &O::squarePyramid,
                                             &O::rectangularPyramid,
                                             &O::pentagonalPyramid,
                                             &O::hexagonalPyramid,
                                             &O::cylinder,
                                             &O::cone,
                                             &O::sphere};
    return kind >= 1 && kind <= kindCount ? flags[kind - 1] : nullptr;
}

int MSolidsOptionBlock::figureAllowed(int kind) const
{
    auto flag = kindFlag(kind);
    return flag ? this->*flag : 0;
}

void MSolidsOptionBlock::setFigureAllowed(int kind, int on)
{
    if (auto flag = kindFlag(kind))
        this->*flag = on ? 1 : 0;
}

void MSolidsOptionBlock::setKinds(std::initializer_list<int> kinds)
{
    for (int kind = 1; kind <= kindCount; ++kind)
        setFigureAllowed(kind, 0);
    for (int kind : kinds)
        setFigureAllowed(kind, 1);
}

MOptionTable<MSolidsOptionBlock> MSolidsOptionBlock::table()
{
    using O = MSolidsOptionBlock;
    static const MOptionField<O> fields[] = {
        {&O::questionType, 0, 1},
        {&O::numberRange, 0, 9},
        {&O::givenMode, 0, 1},
        {&O::triangularPrism, 0, 1},
        {&O::squarePrism, 0, 1},
        {&O::rectangularPrism, 0, 1},
        {&O::trapezoidalPrism, 0, 1},
        {&O::pentagonalPrism, 0, 1},
        {&O::hexagonalPrism, 0, 1},
        {&O::triangularPyramid, 0, 1},
        {&O::squarePyramid, 0, 1},
        {&O::rectangularPyramid, 0, 1},
        {&O::pentagonalPyramid, 0, 1},
        {&O::hexagonalPyramid, 0, 1},
        {&O::cylinder, 0, 1},
        {&O::cone, 0, 1},
        {&O::sphere, 0, 1},
        {&O::complexity, 0, 4},
        {&O::roundTo, 0, 2, MOptionField<O>::clampOutside, 2, 1},
        {&O::keepPi, 0, 1, MOptionField<O>::clampOutside, 2, 0},
    };
    return fields;
}

void MSolidsOptionBlock::adjust(MSolidsOptionBlock& options)
{
    for (int kind = 1; kind <= kindCount; ++kind) {
        if (options.figureAllowed(kind))
            return;
    }
    options.squarePrism = 1;
}

CString getFigureName(int kind)
{
    return kind >= 1 && kind <= MSolidsOptionBlock::kindCount ? CString(solidsNames[kind - 1])
                                                              : CString("Error Q52");
}

MSolidsGenerator::MSolidsGenerator()
{
    m_directions = "DIRECTIONS NOT SET";
    m_description = "DESCRIPTION NOT SET";
}

MSolidsGenerator::~MSolidsGenerator()
{
    dropFigure();
}

void MSolidsGenerator::Serialize(CArchive& ar)
{
    serializeTopic(ar, optionsVersion, solidsRemap);
}

int MSolidsGenerator::getRange() const
{
    return sizeTableEntry(solidsRanges, live().numberRange);
}

void MSolidsGenerator::dropFigure()
{
    delete m_figure;
    m_figure = nullptr;
}

void MSolidsGenerator::resetWorkingMembers()
{
    dropFigure();
    m_triangleBaseKind = 0;
    m_perimeter = 0;
    m_heightLowest = m_heightHighest = 0;
    m_keptAtHeight = nullptr;
    m_height = m_baseSide1 = m_baseSide2 = m_baseSide3 = m_radius = 0;
    m_slantHeight = m_slantHeight2 = m_baseAltitude = m_baseAltitudeSide = 0;
    m_volume = m_baseArea = m_lateralArea = m_surfaceArea = 0;
}

int MSolidsGenerator::roundingDivisor() const
{
    const int roundTo = live().roundTo;
    return roundTo == 1 ? 10 : roundTo == 2 ? 1 : 100;
}

bool MSolidsGenerator::keepsPi() const
{
    return live().keepPi == 1 && solidsIsRound(m_solidKind);
}

double MSolidsGenerator::roundForAnswer(double value) const
{
    return round(value, roundingDivisor());
}

CString MSolidsGenerator::answerNumber(double value) const
{
    const int n = roundingDivisor();
    const int decimals = n == 100 ? 2 : n == 10 ? 1 : 0;
    double rounded = roundForAnswer(value);
    if (!std::isfinite(rounded))
        rounded = 0;
    CString text;
    text.Format("%.*f", decimals, rounded);
    if (decimals > 0) {
        while (text.Right(1) == "0")
            text = text.Left(text.GetLength() - 1);
        if (text.Right(1) == ".")
            text = text.Left(text.GetLength() - 1);
    }
    if (text == "-0")
        text = "0";
    return text;
}

double MSolidsGenerator::getAccuracy(double value) const
{
    const int precision = getPrecision(value);
    return precision == 0 ? 1 : precision == 1 ? 0.1 : 0.01;
}

void MSolidsGenerator::resizeFigure()
{
    if (m_figure)
        sizeForPage(*m_figure);
}

void MSolidsGenerator::sizeForPage(MShape& shape)
{
    shape.resizeToWidth(2880);
    shape.resizeToExtremes(0, 2160, 2880);
    shape.scale(0.8);
}

int MSolidsGenerator::drawKind(const Options& o) const
{
    // A lateral-area question never shows a sphere: it has no lateral area.
    const auto usable = [&](int kind) { return o.figureAllowed(kind) && !(o.complexity == 2 && kind == 14); };
    for (int draw = 0; draw < maxKindDraws; ++draw) {
        const int kind = getRandom(1, 14, 0);
        if (usable(kind))
            return kind;
    }
    for (int kind = 1; kind <= MSolidsOptionBlock::kindCount; ++kind) {
        if (usable(kind))
            return kind;
    }
    return 2;
}

bool MSolidsGenerator::createFigure()
{
    for (int rebuild = 0; rebuild < maxFigureRebuilds; ++rebuild) {
        dropFigure();
        m_typicalValues.clear();
        m_typicalAreas.clear();
        bool built = false;
        switch (m_solidKind) {
        case 1:
            built = createTriangularPrism();
            break;
        case 2:
            built = createRectangularPrism(1);
            break;
        case 3:
            built = createRectangularPrism(0);
            break;
        case 4:
            built = createTrapezoidalPrism();
            break;
        case 5:
            built = createPolygonPrism(5);
            break;
        case 6:
            built = createPolygonPrism(6);
            break;
        case 7:
            built = createTriangularPyramid();
            break;
        case 8:
            built = createRectangularPyramid(1);
            break;
        case 9:
            built = createRectangularPyramid(0);
            break;
        case 10:
            built = createPolygonPyramid(5);
            break;
        case 11:
            built = createPolygonPyramid(6);
            break;
        case 12:
            built = createCylinder();
            break;
        case 13:
            built = createCone();
            break;
        case 14:
            built = createSphere();
            break;
        default:
            break;
        }
        if (!built || !m_figure)
            return false;
        // A measure that rounds to 0 would be a key no solid has.
        if (!measuresShowAboveZero())
            continue;
        if (!m_figure->labelsPoorlyPlaced(0, 0))
            return true;
    }
    dropFigure();
    return false;
}

bool MSolidsGenerator::measuresShowAboveZero() const
{
    const int complexity = live().complexity;
    const auto above = [this](double value) { return roundForAnswer(value) > 0; };
    switch (complexity) {
    case 1:
        return above(m_volume);
    case 2:
        return above(m_lateralArea);
    case 3:
        return above(m_surfaceArea);
    case 4:
        return (m_solidKind == 14 || above(m_lateralArea)) && above(m_surfaceArea);
    default:
        return true;
    }
}

bool MSolidsGenerator::createProblem(MMathList& question, MMathList& answer, int* identity)
{
    const Options o = live();
    resetWorkingMembers();
    m_units = getRandomUnits();
    m_solidKind = drawKind(o);
    if (!createFigure())
        return false;
    assembleQuestionAndAnswer(question, answer, identity[5]);
    identity[0] = m_solidKind * 10000 + o.complexity * 100 + o.givenMode;
    identity[1] = roundToInt(m_baseSide1) * 100 + roundToInt(m_baseSide2);
    identity[2] = roundToInt(m_baseSide3);
    identity[3] = roundToInt(m_radius) * 100 + roundToInt(m_height);
    identity[4] = roundToInt(m_baseAltitude * 100000) + roundToInt(m_baseAltitudeSide * 10);
    return true;
}

void MSolidsGenerator::assembleQuestionAndAnswer(MMathList& question, MMathList& answer, int& answerIdentity)
{
    const Options o = live();
    if (o.givenMode == 0 && m_figure)
        question.append(MMathObject(*m_figure));
    else if (o.givenMode == 1)
        question.append(MMathObject(
            MVerticalList(static_cast<const char*>(getDescription()), halfPageQuestionWrapWidth())));
    dropFigure();
    switch (o.complexity) {
    case 0:
        answer = formatAnswer(answerIdentity, m_solidKind, 0);
        break;
    case 1:
        answer = formatAnswer(answerIdentity, m_volume, 0);
        break;
    case 2:
        answer = formatAnswer(answerIdentity, m_lateralArea, 0);
        break;
    case 3:
        answer = formatAnswer(answerIdentity, m_surfaceArea, 0);
        break;
    case 4:
        answer = formatAnswer(answerIdentity, m_lateralArea, m_surfaceArea);
        break;
    default:
        break;
    }
}

MMathList MSolidsGenerator::formatAnswer(double first, double second) const
{
    int identity = 0;
    return formatAnswer(identity, first, second);
}

MMathList MSolidsGenerator::formatAnswer(int& identity, double first, double second) const
{
    const int complexity = live().complexity;
    const bool pi = keepsPi();
    const CString u = m_units;
    MMathList list;
    CString text;
    if (complexity == 0) {
        identity = -roundToInt(first);
        list.append(MMathObject(getFigureName(roundToInt(first))));
        return list;
    }
    if (complexity >= 1 && complexity <= 3) {
        const char* power = complexity == 1 ? "³" : "²";
        identity = roundToInt(10 * first);
        if (pi) {
            list.append(solidsPiObject(roundForAnswer(first)));
            list.append(MMathObject(" " + u + power));
        } else {
            list.append(MMathObject(answerNumber(first) + " " + u + power));
        }
        return list;
    }
    if (complexity == 4) {
        identity = solidsLow32(std::llround(10 * first + 1000000 * second));
        if (m_solidKind == 14) {
            if (pi) {
                list.append(MMathObject("None; "));
                list.append(solidsPiObject(roundForAnswer(second)));
                list.append(MMathObject(" " + u + "²"));
            } else {
                list.append(MMathObject("None; " + answerNumber(second) + " " + u + "²"));
            }
        } else if (pi) {
            list.append(solidsPiObject(roundForAnswer(first)));
            list.append(MMathObject(" " + u + "²; "));
            list.append(solidsPiObject(roundForAnswer(second)));
            list.append(MMathObject(" " + u + "²"));
        } else {
            list.append(
                MMathObject(answerNumber(first) + " " + u + "²; " + answerNumber(second) + " " + u + "²"));
        }
    }
    return list;
}

CString MSolidsGenerator::getDescription() const
{
    const int complexity = live().complexity;
    const char* u = static_cast<const char*>(m_units);
    const CString name = getFigureName(m_solidKind);
    CString text;
    switch (m_solidKind) {
    case 1:
        if (m_triangleBaseKind == 1)
            text.Format(
                "A prism %g %s tall with a right triangle for a base with side lengths %g %s, %g %s, and %g "
                "%s.",
                m_height, u, m_baseSide1, u, m_baseSide2, u, m_baseSide3, u);
        else
            text.Format(
                "A prism measuring %g %s tall with a triangular base whose sides measure %g %s, %g %s, and "
                "%g %s.  In the base, the distance from the %g %s side to the opposite vertex is %g %s.",
                m_height, u, m_baseSide1, u, m_baseSide2, u, m_baseSide3, u, m_baseAltitudeSide, u,
                m_baseAltitude, u);
        break;
    case 2:
        text.Format("A square prism measuring %g %s along each edge of the base and %g %s tall.", m_baseSide1,
                    u, m_height, u);
        break;
    case 3:
        text.Format("A rectangular prism measuring %g %s and %g %s along the base and %g %s tall.",
                    m_baseSide1, u, m_baseSide2, u, m_height, u);
        break;
    case 4:
        if (meetsChance(50))
            text.Format(
                "A trapezoidal prism of height %g %s.  The parallel sides of the base have lengths %g %s "
                "and %g %s.  The other sides of the base are each %g %s.  The trapezoid's altitude "
                "measures %g %s.",
                m_height, u, m_baseSide1, u, m_baseSide3, u, m_baseSide2, u, m_baseAltitude, u);
        else
            text.Format(
                "A prism %g %s tall.  The base is a trapezoid whose parallel sides measure %g %s and %g "
                "%s.  The other sides are each %g %s.  The altitude of the trapezoid measures %g %s.",
                m_height, u, m_baseSide1, u, m_baseSide3, u, m_baseSide2, u, m_baseAltitude, u);
        break;
    case 5:
    case 6:
        text.Format(
            "A %s %g %s tall with a regular base measuring %g %s on each edge and an apothem of length "
            "%g %s.",
            static_cast<const char*>(name), m_height, u, m_baseSide1, u, m_baseAltitude, u);
        break;
    case 7:
        if (m_triangleBaseKind == 3)
            text.Format(
                "A pyramid with slant height %g %s whose triangular base measures %g %s on each side.  "
                "Each altitude of the base measures %g %s.",
                m_slantHeight, u, m_baseSide1, u, m_baseAltitude, u);
        else if (m_triangleBaseKind == 1)
            text.Format(
                "A pyramid %g %s tall with a right triangle for a base with side lengths %g %s, %g %s, "
                "and %g %s.",
                m_height, u, m_baseSide1, u, m_baseSide2, u, m_baseSide3, u);
        break;
    case 8:
        if (complexity == 1)
            text.Format(
                "A square pyramid measuring %g %s along each edge of the base with a height of %g %s.",
                m_baseSide1, u, m_height, u);
        else
            text.Format("A square pyramid measuring %g %s along the base with a slant height of %g %s.",
                        m_baseSide1, u, m_slantHeight, u);
        break;
    case 9:
        if (complexity == 1)
            text.Format("A rectangular pyramid of height %g %s measuring %g %s and %g %s along the base.",
                        m_height, u, m_baseSide1, u, m_baseSide2, u);
        else
            text.Format(
                "A rectangular pyramid measuring %g %s and %g %s along the base, with slant heights of %g "
                "%s and %g %s, respectively.",
                m_baseSide1, u, m_baseSide2, u, m_slantHeight, u, m_slantHeight2, u);
        break;
    case 10:
    case 11:
        if (complexity == 1)
            text.Format("A %s %g %s tall with a regular base measuring %g %s on each side and an apothem of "
                        "length %g %s.",
                        static_cast<const char*>(name), m_height, u, m_baseSide1, u, m_baseAltitude, u);
        else
            text.Format(
                "A %s with a slant height of %g %s and a regular base measuring %g %s on each side with "
                "an apothem of %g %s.",
                static_cast<const char*>(name), m_slantHeight, u, m_baseSide1, u, m_baseAltitude, u);
        break;
    case 12:
        if (meetsChance(50))
            text.Format("A cylinder with a radius of %g %s and a height of %g %s.", m_radius, u, m_height, u);
        else
            text.Format("A cylinder with a diameter of %g %s and a height of %g %s.", 2 * m_radius, u,
                        m_height, u);
        break;
    case 13: {
        const bool byRadius = meetsChance(50);
        const double across = byRadius ? m_radius : 2 * m_radius;
        const char* what = byRadius ? "radius" : "diameter";
        if (complexity == 1)
            text.Format("A cone with %s %g %s and a height of %g %s.", what, across, u, m_height, u);
        else
            text.Format("A cone with %s %g %s and a slant height of %g %s.", what, across, u, m_slantHeight,
                        u);
        break;
    }
    case 14:
        if (meetsChance(50))
            text.Format("A sphere with a radius of %g %s.", m_radius, u);
        else
            text.Format("A sphere with a diameter of %g %s.", 2 * m_radius, u);
        break;
    default:
        text = "A description for this figure is not available.";
        break;
    }
    return text;
}

void MSolidsGenerator::setTexts(MExpQuestion* question, const Options& o)
{
    struct Texts
    {
        const char* own;
        const char* directions;
        const char* description;
    };
    static const Texts texts[] = {
        {"Name: ", "Name each figure.", "Naming Solids"},
        {"Find the volume: ", "Find the volume of each figure.", "Finding the Volume of Solids"},
        {"Find the lateral area: ", "Find the lateral area of each figure.",
         "Finding the Lateral Area of Solids"},
        {"Find the surface area: ", "Find the surface area of each figure.",
         "Finding the Surface Area of Solids"},
        {"Find the lateral area (if applicable) and surface area: ",
         "Find the lateral area and surface area of each figure.",
         "Finding the Lateral and Surface Area of Solids"},
    };
    static const char* const rounding[] = {"  Round your answers to the nearest hundredth, if necessary.",
                                           "  Round your answers to the nearest tenth, if necessary.",
                                           "  Round your answers to the nearest whole, if necessary."};
    const Texts& t = texts[o.complexity];
    question->m_directions = t.own;
    m_directions = t.directions;
    m_description = t.description;
    if (o.complexity == 0)
        return;
    m_directions += rounding[o.roundTo];
    if (o.keepPi == 1 && (o.cylinder || o.cone || o.sphere))
        m_directions += "  Leave your answers in terms of [pi] for answers that contain [pi].";
    m_description += o.givenMode == 0 ? " Given a Diagram" : " Given a Description";
}

double MSolidsGenerator::nearValue(double value) const
{
    return createGenericChoiceWithGap(value, 2, getAccuracy(value), 0.5, 0, 9999999999.0, 0, 4);
}

namespace {

// The ratio slip between whole values of one parity, place p showing 2p + parity: the image rounds to the
// nearest value of that parity, where it still reads as the ratio.
MChoiceSlip solidsParityRatioSlip(long long numerator, long long denominator, long long parity,
                                  double tolerance)
{
    const auto scaled = [parity, tolerance](long long times, long long over) {
        return [parity, tolerance, times, over](const MChoicePoint& p) -> std::optional<MChoicePoint> {
            if (p.size() != 1 || p[0] < 0 || p[0] > (1LL << 44))
                return std::nullopt;
            const double exact = double(2 * p[0] + parity) * double(times) / double(over);
            const long long place = std::llround((exact - double(parity)) / 2);
            const double image = double(2 * place + parity);
            if (place == p[0] || place < 0 || std::fabs(image - exact) > tolerance * std::max(image, exact))
                return std::nullopt;
            return MChoicePoint{place};
        };
    };
    return {scaled(numerator, denominator), scaled(denominator, numerator)};
}

// The slip that takes the right value to `wrong` (both unrounded; `key` and `wrongShown` as shown, in steps
// of the last decimal): a whole ratio between them (the third forgotten, the diameter taken for the radius,
// the base divided by its sides); none where the wrong value shows as the key or there is none. Places are
// the shown steps, or where `parity` is 0 or 1 the whole values of that parity.
std::optional<MChoiceSlip> solidsSlipTo(double right, double wrong, long long key, long long wrongShown,
                                        long long parity)
{
    if (!(right > 0) || !(wrong > 0) || key <= 0 || wrongShown <= 0 || wrongShown == key)
        return std::nullopt;
    const double ratio = std::max(right, wrong) / std::min(right, wrong);
    const long long whole = std::llround(ratio);
    if (whole >= 2 && whole <= 8 && std::fabs(ratio - double(whole)) <= 1e-6 * ratio) {
        const long long up = wrong > right ? whole : 1;
        const long long down = wrong > right ? 1 : whole;
        return parity >= 0 ? solidsParityRatioSlip(up, down, parity, 0.009)
                           : roundedRatioSlip(up, down, 0.009);
    }
    // A base left out or miscounted stands a fixed area from the key: two pairs that far apart put the key
    // at the ends of the spread more often than a blind pick, so such errors are left out.
    return std::nullopt;
}

// Whether the key can take either end of the slip's pair: where it can take one end only (an offset above
// the key, an eighth of a small volume), its pair would tell which end the key is.
bool solidsEitherEnd(const MChoiceRequest& request, const MChoiceSlip& slip)
{
    for (const auto& map : {slip.forward, slip.backward}) {
        const std::optional<MChoicePoint> image = map(request.key);
        if (!image || image->size() != request.axes.size() || (request.allows && !request.allows(*image)))
            return false;
        for (size_t a = 0; a < image->size(); ++a) {
            if ((*image)[a] < request.axes[a].lowest || (*image)[a] > request.axes[a].highest)
                return false;
        }
    }
    return true;
}

// The exponent (2 or 3) and base (2 or more) of a whole value that is a square or a cube, else {0, 0}.
std::pair<int, long long> solidsPower(long long value)
{
    for (const int exponent : {2, 3}) {
        const long long base = std::llround(std::pow(double(value), 1.0 / exponent));
        for (long long b = std::max(2LL, base - 1); b <= base + 1; ++b) {
            if ((exponent == 2 ? b * b : b * b * b) == value)
                return {exponent, b};
        }
    }
    return {0, 0};
}

// Whether a whole value is a power of a base of 2 or more (32, 243).
bool solidsAnyPower(long long value)
{
    for (int exponent = 2; exponent <= 40 && (1LL << exponent) <= value; ++exponent) {
        const long long base = std::llround(std::pow(double(value), 1.0 / exponent));
        for (long long b = std::max(2LL, base - 1); b <= base + 1; ++b) {
            long long power = 1;
            for (int k = 0; k < exponent && power <= value; ++k)
                power *= b;
            if (power == value)
                return true;
        }
    }
    return false;
}

long long solidsRaised(long long base, int exponent)
{
    return exponent == 3 ? base * base * base : exponent == 2 ? base * base : base;
}

// The whole numbers of 2 or more that a question shows, each once.
std::vector<long long> solidsWholeGiven(const MMathList& question)
{
    std::vector<long long> whole;
    for (const double n : numbersShownIn(question)) {
        const long long w = std::llround(n);
        if (w >= 2 && w < 1000000000LL && std::fabs(n - double(w)) < 1e-9 &&
            std::find(whole.begin(), whole.end(), w) == whole.end() && whole.size() < 32)
            whole.push_back(w);
    }
    return whole;
}

// Bit i set where the i-th given number divides every one of the shown numbers, all of them whole.
unsigned solidsSharedFactors(const std::vector<long long>& given, std::initializer_list<double> shown)
{
    unsigned mask = 0;
    for (size_t i = 0; i < given.size(); ++i) {
        bool divides = true;
        for (const double n : shown) {
            const long long w = std::llround(n);
            divides = divides && std::fabs(n - double(w)) < 1e-6 && w % given[i] == 0;
        }
        mask |= divides ? 1u << i : 0u;
    }
    return mask;
}

// A key that repeats no number of the question stands beside no choice that does: such choices would come
// only where the values lie low (a small pyramid's volume is its own height or side), and the key would be
// the one that repeats none.
std::function<bool(double)> solidsKeepsGiven(double key, const std::vector<double>& given)
{
    const auto repeats = [given](double value) {
        return std::any_of(given.begin(), given.end(),
                           [value](double g) { return std::fabs(value - g) <= 1e-9 * (1 + std::fabs(g)); });
    };
    if (repeats(key))
        return [](double) { return true; };
    return [repeats](double value) { return !repeats(value); };
}

// Beyond this many answers a law's plan of ranks is too long to fit per question.
constexpr size_t mostRankedAnswers = 1024;

// Wrong values among the answers `law` says come (in hundredths, as shown), drawn at a rank of the key
// planned over the law: for a right triangular pyramid (`exponent` 0) its answers and their triples (the
// third forgotten), whose few volumes (17 at a largest of 12, in two clusters) leave any window round the key
// mostly above or below it; for a key that is a square or a cube (`exponent` 2 or 3) the answers that are
// such powers, which stop where the builder's solids do. Only values `allows` keeps are planned; a value
// `keeps` turns down is shown only where no other on its side of the key can take its place. None where the
// key is no such answer or the law has too few or too many of them.
std::vector<double> solidsRankedAnswers(double shownKey, int wrongCount, const MSolidsKeyLaw& law,
                                        int exponent, const std::function<bool(double)>& allows,
                                        const std::function<bool(double)>& keeps = {})
{
    std::vector<long long> answers;
    for (const auto& [hundredths, share] : law) {
        if (!(share > 0))
            continue;
        if (exponent == 0) {
            answers.push_back(hundredths);
            answers.push_back(3 * hundredths);
        } else if (hundredths % 100 == 0 && solidsPower(hundredths / 100).first == exponent) {
            answers.push_back(hundredths);
        }
    }
    const long long keyHundredths = std::llround(shownKey * 100);
    // The plan is fitted over the values this question may show, so that none it leaves out takes a rank
    // the plan would give it.
    if (allows)
        answers.erase(
            std::remove_if(answers.begin(), answers.end(),
                           [&](long long a) { return a != keyHundredths && !allows(double(a) / 100); }),
            answers.end());
    std::sort(answers.begin(), answers.end());
    answers.erase(std::unique(answers.begin(), answers.end()), answers.end());
    const auto at = std::find(answers.begin(), answers.end(), keyHundredths);
    if (at == answers.end() || answers.size() <= size_t(wrongCount) || answers.size() > mostRankedAnswers)
        return {};
    const auto shareAt = [&](long long i) {
        const auto share = law.find(answers[size_t(i)]);
        return share == law.end() ? 0.0 : share->second;
    };
    // Where too few answers have wrongCount places below them (a largest of 5 or 6: 8 to 12 beside their
    // triples), no plan makes the key the largest as often as a blind pick.
    double total = 0;
    double reachingTop = 0;
    for (size_t i = 0; i < answers.size(); ++i) {
        total += shareAt(long(i));
        reachingTop += i >= size_t(wrongCount) ? shareAt(long(i)) : 0.0;
    }
    if (reachingTop * (wrongCount + 1) < total)
        return {};
    MChoiceRequest request =
        lineChoiceRequest(at - answers.begin(), 0, (long long)answers.size() - 1, wrongCount);
    std::vector<long long> drawn;
    for (const MChoicePoint& p : drawLineByRanks(request, shareAt))
        drawn.push_back(p[0]);
    // A drawn value `keeps` turns down gives way to the nearest answer on its side of the key that it keeps:
    // the key's rank stays the plan's, which leaving the value out of the plan of some questions would not.
    const long long keyAt = at - answers.begin();
    const long long count = (long long)answers.size();
    for (long long& i : drawn) {
        if (!keeps || keeps(double(answers[size_t(i)]) / 100))
            continue;
        for (long long d = 1; d < count; ++d) {
            const auto fits = [&](long long j) {
                return j >= 0 && j < count && j != keyAt && (j < keyAt) == (i < keyAt) &&
                       std::find(drawn.begin(), drawn.end(), j) == drawn.end() &&
                       keeps(double(answers[size_t(j)]) / 100);
            };
            const long long j = fits(i - d) ? i - d : fits(i + d) ? i + d : -1;
            if (j >= 0) {
                i = j;
                break;
            }
        }
    }
    std::vector<double> values;
    for (const long long i : drawn)
        values.push_back(double(answers[size_t(i)]) / 100);
    return values;
}

} // namespace

void MSolidsGenerator::addCrossedAreas(MExpQuestion* question, int& next)
{
    // Each choice is a point of the shared construction: the area of fewer decimals, and the surface area
    // less the lateral (above 0, so that no surface falls below its lateral area). A typical error that
    // keeps the lateral area right (a base left out, the bases taken for the whole) is a slip shown as
    // pairs of one lateral area, the key's among them as often as another's. Both numbers keep the key's
    // own decimals.
    const int most = roundingDivisor() == 100 ? 2 : roundingDivisor() == 10 ? 1 : 0;
    const double lateral = roundForAnswer(m_lateralArea);
    const double surface = roundForAnswer(m_surfaceArea);
    const int lateralPlaces = shownDecimals(lateral, most);
    const int surfacePlaces = shownDecimals(surface, most);
    // Whether the first axis is the surface area (the lateral area shows more decimals).
    const bool bySurface = lateralPlaces > surfacePlaces;
    const int firstPlaces = bySurface ? surfacePlaces : lateralPlaces;
    const int gapPlaces = std::max(lateralPlaces, surfacePlaces);
    // Both areas of whole solids are often multiples of a given measure (a prism's height, a cylinder's
    // radius in pi) where values drawn evenly seldom are: every choice shares exactly the key's given
    // factors, its places counted in their least common multiple.
    const std::vector<long long> given = solidsWholeGiven(question->getQuestion());
    const unsigned keyFactors = solidsSharedFactors(given, {lateral, surface});
    long long lattice = 1;
    for (size_t i = 0; i < given.size(); ++i) {
        if (keyFactors & (1u << i))
            lattice = lattice / std::gcd(lattice, given[i]) * given[i];
    }
    const auto keepsForm = [=](double l, double s) {
        return shownDecimals(l, most) == lateralPlaces && shownDecimals(s, most) == surfacePlaces &&
               solidsSharedFactors(given, {l, s}) == keyFactors;
    };
    const int wrongCount = std::clamp(question->getNumChoices(), 2, 5) - 1;
    if (!bySurface && addAreasAtOtherHeights(question, next, wrongCount, keepsForm))
        return;
    const double firstStep = std::pow(10.0, -firstPlaces) * double(lattice);
    const double gapStep = std::pow(10.0, -gapPlaces) * double(lattice);
    const auto areasOf = [=](const MChoicePoint& p) {
        const double first = double(p[0]) * firstStep;
        const double gap = double(p[1]) * gapStep;
        return bySurface ? std::pair<double, double>{first - gap, first}
                         : std::pair<double, double>{first, first + gap};
    };
    MChoiceRequest request = lineChoiceRequest(0, 1, 1LL << 44, wrongCount);
    request.axes.push_back(request.axes[0]);
    // The surface less the lateral (the bases) stays near the key's in every drawn choice, as a slip in the
    // lateral area alone leaves it: the bases are mostly small against the lateral area, their window near
    // its lower bound, so bases drawn as widely would lie mostly above the key's and its surface area would
    // be the smallest shown.
    request.axes[1].spread = 0.05;
    request.axes[1].fewest = 1;
    request.key = {std::max(1LL, decimalPlace(bySurface ? surface : lateral, firstPlaces) / lattice),
                   std::max(1LL, decimalPlace(surface - lateral, gapPlaces) / lattice)};
    request.allows = [=](const MChoicePoint& p) {
        const auto [l, s] = areasOf(p);
        return l > 0 && keepsForm(l, s);
    };
    request.value = [=](const MChoicePoint& p) { return areasOf(p).first; };
    request.text = [this, areasOf](const MChoicePoint& p) {
        const auto [l, s] = areasOf(p);
        return answerNumber(l) + ";" + answerNumber(s);
    };
    std::vector<std::pair<double, double>> typical = m_typicalAreas;
    typical.emplace_back(m_lateralArea, m_surfaceArea - m_lateralArea);
    if (solidsIsPrism(m_solidKind))
        typical.emplace_back(m_lateralArea, m_surfaceArea - m_baseArea);
    std::vector<long long> changes;
    for (const auto& [wrongLateral, wrongSurface] : typical) {
        const double change = roundForAnswer(wrongSurface) - surface;
        const long long gapChange = decimalPlace(change, gapPlaces);
        if (answerNumber(wrongLateral) != answerNumber(m_lateralArea) || gapChange == 0 ||
            gapChange % lattice != 0 || std::find(changes.begin(), changes.end(), gapChange) != changes.end())
            continue;
        changes.push_back(gapChange);
        const MChoiceSlip slip =
            offsetSlip({bySurface ? decimalPlace(change, firstPlaces) / lattice : 0, gapChange / lattice});
        if (solidsEitherEnd(request, slip))
            request.slips.push_back(slip);
    }
    for (size_t i = request.slips.size(); i > 1; --i)
        std::swap(request.slips[i - 1], request.slips[size_t(vnRand()) % i]);
    offerShownChoices(question, next, drawShownChoices(request), [this, areasOf](const MChoicePoint& p) {
        const auto [l, s] = areasOf(p);
        return formatAnswer(l, s);
    });
}

bool MSolidsGenerator::addAreasAtOtherHeights(MExpQuestion* question, int& next, int wrongCount,
                                              const std::function<bool(double, double)>& keepsForm)
{
    const long long keyHeight = std::llround(m_height);
    const double lateral = roundForAnswer(m_lateralArea);
    if (!m_keptAtHeight || !(m_perimeter > 0) || m_heightLowest < 1 || keyHeight < m_heightLowest ||
        keyHeight > m_heightHighest || m_heightHighest - m_heightLowest > 4095 ||
        std::fabs(m_height - double(keyHeight)) > 1e-9 || std::fabs(m_perimeter * m_height - lateral) > 1e-9)
        return false;
    const double perimeter = m_perimeter;
    const double bases = roundForAnswer(m_surfaceArea) - lateral;
    const auto areasAt = [perimeter, bases](long long height) {
        return std::pair<double, double>{perimeter * double(height), perimeter * double(height) + bases};
    };
    // A height whose figure the builder turns down is left out and the set drawn again, so that the set is
    // one of the heights it keeps, each alike, as the key's is.
    std::vector<long long> refused;
    std::vector<long long> kept{keyHeight};
    MChoiceRequest request = lineChoiceRequest(keyHeight, m_heightLowest, m_heightHighest, wrongCount);
    request.allows = [&refused, areasAt, keepsForm](const MChoicePoint& p) {
        const auto [l, s] = areasAt(p[0]);
        return std::find(refused.begin(), refused.end(), p[0]) == refused.end() && keepsForm(l, s);
    };
    for (int round = 0; round < maxHeightRounds; ++round) {
        long long others = 0;
        for (long long h = m_heightLowest; h <= m_heightHighest && others < wrongCount; ++h)
            others += h != keyHeight && request.allows({h}) ? 1 : 0;
        if (others < wrongCount)
            return false;
        const std::vector<MChoicePoint> drawn = drawLineByShares(request, [](long long) { return 1.0; });
        long long turnedDown = 0;
        for (size_t i = 0; i < drawn.size() && turnedDown == 0; ++i) {
            const long long height = drawn[i][0];
            if (std::find(kept.begin(), kept.end(), height) != kept.end())
                continue;
            if (m_keptAtHeight(int(height)))
                kept.push_back(height);
            else
                turnedDown = height;
        }
        if (turnedDown != 0) {
            refused.push_back(turnedDown);
            continue;
        }
        offerShownChoices(question, next, drawn, [this, areasAt](const MChoicePoint& p) {
            const auto [l, s] = areasAt(p[0]);
            return formatAnswer(l, s);
        });
        return true;
    }
    return false;
}

std::vector<double> MSolidsGenerator::shownWrongValues(double single, const std::vector<double>& typical,
                                                       int wrongCount, const std::vector<double>& given,
                                                       const std::shared_ptr<const MSolidsKeyLaw>& law) const
{
    // Places are steps of the key's own last decimal, so that every choice is written in its form; the
    // typical errors are slips whose pairs the set shows with the key at either end alike.
    const int most = roundingDivisor() == 100 ? 2 : roundingDivisor() == 10 ? 1 : 0;
    const double answer = roundForAnswer(single);
    const int places = shownDecimals(answer, most);
    const double step = std::pow(10.0, -places);
    const long long shown = std::max(1LL, decimalPlace(answer, places));
    // A key that is a square or a cube (a cube's volume) would be the one such number among values drawn
    // evenly: its places are bases, every choice the same power of one.
    const auto [exponent, base] =
        places == 0 && shown <= 1000000000000LL ? solidsPower(shown) : std::pair<int, long long>{0, 0};
    // A higher power (32, 243) is rare: its choices are the powers near it.
    const bool higherPower = exponent == 0 && places == 0 && shown <= 1000000 && solidsAnyPower(shown);
    // Any other whole key keeps its parity in every choice: whole areas of whole solids are mostly even, and
    // an even key among values of either parity ends in a lower digit than its neighbours more often.
    const long long parity = exponent == 0 && places == 0 && !higherPower ? shown % 2 : -1;
    const long long key = exponent > 0 ? base : parity >= 0 ? (shown - parity) / 2 : shown;
    const auto valueOf = [exponent = exponent, step, parity](const MChoicePoint& p) {
        return exponent > 0  ? double(solidsRaised(p[0], exponent))
               : parity >= 0 ? double(2 * p[0] + parity)
                             : static_cast<double>(p[0]) * step;
    };
    const long long lowest = exponent > 0 ? 2 : parity == 1 ? 0 : 1;
    const long long highest = exponent > 0 ? 10000 : parity >= 0 ? 1LL << 43 : 1LL << 44;
    MChoiceRequest request = lineChoiceRequest(key, lowest, highest, wrongCount);
    const std::function<bool(double)> keepsGiven = solidsKeepsGiven(answer, given);
    request.allows = [places, higherPower, valueOf, keepsGiven](const MChoicePoint& p) {
        return showsDecimals(p[0], places) && (!higherPower || solidsAnyPower(p[0])) &&
               keepsGiven(valueOf(p));
    };
    request.value = valueOf;
    // Where the builder's answers come far from even on the windows' scale, only some of them can take the
    // larger end of a slip's pair (one whose half or third is of its form): the key's role is weighed by the
    // answers that come round it, not by the places, and every slip is offered, so that the keys that can
    // take either end are not left alone to take the larger.
    if (law) {
        request.keyShare = [law, valueOf](const MChoicePoint& p) {
            const auto at = law->find(std::llround(valueOf(p) * 100));
            return at == law->end() ? 0.0 : at->second;
        };
    }
    std::vector<long long> wrongs;
    for (const double value : typical) {
        const long long wrong = decimalPlace(roundForAnswer(value), places);
        if (std::find(wrongs.begin(), wrongs.end(), wrong) != wrongs.end())
            continue;
        wrongs.push_back(wrong);
        // Between powers no slip is shown: the key's base is a multiple of its factor (a sphere's area in pi
        // is the square of twice the radius), so it would take the larger end of every pair.
        if (exponent != 0)
            continue;
        std::optional<MChoiceSlip> slip = solidsSlipTo(single, value, shown, wrong, parity);
        if (slip && (law || solidsEitherEnd(request, *slip)))
            request.slips.push_back(*slip);
    }
    // Only the first slips find room: which ones is left to chance.
    for (size_t i = request.slips.size(); i > 1; --i)
        std::swap(request.slips[i - 1], request.slips[size_t(vnRand()) % i]);
    std::vector<double> values;
    // The powers a builder gives stop where its solids do (a square pyramid 3 tall shows its side's square,
    // no side longer than the range): bases drawn evenly past them would leave the key the smallest power
    // shown. Where the law says how often each volume comes, the wrong values are the powers it gives, the
    // key's rank planned over how often each comes.
    if (exponent > 0 && law) {
        values = solidsRankedAnswers(answer, wrongCount, *law, exponent, keepsGiven);
        if (int(values.size()) == wrongCount)
            return values;
        values.clear();
    }
    for (const MChoicePoint& p : drawShownChoices(request))
        values.push_back(valueOf(p));
    return values;
}

void MSolidsGenerator::addWrongChoices(MExpQuestion* question)
{
    const Options o = live();
    const int kind = m_solidKind;
    // Both areas of a solid with a lateral area: an error in one area alone would leave the other area's
    // answer the value most choices hold, so the errors are crossed with the other area's values instead.
    const bool crossed = o.complexity == 4 && kind != 14;
    const double single = o.complexity == 1 ? m_volume : o.complexity == 2 ? m_lateralArea : m_surfaceArea;
    std::vector<double> typical = m_typicalValues;
    if (o.complexity == 1 && solidsIsPyramid(kind))
        typical.push_back(3 * m_volume);
    if (o.complexity == 4 && !crossed)
        addDeferredChoice(formatAnswer(m_lateralArea, m_surfaceArea - m_lateralArea));
    if (o.complexity == 3 && solidsIsPrism(kind))
        typical.push_back(m_surfaceArea - m_baseArea);

    int next = 1;
    if (crossed)
        addCrossedAreas(question, next);
    addDeferredChoices(next, question, allShuffled, 0);

    // One measure asked, or a sphere's surface area beside its "None": the typical errors and the shared
    // construction's values.
    if ((o.complexity >= 1 && o.complexity <= 3) || (o.complexity == 4 && kind == 14)) {
        const int wrongCount = std::clamp(question->getNumChoices(), 2, 5) - 1;
        const std::vector<double> given = numbersShownIn(question->getQuestion());
        const std::shared_ptr<const MSolidsKeyLaw> law =
            solidsKeyLaw(kind, o.complexity, m_rangeMax, roundingDivisor(), keepsPi());
        std::vector<double> values;
        if (law && kind == 7)
            values = solidsRankedAnswers(roundForAnswer(single), wrongCount, *law, 0, nullptr,
                                         solidsKeepsGiven(roundForAnswer(single), given));
        if (values.empty())
            values = shownWrongValues(single, typical, wrongCount, given, kind == 7 ? nullptr : law);
        for (const double value : values) {
            const MMathList choice = o.complexity == 4 ? formatAnswer(0, value) : formatAnswer(value, 0);
            if (next <= 4 && question->setChoice(next, choice, 0))
                ++next;
        }
    }
    double lateral = m_lateralArea;
    double surface = m_surfaceArea;
    // A square prism is a rectangular prism too: that name would be a second right choice.
    const auto wrongName = [this](long kind) {
        return m_solidKind == 2 && kind == 3 ? MMathList() : formatAnswer(double(kind), 0);
    };
    const auto draw = [&]() -> MMathList {
        if (o.complexity == 0)
            return wrongName(getRandom(1, 14, 0));
        if (o.complexity != 4)
            return formatAnswer(nearValue(single), 0);
        const int t = getRandom(1, 3, 0);
        if (t <= 2)
            lateral = nearValue(m_lateralArea);
        if (t >= 2)
            surface = nearValue(m_surfaceArea);
        if (lateral > surface)
            std::swap(lateral, surface);
        if (m_solidKind != 14 && roundForAnswer(lateral) >= roundForAnswer(surface))
            return MMathList();
        return formatAnswer(m_solidKind == 14 ? 0 : lateral, surface);
    };
    // Past the cap the values step away from the answer by whole rounding units, or the unused names, so
    // the choices stay distinct even where every drawn value prints like the answer.
    const double unit = 1.0 / roundingDivisor();
    const auto fallback = [&](long k) -> MMathList {
        if (o.complexity == 0)
            return wrongName(k);
        const double step = double(k) * unit;
        if (o.complexity == 4)
            return formatAnswer(m_solidKind == 14 ? 0 : m_lateralArea, m_surfaceArea + step);
        return formatAnswer(single + step, 0);
    };
    if (o.complexity == 0)
        fillWrongChoices(question, next, maxRandomChoices, draw, 1, 14, fallback);
    else
        fillWrongChoices(question, next, o.complexity == 4 ? maxRandomChoices : 0, draw, 1, 40, fallback);
}

MQuestion* MSolidsGenerator::generate()
{
    const Options o = live();
    removeAllDeferredChoices();
    m_rangeMax = getRange();
    MMathList questionText;
    MMathList answer;
    int ids[6] = {0, 0, 0, 0, 0, 0};
    if (!createProblem(questionText, answer, ids))
        return nullptr;
    MExpQuestion* question = newTopicQuestion(*this, o.questionType, questionCode, ids, questionText, answer);
    setTexts(question, o);
    addWrongChoices(question);
    question->scrambleChoices(1);
    return question;
}
