#include "topics/trigonometry/MTrigonometryAreaGenerator.h"

#include "core/CRuntimeClass.h"
#include "core/VnNumeric.h"
#include "core/VnRandom.h"
#include "core/VnText.h"
#include "document/MExpQuestion.h"
#include "math/engine/MExpression.h"
#include "math/engine/MNumber.h"
#include "math/typeset/MMathList.h"
#include "math/typeset/MMathObject.h"
#include "problemkit/MChoices.h"
#include "problemkit/MDiagramLetters.h"
#include "problemkit/MPlaneMeasures.h"
#include "problemkit/MShownChoices.h"
#include "problemkit/MShownChoicesRounded.h"
#include "problemkit/MTrigRightTriangles.h"
#include "problemkit/MUnits.h"
#include "ridoreva/elements/MLabel.h"
#include "ridoreva/elements/MPolygon.h"
#include "ridoreva/elements/MTriangle.h"
#include "topics/common/MTopicSupport.h"
#include "topics/trigonometry/MTrigonometryAreaOptions.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>

VN_IMPLEMENT_PERSISTENT_OWNERSHIP(MTrigonometryAreaGenerator, CObject, 1,
                                  CRuntimeClass::Ownership::ownsDeclared)

namespace {

MLabel trigonometryAreaLabel(const CString& text)
{
    return MLabel(text, MPoint(0, 0), 68, CString());
}

} // namespace

MTrigonometryAreaGenerator::MTrigonometryAreaGenerator() = default;

MTrigonometryAreaGenerator::~MTrigonometryAreaGenerator() = default;

namespace {

// Wrong areas lie within about a quarter of the key's size, where the areas a topic draws are about even.
constexpr double trigonometryAreaChoiceSpread = 0.25;

} // namespace

void MTrigonometryAreaGenerator::Serialize(CArchive& ar)
{
    serializeTopic(ar, optionsVersion);
}

int MTrigonometryAreaGenerator::getRange() const
{
    static const int ranges[] = {3, 5, 8, 10, 12, 14, 20, 50, 100, 250};
    return sizeTableEntry(ranges, live().numberSize);
}

void MTrigonometryAreaGenerator::createTriangleProblem()
{
    m_sideB = getRandom(m_maxNumber / 3, m_maxNumber, 0);
    m_sideA = getRandom(m_maxNumber / 3, m_maxNumber, 0);
    m_includedAngle = roundNicely(getRandom(10, 170, 0), 20);
    const double angle = double(m_includedAngle);
    const double product = double(m_sideA) * double(m_sideB);
    m_area = trigRatioOfDegrees(0, angle) * product * 0.5;
    m_wrongAreas = {trigRatioOfDegrees(0, angle) * product,
                    std::fabs(trigRatioOfDegrees(1, angle)) * product * 0.5};
    if (std::llabs(m_includedAngle - 90) >= 6)
        m_wrongAreas.push_back(std::fabs(trigRatioOfDegrees(2, angle)) * product * 0.5);
}

void MTrigonometryAreaGenerator::createPolygonProblem()
{
    m_numSides = getRandom(3, 12, 0);
    m_sideLength = getRandom(m_maxNumber / 3, m_maxNumber, 0);
    const double n = double(m_numSides);
    const double s = double(m_sideLength);
    const double t = 180.0 / n;
    m_area = n * s * getApothemLength(int(m_numSides), s) / 2;
    m_wrongAreas = {n * s * s / (2 * trigRatioOfDegrees(2, t)), n * s * s / (4 * trigRatioOfDegrees(1, t)),
                    n * s * s / (4 * trigRatioOfDegrees(0, t))};
}

MPolygon* MTrigonometryAreaGenerator::drawDiagram()
{
    if (m_questionKind == 0) {
        auto* triangle = new MTriangle(double(m_sideA), double(m_includedAngle), double(m_sideB), CString());
        triangle->resizeToWidth(2000);
        triangle->resizeToExtremes(0, 2000, 2000);
        triangle->rotateRandomlyToSide(30);
        triangle->labelSide(
            1, trigonometryAreaLabel(formatString("%lli%s", m_sideB, static_cast<const char*>(m_unitsText))),
            0.0, 40, 0);
        triangle->labelSide(
            3, trigonometryAreaLabel(formatString("%lli%s", m_sideA, static_cast<const char*>(m_unitsText))),
            0.0, 40, 0);
        if (m_includedAngle == 90)
            triangle->addRightAngleBracketToAngle(1, 1.0, 255);
        else
            triangle->labelAngle1(trigonometryAreaLabel(formatString("%lli\u00B0", m_includedAngle)), 0, 0.0,
                                  40, 0);
        return triangle;
    }
    auto* polygon = new MPolygon(int(m_numSides), 100.0, CString());
    polygon->resizeToWidth(2000);
    if (m_questionKind == 1) {
        polygon->labelSide(int(m_numSides),
                           trigonometryAreaLabel(
                               formatString("%lli%s", m_sideLength, static_cast<const char*>(m_unitsText))),
                           0.0, 40, 0);
        return polygon;
    }
    polygon->translateToQuadrant(1);
    polygon->translate(0, 300);
    MLabel caption = trigonometryAreaLabel(
        formatString("Perimeter = %lli%s", m_numSides * m_sideLength, static_cast<const char*>(m_unitsText)));
    caption.setTextAlign(65);
    alignCenters(*polygon, caption);
    polygon->addElement(caption);
    return polygon;
}

