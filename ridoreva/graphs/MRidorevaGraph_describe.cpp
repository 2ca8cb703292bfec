// The plane's spoken description: the window sentence, the list of what it shows, a function's graph in
// words and the number formats for speech.

#include "ridoreva/graphs/MRidorevaGraph.h"

#include "math/engine/MExpression.h"
#include "math/objects/MRealInterval.h"

#include <climits>
#include <cmath>
#include <vector>

namespace {

// Builds the text that describes the plane in words. Drawing methods pass phrases to
// vnAppendContentSentence, which collects them in m_contentSentence, and vnRefreshWindowSentence
// then rebuilds m_description from the window fields and that text. vnFunctionSentence words one
// graph by sampling it at whole-number inputs, deciding between line and curve, and choosing a few
// points to read out. It returns its phrase without storing it, so the caller has to append it. An
// empty phrase is ignored there, which lets vnFunctionSentence return one when it has nothing to
// say.
constexpr int planeMaxSpokenSamples = 64;

CString planeStepWithNoun(double step, const char* singular, const char* plural)
{
    return MRidorevaGraph::vnGGNum(step) + (step == 1 ? singular : plural);
}

// One evaluated point of a graph. The input runs along x or y depending on the orientation of the
// function.
struct planeSpokenSample
{
    double input;
    double value;
    // True when the value lies inside the window, with a slack of 1e-9 at both edges.
    bool inRange;
    // True when the value is within 1e-6 of a whole number.
    bool whole;
};

// Compares the inner samples with the chord from the first to the last. For (0, 0), (1, 1), (2, 4)
// the chord has slope 2 and gives 2 at input 1, so the samples are not straight. The result only
// says whether there were three samples to judge; the verdict is in straight, which is false for
// fewer. Inputs must be distinct at the two ends, or the slope divides by zero.
bool planeListedBetween(const std::vector<planeSpokenSample>& samples, bool& straight)
{
    straight = samples.size() >= 3;
    if (!straight)
        return false;
    const planeSpokenSample& first = samples.front();
    const planeSpokenSample& last = samples.back();
    const double slope = (last.value - first.value) / (last.input - first.input);
    for (std::size_t i = 1; i + 1 < samples.size(); ++i) {
        const double onLine = first.value + slope * (samples[i].input - first.input);
        const double v = samples[i].value;
        // Relative for values above 1 in size and absolute below, so large values are not failed
        // by rounding and small ones are not held to a vanishing limit.
        const double tolerance = std::fabs(v) > 1 ? 1e-6 * std::fabs(v) : 1e-6;
        if (std::fabs(v - onLine) > tolerance) {
            straight = false;
            break;
        }
    }
    return true;
}

// Snaps 2.9999999 to 3 and otherwise keeps two decimals, so 0.3333 becomes 0.33.
double planeSpokenValue(double v)
{
    const double whole = std::floor(v + 0.5);
    if (std::fabs(v - whole) < 1e-6)
        return whole;
    return std::floor(v * 100 + 0.5) / 100;
}

// Picks the step so that a span yields at most 41 inputs: 40 gives step 1, and 720 gives step 30
// and 25 inputs. Past the table the step is the span divided by 40, rounded up.
long planeInputStepFor(long span)
{
    static const struct
    {
        long below;
        long step;
    } steps[] = {{41, 1},    {82, 2},     {205, 5},     {410, 10},    {615, 15},    {1230, 30},
                 {1845, 45}, {3690, 90},  {7380, 180},  {14760, 360}};
    for (const auto& row : steps) {
        if (span < row.below)
            return row.step;
    }
    return (span + 39) / 40;
}

} // namespace

// Whole numbers are written out in full where "%g" would turn 1234567 into 1.23457e+06. The upper
// comparison is strict because, with a 64-bit long, double(LONG_MAX) rounds up to a value that no
// long can hold.
CString MRidorevaGraph::vnGGNum(double v)
{
    CString text;
    // "%li" only for whole numbers a long can hold; anything else (huge, infinite, not a number) uses "%g".
    if (std::isfinite(v) && v == std::trunc(v) && v >= double(LONG_MIN) && v < double(LONG_MAX))
        text.Format("%li", long(v));
    else
        text.Format("%g", v);
    return text;
}

CString MRidorevaGraph::vnGGPoint(double x, double y)
{
    return "(" + vnGGNum(x) + ", " + vnGGNum(y) + ")";
}

