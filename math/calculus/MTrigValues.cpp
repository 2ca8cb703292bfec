/*
 * Finds exact expressions for the six trigonometric ratios at multiples of 15 and of 22.5 degrees,
 * and goes back from such a value to its angle. A forward lookup turns the angle into degrees,
 * tries the tables of complete rows first, and otherwise composes the answer from a first-quadrant
 * sine or cosine, a sign, a quotient or a reciprocal. The ratio code is the column index in those
 * tables, and code + 3 is the reciprocal of codes 0 to 2. Inverse lookups compare the value with
 * candidate texts parsed into expressions. The looked-up result is written only when the function
 * returns true.
 */
#include "math/calculus/MTrigValues.h"

#include "core/VnNumeric.h"
#include "math/engine/MExpression.h"

#include <cmath>

namespace {

constexpr double pi = 3.141592653589793;
// The special and quadrantal angles are matched this closely, so that a radian angle converted back to
// degrees still finds its entry.
constexpr double angleTolerance = 1e-12;
// Goes through the same parsing as other table values, so a lookup at such an angle succeeds and
// hands back 1/0: the exact tangent of 90 degrees returns true, while the numeric version returns
// false.
const char* const undefinedValue = "1/0";

bool isRatioCode(int ratio)
{
    return ratio >= 0 && ratio <= 5;
}

void writeValue(MExpression& out, const char* text)
{
    out = MExpression(text);
    out.simplifyExpression(SIQUOTIENTOFSUMS, nullptr, 0);
}

bool near(double a, double b)
{
    return std::fabs(a - b) < angleTolerance;
}

// Rows by angle, columns by ratio code (sin, cos, tan, csc, sec, cot).
struct AngleRow
{
    double angle;
    const char* values[6];
};

// The reference angle of each row is 15 or 75, which firstQuadrantAngles does not hold, so the
// rows carry complete signed values for all six codes.
const AngleRow lesserKnownAngles[] = {
    {15,
     {"(sqrt(6) - sqrt(2))/4", "(sqrt(6) + sqrt(2))/4", "2 - sqrt(3)", "sqrt(6) + sqrt(2)",
      "sqrt(6) - sqrt(2)", "2 + sqrt(3)"}},
    {75,
     {"(sqrt(6) + sqrt(2))/4", "(sqrt(6) - sqrt(2))/4", "2 + sqrt(3)", "sqrt(6) - sqrt(2)",
      "sqrt(6) + sqrt(2)", "2 - sqrt(3)"}},
    {105,
     {"(sqrt(6) + sqrt(2))/4", "(sqrt(2) - sqrt(6))/4", "-2 - sqrt(3)", "sqrt(6) - sqrt(2)",
      "-sqrt(2) - sqrt(6)", "-2 + sqrt(3)"}},
    {165,
     {"(sqrt(6) - sqrt(2))/4", "(-sqrt(6) - sqrt(2))/4", "sqrt(3) - 2", "sqrt(6) + sqrt(2)",
      "sqrt(2) - sqrt(6)", "-2 - sqrt(3)"}},
    {195,
     {"(sqrt(2) - sqrt(6))/4", "(-sqrt(6) - sqrt(2))/4", "2 - sqrt(3)", "-sqrt(2) - sqrt(6)",
      "sqrt(2) - sqrt(6)", "2 + sqrt(3)"}},
    {255,
     {"(-sqrt(6) - sqrt(2))/4", "(sqrt(2) - sqrt(6))/4", "2 + sqrt(3)", "sqrt(2) - sqrt(6)",
      "-sqrt(2) - sqrt(6)", "2 - sqrt(3)"}},
    {285,
     {"(-sqrt(6) - sqrt(2))/4", "(sqrt(6) - sqrt(2))/4", "-2 - sqrt(3)", "sqrt(2) - sqrt(6)",
      "sqrt(6) + sqrt(2)", "-2 + sqrt(3)"}},
    {345,
     {"(sqrt(2) - sqrt(6))/4", "(sqrt(6) + sqrt(2))/4", "sqrt(3) - 2", "-sqrt(2) - sqrt(6)",
      "sqrt(6) - sqrt(2)", "-2 - sqrt(3)"}},
};

// Tangents and their reciprocals stand as one nested root: tan 22.5 is sqrt(2) - 1, whose square
// is 3 - 2*sqrt(2), hence sqrt(3 - 2*sqrt(2)).
const AngleRow halfAngles[] = {
    {22.5,
     {"sqrt(2 - sqrt(2))/2", "sqrt(2 + sqrt(2))/2", "sqrt(3 - 2*sqrt(2))", "sqrt(4 + 2*sqrt(2))",
      "sqrt(4 - 2*sqrt(2))", "sqrt(3 + 2*sqrt(2))"}},
    {67.5,
     {"sqrt(2 + sqrt(2))/2", "sqrt(2 - sqrt(2))/2", "sqrt(3 + 2*sqrt(2))", "sqrt(4 - 2*sqrt(2))",
      "sqrt(4 + 2*sqrt(2))", "sqrt(3 - 2*sqrt(2))"}},
    {112.5,
     {"sqrt(2 + sqrt(2))/2", "-sqrt(2 - sqrt(2))/2", "-sqrt(3 + 2*sqrt(2))", "sqrt(4 - 2*sqrt(2))",
      "-sqrt(4 + 2*sqrt(2))", "-sqrt(3 - 2*sqrt(2))"}},
    {157.5,
     {"sqrt(2 - sqrt(2))/2", "-sqrt(2 + sqrt(2))/2", "-sqrt(3 - 2*sqrt(2))", "sqrt(4 + 2*sqrt(2))",
      "-sqrt(4 - 2*sqrt(2))", "-sqrt(3 + 2*sqrt(2))"}},
    {202.5,
     {"-sqrt(2 - sqrt(2))/2", "-sqrt(2 + sqrt(2))/2", "sqrt(3 - 2*sqrt(2))", "-sqrt(4 + 2*sqrt(2))",
      "-sqrt(4 - 2*sqrt(2))", "sqrt(3 + 2*sqrt(2))"}},
    {247.5,
     {"-sqrt(2 + sqrt(2))/2", "-sqrt(2 - sqrt(2))/2", "sqrt(3 + 2*sqrt(2))", "-sqrt(4 - 2*sqrt(2))",
      "-sqrt(4 + 2*sqrt(2))", "sqrt(3 - 2*sqrt(2))"}},
    {292.5,
     {"-sqrt(2 + sqrt(2))/2", "sqrt(2 - sqrt(2))/2", "-sqrt(3 + 2*sqrt(2))", "-sqrt(4 - 2*sqrt(2))",
      "sqrt(4 + 2*sqrt(2))", "-sqrt(3 - 2*sqrt(2))"}},
    {337.5,
     {"-sqrt(2 - sqrt(2))/2", "sqrt(2 + sqrt(2))/2", "-sqrt(3 - 2*sqrt(2))", "-sqrt(4 + 2*sqrt(2))",
      "sqrt(4 - 2*sqrt(2))", "-sqrt(3 + 2*sqrt(2))"}},
};

// Columns sin, cos, tan, csc, sec, cot at 0, 90, 180 and 270 degrees.
const AngleRow quadrantalAngles[] = {
    {0, {"0", "1", "0", undefinedValue, "1", undefinedValue}},
    {90, {"1", "0", undefinedValue, "1", undefinedValue, "0"}},
    {180, {"0", "-1", "0", undefinedValue, "-1", undefinedValue}},
    {270, {"-1", "0", undefinedValue, "-1", undefinedValue, "0"}},
};

// Reference angle 30, 45, 60: sine and cosine in the first quadrant.
const AngleRow firstQuadrantAngles[] = {
    {30, {"1/2", "sqrt(3)/2"}},
    {45, {"sqrt(2)/2", "sqrt(2)/2"}},
    {60, {"sqrt(3)/2", "1/2"}},
};

struct InverseCandidate
{
    const char* value;
    int angle;
};

// The angles stay in the principal range -90 to 90, so a negative value gives a negative angle.
const InverseCandidate arcsinCandidates[] = {
    {"0", 0},      {"1/2", 30},         {"sqrt(2)/2", 45},   {"sqrt(3)/2", 60}, {"1", 90},
    {"-1/2", -30}, {"-sqrt(2)/2", -45}, {"-sqrt(3)/2", -60}, {"-1", -90}};
// The principal range here is 0 to 180, so a negative value gives an obtuse angle: -1/2 gives 120,
// where the arcsine gives -30.
const InverseCandidate arccosCandidates[] = {
    {"1", 0},      {"sqrt(3)/2", 30},   {"sqrt(2)/2", 45},   {"1/2", 60}, {"0", 90},
    {"-1/2", 120}, {"-sqrt(2)/2", 135}, {"-sqrt(3)/2", 150}, {"-1", 180}};
// There is no entry for 90 or -90, where the tangent has no value.
const InverseCandidate arctanCandidates[] = {{"-sqrt(3)", -60}, {"-1", -45}, {"-sqrt(3)/3", -30}, {"0", 0},
                                             {"sqrt(3)/3", 30}, {"1", 45},   {"sqrt(3)", 60}};
const InverseCandidate arccscCandidates[] = {
    {"2", 30},   {"sqrt(2)", 45},   {"2*sqrt(3)/3", 60},   {"1", 90},
    {"-2", -30}, {"-sqrt(2)", -45}, {"-2*sqrt(3)/3", -60}, {"-1", -90}};
const InverseCandidate arcsecCandidates[] = {
    {"1", 0},    {"2*sqrt(3)/3", 30}, {"sqrt(2)", 45},       {"2", 60},
    {"-2", 120}, {"-sqrt(2)", 135},   {"-2*sqrt(3)/3", 150}, {"-1", 180}};
// Negative values map to obtuse angles, so -1 gives 135 here but -45 in arctanCandidates.
const InverseCandidate arccotCandidates[] = {{"sqrt(3)", 30},     {"1", 45},   {"sqrt(3)/3", 60}, {"0", 90},
                                             {"-sqrt(3)/3", 120}, {"-1", 135}, {"-sqrt(3)", 150}};

template <std::size_t N>
bool matchCandidate(const InverseCandidate (&candidates)[N], const MExpression& value, double& angle)
{
    for (const InverseCandidate& candidate : candidates) {
        // The comparison simplifies copies of both sides when they are not yet simplified, so the
        // value need not be written like the candidate. The first match wins, and angle keeps its
        // old content when nothing matches.
        if (value == MExpression(candidate.value)) {
            angle = candidate.angle;
            return true;
        }
    }
    return false;
}

} // namespace

