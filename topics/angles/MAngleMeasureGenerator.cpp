#include "topics/angles/MAngleMeasureGenerator.h"

#include "core/CArchive.h"
#include "core/CRuntimeClass.h"
#include "core/VnRandom.h"
#include "document/MExpQuestion.h"
#include "document/shell/MGlobalObject.h"
#include "math/objects/MFancyText.h"
#include "math/typeset/MMathList.h"
#include "math/typeset/MMathObject.h"
#include "problemkit/MChoices.h"
#include "problemkit/MRandomPlaneFigures.h"
#include "problemkit/MShownChoices.h"
#include "problemkit/MShownChoicesApart.h"
#include "ridoreva/elements/MGeometry.h"
#include "ridoreva/elements/MLabel.h"
#include "ridoreva/elements/MPointElement.h"
#include "ridoreva/elements/MShape.h"
#include "ridoreva/elements/MSimpleLineSegment.h"
#include "topics/angles/MAngleMeasureOptions.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <vector>

VN_IMPLEMENT_PERSISTENT_OWNERSHIP(MAngleMeasureGenerator, CObject, 1, CRuntimeClass::Ownership::ownsDeclared)

namespace {

constexpr unsigned int red = 0x0000FF;

CString degreesText(int degrees)
{
    CString text;
    text.Format("%i\xC2\xB0", degrees);
    return text;
}

// The most places of a kind whose sets of measured choices are laid out in full.
constexpr long long measuredLaidOutPlaces = 40;

// Every set of `members` places from `lowest` to `highest` that a measured angle's choices can be (no two
// within 11 degrees, none in a factor's ratio to another), and a weight per place such that, each set drawn
// as often as the product of its places' weights, every place is in as many sets as any other: a key drawn
// evenly from the places then sits in its set as any member does. Laid out once a thread per kind.
struct MeasuredSets
{
    std::vector<std::vector<long long>> sets;
    std::vector<double> weights;
};

const MeasuredSets& measuredSets(long long lowest, long long highest, int members, int step)
{
    thread_local std::map<std::vector<long long>, MeasuredSets> laidOut;
    MeasuredSets& out = laidOut[{lowest, highest, members, step}];
    if (!out.weights.empty())
        return out;
    const size_t places = size_t(highest - lowest + 1);
    out.weights.assign(places, 1.0);
    std::vector<long long> set;
    const std::function<void(long long)> extend = [&](long long from) {
        if (int(set.size()) == members) {
            out.sets.push_back(set);
            return;
        }
        for (long long p = from; p <= highest; ++p) {
            const bool fits = std::none_of(set.begin(), set.end(), [&](long long q) {
                return (p - q) * step < 11 || inShownFactorRatio(double(q * step), double(p * step));
            });
            if (fits) {
                set.push_back(p);
                extend(p + 1);
                set.pop_back();
            }
        }
    };
    extend(lowest);
    // The weights by rounds of proportional fitting towards an even cover of the places.
    for (int round = 0; round < 80 && !out.sets.empty(); ++round) {
        std::vector<double> cover(places, 0.0);
        for (const std::vector<long long>& s : out.sets) {
            double weight = 1;
            for (const long long p : s)
                weight *= out.weights[size_t(p - lowest)];
            for (const long long p : s)
                cover[size_t(p - lowest)] += weight;
        }
        double total = 0;
        for (const double c : cover)
            total += c;
        for (size_t i = 0; i < places; ++i) {
            if (cover[i] > 0)
                out.weights[i] *= std::sqrt(total / double(places) / cover[i]);
        }
    }
    return out;
}

// The wrong places beside `key` of a set drawn from those holding it, each as often as its weight; none
// where no set holds it.
std::vector<MChoicePoint> drawMeasuredSet(const MeasuredSets& laidOut, long long lowest, long long key)
{
    std::vector<const std::vector<long long>*> holding;
    std::vector<double> weights;
    double total = 0;
    for (const std::vector<long long>& s : laidOut.sets) {
        if (std::find(s.begin(), s.end(), key) == s.end())
            continue;
        double weight = 1;
        for (const long long p : s)
            weight *= laidOut.weights[size_t(p - lowest)];
        holding.push_back(&s);
        weights.push_back(weight);
        total += weight;
    }
    if (holding.empty())
        return {};
    double at = double(vnRand()) / (double(VN_RAND_MAX) + 1) * total;
    size_t pick = 0;
    while (pick + 1 < holding.size() && at >= weights[pick])
        at -= weights[pick++];
    std::vector<MChoicePoint> wrong;
    for (const long long p : *holding[pick]) {
        if (p != key)
            wrong.push_back({p});
    }
    for (size_t i = wrong.size(); i > 1; --i)
        std::swap(wrong[i - 1], wrong[size_t(vnRand()) % i]);
    return wrong;
}

// The angle drawing of a choice, rays of 1000 units.
MMathObject smallAngle(int degrees, const char* name)
{
    std::unique_ptr<MShape> angle(createAngle(degrees, 1000, name));
    return MMathObject(*angle);
}

} // namespace

