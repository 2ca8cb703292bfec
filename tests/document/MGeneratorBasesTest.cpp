/*
 * Exercises three generator bases: one that keeps candidate choices until a question can take
 * them, one that follows the question type, and one that retries until it has a usable question.
 * Small stub topics supply the overrides the first two need, while TestRestartTopic is steered
 * through its fields and counts its own calls. Candidates can be copied into a question or handed
 * over, and both ways must choose alike. Tests that depend on random draws seed the generator
 * first, so their results repeat.
 */
#include "document/MDeferredChoicesGenerator.h"
#include "document/MExpQuestion.h"
#include "document/MGenerationStop.h"
#include "document/MRestartGenerator.h"
#include "document/MStandardGenerator.h"

#include "core/VnRandom.h"
#include "document/shell/MGlobalObject.h"
#include "math/engine/MExpression.h"
#include "math/typeset/MMathObject.h"

#include "VnTestTopics.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

namespace {

// Builds a list holding exactly one object, which lets the tests compare a choice by value and
// identify it by its first element.
MMathList number(int value)
{
    return MMathList(MMathObject(MExpression(value), 0));
}

class DeferredTopic : public MDeferredChoicesGenerator
{
public:
    MQuestion* generate() override { return nullptr; }
    void transferOptionsToDialog() override {}
    void transferOptionsToGenerator() override {}
};

class StandardTopic : public MStandardGenerator
{
public:
    MQuestion* generate() override { return nullptr; }
    void transferOptionsToDialog() override { ++toDialog; }
    void transferOptionsToGenerator() override {}
    // Counts calls, so a test can tell that setType refreshed the dialog and not just the flag.
    int toDialog = 0;
};

// A question whose answer 7 is choice 0.
std::unique_ptr<MExpQuestion> questionWithAnswer()
{
    auto question = std::make_unique<MExpQuestion>();
    question->setChoice(0, number(7), 1);
    return question;
}

TEST(MDeferredChoicesGenerator, CandidatesJoinTheQuestion)
{
    DeferredTopic topic;
    // The 7 is added twice on purpose: the list keeps duplicates, and they are only weeded out
    // when offered to a question.
    for (int value : {7, 8, 7, 9})
        topic.addDeferredChoice(number(value));
    EXPECT_EQ(topic.countDeferredChoices(), 4);

    auto question = questionWithAnswer();
    // Slots 0 to 4 are the whole range, so starting at 5 adds nothing, even though 8 and 9 would
    // be acceptable.
    int next = 5;
    topic.addDeferredChoices(next, question.get(), 1, 50);
    EXPECT_EQ(next, 5);

    next = 1;
    // Both 7s are refused because they equal the answer; 8 goes to slot 1 and 9 to slot 2, so next
    // ends at 3. Mode 1 keeps the list order and lets everything through despite the 50 percent.
    topic.addDeferredChoices(next, question.get(), 1, 50);
    EXPECT_EQ(next, 3);
    MMathList choice;
    question->getChoice(1, choice);
    EXPECT_TRUE(choice == number(8));
    question->getChoice(2, choice);
    EXPECT_TRUE(choice == number(9));
    // Offering copies leaves the list as it was, so the same candidates can serve several
    // questions.
    EXPECT_EQ(topic.countDeferredChoices(), 4);

    const struct
    {
        const char* name;
        int mode;
        int percent;
        int expectedNext;
    } rows[] = {
        {"each with no chance", 3, 0, 1},   {"each with every chance", 3, 100, 3},
        {"shuffled, all", 2, 0, 3},         {"shuffled with no chance", 4, 0, 1},
        {"unknown mode adds all", 9, 0, 3},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        auto fresh = questionWithAnswer();
        int at = 1;
        topic.addDeferredChoices(at, fresh.get(), row.mode, row.percent);
        EXPECT_EQ(at, row.expectedNext);
        EXPECT_EQ(topic.countDeferredChoices(), 4);
    }
    topic.removeAllDeferredChoices();
    EXPECT_EQ(topic.countDeferredChoices(), 0);
}

// Handing the candidates over draws and chooses as offering copies does; the accepted ones move into the
// question whole and leave the list, the refused ones stay for a later offer.
TEST(MDeferredChoicesGenerator, HandedOverCandidatesMoveIntoTheQuestionAndTheRefusedStay)
{
    // Five values differ from the answer but only four slots are free, so at least one good
    // candidate is left over in each mode.
    const int values[] = {7, 8, 7, 9, 10, 11, 12};
    const auto fill = [&](DeferredTopic& topic) {
        for (int value : values)
            topic.addDeferredChoice(number(value));
    };
    for (int mode = 1; mode <= 4; ++mode) {
        SCOPED_TRACE(mode);
        DeferredTopic copying;
        DeferredTopic handing;
        fill(copying);
        fill(handing);
        // Remembers the address of each candidate's object before the hand-over, so a moved object
        // can later be told from an equal copy.
        std::set<const MMathObject*> offered;
        for (CPtrList::Position p = handing.m_deferredChoices.headPosition(); p;)
            offered.insert((*static_cast<MMathList*>(handing.m_deferredChoices.GetNext(p)))[0]);
        auto copied = questionWithAnswer();
        auto handed = questionWithAnswer();
        int copiedNext = 1;
        int handedNext = 1;
        vnSrand(5);
        copying.addDeferredChoices(copiedNext, copied.get(), mode, 60);
        // The same seed before each call gives both generators the same draws; without it the
        // shuffled and percentage modes could choose differently.
        vnSrand(5);
        handing.handOverDeferredChoices(handedNext, handed.get(), mode, 60);
        // Must hold before the loop, which reads both questions up to handedNext.
        ASSERT_EQ(handedNext, copiedNext);
        for (int i = 1; i < handedNext; ++i) {
            MMathList expected;
            MMathList got;
            copied->getChoice(i, expected);
            handed->getChoice(i, got);
            EXPECT_TRUE(got == expected) << "choice " << i;
            EXPECT_EQ(offered.count(handed->m_choices[i][0]), 1u) << "choice " << i << " was copied";
        }
        EXPECT_EQ(copying.countDeferredChoices(), 7);
        // Only accepted candidates leave the list. In mode 1 the values 8, 9, 10 and 11 fill slots
        // 1 to 4, next becomes 5, and 7 - 4 = 3 remain: both 7s and the 12.
        EXPECT_EQ(handing.countDeferredChoices(), 7 - (handedNext - 1));
        for (CPtrList::Position p = handing.m_deferredChoices.headPosition(); p;)
            EXPECT_EQ(static_cast<MMathList*>(handing.m_deferredChoices.GetNext(p))->count(), 1);
    }
}

TEST(MStandardGenerator, TypeFollowsTheQuestionsAndTheDialog)
{
    StandardTopic topic;
    topic.m_multipleChoice = 1;
    topic.setType(9);
    EXPECT_EQ(topic.m_multipleChoice, 0);
    EXPECT_EQ(topic.toDialog, 1);
    topic.setType(8);
    EXPECT_EQ(topic.m_multipleChoice, 1);
    // A type other than 8 or 9 changes neither the flag nor the dialog, so the count stays at 2.
    topic.setType(10);
    EXPECT_EQ(topic.m_multipleChoice, 1);
    EXPECT_EQ(topic.toDialog, 2);
}

// Checks what every question of the restart topic must be.
void expectUsableQuestion(const MExpQuestion& question, int expectedChoices)
{
    EXPECT_EQ(question.getID()[0], 42);
    const int n = question.getID()[1];
    EXPECT_GE(n, 11);
    EXPECT_LE(n, 99);
    MMathList answer;
    question.getAnswer(answer);
    // The answer is tied to the ID: an ID of 42, 20 must have the answer 21.
    EXPECT_TRUE(answer == number(n + 1));
    std::set<std::string> shown;
    for (int i = 0; i < expectedChoices; ++i) {
        MMathList choice;
        question.getChoice(i, choice);
        // The set drops equal texts, so a repeated choice makes its size fall short of the
        // expected count.
        shown.insert(choice.print().operator const char*());
    }
    EXPECT_EQ(int(shown.size()), expectedChoices);
    EXPECT_EQ(question.getType(), 9);
}

TEST(MRestartGenerator, PopulationOfQuestions)
{
    for (unsigned seed = 1; seed <= 60; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        vnSrand(seed);
        TestRestartTopic topic;
        std::unique_ptr<MExpQuestion> question(topic.generate());
        ASSERT_NE(question, nullptr);
        expectUsableQuestion(*question, 5);
        // The finished question belongs to the caller, here the unique_ptr, so the topic must not
        // keep a pointer to it.
        EXPECT_EQ(topic.m_currentQuestion, nullptr);
    }
}

TEST(MRestartGenerator, ChoicesFromOtherProblemsAndAnswerOnly)
{
    vnSrand(3);
    TestRestartTopic fromProblems;
    fromProblems.m_choiceSource = MRestartGenerator::choicesFromNewProblems;
    std::unique_ptr<MExpQuestion> question(fromProblems.generate());
    ASSERT_NE(question, nullptr);
    expectUsableQuestion(*question, 5);
    // Each of the five choices, the answer included, comes from a problem of its own, so at least
    // five are made; more are needed if some repeat.
    EXPECT_GE(fromProblems.m_problems, 5);
    EXPECT_EQ(fromProblems.m_choiceCalls, 0);

    TestRestartTopic answerOnly;
    answerOnly.m_choiceSource = MRestartGenerator::answerOnly;
    question.reset(answerOnly.generate());
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(answerOnly.m_choiceCalls, 0);
    EXPECT_EQ(question->seemsToOnlySupportFreeResponse(), 1);

    // Fewer choices wanted than the question offers.
    TestRestartTopic three;
    three.m_numChoices = 3;
    question.reset(three.generate());
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->getMaxNumChoices(), 3);
    EXPECT_EQ(question->getNumChoices(), 3);
}

