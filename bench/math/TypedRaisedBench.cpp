// Heavy typed text, each parsed -> default mode -> printed once after an untimed warm-up, in processor time of
// the thread:
// - TypedRaisedTexts: 1,600 random texts of up to 300 characters that raise nested sums to powers up to 30
//   (getRandomRaisedTypedText, a fixed seed);
// - TypedPastedTexts: 1,500 texts such as a teacher might paste into a custom question
//   (getRandomPastedTypedText, a fixed seed): sums of 3 to 6 terms with quotients over differences, roots
//   and subscripted names, raised to powers up to 30, nested 2 to 3 deep.
// - PastedResultsCopiedAndFreed: the simplified results of the first 40 pasted texts, each copied and the copy
//   freed, per node made (items): what a rule pays for every copy it takes of a tree.
// The counters give the distribution; with VN_RAISED_REPORT set the program also writes it, the slowest texts
// and the longest printed result with its text to standard error, each line starting "raised: " or
// "pasted: " (scripts/bench.sh prints them).
#include <benchmark/benchmark.h>

#include "BenchSupport.h"
#include "core/CString.h"
#include "core/VnRandom.h"
#include "math/engine/MExpression.h"
#include "math/engine/MRandomExpression.h"
#include "math/engine/expression/MExpressionInternal.h"

#include <QtCore/QtGlobal>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <string>
#include <vector>

namespace {

constexpr unsigned kRaisedSeed = 93;
constexpr int kRaisedCount = 1600;
constexpr unsigned kPastedSeed = 117;
constexpr int kPastedCount = 1500;

double threadMilliseconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

struct RaisedRun
{
    std::string text;
    double ms = 0;
    int printedLength = 0;
};

std::vector<std::string> raisedTexts()
{
    vnSrand(kRaisedSeed);
    std::vector<std::string> texts;
    for (int k = 0; k < kRaisedCount; ++k)
        texts.emplace_back(static_cast<const char*>(getRandomRaisedTypedText(10, 300)));
    return texts;
}

std::vector<std::string> pastedTexts()
{
    vnSrand(kPastedSeed);
    std::vector<std::string> texts;
    for (int k = 0; k < kPastedCount; ++k)
        texts.emplace_back(static_cast<const char*>(getRandomPastedTypedText(10, 300)));
    return texts;
}

int printedLengthAfterDefaultMode(const std::string& text)
{
    MExpression e(text.c_str());
    e.simplifyExpression(SIQUOTIENTOFSUMS, nullptr, 0);
    return e.print().GetLength();
}

double percentile(const std::vector<double>& sorted, double p)
{
    const std::size_t index = std::min(sorted.size() - 1, static_cast<std::size_t>(p * double(sorted.size())));
    return sorted[index];
}

void timeTypedTexts(benchmark::State& state, const std::vector<std::string>& texts, const char* tag, unsigned seed)
{
    for (std::size_t k = 0; k < 50 && k < texts.size(); ++k)
        (void)printedLengthAfterDefaultMode(texts[k]);
    std::vector<RaisedRun> runs;
    for (auto _ : state) {
        runs.clear();
        for (const std::string& text : texts) {
            RaisedRun run;
            run.text = text;
            const double start = threadMilliseconds();
            run.printedLength = printedLengthAfterDefaultMode(text);
            run.ms = threadMilliseconds() - start;
            runs.push_back(run);
        }
    }
    std::vector<double> times;
    int longest = 0;
    const RaisedRun* longestRun = nullptr;
    for (const RaisedRun& run : runs) {
        times.push_back(run.ms);
        if (!longestRun || run.printedLength > longest) {
            longest = run.printedLength;
            longestRun = &run;
        }
    }
    std::sort(times.begin(), times.end());
    const auto over = [&](double limit) {
        return static_cast<double>(std::count_if(times.begin(), times.end(), [&](double t) { return t > limit; }));
    };
    state.counters["p50_ms"] = percentile(times, 0.50);
    state.counters["p90_ms"] = percentile(times, 0.90);
    state.counters["p99_ms"] = percentile(times, 0.99);
    state.counters["max_ms"] = times.back();
    state.counters["over_50ms"] = over(50);
    state.counters["over_200ms"] = over(200);
    state.counters["longest_print_kb"] = longest / 1024.0;
    state.SetItemsProcessed(static_cast<long>(runs.size()));
    if (!qEnvironmentVariableIsSet("VN_RAISED_REPORT"))
        return;
    std::fprintf(stderr, "%s: %zu texts (seed %u), ms of processor time per text\n", tag, runs.size(), seed);
    std::fprintf(stderr, "%s: p50 %.2f  p90 %.2f  p99 %.2f  max %.2f  over 50 ms: %.0f  over 200 ms: %.0f\n", tag,
                 percentile(times, 0.50), percentile(times, 0.90), percentile(times, 0.99), times.back(), over(50),
                 over(200));
    std::fprintf(stderr, "%s: longest printed result %.1f KB, %.2f ms: %s\n", tag, longest / 1024.0,
                 longestRun ? longestRun->ms : 0.0, longestRun ? longestRun->text.c_str() : "");
    std::sort(runs.begin(), runs.end(), [](const RaisedRun& a, const RaisedRun& b) { return a.ms > b.ms; });
    for (std::size_t k = 0; k < 5 && k < runs.size(); ++k)
        std::fprintf(stderr, "%s: %9.2f  %s\n", tag, runs[k].ms, runs[k].text.c_str());
}

void TypedRaisedTexts(benchmark::State& state) { timeTypedTexts(state, raisedTexts(), "raised", kRaisedSeed); }

void TypedPastedTexts(benchmark::State& state) { timeTypedTexts(state, pastedTexts(), "pasted", kPastedSeed); }

void PastedResultsCopiedAndFreed(benchmark::State& state)
{
    std::vector<std::string> texts = pastedTexts();
    texts.resize(40);
    std::vector<MExpression> results;
    results.reserve(texts.size());
    for (const std::string& text : texts) {
        results.emplace_back(text.c_str());
        results.back().simplifyExpression(SIQUOTIENTOFSUMS, nullptr, 0);
    }
    long nodes = 0;
    for (auto _ : state) {
        const long before = engine::nodesMadeOnThread();
        for (const MExpression& result : results) {
            auto* copy = new MExpression(result);
            benchmark::DoNotOptimize(copy);
            delete copy;
        }
        nodes += engine::nodesMadeOnThread() - before;
    }
    state.SetItemsProcessed(nodes);
}

} // namespace

void registerTypedRaisedBenchmark()
{
    benchmark::RegisterBenchmark("TypedRaisedTexts", TypedRaisedTexts)->Iterations(1)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("TypedPastedTexts", TypedPastedTexts)->Iterations(1)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("PastedResultsCopiedAndFreed", PastedResultsCopiedAndFreed)
        ->Unit(benchmark::kMillisecond);
}
