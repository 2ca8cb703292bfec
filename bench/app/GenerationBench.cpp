// What a teacher waits on after choosing a topic: 30 questions of one topic or preset generated on the
// calling thread with a fixed seed, then laid out on pages. One benchmark per generator class that the
// catalogue names and the program has, so a new topic joins by being in the catalogue, and one per setting
// row below (class/setting); items are questions, so the time per question is the time per set over 30.
#include <benchmark/benchmark.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QEvent>

#include "BenchSupport.h"
#include "app/MTopicCatalogue.h"
#include "core/CRuntimeClass.h"
#include "core/MObjectMap.h"
#include "core/VnRandom.h"
#include "document/MDocument.h"
#include "document/MGenerator.h"
#include "document/MQuestion.h"
#include "document/shell/MGlobalObject.h"
#include "topics/algebra-review/MDivideRadicalsGenerator.h"
#include "topics/triangle-centres/MTriangleMediansGenerator.h"

#include <functional>
#include <memory>
#include <string>

namespace {

constexpr int kQuestionsPerSet = 30;

// A generator releases its dialog with a deferred delete, which the program's event loop carries out; here
// nothing runs the loop, so the dialogs of every earlier set would pile up.
void resetDocument(MDocument& document)
{
    document.init();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
constexpr unsigned kSeed = 30;

// Questions a set asks for before it counts as giving up, as a worker would.
constexpr int kAttemptsPerQuestion = 20;

// Settings a teacher picks that cost more than the topic's defaults, each set on a fresh generator.
using SetUp = std::function<void(MGenerator&)>;

struct SettingRow
{
    const char* name;
    const char* className;
    SetUp setUp;
};

// Binomials over binomials in the question form given by its type code (8 multiple choice, 9 free
// response): the dearest setting of dividing radicals.
void divideBinomials(MGenerator& set, int type)
{
    auto& divide = dynamic_cast<MDivideRadicalsGenerator&>(set);
    divide.m_options.complexity = 3;
    divide.setType(type);
}

// Medians in x at the largest numbers (up to 1000), where most draws of the parts fail: complexity 1 solves
// for x, 2 then finds a length.
void mediansLargest(MGenerator& set, int complexity)
{
    auto& medians = dynamic_cast<MTriangleMediansGenerator&>(set);
    medians.m_options.sizeIndex = 9;
    medians.m_options.complexity = complexity;
    medians.setType(8);
}

const SettingRow settingRows[] = {
    {"binomials-choices", "MDivideRadicalsGenerator", [](MGenerator& set) { divideBinomials(set, 8); }},
    {"binomials-free", "MDivideRadicalsGenerator", [](MGenerator& set) { divideBinomials(set, 9); }},
    {"largest-solve", "MTriangleMediansGenerator", [](MGenerator& set) { mediansLargest(set, 1); }},
    {"largest-after-x", "MTriangleMediansGenerator", [](MGenerator& set) { mediansLargest(set, 2); }},
};

void GenerateSet(benchmark::State& state, const std::string& className, const SetUp& setUp)
{
    CRuntimeClass* record = globalObjectMapLookup(className.c_str());
    MDocument& document = *g.document();
    long questions = 0;
    for (auto _ : state) {
        state.PauseTiming();
        resetDocument(document);
        state.ResumeTiming();
        vnSrand(kSeed);
        auto* set = dynamic_cast<MGenerator*>(record->Create());
        if (!set) {
            state.SkipWithError("not a generator");
            return;
        }
        if (setUp)
            setUp(*set);
        for (int attempt = 0; set->count() < kQuestionsPerSet && attempt < kQuestionsPerSet * kAttemptsPerQuestion;
             ++attempt) {
            MQuestion* question = set->safeGenerate();
            if (question && !set->addQuestion(question))
                delete question;
        }
        questions += set->count();
        document.generators().AddTail(set);
        document.renumberGenerators();
        benchmark::DoNotOptimize(document.getNumPages(MAnswerFormat::answerSheet, true));
    }
    resetDocument(document);
    // A set that makes nothing would time only its failures and look like a slow topic.
    if (questions == 0) {
        state.SkipWithError("no question made");
        return;
    }
    state.SetItemsProcessed(questions);
}

} // namespace

void registerGenerationBenchmarks()
{
    for (const std::string& className : catalogueClassNames()) {
        if (!globalObjectMapLookup(className.c_str()))
            continue; // in the catalogue, not yet in the program
        benchmark::RegisterBenchmark(("GenerateSet/" + className).c_str(), GenerateSet, className, SetUp())
            ->Unit(benchmark::kMillisecond);
    }
    for (const SettingRow& row : settingRows) {
        if (!globalObjectMapLookup(row.className))
            continue;
        benchmark::RegisterBenchmark((std::string("GenerateSet/") + row.className + "/" + row.name).c_str(),
                                     GenerateSet, std::string(row.className), row.setUp)
            ->Unit(benchmark::kMillisecond);
    }
}
