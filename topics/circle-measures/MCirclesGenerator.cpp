#include "topics/circle-measures/MCirclesGenerator.h"

#include "core/CRuntimeClass.h"
#include "core/VnNumeric.h"
#include "core/VnRandom.h"
#include "core/VnText.h"
#include "document/MExpQuestion.h"
#include "math/engine/MExpression.h"
#include "math/typeset/MMathList.h"
#include "math/typeset/MMathObject.h"
#include "problemkit/MChoices.h"
#include "problemkit/MShownChoices.h"
#include "problemkit/MUnits.h"
#include "ridoreva/elements/MCircle.h"
#include "ridoreva/elements/MLabel.h"
#include "ridoreva/elements/MLineSegment.h"
#include "topics/circle-measures/MCirclesOptions.h"
#include "topics/common/MTopicSupport.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

VN_IMPLEMENT_PERSISTENT_OWNERSHIP(MCirclesGenerator, CObject, 1, CRuntimeClass::Ownership::ownsDeclared)

namespace {

// Draws of the radius before one that repeats no given measure is taken.
constexpr int maxRadiusDraws = 20;
const int circlesSizeTable[] = {3, 5, 8, 10, 12, 14, 20, 50, 100, 1000};

// A whole value as an integer, so that 25 prints as 25 and 25 pi as 25 pi.
MExpression circlesNumber(double value)
{
    // Radii in tenths give products with float noise (2.3 * 2.3); a millionth is far below any shown digit.
    value = round(value, 1000000);
    const double whole = std::round(value);
    if (whole == value && std::fabs(whole) < 1e15)
        return MExpression(long(whole));
    return MExpression(value);
}

MExpression circlesSimplified(MExpression e)
{
    e.simplifyExpression(SIQUOTIENTOFSUMS, nullptr, 0);
    return e;
}

MExpression circlesTimesPi(double value)
{
    return circlesSimplified(circlesNumber(value) * MExpression("PI"));
}

} // namespace

int MCirclesOptionBlock::findCodeOfGiven(int givenMeasure)
{
    switch (givenMeasure) {
    case 1:
    case 3:
        return 2;
    case 2:
    case 4:
        return 3;
    case 5:
        return 1;
    case 6:
        return 0;
    default:
        return -1;
    }
}

void MCirclesOptionBlock::adjust(MCirclesOptionBlock& o)
{
    // The teacher's given measure stays; the area is asked instead, or the circumference when the area is
    // given.
    if (o.findMeasure == findCodeOfGiven(o.givenMeasure))
        o.findMeasure = o.givenMeasure == 6 ? 1 : 0;
}

double getApproxPiValue(int piChoice)
{
    if (piChoice == 1)
        return 3.14;
    if (piChoice == 2)
        return 22.0 / 7.0;
    return 3.141592654;
}

MCirclesGenerator::MCirclesGenerator()
{
    m_directions = "DIRECTIONS NOT SET";
    m_description = "DESCRIPTION NOT SET";
}

MCirclesGenerator::~MCirclesGenerator() = default;

void MCirclesGenerator::Serialize(CArchive& ar)
{
    serializeTopic(ar, optionsVersion);
}

int MCirclesGenerator::getRange() const
{
    return sizeTableEntry(circlesSizeTable, live().numberSize);
}

MExpression MCirclesGenerator::getArea(double r)
{
    if (m_active.rounding == 0)
        return circlesTimesPi(r * r);
    const double a = round(m_piValue * r * r, m_active.rounding == 1 ? 1 : 10);
    m_radius = std::sqrt(a / m_piValue);
    return circlesSimplified(circlesNumber(a));
}

MExpression MCirclesGenerator::getCircumference(double r)
{
    if (m_active.rounding == 0)
        return circlesTimesPi(2 * r);
    const double c = round(2 * m_piValue * r, m_active.rounding == 1 ? 1 : 10);
    m_radius = c / (2 * m_piValue);
    return circlesSimplified(circlesNumber(c));
}

MExpression MCirclesGenerator::getDiameter(double r)
{
    if (m_active.rounding == 0)
        return circlesSimplified(circlesNumber(2 * r));
    const double d = round(2 * r, m_active.rounding == 1 ? 1 : 10);
    m_radius = d / 2;
    return circlesSimplified(circlesNumber(d));
}

MExpression MCirclesGenerator::getRadius(double r)
{
    if (m_active.rounding == 0)
        return circlesSimplified(circlesNumber(r));
    const double s = round(r, m_active.rounding == 1 ? 1 : 10);
    m_radius = s;
    return circlesSimplified(circlesNumber(s));
}

