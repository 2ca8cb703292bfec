#include "GenerationTestSupport.h"

#include "core/CRuntimeClass.h"
#include "document/MGenerationStop.h"
#include "document/MQuestion.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QEventLoop>
#include <QtCore/QThread>
#include <QtCore/QTimer>

#include <stdexcept>

VN_IMPLEMENT_PERSISTENT_OWNERSHIP(ScriptedTopic, CObject, 1, CRuntimeClass::Ownership::ownsDeclared)
VN_IMPLEMENT_PERSISTENT_OWNERSHIP(StuckTopic, CObject, 1, CRuntimeClass::Ownership::ownsDeclared)
VN_IMPLEMENT_PERSISTENT_OWNERSHIP(ThrowingTopic, CObject, 1, CRuntimeClass::Ownership::ownsDeclared)

GenerationRun runUntilFinished(MGeneratorThreadController& controller, const std::function<void()>& begin)
{
    GenerationRun run;
    QEventLoop loop;
    QObject context;
    QObject::connect(
        &controller, &MGeneratorThreadController::progress, &context,
        [&run](int generated, int total) {
            run.progress.append({generated, total});
        },
        Qt::QueuedConnection);
    QObject::connect(
        &controller, &MGeneratorThreadController::finished, &context,
        [&run, &loop](int generated, int total) {
            run.finished = true;
            run.generated = generated;
            run.total = total;
            loop.quit();
        },
        Qt::QueuedConnection);
    QTimer::singleShot(60000, &loop, &QEventLoop::quit);
    begin();
    if (!run.finished)
        loop.exec();
    // Signals a synchronous run posted before it returned.
    QCoreApplication::processEvents();
    return run;
}

bool AcceptingController::validateQuestion(MGenerator* set, MQuestion* question)
{
    if (set->addQuestion(question))
        return true;
    delete question;
    return false;
}

void TopicScript::give(int result)
{
    {
        QMutexLocker locker(&lock);
        results.append(result);
    }
    tickets.release();
}

void TopicScript::reset()
{
    QMutexLocker locker(&lock);
    results.clear();
    entered.acquire(entered.available());
    tickets.acquire(tickets.available());
}

TopicScript& topicScript()
{
    static TopicScript script;
    return script;
}

MQuestion* ScriptedTopic::generate()
{
    TopicScript& script = topicScript();
    script.entered.release();
    script.tickets.acquire();
    int result = 0;
    {
        QMutexLocker locker(&script.lock);
        result = script.results.takeFirst();
    }
    if (result < 0)
        throw std::runtime_error("scripted failure");
    return result > 0 ? makeTestQuestion(1, result) : nullptr;
}

MQuestion* StuckTopic::generate()
{
    topicScript().entered.release();
    while (!MGenerationStop::requested())
        QThread::yieldCurrentThread();
    return nullptr;
}

MQuestion* ThrowingTopic::generate()
{
    throw std::runtime_error("the topic broke");
}