TEST(MRestartGenerator, GivesUpAtTheCapsInsteadOfHanging)
{
    TestRestartTopic never;
    never.m_behaviour = TestRestartTopic::neverSucceeds;
    EXPECT_EQ(never.generate(), nullptr);
    // Without this cap a topic whose problems never succeed would loop for ever; generate returns
    // null instead.
    EXPECT_EQ(never.m_problems, MRestartGenerator::maxProblemAttempts);
    EXPECT_EQ(never.m_currentQuestion, nullptr);

    TestRestartTopic repeating;
    repeating.m_behaviour = TestRestartTopic::choicesRepeatTheAnswer;
    EXPECT_EQ(repeating.generate(), nullptr);
    EXPECT_EQ(repeating.m_problems, MRestartGenerator::maxQuestionAttempts);
    // Each attempt makes one problem and then has its full allowance of candidates refused, hence
    // the product of the two caps.
    EXPECT_EQ(repeating.m_choiceCalls,
              MRestartGenerator::maxQuestionAttempts * MRestartGenerator::maxRefusedCandidates);

    TestRestartTopic restarting;
    restarting.m_behaviour = TestRestartTopic::choiceRestarts;
    EXPECT_EQ(restarting.generate(), nullptr);
    // A choice that asks for a restart drops the whole question at once, so there is one choice
    // call per attempt.
    EXPECT_EQ(restarting.m_choiceCalls, MRestartGenerator::maxQuestionAttempts);
}