CString MTrigonometryAreaGenerator::getDescription()
{
    if (m_questionKind == 0)
        return formatString(
            "A triangle with two sides that measure %lli%s and %lli%s with an included angle of "
            "%lli\u00B0.",
            m_sideB, static_cast<const char*>(m_unitsText), m_sideA, static_cast<const char*>(m_unitsText),
            m_includedAngle);
    const CString name = m_numSides == 3 ? CString("An equilateral triangle")
                         : m_numSides == 4
                             ? CString("A square")
                             : CString("A regular ") + namePolygon(int(m_numSides), 0, 0, 0, 0, 0);
    if (m_questionKind == 2)
        return formatString("%s with a perimeter of %lli%s.", static_cast<const char*>(name),
                            m_numSides * m_sideLength, static_cast<const char*>(m_unitsText));
    const char* format =
        getRandom(1, 2, 0) == 1 ? "%s measuring %lli%s on each side." : "%s %lli%s on each side.";
    return formatString(format, static_cast<const char*>(name), m_sideLength,
                        static_cast<const char*>(m_unitsText));
}

MMathList MTrigonometryAreaGenerator::formatQuestion()
{
    MMathList list;
    if (m_live.questionFormat != 0) {
        list.append(MMathObject(getDescription()));
        list.applyWordWrap(4752, nullptr);
    } else if (m_figure) {
        list.append(MMathObject(*m_figure));
    }
    m_figure.reset();
    return list;
}

MMathList MTrigonometryAreaGenerator::formatAnswer(double value) const
{
    MMathList list(MMathObject(MExpression(MNumber(round(std::fabs(value), 10), 0)), 0));
    if (m_live.useUnits)
        list.append(MMathObject(m_unitsText + "\u00B2"));
    return list;
}

MMathList MTrigonometryAreaGenerator::getChoice()
{
    return formatAnswer(nearArea());
}

double MTrigonometryAreaGenerator::nearArea() const
{
    return createGenericChoiceWithGap(m_area, 0.4, 0.1, 0.5, 0, std::max(3.0, 3 * m_area), 0, 4);
}

bool MTrigonometryAreaGenerator::createProblem(MMathList& question, MMathList& answer, int* ids)
{
    m_sideA = m_sideB = m_includedAngle = m_numSides = m_sideLength = 0;
    m_wrongAreas.clear();
    m_unitsText = CString();
    m_figure.reset();
    if (m_live.useUnits)
        m_unitsText = CString(" ") + getRandomUnits();
    m_questionKind = m_live.problemKind == 3 ? getRandom(1, 2, 0) : m_live.problemKind;
    bool made = false;
    for (int attempt = 0; attempt < maxProblemAttempts && !made; ++attempt) {
        if (attempt > 0)
            resetQuestionData();
        m_figure.reset();
        if (m_questionKind == 0)
            createTriangleProblem();
        else
            createPolygonProblem();
        // Words describe only figures the diagram could show: those it redraws (a sliver of a triangle)
        // are the smallest areas, and with them the keys crowded at the low end of their windows.
        m_figure.reset(drawDiagram());
        made = !m_figure->labelsPoorlyPlaced(0, 0);
    }
    if (!made) {
        m_figure.reset();
        resetQuestionData();
        return false;
    }
    question = formatQuestion();
    answer = formatAnswer(m_area);
    ids[0] = int(std::min(m_sideA, m_sideB) * 1000000 + std::max(m_sideA, m_sideB) * 1000 + m_includedAngle);
    ids[1] = int(m_numSides * 1000 + m_sideLength);
    ids[2] = m_questionKind;
    return true;
}

