#pragma once

#include <vector>

#include "core/CString.h"
#include "document/MRestartGenerator.h"
#include "topics/common/MTopicGenerator.h"

class MProbabilitySampleSpaceWordProblemsOptionsQVE;

// The options of "Sample Spaces and The Fundamental Counting Principle" in archive and dialog order.
struct MProbabilitySampleSpaceWordProblemsOptionBlock
{
    int questionType = 0;
    // Stages of the experiment: 0 one, 1 two, 2 many.
    int m_nStages = 0;
    // 0 write the sample space, 1 count its outcomes.
    int m_nComplexity = 0;

    static MOptionTable<MProbabilitySampleSpaceWordProblemsOptionBlock> table()
    {
        using O = MProbabilitySampleSpaceWordProblemsOptionBlock;
        static const MOptionField<O> fields[] = {
            {&O::questionType, 0, 1},
            {&O::m_nStages, 0, 2},
            {&O::m_nComplexity, 0, 1},
        };
        return fields;
    }

    // Many stages have no written sample space: asking for one would leave the answer empty and no wrong
    // sample space could differ from it, so such a pair counts the outcomes, as the dialog enforces.
    static void adjust(MProbabilitySampleSpaceWordProblemsOptionBlock& o)
    {
        if (o.m_nStages == 2)
            o.m_nComplexity = 1;
    }
};

// "Sample Spaces and The Fundamental Counting Principle": a story of a random experiment of one, two or
// many stages; the question asks for its sample space in set notation or for the number of its outcomes.
// Wrong one-stage sample spaces are slips of a centre drawn among the shown sets, two-stage ones wrong
// layouts of the pairs; wrong counts of one or two stages are counts such stories have, of many stages
// altered counts.
class MProbabilitySampleSpaceWordProblemsGeneratorQVE
    : public MTopicGenerator<MModernGenerator<MProbabilitySampleSpaceWordProblemsOptionsQVE>,
                             MProbabilitySampleSpaceWordProblemsOptionBlock,
                             MProbabilitySampleSpaceWordProblemsOptionsQVE>
{
    VN_DECLARE_PERSISTENT(MProbabilitySampleSpaceWordProblemsGeneratorQVE)

public:
    static constexpr int questionCode = 482;
    static constexpr unsigned int optionsVersion = 1;
    // Candidates tried for one choice slot before the fixed distinct fallbacks fill it.
    static constexpr int maxSlotAttempts = 60;
    using Options = MProbabilitySampleSpaceWordProblemsOptionBlock;

    MProbabilitySampleSpaceWordProblemsGeneratorQVE();
    ~MProbabilitySampleSpaceWordProblemsGeneratorQVE() override;

    void Serialize(CArchive& ar) override;
    MExpQuestion* generate() override;
    void createProblem(bool forChoice) override;
    void setDirectionsAndDescription() override;
    MMathList getChoice() override;

    // Draws a scenario of the live stage count: its story and number; one and two stages append the
    // sample space and add its number of elements to count; many stages set count and the drawn numbers.
    void getScenario(CString& story, int& scenario, MMathList& sampleSpace, int& count, int& first,
                     int& second);
    // The k-th candidate wrong sample space of a scenario of the live stage count, appended to out.
    void getDistractorSampleSpace(int k, int scenario, MMathList& out);
    // The pairs of two label lists ("H,T") in one of the layouts: 0 the sample space, 1 to 7 wrong forms,
    // any other a tuple of one random number.
    static void makeTwoLevelSampleSpace(CString firstLabels, CString secondLabels, MMathList& out,
                                        int layout);

    // The live options, as the question-making operations read them.
    int stages() const { return live().m_nStages; }
    int complexity() const { return live().m_nComplexity; }
    // The most outcomes a one-stage (0) or two-stage (1) scenario has.
    static int largestWrittenCount(int stageCount);
    // The share of the stories of one (0) or two (1) stages that have `count` outcomes.
    static double writtenCountShare(int stageCount, long count);

private:
    // Wrong counts from slot 0 on: one or two stages a run of counts holding the answer; many stages two of
    // `sameKind` (counts of the same rule for other numbers) first, then counts near the answer.
    void fillCountChoices(int count, int stageCount, std::vector<long> sameKind);
    // The number of outcomes of a many-stage scenario for its drawn numbers n and m.
    static long manyStageCount(int scenario, int n, int m);
    void fillSampleSpaceChoices(int scenario, const MMathList& sampleSpace);
    // Wrong one-stage sets from slot 0 on (the sample space there), each one slip from a centre drawn among
    // the shown sets; `next` is the first slot left.
    void fillOneStageSets(int scenario, const MMathList& sampleSpace, int& next);
};
