// Cost of the engine's main road as expressions grow: typed text -> tree -> simplified (600) -> text,
// and typed expanded polynomials -> factored form (601). Each benchmark's argument is the size of the
// corpus entry; "chars" is the length of the typed text, so cost per character can be read off.
#include <benchmark/benchmark.h>

#include "math/engine/MExpression.h"

#include <iterator>
#include <string>
#include <vector>

namespace {

// The roots cycle through 1, -1, 2, -2, 3, -3 ... so the coefficients stay small enough for 64 bits.
long rootAt(int k)
{
    long magnitude = k / 2 + 1;
    return (k % 2 == 0) ? magnitude : -magnitude;
}

std::string binomial(int k)
{
    long r = rootAt(k);
    return r < 0 ? "(x+" + std::to_string(-r) + ")" : "(x-" + std::to_string(r) + ")";
}

// (x - r0)(x - r1)... written as a product of binomials.
std::string productOfBinomials(int n)
{
    std::string text;
    for (int k = 0; k < n; ++k)
        text += binomial(k);
    return text;
}

// The same product multiplied out, highest power first.
std::string expandedProduct(int n)
{
    std::vector<long> coefficients{1}; // index = power
    for (int k = 0; k < n; ++k) {
        std::vector<long> next(coefficients.size() + 1, 0);
        for (size_t p = 0; p < coefficients.size(); ++p) {
            next[p + 1] += coefficients[p];
            next[p] -= rootAt(k) * coefficients[p];
        }
        coefficients.swap(next);
    }
    std::string text;
    for (size_t p = coefficients.size(); p-- > 0;) {
        long c = coefficients[p];
        if (c == 0)
            continue;
        text += (c < 0) ? "-" : (text.empty() ? "" : "+");
        long a = c < 0 ? -c : c;
        if (a != 1 || p == 0)
            text += std::to_string(a);
        if (p >= 1)
            text += "x";
        if (p >= 2)
            text += "^" + std::to_string(p);
    }
    return text;
}

// A sum of n rational summands with like and unlike parts, as a teacher's answer key might hold.
std::string mixedSum(int n)
{
    std::string text;
    for (int k = 1; k <= n; ++k) {
        if (k > 1)
            text += (k % 3 == 0) ? "-" : "+";
        switch (k % 4) {
        case 0: text += std::to_string(k) + "x^2y/(2y)"; break;
        case 1: text += std::to_string(k) + "x*" + std::to_string(k + 1) + "x"; break;
        case 2: text += "sqrt(" + std::to_string(4 * k * k) + "x^2)"; break;
        default: text += "(" + std::to_string(k) + "x+" + std::to_string(2 * k) + ")/2"; break;
        }
    }
    return text;
}

// Quotients of radical binomials as dividing radicals draws them, each made rational in the denominator.
const char* const radicalQuotients[] = {
    "(3-3sqrt(5))/(4sqrt(3)+2sqrt(2))", "(3-3sqrt(5))/(4+5sqrt(2))",    "(3-3sqrt(5))/(4sqrt(3)-3sqrt(5))",
    "(3-3sqrt(5))/(-3+sqrt(5))",        "(2sqrt(3)+5)/(sqrt(5)+sqrt(3))", "(-4+sqrt(7))/(3sqrt(2)-2)",
    "(5sqrt(6)-sqrt(2))/(2-sqrt(3))",   "(4-2sqrt(3))/(1+sqrt(3))",
};

void run(benchmark::State& state, const std::string& text, int mode)
{
    for (auto _ : state) {
        MExpression e(text.c_str());
        e.simplifyExpression(mode, nullptr, 0);
        CString printed = e.print();
        benchmark::DoNotOptimize(printed);
    }
    state.counters["chars"] = static_cast<double>(text.size());
    state.SetItemsProcessed(state.iterations());
}

void ExpandProduct600(benchmark::State& state)
{
    run(state, productOfBinomials(static_cast<int>(state.range(0))), 600);
}

void MixedSum600(benchmark::State& state)
{
    run(state, mixedSum(static_cast<int>(state.range(0))), 600);
}

void FactorExpanded601(benchmark::State& state)
{
    run(state, expandedProduct(static_cast<int>(state.range(0))), 601);
}

void RadicalQuotients600(benchmark::State& state)
{
    for (auto _ : state) {
        for (const char* text : radicalQuotients) {
            MExpression e(text);
            e.simplifyExpression(600, nullptr, 0);
            benchmark::DoNotOptimize(e);
        }
    }
    state.SetItemsProcessed(state.iterations() * long(std::size(radicalQuotients)));
}

} // namespace

BENCHMARK(RadicalQuotients600);
BENCHMARK(ExpandProduct600)->RangeMultiplier(2)->Range(1, 16);
BENCHMARK(MixedSum600)->RangeMultiplier(2)->Range(1, 64);
BENCHMARK(FactorExpanded601)->DenseRange(1, 8);