TEST(MRestartGenerator, StopsWhenItsWorkerIsTold)
{
    // Declared before the scope, so the flag outlives the scope that points to it.
    std::atomic<bool> stop{true};
    MGenerationStop::Scope scope(&stop);
    EXPECT_TRUE(MGenerationStop::requested());
    TestRestartTopic topic;
    EXPECT_EQ(topic.generate(), nullptr);
    // The stop is noticed before the first problem is made.
    EXPECT_EQ(topic.m_problems, 0);
    // The scope is still in place, so this shows that the flag is read afresh on each run and not
    // copied at the start.
    stop = false;
    std::unique_ptr<MExpQuestion> question(topic.generate());
    EXPECT_NE(question, nullptr);
}

TEST(MRestartGenerator, BaseChoicesAreOneToTen)
{
    vnSrand(11);
    TestRestartTopic topic;
    std::set<int> seen;
    for (int i = 0; i < 300; ++i) {
        // The qualified name calls the base version directly, bypassing any override in the topic.
        const MMathList choice = topic.MRestartGenerator::getChoice();
        long value = 0;
        ASSERT_NE(choice.getIfJustOneExpression(), nullptr);
        ASSERT_TRUE(choice.getIfJustOneExpression()->isInteger(value));
        seen.insert(int(value));
    }
    // Comparing whole sets checks both directions: no value outside 1 to 10 was drawn, and none
    // inside was missed in 300 draws.
    EXPECT_EQ(seen, std::set<int>({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
}

} // namespace
