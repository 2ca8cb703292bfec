#include "topics/circle-measures/MArcsCentralAnglesGenerator.h"

#include "core/CRuntimeClass.h"
#include "core/VnNumeric.h"
#include "core/VnRandom.h"
#include "document/MExpQuestion.h"
#include "math/objects/MVerticalList.h"
#include "math/typeset/MMathObject.h"
#include "problemkit/MChoices.h"
#include "problemkit/MDiagramLabels.h"
#include "problemkit/MDiagramLetters.h"
#include "problemkit/MGivenMeasures.h"
#include "problemkit/MGivenNumberChoices.h"
#include "problemkit/MMeasureFormatting.h"
#include "problemkit/MNotationWriters.h"
#include "problemkit/MRandomDraws.h"
#include "problemkit/MShownChoices.h"
#include "problemkit/MShownChoicesGiven.h"
#include "problemkit/MShownChoicesSupplements.h"
#include "problemkit/MSorts.h"
#include "ridoreva/elements/MCircle.h"
#include "ridoreva/elements/MLabel.h"
#include "ridoreva/elements/MVector.h"
#include "topics/circle-measures/MArcsCentralAnglesOptions.h"
#include "topics/common/MTopicSupport.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

VN_IMPLEMENT_PERSISTENT_OWNERSHIP(MArcsCentralAnglesGenerator, CObject, 1,
                                  CRuntimeClass::Ownership::ownsDeclared)

namespace {

// Wrong values of x the figure's measures must leave besides the key (twice the wrong choices shown, so
// that the construction's windows find them on either side of the key), and the figures drawn for them.
constexpr long arcsCentralWrongValuesRoom = 8;
constexpr int arcsCentralFigureDraws = 40;
// The stretch of measures wrong ones come from after solving for x, in measures of the answer's form (a
// form's step apart), and how much of it the values of x that keep the figure must leave on either side
// of the answer.
constexpr double arcsCentralStretchAfterSolving = 10;
constexpr double arcsCentralRoomAfterSolving = 10;

// How often a measure comes as the answer, on the grid of its form (a step of 5 for multiples of 5): by its
// size, as the figures' answers fall in each 20 degrees (after solving for x mostly a single angle, acute
// more often than obtuse; otherwise often a sum of angles), and among multiples of 5 a multiple of 10 a
// fifth more often than another.
double arcsCentralKeyShare(long long measure, long long step, bool afterSolving)
{
    static const double bySize[] = {20, 25,  461, 406, 172, 665, 696, 287, 76,
                                    20, 100, 249, 264, 85,  225, 255, 34,  20};
    static const double bySizeAfterSolving[] = {20, 54, 1165, 1245, 313, 454, 522, 70, 20,
                                                20, 50, 38,   20,   30,  42,  20,  20, 20};
    const size_t bin = size_t(std::clamp(measure / 20, 0LL, 17LL));
    return (afterSolving ? bySizeAfterSolving : bySize)[bin] * (step == 5 && measure % 10 == 0 ? 1.2 : 1.0);
}

MMathList arcsCentralAnglesDegrees(long value)
{
    MMathList list = expressionList(MExpression(value));
    list.append(MMathObject("\xC2\xB0"));
    return list;
}

} // namespace

void roundAngle(long& value, int percent)
{
    if (meetsChance(percent))
        value = long(roundToNearestMultiple(double(value), 5));
}

void roundAngle(int& value, int percent)
{
    if (meetsChance(percent))
        value = int(roundToNearestMultiple(double(value), 5));
}

MArcsCentralAnglesGenerator::MArcsCentralAnglesGenerator()
    : m_xExpression(0L)
{
    m_directions = "DIRECTIONS NOT SET";
    m_description = "DESCRIPTION NOT SET";
}

MArcsCentralAnglesGenerator::~MArcsCentralAnglesGenerator()
{
    dropFigure();
}

