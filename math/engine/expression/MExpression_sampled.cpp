// Values of a tree at fixed sample points, for telling two trees apart before either is simplified.

#include "math/engine/MExpression.h"

#include "math/engine/MVar.h"
#include "math/engine/MVariableList.h"
#include "math/engine/expression/MExpressionInternal.h"

#include <array>
#include <cmath>

namespace {

// Deeper trees are not sampled (the caller then does the work the sample would have spared).
constexpr int maxSampledDepth = 200;
// Integer exponents and root indices beyond this are not sampled.
constexpr long maxSampledExponent = 64;

// A value and a bound on the sizes that were added up to reach it: rounding, and the number tolerance of
// a comparison, are a tiny fraction of the bound, whatever cancelled on the way.
struct Sample
{
    double value;
    double size;
};

// Each ordinary letter has its own value in [1, 2) at each point: positive, away from 0 and 1, so that
// roots, absolute values and quotients read as they do for ordinary values.
double letterValue(unsigned char letter, int point)
{
    // Made once: sampling reads letters in every term, and the mixing divides twice.
    static const auto values = [] {
        std::array<std::array<double, 256>, 2> table{};
        for (unsigned p = 0; p < 2; ++p) {
            for (unsigned c = 0; c < 256; ++c) {
                const unsigned mixed = c * 2654435761u + (p + 1) * 40503u;
                table[p][c] = 1.0 + static_cast<double>((mixed >> 7) % 997) / 1009.0;
            }
        }
        return table;
    }();
    return values[static_cast<std::size_t>(point)][letter];
}

// base^n for a whole n of at most maxSampledExponent, by squaring: a few products where pow spends a hundred
// instructions; the rounding differs from pow's in the last places, far inside the slack of a comparison.
double wholePower(double base, long n)
{
    double result = 1.0;
    double square = base;
    for (unsigned long k = static_cast<unsigned long>(std::labs(n)); k != 0; k >>= 1) {
        if (k & 1u)
            result *= square;
        square *= square;
    }
    return n < 0 ? 1.0 / result : result;
}

bool sampleTerm(const MTerm& term, int point, Sample& out, bool withoutCoefficient)
{
    if (term.isImaginary())
        return false;
    double value = withoutCoefficient ? 1.0 : term.getCoef().asDecimal();
    const MVariableList& letters = term.getVariables();
    for (int i = 0; i < letters.count(); ++i) {
        const MVar& v = letters.at(i);
        if (v.getSubscript() || std::labs(v.getPower()) > maxSampledExponent)
            return false;
        const char c = v.getLetter();
        double base = 0;
        if (c == 'e')
            base = M_E;
        else if (c == MVar::PI)
            base = M_PI;
        else if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))
            base = letterValue(static_cast<unsigned char>(c), point);
        else
            return false;
        value *= wholePower(base, v.getPower());
    }
    out = {value, std::fabs(value)};
    return std::isfinite(value);
}

// A whole number typed as a term without letters: exponents and root indices.
bool wholeNumber(const MExpression* e, long& out)
{
    if (!e || e->type != ETTERM || e->term.getVariables().count() != 0 || e->term.isImaginary())
        return false;
    const double value = e->term.getCoef().asDecimal();
    if (!(std::fabs(value) <= maxSampledExponent) || value != std::floor(value))
        return false;
    out = static_cast<long>(value);
    return true;
}

