/*
 * Makes questions that ask for a drawn segment to be measured with a ruler. generate has
 * createProblem pick a range, a length on the rounding grid and a drawing slightly off that
 * length, then adds directions and wrong choices taken from the same grid. The range, rounding
 * unit, measurement and maximum error are members set by createProblem, so the formatting,
 * directions and choices that read them must come after it. Answers and choices pass through
 * formatAnswer, which gives them one layout.
 */
#include "topics/segments/MMeasuringLengthGenerator.h"

#include "core/CArchive.h"
#include "core/CRuntimeClass.h"
#include "core/VnNumeric.h"
#include "core/VnRandom.h"
#include "document/MExpQuestion.h"
#include "math/engine/MNumber.h"
#include "math/engine/MTerm.h"
#include "math/typeset/MMathList.h"
#include "math/typeset/MMathObject.h"
#include "problemkit/MChoices.h"
#include "problemkit/MShownChoices.h"
#include "ridoreva/elements/MLineSegment.h"
#include "ridoreva/elements/MSimpleLineSegment.h"
#include "topics/common/MTopicSupport.h"
#include "topics/segments/MMeasuringLengthOptions.h"

#include <algorithm>

VN_IMPLEMENT_PERSISTENT_OWNERSHIP(MMeasuringLengthGenerator, CObject, 1,
                                  CRuntimeClass::Ownership::ownsDeclared)

namespace {

// Rounds of the three chances before the measurement is simply changed; one round in eight comes up empty.
constexpr int measuringLengthChanceRounds = 40;
// Wrong measurements lie within about this share of the length either way.
constexpr double measuringLengthChoiceSpread = 0.1;

// One row per unit of measurement. least and most are indexed by the problem size, rounding by
// measureToNearest.
struct MeasuringLengthUnit
{
    // There are 1440 twips to the inch, hence 1440 / 2.54, or about 566.93, to the centimeter.
    double twips;
    double least[2];
    double most[2];
    // Zero marks a place with no rounding unit; chooseRange does not take it over.
    double rounding[3];
    const char* word;
    const char* descriptionWord;
    const char* mark;
};

// The rows stand in the order of the units option: inches, centimeters, millimeters.
const MeasuringLengthUnit measuringLengthUnits[] = {
    {1440.0, {0.5, 3.5}, {3, 7}, {0.125, 0.0625, 0.03125}, "inches", "Inches", "\""},
    {566.9291338582677, {1, 9}, {7, 18}, {1, 0.1, 0}, "centimeters", "cm", " cm"},
    {1440.0 / 25.4, {4, 90}, {70, 180}, {10, 1, 0}, "millimeters", "mm", " mm"},
};

// Decimal measures come from sums of tenths; rounding to ten-thousandths drops the binary noise.
double measuringLengthClean(double value)
{
    return round(value, 10000);
}

} // namespace

MMeasuringLengthGenerator::MMeasuringLengthGenerator() = default;

MMeasuringLengthGenerator::~MMeasuringLengthGenerator() = default;

void MMeasuringLengthGenerator::AssertValid() const
{
    MGenerator::AssertValid();
}

void MMeasuringLengthGenerator::Serialize(CArchive& ar)
{
    serializeTopic(ar, optionsVersion);
}

double MMeasuringLengthGenerator::twipsPerUnit(int units)
{
    // The index is clamped because this method is public and may be given a number that did not
    // come from the options.
    return measuringLengthUnits[std::clamp(units, 0, 2)].twips;
}

// Sets the members that the rest of the problem is computed from. On a zero table entry
// m_roundingUnit keeps its earlier value, since createProblem divides by it.
void MMeasuringLengthGenerator::chooseRange(const Options& o)
{
    const MeasuringLengthUnit& unit = measuringLengthUnits[o.units];
    m_minLength = unit.least[o.problemSize];
    m_maxLength = unit.most[o.problemSize];
    if (unit.rounding[o.measureToNearest] > 0)
        m_roundingUnit = unit.rounding[o.measureToNearest];
    // Millimeters rounded to the nearest centimeter go in steps of 10. Starting from the half
    // page's least length, 4, they would give 14, 24 and so on; starting from 10 they give whole
    // centimeters.
    if (o.units == 2 && o.measureToNearest == 0)
        m_minLength = 10;
}