void MArcsCentralAnglesGenerator::dropFigure()
{
    delete m_figure;
    m_figure = nullptr;
}

void MArcsCentralAnglesGenerator::Serialize(CArchive& ar)
{
    serializeTopic(ar, optionsVersion);
}

int MArcsCentralAnglesGenerator::roundedMeasure(int i) const
{
    return roundToInt(m_centralAngles[i].getMeasure());
}

void MArcsCentralAnglesGenerator::resetLocal()
{
    for (int i = 0; i < m_angleCountNow && i < 5; ++i) {
        m_centralAngles[i] = MAngle();
        m_measureKnown[i] = 0;
        m_arcLabelled[i] = 0;
        m_angleLabelled[i] = 0;
        m_angleHasLabel[i] = 0;
    }
    for (std::vector<MExpression>& measures : m_sectorMeasures)
        measures.clear();
}

std::pair<double, double> MArcsCentralAnglesGenerator::askedMeasureRoom() const
{
    double least = 1, most = 359;
    if (m_active.complexity != 3)
        return {least, most};
    // A label the answer equals, at its x or at another whole x, reads as the asked measure too (a vertical
    // angle's 10x - 5 beside a sum of sectors, an arc of 80° beside x + 58).
    const auto [readLeast, readMost] = askedMeasureRoomAtEveryReading(
        m_givenInX, 'x', double(m_xValue), double(m_targetMeasure), 180, {{0, 1}}, true);
    least = std::max(least, readLeast);
    most = std::min(most, readMost);
    for (const auto& [at0, perX] : askedMeasureInX()) {
        const double a = at0 + perX * double(m_xValues.first), b = at0 + perX * double(m_xValues.second);
        if (perX != 0 && std::min(a, b) <= double(m_targetMeasure) &&
            std::max(a, b) >= double(m_targetMeasure)) {
            least = std::max(least, std::min(a, b));
            most = std::min(most, std::max(a, b));
        }
    }
    return {least, most};
}

std::vector<std::pair<double, double>> MArcsCentralAnglesGenerator::askedMeasureInX() const
{
    const int n = std::min(m_angleCountNow, 5);
    // The sectors the asked name spans, as setToFindAnyNotGivenNot180 names them.
    int from = -1, length = 0;
    for (int s = 0; s < n && from < 0; ++s) {
        for (int l = 1; l <= n - 1 && from < 0; ++l) {
            long sum = 0;
            for (int k = 0; k < l; ++k)
                sum += roundedMeasure((s + k) % n);
            const int e = (s + l) % n;
            const bool named = sum < 180
                                   ? formatArcMeasure(pts(s + 1, e + 1)) == m_findText ||
                                         formatAngleName(pts(s + 1, 0, e + 1), 1) == m_findText
                                   : formatArcMeasure(pts(s + 1, (s + l / 2) % n + 1, e + 1)) == m_findText;
            if (named && sum == m_targetMeasure) {
                from = s;
                length = l;
            }
        }
    }
    if (from < 0)
        return {};
    // Each reading takes one of a sector's measures; the asked measure is their sum, or 360 less the
    // others' where a sector it spans shows none.
    const auto spans = [&](int i) { return (i - from + n) % n < length; };
    bool inside = true;
    for (int i = 0; i < n; ++i)
        inside = inside && (!spans(i) || !m_sectorMeasures[i].empty());
    std::vector<std::pair<double, double>> lines{{inside ? 0.0 : 360.0, 0.0}};
    for (int i = 0; i < n; ++i) {
        if (spans(i) != inside)
            continue;
        if (m_sectorMeasures[i].empty())
            return {};
        std::vector<std::pair<double, double>> next;
        for (const MExpression& measure : m_sectorMeasures[i]) {
            double at0 = 0, at1 = 0;
            if (!measure.asDecimal(at0, 'x', 0.0) || !measure.asDecimal(at1, 'x', 1.0))
                return {};
            for (const auto& [value, step] : lines) {
                if (next.size() < 16)
                    next.push_back(inside ? std::pair<double, double>{value + at0, step + at1 - at0}
                                          : std::pair<double, double>{value - at0, step - (at1 - at0)});
            }
        }
        lines = next;
    }
    return lines;
}