double normalizeAngle(double x)
{
    if (!std::isfinite(x))
        return 0.0;
    // fmod is exact, so even an angle of 1e17 degrees keeps its true place on the circle.
    const double r = std::fmod(x, 360.0);
    // fmod keeps the sign of x, so -30 comes in here and leaves as 330. A tiny negative remainder
    // such as -1e-20 rounds to exactly 360 when 360 is added, so it becomes 0 to keep the result
    // below 360.
    if (r < 0.0)
        return r + 360.0 >= 360.0 ? 0.0 : r + 360.0;
    // A negative whole number of turns leaves -0.
    return r + 0.0;
}

double getReferenceAngle(double degrees)
{
    const double x = normalizeAngle(degrees);
    if (x <= 90.0)
        return x;
    // Covers both sides of the half turn: 150 and 210 both give 30. From 270 on, the distance to a
    // full turn is taken, so 300 gives 60.
    if (x < 270.0)
        return std::fabs(x - 180.0);
    return 360.0 - x;
}

int getQuadrant(double degrees)
{
    const double x = normalizeAngle(degrees);
    if (x <= 90.0)
        return 1;
    if (x <= 180.0)
        return 2;
    if (x <= 270.0)
        return 3;
    return 4;
}

bool evaluateExactLesserKnownAngle(int ratio, double degrees, MExpression& out)
{
    if (!std::isfinite(degrees))
        return false;
    const double whole = std::round(degrees);
    // The ratio code is checked before it is used as a column index below.
    if (!areEqual(whole, degrees, 400) || !isRatioCode(ratio))
        return false;
    // Reduces first, so -15 finds the row for 345 and 375 finds the one for 15. Both sides of the
    // comparison in the loop are whole numbers, so plain equality is enough.
    const double angle = std::round(normalizeAngle(whole));
    for (const AngleRow& row : lesserKnownAngles) {
        if (row.angle == angle) {
            writeValue(out, row.values[ratio]);
            return true;
        }
    }
    return false;
}

