#pragma once

#include "document/MGenerator.h"
#include "document/MRestartGenerator.h"

class MQueryOptions;

// Topics for tests, registered only in the test binaries that compile VnTestTopics.cpp: they drive question
// sets, generation and the document until real topics exist. Their behaviour is part of their options
// record, so copies made through the archive behave alike.

// A topic whose questions ask for n + 1 with four distinct wrong choices.
class TestTopicGenerator : public MGenerator
{
    VN_DECLARE_PERSISTENT(TestTopicGenerator)

public:
    enum Behaviour
    {
        // A new random question on every call (n from 1 to 1000000).
        distinctQuestions = 0,
        // Every question has two choices of equal value.
        alwaysError = 1,
        // limit good questions, then null.
        nullAfterLimit = 2,
        // Only limit different questions (n from 1 to limit).
        fewDistinct = 3,
        // The same, and the set counts them.
        countedDistinct = 4,
        // None, once the generation worker is told to stop (at most a minute later): a run that only a
        // cancel ends, however long the machine keeps the canceller waiting.
        untilStopped = 5,
    };

    TestTopicGenerator();
    static TestTopicGenerator* make(Behaviour behaviour, int limit = 0);

    MQuestion* generate() override;
    int countDistinctQuestions() const override { return m_behaviour == countedDistinct ? m_limit : 0; }
    void transferOptionsToDialog() override { ++m_toDialogCalls; }
    void transferOptionsToGenerator() override { ++m_toGeneratorCalls; }
    // The base record, then version 1, behaviour, limit and option.
    void Serialize(CArchive& ar) override;

    int m_behaviour = distinctQuestions;
    int m_limit = 0;
    // An option of no effect, so that two sets can differ in their options alone.
    int m_option = 0;
    // Not stored.
    int m_calls = 0;
    int m_toDialogCalls = 0;
    int m_toGeneratorCalls = 0;
};

// A question "n + 1" with answer n + 1 and four distinct wrong choices, identity (code, n, 0, ...).
MQuestion* makeTestQuestion(int code, int n);

// A topic on the restart base: problems "n + 1" with the answer n + 1, n from 11 to 99.
class TestRestartTopic : public MModernGenerator<MQueryOptions>
{
    VN_DECLARE_PERSISTENT(TestRestartTopic)

public:
    enum Behaviour
    {
        works = 0,
        // Every problem asks to be started over.
        neverSucceeds = 1,
        // Every wrong choice repeats the answer.
        choicesRepeatTheAnswer = 2,
        // getChoice asks to start the problem over.
        choiceRestarts = 3,
    };

    TestRestartTopic();

    void createProblem(bool forChoice) override;
    void setDirectionsAndDescription() override;
    MMathList getChoice() override;
    void transferOptionsToDialog() override {}
    void transferOptionsToGenerator() override {}
    void Serialize(CArchive& ar) override;

    int m_behaviour = works;
    int m_problems = 0;
    int m_choiceCalls = 0;
};