bool MArcsCentralAnglesGenerator::createProblem(MMathList& question, MMathList& answer, int* identity)
{
    const Options& o = m_active;
    m_targetMeasure = -1;
    m_findArcNow = o.findKind == 2 ? getRandom(0, 1, 0) : o.findKind;
    m_findAngleNow = m_findArcNow == 0 ? 1 : 0;
    m_angleCountNow = o.angleCountChoice + 3;
    if (m_angleCountNow == 6)
        m_angleCountNow = getRandom(3, 5, 0);
    m_letters = getRandomDiagramLetters(6, "O");
    m_circleRadius = o.givenKind != 1 && o.complexity >= 2 ? 1000 : 800;

    bool passed = false;
    for (int attempt = 0; attempt < maxFigureAttempts && !passed; ++attempt) {
        dropFigure();
        m_findText.removeAll();
        m_labelSignature = 0;
        m_rejectFigure = 0;
        m_xValue = 0;
        if (o.complexity >= 2)
            m_xValue = drawUnknownValue(0, 12, true, MUnknownSpread::pyramid) * getRandom(-1, 1, 1);
        m_xExpression = MExpression(m_xValue);
        resetLocal();
        m_problemKind = o.complexity;
        if (m_problemKind == 2 && meetsChance(20))
            m_problemKind = 3;
        m_useMarksNow = o.useMarks && meetsChance(35) ? 1 : 0;
        if (meetsChance(42))
            m_figure = getDiagramNoDiameters();
        else if (m_angleCountNow == 3)
            m_figure = getDiagram3Angles();
        else if (m_angleCountNow == 4)
            m_figure = getDiagram4Angles();
        else
            m_figure = getDiagram5Angles();
        const double turn = 5 * getRandom(0, 18, 0);
        m_figure->rotate(MPoint(0, 0), turn);
        turnLayout(turn);
        labelCenter(m_figure);
        passed = !m_rejectFigure && !m_figure->labelsPoorlyPlaced(0, 0);
    }
    if (!passed) {
        dropFigure();
        return false;
    }
    question = formatQuestion();
    answer = formatAnswer();
    identity[0] = int(m_xValue);
    identity[1] = m_angleCountNow;
    identity[2] = int(m_targetMeasure);
    identity[3] = m_labelSignature;
    return true;
}

// The spoke ends and angles describe the drawn figure, so they turn with it; the centre letter is then put
// inside the angle it was chosen for.
void MArcsCentralAnglesGenerator::turnLayout(double degrees)
{
    const auto turned = [degrees](MPoint p) {
        const MVector v = MVector(p.x, p.y).rotate(degrees);
        return MPoint(v.x, v.y);
    };
    for (int i = 0; i < m_angleCountNow && i < 5; ++i) {
        m_circlePoints[i] = turned(m_circlePoints[i]);
        MAngle& angle = m_centralAngles[i];
        angle.setAngle(turned(angle.pointOnRay1), turned(angle.vertex), turned(angle.pointOnRay2),
                       angle.reflex);
    }
}

MCircle* MArcsCentralAnglesGenerator::getDiagram()
{
    m_active = live();
    resetLocal();
    m_labelSignature = 0;
    m_rejectFigure = 0;
    m_findText.removeAll();
    m_problemKind = m_active.complexity;
    if (m_problemKind == 2 && meetsChance(20))
        m_problemKind = 3;
    m_useMarksNow = m_active.useMarks && meetsChance(35) ? 1 : 0;
    if (meetsChance(42))
        return getDiagramNoDiameters();
    if (m_angleCountNow == 3)
        return getDiagram3Angles();
    if (m_angleCountNow == 4)
        return getDiagram4Angles();
    return getDiagram5Angles();
}