bool evaluateExactHalfAngleValue(int ratio, double degrees, MExpression& out)
{
    if (!std::isfinite(degrees))
        return false;
    const double b = normalizeAngle(degrees);
    const double offset = b - 22.5;
    // The distance from 22.5 must be a whole multiple of 45: 157.5 gives 135 and passes, 100 gives
    // 77.5 and fails, and 30 gives 7.5 and fails.
    if (offset != std::trunc(offset) || std::fmod(offset, 45.0) != 0.0 || !isRatioCode(ratio))
        return false;
    for (const AngleRow& row : halfAngles) {
        if (areEqual(row.angle, b, 4)) {
            writeValue(out, row.values[ratio]);
            return true;
        }
    }
    return false;
}

bool getExactTrigRatioValue(int ratio, MExpression& out, double angle, int inDegrees)
{
    if (!isRatioCode(ratio))
        return false;
    const double degrees = inDegrees ? angle : angle * 180.0 / pi;
    // This must come before normalizeAngle, which turns a non-finite angle into 0 and would make
    // it read as a real 0 degrees. It also stops a finite radian angle whose product with 180
    // overflows.
    if (!std::isfinite(degrees))
        return false;
    if (evaluateExactLesserKnownAngle(ratio, degrees, out) ||
        evaluateExactHalfAngleValue(ratio, degrees, out))
        return true;
    // From here on the reduced angle is used, also in the recursive calls, which pass it with
    // inDegrees set so that it is not converted again.
    const double f = normalizeAngle(degrees);
    for (const AngleRow& row : quadrantalAngles) {
        if (near(f, row.angle)) {
            writeValue(out, row.values[ratio]);
            return true;
        }
    }
    // The axis angles have already returned, so neither the reciprocal nor the quotient below
    // divides by a zero sine or cosine. Code 5 recurses to 2, which recurses to 0 and 1.
    if (ratio >= 3) {
        MExpression reciprocal;
        if (!getExactTrigRatioValue(ratio - 3, reciprocal, f, 1))
            return false;
        out = MExpression(1L) / reciprocal;
    } else if (ratio == 2) {
        MExpression sine;
        MExpression cosine;
        if (!getExactTrigRatioValue(0, sine, f, 1) || !getExactTrigRatioValue(1, cosine, f, 1))
            return false;
        out = sine / cosine;
    } else {
        const double reference = getReferenceAngle(f);
        const AngleRow* found = nullptr;
        for (const AngleRow& row : firstQuadrantAngles) {
            if (near(reference, row.angle))
                found = &row;
        }
        if (!found)
            return false;
        // Only codes 0 and 1 get here, and the rows of firstQuadrantAngles fill just those two
        // columns; the other pointers are null.
        out = MExpression(found->values[ratio]);
        const int quadrant = getQuadrant(f);
        // Sine is negative in quadrants 3 and 4, cosine in 2 and 3. For sin 210 the reference
        // angle is 30, the table gives 1/2, and quadrant 3 makes it -1/2.
        const bool negative = ratio == 0 ? quadrant >= 3 : quadrant == 2 || quadrant == 3;
        if (negative)
            out = -out;
    }
    out.simplifyExpression(SIQUOTIENTOFSUMS, nullptr, 0);
    return true;
}

