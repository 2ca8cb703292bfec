// A student who knows none of the mathematics picks the smallest or the largest choice, or the second
// smallest: where the construction puts the answer at one rank among the shown values more or less often
// than a blind pick finds it there (1 / n among n distinct values), that rank gives it away or rules it out.
// Over every record of the catalogue sample (CatalogueSampleSupport.h: each class at its defaults, its Hard
// preset, each field of few values, a record of mixed options and the further records), in the questions
// whose choices are 3 to 5 distinct values of one kind, no rank, nor the 2 or 3 smallest together, takes the
// answer less or more often than a blind pick would but with a chance (the exact binomial tail) below that of
// a normal count beyond 5 standard deviations on that side, 2.9e-7. About 1,000 of the sample's 1,560
// records show values, each read at 5 places (of four choices) or 7 (of five) on two sides: a fair
// catalogue trips a record at about 0.3 % of seed bases, fewer still at CI's 100 questions a record, where
// the exact tails of few questions lie below the normal's. The sample's questions count, and each record
// that shows values draws more of its own up to VN_RANK_SWEEP_QUESTIONS (CI's rankSweepQuestions; 800 in
// the full pass of scripts/rank-sweep.sh, in the Release build). VN_RANK_SWEEP_SHARES=1 prints every
// record's counts at each rank.
#include "core/VnRandom.h"
#include "document/MExpQuestion.h"
#include "document/MGenerator.h"
#include "topics/common/CatalogueSampleSupport.h"
#include "topics/common/ChoiceRankSupport.h"
#include "topics/common/TopicCatalogueWalk.h"
#include "topics/common/TopicTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

// CI's questions a record draws, the sample's and more where the sample shows values: enough that a key
// never the smallest of four (0.75^100) or the smallest in 5 % of questions stands beyond the limit.
constexpr int rankSweepQuestions = 100;

int rankSweepQuestionCount()
{
    const int asked = qEnvironmentVariableIntValue("VN_RANK_SWEEP_QUESTIONS");
    return asked > 0 ? std::min(asked, 100000) : rankSweepQuestions;
}

// KNOWN FAILURES, to be mended: "class record" ("class -1=0" the defaults, "class hard", "class mixed",
// "class field=value", "class f=v,f=v" a further record) or "class *" for any record of the class, whose key
// may still lean to a rank at some seed base. A row that passes is reported, not failed; strike it once its
// class passes at several bases.
const std::vector<const char*> rankSweepKnownFailing = {
    "MAddRadicalsGenerator mixed",
    "MIsoscelesEquilateralTrianglesGenerator 3=0",
    "MProbabilityMutuallyExclusiveGeneratorQVE *",
    "MSlopeGenerator hard",
    "MTriangleAngleBisectorsGenerator mixed",
    "MVolumePyramidsCones 18=1",
};

const char* rankSweepKnownRow(const std::string& className, const std::string& record)
{
    for (const char* known : rankSweepKnownFailing) {
        if (className + " " + record == known || className + " *" == known)
            return known;
    }
    return nullptr;
}

struct RankSweepRecord
{
    std::string className;
    std::string record;
    RankTally tally;
};

// A sampled record's tally: its sample's questions, then further questions of its set up to `questions`
// in all, where the sample shows values at all.
RankSweepRecord rankSweepRecord(const SampledRecord& sampled, int questions)
{
    RankSweepRecord out{sampled.className, sampled.name.substr(sampled.className.size() + 1), {}};
    for (const SampledQuestion& q : sampled.questions)
        out.tally.add(q.comparableValues(), q.answer);
    const int drawn = int(sampled.questions.size());
    if (out.tally.counted() == 0 || drawn >= questions)
        return out;
    std::unique_ptr<CObject> made = catalogueSampleRecordSet(sampled);
    auto* set = dynamic_cast<MGenerator*>(made.get());
    if (!set)
        return out;
    unsigned salt = 2166136261u;
    for (const char ch : sampled.name)
        salt = (salt ^ unsigned(static_cast<unsigned char>(ch))) * 16777619u;
    for (int n = drawn; n < questions; ++n) {
        catalogueRecordMix(sampled.record, dynamic_cast<MTopicOptionFields&>(*set), n);
        // Seeds of their own, none of the sample's.
        vnSrand(catalogueSeed(unsigned(n) * 7907u + 13u + salt));
        std::unique_ptr<MQuestion> question(set->safeGenerate());
        if (auto* q = dynamic_cast<MExpQuestion*>(question.get()); q && q->getType() == 8)
            out.tally.add(shownChoiceValues(*q), q->getAnswerIndex());
    }
    return out;
}

std::string rankSweepLine(const RankSweepRecord& record, const RankLean& lean)
{
    char numbers[160];
    std::snprintf(numbers, sizeof numbers, "in %d of %d questions (share %.3f, blind %.3f, z %+.1f)",
                  lean.hits, lean.questions, lean.share(),
                  double(lean.highest - lean.lowest + 1) / lean.shown, lean.z);
    return record.className + " " + record.record + ": the answer is the " + lean.name() + " " + numbers;
}