void MArcsCentralAnglesGenerator::labelCenter(MShape* figure)
{
    const int complexity = m_active.complexity;
    if (!figure || !m_findAngleNow || (complexity != 1 && complexity != 3))
        return;
    const int n = m_angleCountNow;
    // The circle's centre: the box of the figure holds the labels outside the circle as well.
    const MPoint centre(0, 0);
    long measures[5] = {0, 0, 0, 0, 0};
    int order[5] = {0, 1, 2, 3, 4};
    for (int i = 0; i < n; ++i)
        measures[i] = roundedMeasure(i);
    getSortedIndices(order, measures, n);
    MAngle chosen;
    bool found = false;
    for (int k = n - 1; k >= 0 && !found; --k) {
        if (!m_angleHasLabel[order[k]]) {
            chosen = m_centralAngles[order[k]];
            found = true;
        }
    }
    if (!found) {
        const int b = getRandom(0, n - 1, 0);
        chosen = MAngle(m_circlePoints[b], centre, m_circlePoints[(b + 1) % n], 0);
    }
    // Beyond the radius an angle mark would have.
    figure->labelInsideAngle(geoLabel(m_letters[0], 9, 0), chosen, 30, '2', CString(), 1);
}

MMathList MArcsCentralAnglesGenerator::formatQuestion()
{
    auto* column = new MVerticalList;
    if (m_active.complexity == 1 || m_active.complexity == 3) {
        column->append(m_findText);
        column->append(MMathObject(" "));
    }
    if (m_figure)
        column->append(MMathObject(*m_figure));
    dropFigure();
    return MMathList(MMathObject(column));
}

MMathList MArcsCentralAnglesGenerator::formatAnswer() const
{
    if (m_active.complexity == 2)
        return expressionList(m_xExpression);
    return arcsCentralAnglesDegrees(m_targetMeasure);
}

void MArcsCentralAnglesGenerator::setDirectionsAndDescription(MExpQuestion* question)
{
    static const char* const kinds[] = {"Central Angles", "Arcs", "Arcs or Central Angles"};
    static const char* const ends[] = {": Numeric", ": Numeric", ": Solve for x",
                                       ": Solve for x, Then for Measurement"};
    const Options& o = m_active;
    m_directions = o.complexity == 2
                       ? "Solve for [x].  Assume that lines which appear to be diameters are actual "
                         "diameters."
                       : "Find the measure of the arc or central angle indicated.  Assume that lines "
                         "which appear to be diameters are actual diameters.";
    m_description =
        CString("Given ") + kinds[o.givenKind] + ", Find " + kinds[o.findKind] + ends[o.complexity];
    if (question)
        question->m_directions = questionDirectionsFrom(m_directions);
}

MMathList MArcsCentralAnglesGenerator::getChoice()
{
    if (m_active.complexity == 2) {
        const std::optional<long> value = drawKeepingMeasuresPositive(m_givenInX, 'x', [this] {
            const long v = getRandWithPyramidDistribution(0, 12, 0);
            return std::clamp(meetsChance(25) ? -v : v, m_xValues.first,
                              std::max(m_xValues.first, m_xValues.second));
        });
        if (!value)
            return MMathList();
        MExpression e(*value);
        e.simplifyExpression(SIQUOTIENTOFSUMS, nullptr, 0);
        return expressionList(e);
    }
    const long answer = m_targetMeasure;
    double base = double(answer);
    if (meetsChance(30))
        base = meetsChance(50) ? 180.0 - base : 360.0 - base;
    // A big answer takes wrong ones up to 359, so they can obey the above-180 rule below instead of all
    // lying under 145 and giving the answer away.
    const double upper = answer > 145 ? 359 : 145;
    double centre = base;
    long d = answer;
    for (int attempt = 0; attempt < maxChoiceAttempts; ++attempt) {
        d = roundToInt(createGenericChoice(centre, 1, 0.35, 35, upper, 0, 0, 4));
        centre = double(d);
        if (meetsChance(20) || (long(base) % 5 == 0 && meetsChance(70)))
            d = long(roundToNearestMultiple(double(d), 5));
        if (meetsChance(10))
            break;
        const bool sameSide = answer < 90 ? d < 90 : answer > 90 ? d > 90 : true;
        if (sameSide && (answer <= 180 || d > 180))
            break;
    }
    return arcsCentralAnglesDegrees(d);
}

