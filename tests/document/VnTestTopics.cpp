/*
 * Supplies the questions and topics with known behaviour that other tests generate from, store and
 * copy. makeTestQuestion builds the question that TestTopicGenerator returns, and m_behaviour
 * picks whether a call succeeds, fails, repeats itself or waits. TestRestartTopic fills in a
 * problem and its answer instead, and asks for a new start through m_restart. The counters grow
 * with the calls and are not written to the archive, while the behaviour is.
 */
#include "VnTestTopics.h"

#include "core/CArchive.h"
#include "core/CRuntimeClass.h"
#include "core/VnRandom.h"
#include "document/MExpQuestion.h"
#include "document/MGenerationStop.h"
#include "math/engine/MExpression.h"
#include "math/typeset/MMathList.h"
#include "math/typeset/MMathObject.h"

#include <QtCore/QDeadlineTimer>
#include <QtCore/QThread>

VN_IMPLEMENT_PERSISTENT_OWNERSHIP(TestTopicGenerator, CObject, 1, CRuntimeClass::Ownership::ownsDeclared)
VN_IMPLEMENT_PERSISTENT_OWNERSHIP(TestRestartTopic, CObject, 1, CRuntimeClass::Ownership::ownsDeclared)

namespace {

MMathList numberList(int value)
{
    return MMathList(MMathObject(MExpression(value), 0));
}

MMathList sumText(int n)
{
    MMathList text(MMathObject("What is "));
    text.append(MMathObject(MExpression(n), 0));
    text.append(MMathObject(" + 1?"));
    return text;
}

} // namespace

MQuestion* makeTestQuestion(int code, int n)
{
    auto* question = new MExpQuestion;
    question->setQuestion(sumText(n));
    question->setChoice(0, numberList(n + 1), 1);
    // The offsets 10 to 40 keep the choices apart: for n = 5 the answer is 6 and the wrong choices
    // are 16, 26, 36 and 46.
    for (int i = 1; i < 5; ++i)
        question->setChoice(i, numberList(n + 1 + 10 * i), 0);
    question->setType(8);
    question->setID(code, n, 0, 0, 0, 0, 0);
    // After this the answer need not be at index 0 any more.
    question->scrambleChoices(1);
    return question;
}

TestTopicGenerator::TestTopicGenerator()
{
    m_directions = "Answer each question.";
    m_description = "adding one to numbers";
}

TestTopicGenerator* TestTopicGenerator::make(Behaviour behaviour, int limit)
{
    auto* topic = new TestTopicGenerator;
    topic->m_behaviour = behaviour;
    topic->m_limit = limit;
    return topic;
}

MQuestion* TestTopicGenerator::generate()
{
    ++m_calls;
    switch (m_behaviour) {
    case alwaysError: {
        // The cast holds because makeTestQuestion creates an MExpQuestion. The call number serves
        // as n, so successive questions differ in their text.
        auto* question = static_cast<MExpQuestion*>(makeTestQuestion(1, m_calls));
        question->setChoice3(1, MMathList(MMathObject(MExpression("1/2"), 0)), 0);
        question->setChoice3(2, MMathList(MMathObject(MExpression("0.5"), 0)), 0);
        return question;
    }
    case nullAfterLimit:
        // With a limit of 3, calls 1 to 3 give a question and call 4 and later ones give null.
        return m_calls > m_limit ? nullptr : makeTestQuestion(1, getRandom(1, 1000000));
    case untilStopped: {
        // The cap ends the wait after 60 seconds if no stop request comes, so a test cannot hang
        // here.
        const QDeadlineTimer cap(60000);
        while (!MGenerationStop::requested() && !cap.hasExpired())
            QThread::msleep(1);
        return nullptr;
    }
    case fewDistinct:
    case countedDistinct:
        // A limit of zero or less is taken as 1, which keeps the range valid and gives n = 1 each
        // time.
        return makeTestQuestion(1, getRandom(1, m_limit > 0 ? m_limit : 1));
    default:
        return makeTestQuestion(1, getRandom(1, 1000000));
    }
}

void TestTopicGenerator::Serialize(CArchive& ar)
{
    MGenerator::Serialize(ar);
    if (ar.IsStoring()) {
        // The order must match the read below. A negative limit survives the trip: -1 is stored as
        // 4294967295 and converted back to -1.
        ar << 1u << static_cast<unsigned int>(m_behaviour) << static_cast<unsigned int>(m_limit)
           << static_cast<unsigned int>(m_option);
    } else {
        unsigned int version = 0;
        unsigned int behaviour = 0;
        unsigned int limit = 0;
        unsigned int option = 0;
        ar >> version >> behaviour >> limit >> option;
        m_behaviour = int(behaviour);
        m_limit = int(limit);
        m_option = int(option);
    }
}

TestRestartTopic::TestRestartTopic()
{
    m_questionCode = 42;
    m_directions = "Find the sum.";
    m_description = "sums of the restart kind";
}

void TestRestartTopic::createProblem(bool)
{
    ++m_problems;
    if (m_behaviour == neverSucceeds) {
        // Returns before the problem and answer are set, so they keep what they held before.
        m_restart = true;
        return;
    }
    const int n = getRandom(11, 99);
    m_problem = sumText(n);
    m_answer = numberList(n + 1);
    m_problemValues[0] = n;
}

void TestRestartTopic::setDirectionsAndDescription()
{
    m_description = "sums of the restart kind";
}

MMathList TestRestartTopic::getChoice()
{
    ++m_choiceCalls;
    if (m_behaviour == choicesRepeatTheAnswer)
        return m_answer;
    if (m_behaviour == choiceRestarts)
        m_restart = true;
    // An ordinary choice is still returned after a restart request, so the caller learns of the
    // request from m_restart alone.
    return MRestartGenerator::getChoice();
}

void TestRestartTopic::Serialize(CArchive& ar)
{
    // The base record is followed by the behaviour alone, with no version number in front as
    // TestTopicGenerator has.
    MGenerator::Serialize(ar);
    if (ar.IsStoring()) {
        ar << static_cast<unsigned int>(m_behaviour);
    } else {
        unsigned int behaviour = 0;
        ar >> behaviour;
        m_behaviour = int(behaviour);
    }
}