bool MCirclesGenerator::createProblem(MMathList& question, MMathList& answer, int* identity)
{
    const int largest = getRange();
    m_piValue = getApproxPiValue(m_active.piChoice);
    // A radius near 2 gives the area and the circumference one shown value: asked for one given the other,
    // the answer would repeat the given number, so such a radius is drawn again.
    const bool areaAndCircumference = (m_active.givenMeasure == 5 && m_active.findMeasure == 0) ||
                                      (m_active.givenMeasure == 6 && m_active.findMeasure == 1);
    for (int draw = 0;; ++draw) {
        if (m_active.rounding != 0 && !meetsChance(60))
            m_radius = getRand(20, 10 * largest, 0) / 10.0;
        else
            m_radius = getRand(2, largest, 0);
        if (draw + 1 == maxRadiusDraws && std::fabs(m_radius - 2) < 0.5)
            m_radius = largest;
        if (m_active.givenMeasure == 0) {
            m_radius = getRand(5, 41, 0) / 10.0;
            m_units = "cm";
        } else {
            m_units = getRandomUnits();
        }
        question.removeAll();
        if (!assembleQuestionAndAnswer(question, answer))
            return false;
        if (!areaAndCircumference || draw + 1 >= maxRadiusDraws ||
            QString(getArea(m_radius).print()) != QString(getCircumference(m_radius).print()))
            break;
    }
    identity[0] = roundToInt(m_radius * 100);
    identity[1] = m_active.givenMeasure;
    identity[2] = m_active.findMeasure;
    return true;
}

double MCirclesGenerator::shownMeasure(double radius) const
{
    if (m_active.rounding == 0)
        return measureValue(radius);
    const double pi = m_active.findMeasure <= 1 ? m_piValue / M_PI : 1;
    return round(pi * measureValue(radius), m_active.rounding == 1 ? 1 : 10);
}

double MCirclesGenerator::measureValue(double radius) const
{
    static const double perRadius[] = {M_PI, 2 * M_PI, 1, 2};
    const int find = std::clamp(m_active.findMeasure, 0, 3);
    return perRadius[find] * (find == 0 ? radius * radius : radius);
}

MMathList MCirclesGenerator::measureWithUnit(double radius)
{
    MMathList list;
    switch (m_active.findMeasure) {
    case 0:
        list.append(MMathObject(getArea(radius), 0));
        list.append(MMathObject(CString(" ") + m_units + "\xC2\xB2"));
        return list;
    case 1:
        list.append(MMathObject(getCircumference(radius), 0));
        break;
    case 2:
        list.append(MMathObject(getRadius(radius), 0));
        break;
    default:
        list.append(MMathObject(getDiameter(radius), 0));
        break;
    }
    list.append(MMathObject(CString(" ") + m_units));
    return list;
}

bool MCirclesGenerator::assembleQuestionAndAnswer(MMathList& question, MMathList& answer)
{
    const int given = m_active.givenMeasure;
    if (given <= 2) {
        std::unique_ptr<MCircle> shape(createWorkShape());
        if (!shape)
            return false;
        question.append(MMathObject(*shape));
    } else {
        static const char* const texts[] = {"radius = ", "diameter = ", "circumference = ", "area = "};
        question.append(MMathObject(texts[given - 3]));
        const MExpression measure = given == 3   ? getRadius(m_radius)
                                    : given == 4 ? getDiameter(m_radius)
                                    : given == 5 ? getCircumference(m_radius)
                                                 : getArea(m_radius);
        question.append(MMathObject(measure, 0));
        question.append(MMathObject(CString(" ") + m_units + (given == 6 ? "\xC2\xB2" : "")));
    }
    answer = measureWithUnit(m_radius);
    return true;
}

MCircle* MCirclesGenerator::createWorkShape()
{
    const int given = m_active.givenMeasure;
    const double twips = given != 0 ? double(getRand(600, 1000, 0)) : m_radius * twipsPerCentimetre;
    std::unique_ptr<MCircle> shape;
    for (int attempt = 0; attempt < maxDiagramAttempts; ++attempt) {
        shape = std::make_unique<MCircle>(0, 0, twips, "Work Shape");
        shape->addPointAtCenter(CString());
        // A diameter's midpoint is the centre and its dot: the measure stands halfway out to the rim, or,
        // when no turn leaves a long measure room there, above a level diameter, clear of the centre.
        const bool outward = given == 2 && attempt < maxDiagramAttempts * 3 / 4;
        if (given == 1 || given == 2) {
            const int k = given == 2 && !outward ? 0 : getRand(0, 11, 0);
            MLineSegment* segment = given == 1 ? shape->addRadiusSegment(30.0 * k, CString())
                                               : shape->addDiameterSegment(30.0 * k, CString());
            QString number =
                QString(given == 1 ? getRadius(m_radius).print() : getDiameter(m_radius).print());
            if (number.contains('.')) {
                while (number.endsWith('0') || number.endsWith('.'))
                    number.chop(1);
            }
            const CString text =
                formatString("%s %s", number.toUtf8().constData(), static_cast<const char*>(m_units));
            if (segment)
                segment->labelSide(MLabel(text, MPoint(0, 0), 68, CString()), 1, outward ? 0.75 : 0.5,
                                   given == 2 && !outward ? 120.0 : 0.0, 40, CString(), 0);
        }
        if (!shape->labelsPoorlyPlaced(0, 0))
            return shape.release();
    }
    return nullptr;
}