MAngleMeasureGenerator::MAngleMeasureGenerator()
{
    m_directions = "DIRECTIONS NOT SET";
    m_description = "Drawing and Measuring Angles";
}

MAngleMeasureGenerator::~MAngleMeasureGenerator() {}

double MAngleMeasureGenerator::rayLengthTwips(int index)
{
    switch (index) {
    case 1:
        return 2880;
    case 2:
        return 2160;
    case 3:
        return 1440;
    case 4:
        return 0;
    default:
        return 3600;
    }
}

void MAngleMeasureGenerator::AssertValid() const
{
    MGenerator::AssertValid();
}

void MAngleMeasureGenerator::Serialize(CArchive& ar)
{
    serializeTopic(ar, optionsVersion);
}

void MAngleMeasureGenerator::setMeasure()
{
    const Options o = live();
    static const int steps[] = {1, 2, 5, 10};
    const int step = steps[o.angleMultiple];
    // "Just acute" stops below a right angle and "just obtuse" between right and straight.
    int low = 15;
    int high = 180;
    if (o.angleTypes == 0) {
        high = 89;
    } else if (o.angleTypes == 1) {
        low = 91;
        high = 179;
    }
    int lowK = low / step;
    int highK = high / step;
    if (o.angleTypes == 1)
        lowK = (low + step - 1) / step;
    m_measure = step * getRandom(lowK, highK);
}

void MAngleMeasureGenerator::createProblem(MMathObject& question, MMathObject& answer, MShape& workFigure,
                                           MShape& answerFigure, int* ids)
{
    const Options o = live();
    setMeasure();
    const int m = m_measure;
    ids[0] = o.complexity;
    ids[1] = m;
    const CString text = degreesText(m);
    const double length = rayLengthTwips(o.rayLength);

    if (o.complexity == 1) {
        answer = MMathObject(text);
        question = MMathObject(" ");
        std::unique_ptr<MShape> angle(createAngle(m, length, ""));
        workFigure = *angle;
        const MPoint start(length, 0);
        const MPoint vertex(0, 0);
        MPoint end = start;
        if (auto* ray = dynamic_cast<MSimpleLineSegment*>(workFigure.getElement("Angle End Ray", 1)))
            end = ray->m_p2;
        answerFigure.addAngleArcs(1, start, vertex, end, 0, 0, 1.0, "Answer Arc", 0);
        if (MRidorevaElement* arc = answerFigure.getElement("Answer Arc", 1))
            arc->m_style.setColor(red, 255);
        const MLabel label(MMathObject(MFancyText(text, 0, 10, "Arial", red)), MPoint(0, 0), 68, "");
        answerFigure.labelInsideAngle(label, start, vertex, end, 10.0, 40, "", 0, 1);
        return;
    }

    question = MMathObject(text);
    // Unnamed like the wrong choices, so that exported output cannot tell the answer apart.
    answer = smallAngle(m, "");
    if (o.rayLength == 4)
        return;
    workFigure.addElement(MSimpleLineSegment(MPoint(0, 0), MPoint(length, 0), "Angle Start Ray"));
    MPointElement* origin = workFigure.addElement(MPointElement(0, 0, "Origin"));
    origin->m_style.setThickness(50);
    // Unseen on paper: it widens the figure so that the second ray has room in any direction up to 180.
    MPointElement* phantom = workFigure.addElement(MPointElement(-length, length, "Phantom Point"));
    phantom->m_style.setThickness(4);
    phantom->m_style.setColor(0xFFFFFF, 255);
    MSimpleLineSegment* endRay = answerFigure.addElement(
        MSimpleLineSegment(MPoint(0, 0), MVector(length, 0).rotate(m), "Angle End Ray"));
    endRay->m_style.setColor(red, 255);
}