// Units 3 means radians, 2 degrees, and anything else plain units. A radian step of π/4 gives d =
// 0.25, which is no whole multiple, but 1/d = 4, so it reads "π/4". A step of 3π/4 fits neither
// form and is read as a decimal. The step must not be zero, which the caller ensures by testing
// both tick steps.
CString MRidorevaGraph::vnGGStepForSpeech(double step, int units)
{
    if (units == 3) {
        const double d = step / MRidorevaGraph::pi;
        const double n = std::floor(d + 0.5);
        if (std::fabs(d - n) < 1e-6) {
            if (n == 1)
                return "π";
            return vnGGNum(n) + "π";
        }
        const double m = std::floor(1 / d + 0.5);
        if (std::fabs(1 / d - m) < 1e-6)
            return "π/" + vnGGNum(m);
        return vnGGNum(step) + " radians";
    }
    if (units == 2)
        return planeStepWithNoun(step, " degree", " degrees");
    return planeStepWithNoun(step, " unit", " units");
}

void MRidorevaGraph::vnRefreshWindowSentence()
{
    CString window;
    // Without a proper range and finite physical sizes the window part stays empty, and the
    // description consists of the contents alone.
    if (m_xMin < m_xMax && m_yMin < m_yMax && std::isfinite(m_physicalWidth) && std::isfinite(m_physicalHeight)) {
        const char* lead = m_nonEmpty ? "A coordinate plane" : "An empty coordinate plane";
        if (m_xMin == m_yMin && m_xMax == m_yMax)
            window.Format("%s with both axes from %i to %i", lead, m_xMin, m_xMax);
        else
            window.Format("%s with x from %i to %i and y from %i to %i", lead, m_xMin, m_xMax, m_yMin, m_yMax);
        if (m_xTickRes > 0 && m_yTickRes > 0) {
            // Equal steps share one phrase only if the units match too, since the same number
            // would be worded differently in degrees and in radians.
            if (m_xTickRes == m_yTickRes && m_xAxisUnits == m_yAxisUnits) {
                window += ", gridlines every " + vnGGStepForSpeech(m_xTickRes, m_xAxisUnits);
            } else {
                window += ", x gridlines every " + vnGGStepForSpeech(m_xTickRes, m_xAxisUnits) +
                          " and y gridlines every " + vnGGStepForSpeech(m_yTickRes, m_yAxisUnits);
            }
        }
        window += ".";
        if (m_xAxisUnits == 2)
            window += "  The horizontal axis is in degrees.";
        else if (m_xAxisUnits == 3)
            window += "  The horizontal axis is in radians, labeled in multiples of π.";
        if (m_yAxisUnits == 2)
            window += "  The vertical axis is in degrees.";
        else if (m_yAxisUnits == 3)
            window += "  The vertical axis is in radians, labeled in multiples of π.";
        if (!m_xAxisLabel.IsEmpty() && m_xAxisLabel != "x")
            window += "  The horizontal axis is labeled " + m_xAxisLabel + ".";
        if (!m_yAxisLabel.IsEmpty() && m_yAxisLabel != "y")
            window += "  The vertical axis is labeled " + m_yAxisLabel + ".";
    }
    CString description = window;
    if (!m_contentSentence.IsEmpty()) {
        if (!description.IsEmpty())
            description += "  ";
        // The full stop is added here and not stored, so that later phrases can still be joined to
        // m_contentSentence with a semicolon.
        description += m_contentSentence + ".";
    }
    m_description = description;
}

void MRidorevaGraph::vnMarkNonEmpty()
{
    if (m_nonEmpty)
        return;
    m_nonEmpty = 1;
    vnRefreshWindowSentence();
}

// While m_contentDepth is above zero only forced phrases are taken.
void MRidorevaGraph::vnAppendContentSentence(const CString& phrase, int force)
{
    if (phrase.IsEmpty() || (!force && m_contentDepth > 0))
        return;
    if (m_contentSentence.IsEmpty())
        m_contentSentence = "Showing ";
    else
        m_contentSentence += "; ";
    m_contentSentence += phrase;
    // Set directly and not through vnMarkNonEmpty, so the description is rebuilt once, with the
    // new phrase in it.
    m_nonEmpty = 1;
    vnRefreshWindowSentence();
}