void MCirclesGenerator::createChoice(MMathList& list, double& radius, bool below)
{
    if (m_active.rounding == 0) {
        radius = createGenericChoice(m_baseRadius, 1, 0.5, 1, double(getRange()), 0, 1, 4);
    } else if (meetsChance(20)) {
        radius = meetsChance(50) ? radius * 2 : radius / 2;
    } else if (meetsChance(25)) {
        radius = meetsChance(75) ? std::sqrt(radius) : radius * radius;
    } else {
        const double change = std::fabs(getRand(-10, 10, 0) / 10.0);
        radius += below && radius - change > 0 ? -change : change;
    }
    if (radius == 0) {
        static const int tenths[] = {30, 50, 80, 100, 120, 140, 200, 500, 1000, 10000};
        const int index = m_active.numberSize;
        radius = getRand(20, index >= 0 && index < 10 ? tenths[index] : 130, 0) / 10.0;
    }
    list = measureWithUnit(radius);
}

void MCirclesGenerator::offerCirclesChoices(MExpQuestion* question, int& next)
{
    // Every choice is a circle of its own radius, drawn from a window of radii that holds the answer's
    // circle at a uniformly drawn place (the shared construction), so the answer sits at any rank and
    // distance from the others alike. The windows are even in the radius, as the drawn radii are, and as
    // wide as a quarter of the largest radius: slips that change the radius a little land in the same
    // window, and a far slip (a radius squared or its root) would stand alone beside the answer.
    const Options& o = m_active;
    const bool exact = o.rounding == 0;
    const int most = o.rounding == 2 ? 1 : 0;
    const double answerShown = shownMeasure(m_baseRadius);
    const int keyPlaces = exact ? 0 : shownDecimals(answerShown, most);
    const bool measured = o.givenMeasure == 0;
    // An exact radius of 2 is never asked for the circumference given the area (or the reverse): both
    // read 4 pi.
    const bool areaAndCircumference =
        (o.givenMeasure == 5 && o.findMeasure == 0) || (o.givenMeasure == 6 && o.findMeasure == 1);
    double low = std::min(m_baseRadius, measured ? 0.5 : exact && areaAndCircumference ? 3.0 : 2.0);
    double high = std::max(m_baseRadius, measured ? 4.1 : double(getRange()));
    // How fast each measure grows with the radius, where it grows slowest.
    const double slope[] = {2 * M_PI * low, 2 * M_PI, 1, 2};
    const int find = std::clamp(o.findMeasure, 0, 3);
    const double textStep = exact ? 0 : keyPlaces == 0 ? 1 : 0.1;
    // A grid of radii fine enough that every shown value between the bounds has a place.
    double unit = 1;
    if (exact) {
        unit = std::fabs(m_baseRadius - std::round(m_baseRadius)) < 1e-9 ? 1 : 0.1;
    } else {
        const double steepest = find == 0 ? 2 * M_PI * high : slope[find];
        for (int k = 0; k < 7 && steepest * unit > 0.25 * (o.rounding == 1 ? 1 : 0.1); ++k)
            unit /= 10;
    }
    // A diameter twice a shown radius ends in an even digit (and a whole radius gives an even diameter):
    // every wrong diameter keeps the answer's last digit even or odd.
    const bool sameParity =
        !exact && find == 3 && (o.givenMeasure == 0 || o.givenMeasure == 1 || o.givenMeasure == 3);
    const double perText = exact ? unit : textStep / slope[find] * (sameParity ? 2 : 1);
    const int members = std::clamp(question->getNumChoices(), 2, 5);
    // Small sizes hold too few values of the answer's form: the radii then reach above the largest.
    for (int k = 0; k < 40 && (high - low) / perText < 2.0 * members; ++k)
        high += perText * members;
    const auto radiusAt = [unit](const MChoicePoint& p) { return double(p[0]) * unit; };
    const auto place = [unit](double radius) { return std::llround(radius / unit); };
    // The place of the answer's own circle: the grid radius nearest that shows the answer.
    long long key = place(m_baseRadius);
    for (long long d = 0; d < 200 && !exact; ++d) {
        if (shownMeasure(radiusAt({key + d})) == answerShown) {
            key += d;
            break;
        }
        if (shownMeasure(radiusAt({key - d})) == answerShown) {
            key -= d;
            break;
        }
    }
    MChoiceRequest request =
        lineChoiceRequest(key, std::min(key, place(low)), std::max(key, place(high)), members - 1);
    // A flat scale: windows of one width anywhere between the bounds.
    const double width = std::max(0.25 * high, 2.0 * members * perText) / unit;
    request.axes[0].spread = 0.05;
    request.axes[0].fewest = std::max(std::llround(std::ceil(width / 2.0)),
                                      std::llround(std::ceil(0.05 * double(request.axes[0].highest))) + 1);
    const long long keyLast = decimalPlace(answerShown, keyPlaces);
    request.allows = [=](const MChoicePoint& p) {
        const double shown = shownMeasure(radiusAt(p));
        return radiusAt(p) > 0 && shown > 0 && (exact || shownDecimals(shown, most) == keyPlaces) &&
               (!sameParity || (decimalPlace(shown, keyPlaces) - keyLast) % 2 == 0);
    };
    if (!exact)
        request.text = [=](const MChoicePoint& p) {
            return CString(std::to_string(decimalPlace(shownMeasure(radiusAt(p)), most)).c_str());
        };
    offerShownChoices(question, next, drawShownChoices(request),
                      [&](const MChoicePoint& p) { return measureWithUnit(radiusAt(p)); });
}