// Without top-level coefficients, the tree is read as eliminateAllTopLevelCoefficients leaves it: the
// coefficient of every term reached through products and quotients is 1.
bool sample(const MExpression& e, int point, Sample& out, int depth, bool withoutTopLevelCoefficients = false)
{
    if (depth > maxSampledDepth)
        return false;
    const int count = e.children.count();
    Sample a{0, 0};
    Sample b{0, 0};
    switch (e.type) {
    case ETTERM:
        return sampleTerm(e.term, point, out, withoutTopLevelCoefficients);
    case ETSUM:
    case ETPRODUCT: {
        const bool sum = e.type == ETSUM;
        out = {sum ? 0.0 : 1.0, sum ? 0.0 : 1.0};
        for (int i = 0; i < count; ++i) {
            if (!e.children[i] ||
                !sample(*e.children[i], point, a, depth + 1, !sum && withoutTopLevelCoefficients))
                return false;
            out = sum ? Sample{out.value + a.value, out.size + a.size}
                      : Sample{out.value * a.value, out.size * a.size};
        }
        return count > 0 && std::isfinite(out.size);
    }
    case ETQUOTIENT:
        // A denominator near 0 for its size is not trusted.
        if (count != 2 || !e.children[0] || !e.children[1] ||
            !sample(*e.children[0], point, a, depth + 1, withoutTopLevelCoefficients) ||
            !sample(*e.children[1], point, b, depth + 1, withoutTopLevelCoefficients) ||
            !(std::fabs(b.value) > 1e-6 * b.size))
            return false;
        out = {a.value / b.value, a.size * b.size / (b.value * b.value)};
        return std::isfinite(out.size);
    case ETPOWER: {
        long n = 0;
        if (count != 2 || !e.children[0] || !wholeNumber(e.children[1], n) ||
            !sample(*e.children[0], point, a, depth + 1))
            return false;
        if (n < 0 && !(std::fabs(a.value) > 1e-6 * a.size))
            return false;
        const double k = static_cast<double>(std::labs(n));
        const double power = wholePower(a.value, std::labs(n));
        const double size = std::max(1.0, k) * wholePower(a.size, std::labs(n));
        out = n >= 0 ? Sample{power, size} : Sample{1.0 / power, size / (power * power)};
        return std::isfinite(out.value) && std::isfinite(out.size);
    }
    case ETROOT: {
        long index = 0;
        // Only a radicand clearly above 0 for its size is sampled: odd roots of negatives are left to the
        // simplifier.
        if (count != 2 || !e.children[1] || !wholeNumber(e.children[0], index) || index < 2 ||
            !sample(*e.children[1], point, a, depth + 1) || !(a.value > 1e-6 * a.size))
            return false;
        const double root = std::pow(a.value, 1.0 / static_cast<double>(index));
        out = {root, root * a.size / a.value};
        return std::isfinite(out.size);
    }
    case ETABS:
        if (count != 1 || !e.children[0] || !sample(*e.children[0], point, a, depth + 1))
            return false;
        out = {std::fabs(a.value), a.size};
        return true;
    default:
        return false;
    }
}

// The verdict of the first sample point that settles it (decide gives 1 for true, 0 for false, -1 to go on
// to the next point), given both trees' values there and the difference within which they are not told
// apart; false when a tree has no sure value at a point reached, and unsettled after the last point.
template <typename Decide>
bool decideAtSamplePoints(const MExpression& a, const MExpression& b, bool unsettled, Decide decide)
{
    for (int point = 0; point < 2; ++point) {
        Sample x{0, 0};
        Sample y{0, 0};
        if (!sample(a, point, x, 0) || !sample(b, point, y, 0))
            return false;
        const int verdict = decide(x, y, engine::sampledSlack * (x.size + y.size));
        if (verdict >= 0)
            return verdict != 0;
    }
    return unsettled;
}

} // namespace

void engine::SampledForm::sampleAt(int point)
{
    Sample x{0, 0};
    m_state[point] = m_tree && sample(*m_tree, point, x, 0, true) ? 1 : 0;
    m_value[point] = x.value;
    m_size[point] = x.size;
}

bool engine::clearlyUnequal(const MExpression& a, const MExpression& b)
{
    return decideAtSamplePoints(a, b, false, [](const Sample& x, const Sample& y, double) {
        return engine::samplesApart(x.value, x.size, y.value, y.size) ? 1 : -1;
    });
}

bool engine::clearlyUnequalUpToSign(const MExpression& a, const MExpression& b)
{
    return decideAtSamplePoints(a, b, true, [](const Sample& x, const Sample& y, double slack) {
        return std::fabs(x.value - y.value) > slack && std::fabs(x.value + y.value) > slack ? -1 : 0;
    });
}
