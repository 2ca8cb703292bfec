// Typed text as teachers type it: the fixed corpus of 2,000 random texts (bench/data/typed-corpus.tsv, its
// first column), parsed alone and parsed -> default mode -> printed, each iteration the whole corpus, so
// items per second is expressions per second. Beside it every kept typed-math fuzz input and the inputs once
// known to run away, one benchmark each, parse -> default mode -> print as the fuzz target does.
#include <benchmark/benchmark.h>

#include "BenchSupport.h"
#include "math/engine/MExpression.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>

#include <string>
#include <vector>

namespace {

const std::vector<std::string>& corpusTexts()
{
    static const std::vector<std::string> texts = [] {
        std::vector<std::string> read;
        QFile file(benchSourceDir() + QStringLiteral("/bench/data/typed-corpus.tsv"));
        if (!file.open(QIODevice::ReadOnly))
            return read;
        while (!file.atEnd()) {
            const QByteArray line = file.readLine();
            const int tab = line.indexOf('\t');
            if (tab > 0)
                read.emplace_back(line.constData(), static_cast<std::size_t>(tab));
        }
        return read;
    }();
    return texts;
}

void TypedCorpusParse(benchmark::State& state)
{
    const std::vector<std::string>& texts = corpusTexts();
    if (texts.empty()) {
        state.SkipWithError("bench/data/typed-corpus.tsv not found");
        return;
    }
    for (auto _ : state) {
        for (const std::string& text : texts) {
            MExpression e(text.c_str());
            benchmark::DoNotOptimize(e);
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long>(texts.size()));
}

void simplifyAndPrint(const char* text)
{
    MExpression e(text);
    e.simplifyExpression(SIQUOTIENTOFSUMS, nullptr, 0);
    CString printed = e.print();
    benchmark::DoNotOptimize(printed);
}

void TypedCorpusDefaultMode(benchmark::State& state)
{
    const std::vector<std::string>& texts = corpusTexts();
    if (texts.empty()) {
        state.SkipWithError("bench/data/typed-corpus.tsv not found");
        return;
    }
    for (auto _ : state) {
        for (const std::string& text : texts)
            simplifyAndPrint(text.c_str());
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long>(texts.size()));
}

void TypedOne(benchmark::State& state, const std::string& text)
{
    for (auto _ : state)
        simplifyAndPrint(text.c_str());
    state.SetItemsProcessed(state.iterations());
}

// The inputs that once multiplied out into tens of thousands of summands, or added hundreds of like
// function terms through their common factors.
const char* const runawayTexts[] = {
    "-(x-4abs-a^(c)aspi)^62*a", "(x-4abs-a)^62", "(x+y+z+w)^40", "(a+b+c)^60", "(x+1)^64", "(a+b)^40(c+d)^40",
    "(sin(q)(x+1)(y+1))^22/3",
    "d(MingMedium -2/vvvvvv32/13+5p/(0+sqrt3^5f+1)^22/t82+1)^22/3rai/33+5",
    // Four of the slowest texts of the golden corpus added: each within every budget, together past the
    // allowance of one simplification.
    "((5.15a/abs(x^2/b^5-10y-3.1)-(6.49b+a^4*y)^2)/sqrt(1x))^3+3+10x-((b*(x^4*5.68-5a)^3-9*sqrt(a))^3)^3*8+"
    "12x+(8a/abs(12a*4y-6a+b/4.70y)-(1-b^3-4)^3+sqrt(y))^2+abs(y)+"
    "(5y*abs(5a/1.89b)-6.7a/abs(b^3)-y^5*(x^4*x-11a-y^5))^3/x",
};

// The fuzz target reads at most 300 bytes of an input.
std::string fuzzInputText(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.read(300);
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

} // namespace

void registerTypedRaisedBenchmark();

void registerTypedMathBenchmarks()
{
    registerTypedRaisedBenchmark();
    benchmark::RegisterBenchmark("TypedCorpusParse", TypedCorpusParse);
    benchmark::RegisterBenchmark("TypedCorpusDefaultMode", TypedCorpusDefaultMode);
    for (const char* text : runawayTexts)
        benchmark::RegisterBenchmark((std::string("TypedRunaway/") + text).c_str(), TypedOne, std::string(text));
    for (const char* folder : {"/fuzz/corpus/typedmath", "/fuzz/repro/typedmath"}) {
        const QFileInfoList files = QDir(benchSourceDir() + QLatin1String(folder)).entryInfoList(QDir::Files, QDir::Name);
        for (const QFileInfo& info : files) {
            const std::string name = "TypedFuzz/" + info.fileName().toStdString();
            benchmark::RegisterBenchmark(name.c_str(), TypedOne, fuzzInputText(info.filePath()));
        }
    }
}
