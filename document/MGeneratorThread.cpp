/*
 * Drives one worker through lend, generate and report: each permit on the semaphore pays for one
 * pass of the loop, and the controller decides after the pass whether to grant another. An
 * exception during generation becomes a null question, so the pass still gets reported.
 */
#include "document/MGeneratorThread.h"

#include "core/VnLog.h"
#include "core/VnRandom.h"
#include "document/MGenerationStop.h"
#include "document/MGenerator.h"
#include "document/MGeneratorThreadController.h"

#include <exception>

namespace {

// A topic that throws costs one failed attempt, never the worker or the run.
MQuestion* generateCatching(MGenerator* copy)
{
    try {
        return copy->safeGenerate();
    } catch (const std::exception& error) {
        vnLog(MLogError, "Generating a question of \"%s\" failed: %s",
              static_cast<const char*>(copy->getDescription()), error.what());
    } catch (...) {
        vnLog(MLogError, "Generating a question of \"%s\" failed with an unknown exception",
              static_cast<const char*>(copy->getDescription()));
    }
    return nullptr;
}

} // namespace

MGeneratorThread::MGeneratorThread(MGeneratorThreadController* controller, int seed)
    : m_seed(seed)
    , m_controller(controller)
{
}

MGeneratorThread::~MGeneratorThread() = default;

void MGeneratorThread::run()
{
    MGeneratorThreadController* controller = m_controller;
    {
        vnSrand(static_cast<unsigned>(m_seed));
        MGenerationStop::Scope stopScope(controller->stopFlag());
        for (;;) {
            m_semaphore.acquire();
            // Tested after the wait, because the release that ends a worker is the one that wakes
            // it here.
            if (m_stop.load())
                break;
            doWork();
        }
    }
    // The controller may be gone once this returns.
    controller->workerLeft();
}

bool MGeneratorThread::doWork()
{
    MGenerator* copy = m_controller->getNextGenerator(this);
    if (!copy)
        return false;
    // A null result is reported too: the controller must get the copy back and book the attempt as
    // failed.
    m_controller->questionGenerated(this, copy, generateCatching(copy));
    return true;
}
