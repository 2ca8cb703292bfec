// Fitting new versions of the 610-question fixture back to the first version's pages, as a print job of
// several versions does after making each one (new questions and scrambled choices, and shuffled
// across the assignment, the first version too, as a print job shuffles it): the time of the
// fitting alone, answer sheet included, per version. "layouts" is the most whole layouts one version's
// fitting ran, "off length" the versions that ended on another page count than the first, "moved" the
// versions in which some question stands elsewhere than it stood in the first.
#include <benchmark/benchmark.h>

#include "BenchSupport.h"
#include "core/VnNumeric.h"
#include "core/VnRandom.h"
#include "document/MDocument.h"
#include "document/shell/MGlobalObject.h"

#include <algorithm>

namespace {

void releaseRetired(MDocument& document)
{
    for (int part = 0; part < 100000 && !document.releaseSomeRetiredSets(1000); ++part) {
    }
}

void FitRegeneratedVersions(benchmark::State& state)
{
    MDocument& document = *g.document();
    document.init();
    if (!document.open(bigAssignmentFixture())) {
        state.SkipWithError("the fixture did not open");
        return;
    }
    releaseRetired(document);
    const int variation = int(state.range(0));
    vnSrand(0);
    document.varyFirstVersion(variation);
    const double length = document.computeLength(false, false);
    const int answerPages = document.getNumPages(MAnswerFormat::answerSheet, false);
    const QList<MDocument::QuestionPlace> first = document.questionPlaces();
    QByteArray backup;
    if (!document.saveToBackup(backup)) {
        state.SkipWithError("no backup");
        return;
    }
    unsigned seed = 1;
    int mostLayouts = 0;
    int offLength = 0;
    int answersOff = 0;
    int moved = 0;
    for (auto _ : state) {
        state.PauseTiming();
        vnSrand(seed++);
        document.applyVariation(variation);
        releaseRetired(document);
        for (int part = 0; part < 100000 && !document.measureSomeQuestions(1 << 20); ++part) {
        }
        const int before = document.layoutRuns();
        state.ResumeTiming();
        document.fitVersionToLength(length, first);
        document.fitAnswerSheetToPages(answerPages, MAnswerFormat::answerSheet);
        state.PauseTiming();
        mostLayouts = std::max(mostLayouts, document.layoutRuns() - before);
        offLength += roundUp(document.computeLength(false, false)) != roundUp(length) ? 1 : 0;
        answersOff += document.getNumPages(MAnswerFormat::answerSheet, false) != answerPages ? 1 : 0;
        const QList<MDocument::QuestionPlace> places = document.questionPlaces();
        bool inPlace = places.size() == first.size();
        for (qsizetype i = 0; inPlace && i < places.size(); ++i)
            inPlace = places[i].page == first[i].page && places[i].top == first[i].top;
        moved += inPlace ? 0 : 1;
        document.restoreBackup(backup);
        releaseRetired(document);
        state.ResumeTiming();
    }
    state.counters["layouts"] = mostLayouts;
    state.counters["off length"] = offLength;
    state.counters["answer pages off"] = answersOff;
    state.counters["moved"] = moved;
    document.init();
}
BENCHMARK(FitRegeneratedVersions)->Arg(1 | 2)->Arg(1 | 2 | 16)->Unit(benchmark::kMillisecond)->Iterations(20)->UseRealTime();

} // namespace