bool getExactInverseTrigRatioValue(int ratio, double& angleDegrees, const MExpression& value, bool* error)
{
    if (error)
        *error = false;
    // A placeholder that never reaches the caller, since an unmatched value returns before
    // angleDegrees is written.
    double angle = -2000;
    bool matched = false;
    switch (ratio) {
    case 0:
        matched = matchCandidate(arcsinCandidates, value, angle);
        break;
    case 1:
        matched = matchCandidate(arccosCandidates, value, angle);
        break;
    case 2:
        matched = matchCandidate(arctanCandidates, value, angle);
        break;
    case 3:
        matched = matchCandidate(arccscCandidates, value, angle);
        break;
    case 4:
        matched = matchCandidate(arcsecCandidates, value, angle);
        break;
    case 5:
        matched = matchCandidate(arccotCandidates, value, angle);
        break;
    default:
        if (error)
            *error = true;
        return false;
    }
    // A value without an entry returns false with error still false; only a ratio code outside 0
    // to 5 sets error.
    if (!matched)
        return false;
    angleDegrees = angle;
    return true;
}

MExpression degreesToRadiansExp(double degrees)
{
    MExpression measure;
    // destroyTree marks the node illegal, so an infinite or NaN angle comes back as an illegal
    // expression and not as the 0 that a new expression holds.
    if (!std::isfinite(degrees)) {
        measure.destroyTree();
        return measure;
    }
    // A whole angle becomes an integer term, so the fraction is reduced exactly: 90 builds (pi *
    // 90) / 180. The bound is tested first, so that only values well inside the range of a long
    // are converted.
    if (std::fabs(degrees) < 1e15 && isInteger(degrees, 400))
        measure = MExpression(roundToLong(degrees));
    else
        measure = MExpression(degrees);
    MExpression result = (MExpression("pi") * measure) / MExpression(180L);
    result.simplifyExpression(SIQUOTIENTOFSUMS, nullptr, 0);
    return result;
}