void MArcsCentralAnglesGenerator::offerShownAngleChoices(MExpQuestion* question, int& next,
                                                         const MMathList& questionText)
{
    if (m_active.complexity == 2) {
        // Values of x that keep every given measure the angle or arc it is at the key.
        const MChoiceRequest request = lineChoiceRequest(m_xValue, m_xValues.first, m_xValues.second);
        const auto value = [](const MChoicePoint& p) { return expressionList(MExpression(long(p[0]))); };
        offerShownChoices(question, next, drawShownChoices(request), value);
        for (long step = 1; next <= 4 && step <= 120; ++step) {
            const long x = valueBesideAnswer(m_xValue, step);
            if (x >= m_xValues.first && x <= m_xValues.second && question->setChoice(next, value({x}), 0))
                ++next;
        }
        return;
    }
    // Measures on the answer's side of 180 (a major arc is named apart), with the supplement taken for the
    // measure as a pair of choices. The explement always crosses 180 and is left out. The figures draw most
    // angles as multiples of 5: wrong measures keep the answer's form, multiples of 5 beside a multiple of
    // 5 and none beside another measure, since the roundest measure offered was the key in over half the
    // questions. They lie on a grid of the form's step.
    const long long key = m_targetMeasure;
    std::vector<MChoicePoint> shown;
    for (const double number : numbersShownIn(questionText)) {
        if (number == std::round(number) && number >= 1 && number < 360)
            shown.push_back({static_cast<long long>(number)});
    }
    const auto isGiven = [&shown](long long measure) {
        return std::find(shown.begin(), shown.end(), MChoicePoint{measure}) != shown.end();
    };
    // Where the key repeats a given number, the other given numbers stand beside it whatever their form, or
    // the one choice repeating a given number would be the key.
    const bool keyGiven = isGiven(key);
    const bool givenOfOtherForms = std::any_of(shown.begin(), shown.end(), [key](const MChoicePoint& g) {
        return (g[0] % 5 == 0) != (key % 5 == 0);
    });
    const long long step = key % 5 == 0 && !(keyGiven && givenOfOtherForms) ? 5 : 1;
    const auto hasForm = [key, keyGiven, &isGiven](long long measure) {
        return (measure % 5 == 0) == (key % 5 == 0) || (keyGiven && isGiven(measure));
    };
    // After solving for x, each reading of the asked measure in x gives a wrong measure its x: that x keeps
    // every measure the figure gives in x the angle or arc it is, or a student sees the figure cannot be
    // (a "64°" whose x makes another arc 0°).
    const auto [roomLeast, roomMost] = askedMeasureRoom();
    const auto keepsFigure = [key, hasForm, roomLeast = roomLeast, roomMost = roomMost](long long measure) {
        return measure != 180 && (measure > 180) == (key > 180) && hasForm(measure) &&
               double(measure) >= roomLeast && double(measure) <= roomMost;
    };
    // That room lies round the answer, whose x is mostly the middle of the values that keep the figure:
    // wrong measures come from a stretch of it holding the answer at a place drawn evenly, so that the
    // answer is not mostly a middle one.
    double least = roomLeast, most = roomMost;
    if (m_active.complexity == 3) {
        const double stretch = arcsCentralStretchAfterSolving * (step == 5 ? 5.0 : 1.25);
        least = std::clamp(double(key) - stretch * (double(vnRand() % 1024) + 0.5) / 1024, roomLeast,
                           double(key));
        most = std::min(roomMost, least + stretch);
    }
    MChoiceRequest request = lineChoiceRequest(key / step, std::llround(std::ceil(least / double(step))),
                                               std::llround(std::floor(most / double(step))));
    request.allows = [step, keepsFigure](const MChoicePoint& p) { return keepsFigure(p[0] * step); };
    request.value = [step](const MChoicePoint& p) { return double(p[0] * step); };
    // The answers come more often as some sizes than others (obtuse more often than acute), and those of
    // the multi-step questions, sums of the figure's angles, evenly in value: the construction weighs the
    // key's roles by it, since a key's supplement paired with it was otherwise its acute end a quarter as
    // often as its obtuse one, and the key seldom the smallest.
    if (m_active.complexity == 1)
        request.axes[0].keyEvenness = 1;
    const bool afterSolving = m_active.complexity == 3;
    request.keyShare = [step, afterSolving](const MChoicePoint& p) {
        return arcsCentralKeyShare(p[0] * step, step, afterSolving);
    };
    // Where the supplement is a given measure (the answer's neighbour on a diameter), its pair would be the
    // key beside a given number; where the answer repeats a given measure, the given measure shown beside
    // it stands in no pair, and the key's pair would tell the two apart.
    // Read off the whole list: the given measures kept as wrong choices below are fewer.
    const auto degrees = [step](const MChoicePoint& p) {
        return arcsCentralAnglesDegrees(long(p[0] * step));
    };
    const auto inDegrees = [](const MChoicePoint& p) { return arcsCentralAnglesDegrees(long(p[0])); };
    // A figure that gives one measure, the answer's or its supplement (a vertical or an adjacent angle where
    // spokes meet on a diameter): both are shown beside a wrong pair of supplements, or the one choice
    // repeating the given number would be the key wherever the key repeats it. No two of the four differ by
    // the given measure, as the answer and its supplement do beside 60.
    const long long only = shown.empty() ? 0 : shown[0][0];
    const auto clearOfGiven = [&](long long measure) {
        return std::llabs(measure - key) != only && std::llabs(measure - (180 - key)) != only &&
               std::llabs(2 * measure - 180) != only && measure % step == 0 &&
               request.allows({measure / step});
    };
    if (shown.size() == 1 && key < 180 && key != 90 && (isGiven(key) || isGiven(180 - key)) &&
        std::llabs(2 * key - 180) != only) {
        // The figures draw an angle on a diameter between 40 and 140 degrees, four spokes between 40 and 80
        // and its supplement: the wrong pair keeps as far from a right angle as the key's does.
        const long long nearest = m_angleCountNow == 4 ? 10 : 1;
        const std::vector<MChoicePoint> pair = drawSupplementPairBeside(key, nearest, 50, clearOfGiven);
        if (!pair.empty() && next <= 4 && question->setChoice(next, inDegrees({180 - key}), 0)) {
            ++next;
            offerShownChoices(question, next, pair, inDegrees);
        }
    }
    const bool paired = !isGiven(180 - key) && !isGiven(key);
    if (paired)
        request.slips = {complementSlip(180 / step)};
    // Where the key repeats no given number, two choices that differ by a given measure (a sum read off the
    // figure), or that sum to 180 while the supplement is no slip shown, would make a pair whose end without
    // a given number is the key: a given measure in such a relation to the key is no wrong choice, and no
    // two choices stand in one.
    const auto related = [&](const MChoicePoint& a, const MChoicePoint& b) {
        const long long first = a[0] * step, second = b[0] * step;
        return !keyGiven && ((!paired && first + second == 180) ||
                             (first != second && isGiven(std::llabs(first - second))));
    };
    const MChoicePoint keyPlace = {key / step};
    // After solving for x the given numbers are mostly the terms of the measures in x, which are never the
    // key: offered, the one choice repeating one was never the key.
    std::vector<MChoicePoint> given;
    for (const MChoicePoint& measure :
         m_active.complexity == 3 && !keyGiven ? std::vector<MChoicePoint>() : shown) {
        const MChoicePoint place = {measure[0] / step};
        if (measure[0] % step == 0 && (place == keyPlace || !related(place, keyPlace)))
            given.push_back(place);
    }
    std::vector<MChoicePoint> kept = {keyPlace};
    const auto apart = [&](const MChoicePoint& p) {
        return std::none_of(kept.begin(), kept.end(), [&](const MChoicePoint& k) { return related(k, p); });
    };
    std::vector<MChoicePoint> places;
    for (const MChoicePoint& p : drawBesideGiven(request, given)) {
        if (apart(p)) {
            places.push_back(p);
            kept.push_back(p);
        }
    }
    offerShownChoices(question, next, places, degrees);
    // Where the draw leaves slots, the stretch's other places in a shuffled order, then those nearest the
    // answer: nearest first alone would leave the answer a middle one.
    std::vector<MChoicePoint> rest;
    for (long long place = request.axes[0].lowest; place <= request.axes[0].highest && next <= 4; ++place)
        if (place != keyPlace[0] && request.allows({place}))
            rest.push_back({place});
    for (size_t i = rest.size(); i > 1; --i)
        std::swap(rest[i - 1], rest[size_t(vnRand()) % i]);
    for (const MChoicePoint& p : rest) {
        if (next <= 4 && apart(p) && question->setChoice(next, degrees(p), 0)) {
            kept.push_back(p);
            ++next;
        }
    }
    for (long long stepsAway = 1; next <= 4 && stepsAway <= 120; ++stepsAway) {
        const MChoicePoint p = {keyPlace[0] + (stepsAway % 2 ? 1 : -1) * ((stepsAway + 1) / 2)};
        if (p[0] >= 1 && p[0] * step <= 359 && keepsFigure(p[0] * step) && apart(p) &&
            question->setChoice(next, degrees(p), 0)) {
            kept.push_back(p);
            ++next;
        }
    }
}