void MMeasuringLengthGenerator::createProblem(MMathList& question, MMathList& answer, int* ids)
{
    const Options o = live();
    chooseRange(o);
    m_maxError = 0.5 * m_roundingUnit;
    // Counting steps from the least length keeps the measurement on the rounding grid. For inches
    // on a half page to the nearest eighth there are (3 - 0.5) / 0.125 = 20 steps, and step 7
    // gives 1.375.
    const int steps = getRandom(0, roundToInt((m_maxLength - m_minLength) / m_roundingUnit));
    m_measurement = measuringLengthClean(m_minLength + steps * m_roundingUnit);
    question = formatQuestion();
    // The percent needs a measurement above zero, which the positive least lengths ensure. At
    // 1.375 inches with an error of 0.0625 it is about 4.5.
    answer = formatAnswer(m_measurement, m_maxError, 100 * m_maxError / m_measurement);
    ids[0] = roundToInt(m_measurement * 10000);
    ids[1] = o.units;
    ids[2] = o.measureToNearest;
    // Relies on formatQuestion having run, as that is where m_drawnLength is set.
    ids[3] = roundToInt(m_drawnLength / 14);
    ids[4] = 0;
    ids[5] = 0;
}

MMathList MMeasuringLengthGenerator::formatQuestion()
{
    const Options o = live();
    const double twips = twipsPerUnit(o.units);
    // The offset is in hundredths of the rounding unit. A quarter unit is less than half of one,
    // so a correct reading still rounds to m_measurement: 40 millimeters may be drawn as 40.25.
    const int offset = getRandom(-25, 25);
    m_drawnLength = m_measurement * twips + offset / 100.0 * m_roundingUnit * twips;
    MLineSegment segment(0, 0, m_drawnLength, 0, CString());
    if (MSimpleLineSegment* line = segment.getBasicShape()) {
        line->m_style.setStyle(0x2200);
        line->m_style.setThickness(100);
    }
    // Turning the segment about its own starting point leaves its length unchanged.
    if (o.includeRotated && meetsChance(50))
        segment.rotate(MPoint(0, 0), getRandom(-10, 10));
    return MMathList(MMathObject(segment));
}

// Metric values stay decimal, while inches become mixed numbers. Sixty-fourths suffice because the
// finest rounding unit is 1/32 and its maximum error 1/64. For 1.375 the fraction is 88/64, which
// reduces to 11/8 and is shown as 1 3/8.
MExpression MMeasuringLengthGenerator::formatNumber(double value)
{
    if (live().units != 0)
        return MExpression(MTerm(MNumber(value, 0)));
    MExpression fraction(MTerm(MNumber(long(roundToInt(value * 64)), 64L, 0, 0)));
    fraction.simplifyExpression(600, nullptr, 0);
    fraction.changeAllFractionsToMixedNumbers(100);
    return fraction;
}

// Writes the measurement, then the error and percent if the options ask for them. The unit mark
// comes from the live options, so the values passed in must be in that unit.
MMathList MMeasuringLengthGenerator::formatAnswer(double measurement, double error, double percent)
{
    const Options o = live();
    const char* mark = measuringLengthUnits[o.units].mark;
    MMathList list;
    list.append(MMathObject(formatNumber(measurement), 0));
    list.append(MMathObject(mark));
    if (o.stateMaxError) {
        list.append(MMathObject(",  "));
        list.append(MMathObject(formatNumber(error), 0));
        list.append(MMathObject(mark));
    }
    if (o.stateMaxPercentError) {
        list.append(MMathObject(",  "));
        // The percent is rounded to tenths for display only.
        list.append(MMathObject(MExpression(MTerm(MNumber(round(percent, 10), 0))), 0));
        list.append(MMathObject("%"));
    }
    return list;
}

MMathList MMeasuringLengthGenerator::getChoice()
{
    const Options o = live();
    bool changeMeasurement = false;
    bool changeError = false;
    bool changePercent = false;
    for (int round = 0; round < measuringLengthChanceRounds; ++round) {
        changeMeasurement = meetsChance(50);
        // Both chances are drawn even when their option is off, so a round uses the same number of
        // draws under all options.
        const bool error = meetsChance(50);
        const bool percent = meetsChance(50);
        changeError = o.stateMaxError && error;
        changePercent = o.stateMaxPercentError && percent;
        if (changeMeasurement || changeError || changePercent)
            break;
    }
    if (!changeMeasurement && !changeError && !changePercent)
        changeMeasurement = true;

    double measurement = m_measurement;
    if (changeMeasurement) {
        const bool withError = o.stateMaxError || o.stateMaxPercentError;
        // The spread is a share of the measurement, worth one rounding unit when an error or
        // percent is stated and three otherwise. For 40 millimeters to the nearest millimeter that
        // is 0.025 or 0.075.
        const double spread = (withError ? 1 : 3) * m_roundingUnit / m_measurement;
        // Planned measurements are used up first, one per call; after that a new one is drawn
        // within the range.
        measurement =
            measuringLengthClean(m_plannedUsed < m_plannedMeasurements.size()
                                     ? m_plannedMeasurements[m_plannedUsed++]
                                     : createGenericChoice(m_measurement, m_roundingUnit, spread, m_minLength,
                                                           m_maxLength, 0, 0.0, withError ? 2 : 4));
    }
    double error = m_roundingUnit;
    if (changeError)
        error = meetsChance(75) ? 0.5 * m_roundingUnit : 2 * m_roundingUnit;
    const double percent = changePercent ? getRandom(2, 28) / 100.0 : 100 * error / measurement;
    return formatAnswer(measurement, error, percent);
}