void MTrigonometryAreaGenerator::setDirectionsAndDescription(MExpQuestion* question)
{
    static const char* const descriptions[] = {
        "Area of a Triangle from SAS", "Area of a Regular Polygon Given Side Length",
        "Area of a Regular Polygon from Perimeter", "Area of a Regular Polygon, Trig. Required"};
    question->m_directions = "Find the area of: ";
    m_directions = "Find the area of each figure.  Round your answer to the nearest tenth.";
    m_description = descriptions[m_live.problemKind];
    if (m_live.questionFormat == 1)
        m_description += ", Description Given";
}

namespace {

// The slip from the key's area to a wrong ratio's (the cosine's or tangent's area over the sine's), rounded
// to a place; none where the quotient shows no other value or lies far off.
std::optional<MChoiceSlip> trigonometryAreaRatioSlip(double right, double wrong)
{
    constexpr long long whole = 10000;
    if (!(right > 0) || !(wrong > 0))
        return std::nullopt;
    const long long times = std::llround(wrong / right * double(whole));
    // Past 10 the pair's ends lie many windows apart.
    if (times * 10 < whole || times > 10 * whole || std::llabs(times - whole) * 200 < whole)
        return std::nullopt;
    return roundedRatioSlip(times, whole, 0.02);
}

} // namespace

void MTrigonometryAreaGenerator::offerAreaChoices(MExpQuestion* question, int& next)
{
    // Areas shown to tenths keep the answer's decimals. The formula errors are slips of the key's area, each
    // shown as a pair with the key at either end alike: twice the area (the half forgotten, rounded so that
    // an odd key is the larger end too) and one of the wrong ratios (the cosine or tangent taken for the
    // sine), drawn per question. A wrong ratio's area lies one side of the key, so the other is left out:
    // shown alone it would be the key's neighbour on that side.
    const double shown = round(std::fabs(m_area), 10);
    const int places = shownDecimals(shown, 1);
    const double step = places == 0 ? 1.0 : 0.1;
    // The half forgotten and the wrong ratios (up to ten times the key) pass the largest area the sizes
    // allow: a bound there would keep a large key from the lower end of its pairs.
    const double largest = double(m_maxNumber) * double(m_maxNumber);
    const double most = 20 * (m_questionKind == 0 ? largest / 2 : 12 * largest);
    const long long key = decimalPlace(shown, places);
    MChoiceRequest request = lineChoiceRequest(key, 1, std::max(key, decimalPlace(most, places)),
                                               std::clamp(question->getNumChoices(), 2, 5) - 1);
    request.axes[0].spread = trigonometryAreaChoiceSpread;
    request.allows = [places](const MChoicePoint& p) { return showsDecimals(p[0], places); };
    request.value = [step](const MChoicePoint& p) { return static_cast<double>(p[0]) * step; };
    request.slips = {roundedRatioSlip(2, 1, 0.009)};
    std::vector<MChoiceSlip> ratios;
    for (size_t k = 1; k < m_wrongAreas.size(); ++k) {
        if (const std::optional<MChoiceSlip> slip = trigonometryAreaRatioSlip(m_area, m_wrongAreas[k]))
            ratios.push_back(*slip);
    }
    if (!ratios.empty())
        request.slips.push_back(ratios[size_t(getRandom(0, int(ratios.size()) - 1, 0))]);
    // Small sides at a near right angle make areas that repeat a side: the sides join the wrong values too,
    // so that repeating a given number is no sign of the key.
    for (const long long given : {m_sideA, m_sideB, m_sideLength, m_numSides * m_sideLength}) {
        if (given > 0)
            request.named.push_back({decimalPlace(double(given), places)});
    }
    offerShownChoices(question, next, drawShownChoices(request), [this, step](const MChoicePoint& p) {
        return formatAnswer(static_cast<double>(p[0]) * step);
    });
}

MQuestion* MTrigonometryAreaGenerator::generate()
{
    m_live = live();
    m_maxNumber = getRange();
    resetQuestionData();
    MMathList text;
    MMathList answer;
    int ids[6] = {0, 0, 0, 0, 0, 0};
    if (!createProblem(text, answer, ids))
        return nullptr;

    MExpQuestion* question = newTopicQuestion(*this, m_live.questionType, questionCode, ids, text, answer);
    setDirectionsAndDescription(question);
    int next = 1;
    offerAreaChoices(question, next);
    // Only bounds that hold too few places leave slots: steps past the answer fill them.
    const double area = m_area;
    fillWrongChoices(
        question, next, 0, [] { return MMathList(); }, 1, 40,
        [this, area](long k) { return formatAnswer(std::fabs(area) + 0.4 * double(k)); });
    finishTopicQuestion(*this, question, m_live.questionType);
    return question;
}