MMathObject MAngleMeasureGenerator::getAnswerFormat(int degrees) const
{
    if (live().complexity == 1)
        return MMathObject(degreesText(degrees));
    return smallAngle(degrees, "");
}

void MAngleMeasureGenerator::offerMeasuredChoices(MExpQuestion* question, int& next) const
{
    const Options o = live();
    static const int steps[] = {1, 2, 5, 10};
    const int step = steps[std::clamp(o.angleMultiple, 0, 3)];
    // The measures the answer is drawn from: wrong ones of another kind (obtuse beside an acute answer
    // where only acute angles are drawn) would be struck out at sight.
    const long long lowK = o.angleTypes == 1 ? (91 + step - 1) / step : 15 / step;
    const long long highK = (o.angleTypes == 0 ? 89 : o.angleTypes == 1 ? 179 : 180) / step;
    const long long key = m_measure / step;
    const auto format = [this, step](const MChoicePoint& p) {
        return MMathList(getAnswerFormat(int(p[0]) * step));
    };
    // A kind of few measures (acute or obtuse alone, in steps of 2 or more) holds few sets of choices this
    // far apart, most of them reaching its ends: drawn round the key, it was the smallest of four a sixth
    // of the time. Its sets are laid out in full and drawn so that every measure is in as many, of the key
    // and a wrong member for every slot left, so that a set shown with more choices later keeps the promise.
    const int members = 1 + (5 - std::clamp(next, 1, 4));
    if (o.angleTypes != 2 && highK - lowK < measuredLaidOutPlaces && key >= lowK && key <= highK) {
        const std::vector<MChoicePoint> wrong =
            drawMeasuredSet(measuredSets(lowK, highK, members, step), lowK, key);
        if (!wrong.empty()) {
            offerShownChoices(question, next, wrong, format);
            return;
        }
    }
    MChoiceRequest request = lineChoiceRequest(key, std::min(lowK, key), std::max(highK, key));
    // Windows wide enough for five measures 11 degrees apart to be drawn often.
    request.axes[0].fewest = (60 + step - 1) / step;
    request.axes[0].spread = 0.9;
    // The protractor read from its other scale, the key at either end alike.
    request.slips = {complementSlip(180 / step)};
    request.value = [step](const MChoicePoint& p) { return double(p[0] * step); };
    // A measured angle is read to within a few degrees: no two choices lie within 10 of each other.
    const MChoiceRelation near = [step](const MChoicePoint& a, const MChoicePoint& b) {
        return std::llabs(a[0] - b[0]) * step < 11;
    };
    offerShownChoices(question, next, drawShownChoicesApart(request, near), format);
}