// A nonzero orientation describes y as a function of x, and zero describes x as a function of y.
// Two or more variables, or a constant that cannot be evaluated, give an empty string.
CString MRidorevaGraph::vnFunctionSentence(const MExpression& f, int orientation, MRealInterval* domain,
                                           const char* name) const
{
    MExpression g(f);
    g.prepareForEvaluation();
    const int k = g.countVars(1, 1);
    if (k >= 2)
        return CString();
    char letter = k == 1 ? g.getVar() : 0;
    if (letter == 0)
        letter = orientation ? 'x' : 'y';
    const CString prefix = name && *name ? CString(name) + " " : CString();
    double lo = orientation ? m_xMin : m_yMin;
    double hi = orientation ? m_xMax : m_yMax;
    if (domain && k == 1) {
        lo = std::max(lo, domain->low);
        hi = std::min(hi, domain->high);
    }
    if (k == 0) {
        double value = 0;
        if (!g.evaluateAt(0.0, value, 0))
            return CString();
        return "a " + prefix + (orientation ? "horizontal line at y = " : "vertical line at x = ") + vnGGNum(value);
    }
    const CString curve = "a " + prefix + "curve";
    // Only whole inputs are sampled, and the slack keeps a bound such as 2.0000000001 from losing
    // the input 2. A range like 0.2 to 0.8 contains none and is just called a curve.
    const double aStart = std::ceil(lo - 1e-9);
    const double bEnd = std::floor(hi + 1e-9);
    if (!(bEnd >= aStart) || !std::isfinite(aStart) || !std::isfinite(bEnd))
        return curve;
    const long step = planeInputStepFor(long(bEnd - aStart));
    double a = aStart;
    // Moves the start up to a multiple of the step: for -7 to 60 the step is 2 and sampling starts
    // at -6.
    if (step > 1)
        a = std::ceil(a / double(step)) * double(step);
    if (bEnd < a)
        return curve;

    const double outLo = (orientation ? m_yMin : m_xMin) - 1e-9;
    const double outHi = (orientation ? m_yMax : m_xMax) + 1e-9;
    std::vector<planeSpokenSample> kept;
    bool broken = false;
    // Counting the visited inputs as well bounds the loop when every sample is dropped.
    for (long i = 0; kept.size() < std::size_t(planeMaxSpokenSamples) && i < 100000; ++i) {
        const double t = a + double(i) * double(step);
        if (t > bEnd)
            break;
        double v = 0;
        // A failed, NaN or enormous value marks the graph as broken, which makes it a curve even
        // if the remaining samples lie on one line.
        if (!g.evaluateAt(t, v, letter) || !(v >= -1e12 && v <= 1e12)) {
            broken = true;
            continue;
        }
        kept.push_back({t, v, outLo <= v && v <= outHi, std::fabs(v - std::floor(v + 0.5)) < 1e-6});
    }
    if (kept.empty())
        return curve;

    bool straight = false;
    // Samples outside the window are judged too, so a steep line with few visible points is still
    // recognised.
    planeListedBetween(kept, straight);
    const bool isCurve = broken || !straight;

    std::vector<planeSpokenSample> whole;
    std::vector<planeSpokenSample> inRange;
    for (const planeSpokenSample& s : kept) {
        if (s.inRange)
            inRange.push_back(s);
        if (s.inRange && s.whole)
            whole.push_back(s);
    }
    bool exact = whole.size() >= 2;
    std::vector<planeSpokenSample> list = exact ? whole : inRange;
    // If all whole-valued points of a curve share one height, as (-2, 0) and (2, 0) do, reading
    // them out would suggest a flat line, so the approximate list is used.
    if (exact && isCurve) {
        bool flat = true;
        for (const planeSpokenSample& s : whole)
            flat = flat && std::fabs(s.value - whole.front().value) <= 1e-9;
        if (flat) {
            list = inRange;
            exact = false;
        }
    }
    if (list.size() < 2) {
        list.clear();
    } else if (!exact) {
        std::vector<planeSpokenSample> reduced{list.front()};
        if (list.size() >= 3) {
            // Keeps the first sample, the inner one of greatest absolute value, and the last.
            // Values 0.5, -3.4, 1.2, 2.1, 0.7 reduce to 0.5, -3.4, 0.7; on a tie the middle one
            // stays.
            std::size_t pick = list.size() / 2;
            for (std::size_t i = 1; i + 1 < list.size(); ++i) {
                if (std::fabs(list[i].value) > std::fabs(list[pick].value))
                    pick = i;
            }
            reduced.push_back(list[pick]);
        }
        reduced.push_back(list.back());
        list = reduced;
    } else {
        std::size_t w = 1;
        // Doubles the stride until few enough points remain. With 30 points it becomes 2 and keeps
        // indices 0 to 28; index 29 is then added so that the list still ends at the last point.
        while (list.size() / w > 24)
            w *= 2;
        std::vector<planeSpokenSample> thinned;
        for (std::size_t i = 0; i < list.size(); i += w)
            thinned.push_back(list[i]);
        if ((list.size() - 1) % w != 0)
            thinned.push_back(list.back());
        list = thinned;
    }

    CString text = "a " + prefix + (isCurve ? "curve" : "line");
    if (list.size() >= 2) {
        text += exact ? " passing through " : " passing approximately through ";
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (i > 0)
                text += i + 1 == list.size() ? "; and " : "; ";
            const double value = planeSpokenValue(list[i].value);
            const double x = orientation ? list[i].input : value;
            const double y = orientation ? value : list[i].input;
            text += "x = " + vnGGNum(x) + ", y = " + vnGGNum(y);
        }
    }
    return text;
}