void sweepRanks(int part)
{
    ASSERT_TRUE(vnSeedBaseValid());
    ASSERT_TRUE(catalogueMoreRecordsKnown());
    const bool print = qEnvironmentVariableIntValue("VN_RANK_SWEEP_SHARES") != 0;
    const int questions = rankSweepQuestionCount();
    std::vector<RankSweepRecord> records;
    const std::vector<SampledRecord>& sample = catalogueSample(size_t(part));
    {
        MeasurementKitScope kit;
        for (const SampledRecord& sampled : sample) {
            records.push_back(rankSweepRecord(sampled, questions));
            if (records.back().tally.counted() == 0)
                records.pop_back();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    EXPECT_GT(records.size(), 60u);
    const std::string base = " at seed base " + std::to_string(vnSeedBase().base);
    int counted = 0;
    for (const RankSweepRecord& record : records)
        counted += record.tally.counted();
    std::printf(
        "rank sweep records of part %d: %zu of %zu show values, %d questions drawn a record, %d read%s\n",
        part, records.size(), sample.size(), questions, counted, base.c_str());
    std::set<std::string> classes, knownFailed;
    for (const RankSweepRecord& record : records) {
        classes.insert(record.className);
        if (print) {
            std::string line = "rank sweep shares " + record.className + " " + record.record;
            for (int shown = 3; shown <= 5; ++shown) {
                if (record.tally.questions[size_t(shown)] == 0)
                    continue;
                line += " | of " + std::to_string(shown) + ":";
                for (int r = 0; r < shown; ++r)
                    line += " " + std::to_string(record.tally.ranks[size_t(shown)][size_t(r)]);
            }
            std::printf("%s | ties %d\n", line.c_str(), record.tally.ties);
        }
        for (const RankLean& lean : rankLeans(record.tally)) {
            const char* known = rankSweepKnownRow(record.className, record.record);
            if (known) {
                knownFailed.insert(known);
                std::printf("rank sweep known failure %s%s\n", rankSweepLine(record, lean).c_str(),
                            base.c_str());
            } else {
                ADD_FAILURE() << rankSweepLine(record, lean) << base;
            }
        }
    }
    for (const char* known : rankSweepKnownFailing) {
        const std::string row = known;
        if (classes.count(row.substr(0, row.find(' '))) && !knownFailed.count(row))
            std::printf("rank sweep known failure %s passes%s\n", known, base.c_str());
    }
}

} // namespace

// The test itself on tallies made to measure: a fair one passes, a key never or too often at one rank, or
// too often among the two smallest, fails; equal values are left out.
TEST(ChoiceRankSweep, TheTestFindsALeanToARank)
{
    const auto tallied = [](std::vector<int> ranks, int shown) {
        RankTally tally;
        for (size_t n = 0; n < ranks.size(); ++n) {
            std::vector<double> values;
            for (int v = 0; v < shown; ++v)
                values.push_back(10.0 + v);
            // The answer's value at the rank, the shown order turned by the question's number.
            std::rotate(values.begin(), values.begin() + long(n % size_t(shown)), values.end());
            tally.add(values, int(std::find(values.begin(), values.end(), 10.0 + ranks[n]) - values.begin()));
        }
        return tally;
    };
    const auto cycle = [](int count, std::vector<int> pattern) {
        std::vector<int> out;
        for (int n = 0; n < count; ++n)
            out.push_back(pattern[size_t(n) % pattern.size()]);
        return out;
    };
    const struct
    {
        const char* name;
        RankTally tally;
        const char* lean;
    } rows[] = {
        {"even among four", tallied(cycle(120, {0, 1, 2, 3}), 4), ""},
        {"never the smallest of four", tallied(cycle(120, {1, 2, 3}), 4), "smallest of 4"},
        {"the smallest in 7 % of 120", tallied(cycle(120, {1, 2, 3, 1, 2, 3, 1, 2, 3, 1, 2, 3, 0, 1, 2}), 4),
         "smallest of 4"},
        {"the largest of five in half", tallied(cycle(800, {4, 0, 4, 1, 4, 2, 4, 3}), 5), "largest of 5"},
        {"the two smallest of four in 64 %",
         tallied(cycle(800, {0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 2, 3, 2, 3, 2, 3, 2, 3, 0}), 4),
         "one of the 2 smallest of 4"},
        {"even among three over few questions", tallied(cycle(9, {2, 2, 2, 0, 1, 0, 1, 0, 1}), 3), ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        std::string leans;
        for (const RankLean& lean : rankLeans(row.tally))
            leans += (leans.empty() ? "" : " | ") + lean.name();
        EXPECT_NE(QString::fromStdString(leans).indexOf(QLatin1String(row.lean)), -1) << leans;
        if (!*row.lean) {
            EXPECT_EQ(leans, "");
        }
    }
    RankTally tied;
    EXPECT_FALSE(tied.add({3, 5, 5, 7}, 0));
    EXPECT_FALSE(tied.add({3, 5}, 0));
    EXPECT_EQ(tied.ties, 1);
    EXPECT_EQ(tied.counted(), 0);
}

TEST(ChoiceRankSweep, NoRecordLeansToARankFirstSixth)
{
    sweepRanks(0);
}

TEST(ChoiceRankSweep, NoRecordLeansToARankSecondSixth)
{
    sweepRanks(1);
}

TEST(ChoiceRankSweep, NoRecordLeansToARankThirdSixth)
{
    sweepRanks(2);
}

TEST(ChoiceRankSweep, NoRecordLeansToARankFourthSixth)
{
    sweepRanks(3);
}

TEST(ChoiceRankSweep, NoRecordLeansToARankFifthSixth)
{
    sweepRanks(4);
}

TEST(ChoiceRankSweep, NoRecordLeansToARankLastSixth)
{
    sweepRanks(5);
}