void MMeasuringLengthGenerator::addMandatoryChoices(int& next, MExpQuestion* question)
{
    addDeferredChoices(next, question, allInOrder, 0);
}

// Reads m_roundingUnit for inches, so the range must be chosen first. With a null question only
// the generator's own texts are set.
void MMeasuringLengthGenerator::setDirectionsAndDescription(MExpQuestion* question)
{
    const Options o = live();
    const MeasuringLengthUnit& unit = measuringLengthUnits[o.units];
    CString rounding;
    if (o.units == 0)
        rounding = formatNumber(m_roundingUnit).getManualEditFormat(1, 0) + " of an inch";
    else
        rounding = o.measureToNearest == 0 ? "centimeter" : "millimeter";
    m_directions =
        CString("Use a ruler to measure the length of each line segment.  Measure each segment in ") +
        unit.word + ".  Round your measurements to the nearest " + rounding;
    m_description = CString("Measuring Line Segments (") + unit.descriptionWord + ")";
    if (o.stateMaxError && o.stateMaxPercentError) {
        m_directions += ".  Also state the maximum error and maximum percent of error in each measurement.";
        m_description += ", State Max Error and Max Percent Error";
    } else if (o.stateMaxError) {
        m_directions += ".  Also state the maximum error in each measurement.";
        m_description += ", State Max Error";
    } else if (o.stateMaxPercentError) {
        m_directions += ".  Also state the maximum percent of error in each measurement.";
        m_description += ", State Max Percent Error";
    } else {
        // The opening sentence is left without its full stop, and each branch supplies it.
        m_directions += ".";
    }
    if (question)
        question->m_directions = questionDirectionsFrom(m_directions);
}

MQuestion* MMeasuringLengthGenerator::generate()
{
    const Options o = live();
    resetQuestionData();
    MMathList questionList;
    MMathList answer;
    int ids[6] = {0, 0, 0, 0, 0, 0};
    createProblem(questionList, answer, ids);

    MExpQuestion* question = newTopicQuestion(*this, o.questionType, questionCode, ids, questionList, answer);
    setDirectionsAndDescription(question);

    int next = 1;
    // A wrong choice is a misread measurement, its error and percent stated rightly: the error alone is the
    // same for every length, so a wrong error would leave the key the one choice holding the right one.
    const long long lowest = roundToInt(m_minLength / m_roundingUnit);
    // From here lengths are whole counts of the rounding unit, which avoids comparing decimals.
    // Centimeters to the nearest millimeter on a half page run from 10 to 70, and 3.4 is 34.
    const long long highest = roundToInt(m_maxLength / m_roundingUnit);
    const long long key = roundToInt(m_measurement / m_roundingUnit);
    MChoiceRequest request = lineChoiceRequest(key, lowest, std::max(key, highest));
    request.axes[0].spread = measuringLengthChoiceSpread;
    // No factor's ratio is kept out: a short range (seven whole centimeters) holds no set without one, and
    // the places nearest the key then held its half far more often than its double. Drawn alike round a
    // hidden centre, a pair in a ratio holds the key no more often than any two choices.
    const double unit = m_roundingUnit;
    // Turns a count back into a length and formats it like the key, with the same maximum error
    // but a percent worked out for its own length. Counts start at 1 or more, so the division
    // holds.
    const auto format = [this, unit](const MChoicePoint& p) {
        const double measurement = measuringLengthClean(static_cast<double>(p[0]) * unit);
        return formatAnswer(measurement, m_maxError, 100 * m_maxError / measurement);
    };
    offerShownChoices(question, next, drawShownChoices(request), format);
    // Only a range too short for the slots leaves some: the other multiples of the unit in it.
    const long inside = long(highest - lowest) + 1;
    // k runs from 0 to inside - 1, so lowest + k covers the range with both ends. Whole
    // centimeters on a half page give 7 values, 1 to 7.
    fillWrongChoices(
        question, next, 0, [] { return MMathList(); }, 0, inside - 1,
        [&format, lowest](long k) { return format({lowest + k}); });

    m_spaceTrailing = o.questionType == 1 ? 400 : 700;
    question->setSpaceTrailing(m_spaceTrailing);
    // Scrambling waits until the wrong choices have been added, so that they are mixed with the
    // answer.
    question->scrambleChoices(1);
    return question;
}
