/*
 * Keeps one stop flag pointer per thread; each Scope restores the pointer it replaced, so nested
 * scopes must end innermost first.
 */
#include "document/MGenerationStop.h"

namespace {

thread_local const std::atomic<bool>* t_stopFlag = nullptr;

} // namespace

MGenerationStop::Scope::Scope(const std::atomic<bool>* flag)
    : m_previous(t_stopFlag)
{
    t_stopFlag = flag;
}

MGenerationStop::Scope::~Scope()
{
    t_stopFlag = m_previous;
}

bool MGenerationStop::requested()
{
    return t_stopFlag && t_stopFlag->load(std::memory_order_relaxed);
}