void MArcsCentralAnglesGenerator::addMandatoryChoices(int& next, MExpQuestion* question)
{
    addDeferredChoices(next, question, 1, 0);
}

MQuestion* MArcsCentralAnglesGenerator::generate()
{
    m_active = live();
    resetQuestionData();
    MMathList questionText;
    MMathList answer;
    int identity[6] = {0, 0, 0, 0, 0, 0};
    const Options& o = m_active;
    // A figure whose measures in x leave too few wrong values of x that keep them is drawn again.
    for (int draw = 1;; ++draw) {
        if (!createProblem(questionText, answer, identity))
            return nullptr;
        m_givenInX = measuresGivenIn(questionText, 'x', double(m_xValue));
        m_xValues = givenMeasuresKeepingDegrees(m_givenInX, 'x', double(m_xValue), -30, 240);
        if (draw >= arcsCentralFigureDraws)
            break;
        if (o.complexity == 2 && m_xValues.second - m_xValues.first >= arcsCentralWrongValuesRoom)
            break;
        // After solving for x the asked measure's room is counted in measures of the answer's form.
        const auto [least, most] = askedMeasureRoom();
        const double form = m_targetMeasure % 5 == 0 ? 5 : 1.25;
        const double room = std::min(double(m_targetMeasure) - least, most - double(m_targetMeasure)) / form;
        if (o.complexity != 2 && (o.complexity != 3 || room >= arcsCentralRoomAfterSolving))
            break;
    }
    MExpQuestion* question =
        newTopicQuestion(*this, o.questionType, questionCode, identity, questionText, answer);
    setDirectionsAndDescription(question);
    int next = 1;
    offerShownAngleChoices(question, next, questionText);
    finishTopicQuestion(*this, question, o.questionType);
    return question;
}