MQuestion* MCirclesGenerator::generate()
{
    m_active = live();
    MMathList questionText;
    MMathList answer;
    int identity[6] = {0, 0, 0, 0, 0, 0};
    if (!createProblem(questionText, answer, identity))
        return nullptr;
    const Options& o = m_active;
    MExpQuestion* question =
        newTopicQuestion(*this, o.questionType, questionCode, identity, questionText, answer);

    static const char* const inlineTexts[] = {
        "Find the area: ", "Find the circumference: ", "Find the radius: ", "Find the diameter: "};
    static const char* const directions[] = {
        "Find the area of each.", "Find the circumference of each circle.", "Find the radius of each circle.",
        "Find the diameter of each circle."};
    static const char* const descriptions[] = {"Circles: Finding Area", "Circles: Finding Circumference",
                                               "Circles: Finding the Radius",
                                               "Circles: Finding the Diameter"};
    static const char* const measured[] = {"area", "circumference", "radius", "diameter"};
    static const char* const measuredTitles[] = {"Area", "Circumference", "the Radius", "the Diameter"};
    static const char* const givenTexts[] = {"",
                                             " Given a Diagram with the Radius",
                                             " Given a Diagram with the Diameter",
                                             " Given the Radius",
                                             " Given the Diameter",
                                             " Given the Circumference",
                                             " Given the Area"};
    static const char* const piSentences[] = {"  Use your calculator's value of [pi].",
                                              "  Use [3.14] for the value of [pi].",
                                              "  Use [22]/[7] for the value of [pi]."};
    static const char* const roundingSentences[] = {"", "  Round your answer to the nearest whole.",
                                                    "  Round your answer to the nearest tenth."};
    const int find = o.findMeasure;
    if (o.givenMeasure == 0) {
        question->m_directions = formatString("Find the %s by measuring with centimeters: ", measured[find]);
        m_directions = formatString("Find the %s of each by measuring.  Use centimeters.", measured[find]);
        m_description = formatString("Circles: Finding %s by Measurement", measuredTitles[find]);
    } else {
        question->m_directions = inlineTexts[find];
        m_directions = directions[find];
        m_description = descriptions[find];
    }
    m_description += givenTexts[o.givenMeasure];
    if (o.givenMeasure == 0 && find <= 1)
        m_directions += "  Round your measurement to the nearest tenth.";
    else if (o.rounding != 0 && (o.givenMeasure >= 5 || find <= 1))
        m_directions += piSentences[o.piChoice];
    m_directions += roundingSentences[o.rounding];

    m_baseRadius = m_radius;
    int next = 1;
    offerCirclesChoices(question, next);
    // Bounds too narrow for the set: radii whole steps above the answer's fill the slots.
    fillWrongChoices(
        question, next, 0, [] { return MMathList(); }, 1, 60,
        [this](long v) { return measureWithUnit(m_baseRadius + double(v)); });
    m_radius = m_baseRadius;
    question->scrambleChoices(1);
    return question;
}