MQuestion* MAngleMeasureGenerator::generate()
{
    const Options o = live();
    MShape workFigure("");
    MShape answerFigure("");
    int ids[6] = {0, 0, 0, 0, 0, 0};
    MMathObject questionObject;
    MMathObject answerObject;
    createProblem(questionObject, answerObject, workFigure, answerFigure, ids);
    const int m = m_measure;

    auto* question = new MExpQuestion;
    setupTopicQuestion(question, *this, o.questionType);
    question->setID(questionCode, o.complexity, m, 0, 0, 0, 0);

    if (o.complexity == 0) {
        question->m_directions = "Draw an angle with the given measurement: ";
        m_directions = "Draw an angle with the given measurement.";
        m_description = "Drawing Angles";
    } else {
        question->m_directions = "Measure: ";
        m_directions = "Find the measure of each angle to the nearest degree.";
        m_description = "Measuring Angles";
    }

    if (o.rayLength != 4) {
        question->setWorkShape(workFigure);
        question->setAnswerShape(answerFigure);
        if (o.complexity == 1)
            question->doAlwaysShowWorkShape(1);
    }

    question->setQuestion(MMathList(questionObject));
    question->setChoice(0, answerObject, 1);

    int next = 1;
    if (o.complexity == 1)
        offerMeasuredChoices(question, next);
    // The slips lie mostly on one side of an acute or an obtuse answer: the sides of the shown wrong
    // measures are drawn first, a slip shown where its side has room and held for the slots not shown
    // otherwise, so that the answer's rank among the shown measures tells nothing. Below the answer there
    // are the multiples of 5 from 15 at least 11 under it, above it those up to 170 at least 11 over it.
    const int shown = std::clamp(question->getNumChoices() - 1, 0, 4);
    MChoiceRanks ranks(m, shown, m >= 26 ? (m - 26) / 5 + 1 : 0, m <= 159 ? (159 - m) / 5 + 1 : 0);
    std::vector<int> held;
    const auto offer = [&](int v, bool hold) {
        if (next > 4 || std::abs(v - m) < 11)
            return;
        if (ranks.wants(v) && question->setChoice(next, getAnswerFormat(v), 0)) {
            ranks.take(v);
            ++next;
        } else if (hold) {
            held.push_back(v);
        }
    };
    const auto tryChoice = [&](int v) {
        if (next <= 4 && std::abs(v - m) >= 11 && question->setChoice(next, getAnswerFormat(v), 0))
            ++next;
    };
    const bool measured = o.complexity == 1;
    if (!measured && meetsChance(90))
        offer(m == 180 ? 180 : 180 - m, true);
    if (!measured && meetsChance(70))
        offer(m < 90 ? 90 - m : 270 - m, true);
    if (!measured && meetsChance(70)) {
        const int v = (m + 90) % 180;
        offer(v == 0 ? 180 : v, true);
    }
    // The third branch alone offers 32 measures, at most five of them near m; the cap is only a guard.
    int guess = m;
    for (int round = 0; !measured && next <= 4 && round < 10000; ++round) {
        double l;
        if (meetsChance(33))
            l = 180 - guess;
        else if (meetsChance(50))
            l = (guess + 5 * getRandom(2, 6)) % 180;
        else
            l = 5 * getRandom(3, 34);
        int v = static_cast<int>(standardizeAngle360(l));
        if (v > 180)
            v -= 180;
        if (v == 0)
            v = 180;
        guess = v;
        if (ranks.full()) {
            for (const int slip : held)
                tryChoice(slip);
            held.clear();
            tryChoice(v);
        } else {
            offer(v, false);
        }
    }
    for (const int slip : held)
        tryChoice(slip);
    // Deterministic fallback: distinct measures far from m.
    for (int v = 10; next <= 4 && v <= 180; v += 10)
        tryChoice(v);

    if (o.complexity == 0 && o.rayLength == 4 && o.questionType == 0) {
        m_spaceTrailing = 1000;
        question->setSpaceTrailing(1000);
    }
    question->scrambleChoices(1);
    return question;
}
