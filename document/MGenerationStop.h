#pragma once

#include <atomic>

// Lets the stop flag of a generation worker reach the generator running on the worker's thread, so that a
// generator that retries (MRestartGenerator) gives up when the worker is told to stop.
class MGenerationStop
{
public:
    // Makes flag the calling thread's stop flag while the scope lives (not owned).
    class Scope
    {
    public:
        explicit Scope(const std::atomic<bool>* flag);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        const std::atomic<bool>* m_previous;
    };

    // Whether the calling thread's worker has been told to stop; false outside a worker.
    static bool requested();
};
