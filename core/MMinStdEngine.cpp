/*
 * Draws pseudo-random numbers from one state guarded by a mutex. draw and next first let
 * prepareLocked settle the seed, then step the state with advance. The state has to stay between 1
 * and modulus - 1: advance would turn 0 into modulus and then never leave it.
 */
#include "core/MMinStdEngine.h"

#include <QtCore/QMutexLocker>

MMinStdEngine::MMinStdEngine(SeedSource firstSeed)
    : m_firstSeed(firstSeed)
{
}

void MMinStdEngine::setPendingSeed(unsigned seed)
{
    QMutexLocker lock(&m_mutex);
    m_pendingSeed = seed;
    m_hasPendingSeed = true;
}

int MMinStdEngine::draw(int low, int high, int nonZero)
{
    QMutexLocker lock(&m_mutex);
    // Comes before the range test, so a pending seed is taken up even when nothing is drawn.
    prepareLocked();
    if (low >= high)
        return low;
    // The span is taken on 32 bits; the whole int range wraps to 0 and then needs no remainder.
    const unsigned span = static_cast<unsigned>(high) - static_cast<unsigned>(low) + 1u;
    int result = 0;
    // low < high leaves at least one non-zero value, so the loop can end.
    do {
        m_state = advance(m_state);
        const unsigned offset = span == 0 ? m_state - 1 : (m_state - 1) % span;
        result = static_cast<int>(static_cast<long long>(low) + offset);
    } while (nonZero && result == 0);
    return result;
}

unsigned MMinStdEngine::next()
{
    QMutexLocker lock(&m_mutex);
    prepareLocked();
    m_state = advance(m_state);
    return m_state;
}

unsigned MMinStdEngine::stateFromSeed(unsigned seed)
{
    const unsigned state = seed % modulus;
    return state == 0 ? 1 : state;
}

unsigned MMinStdEngine::advance(unsigned state)
{
    const int quotient = 44488;
    const int remainder = 3399;
    const int s = static_cast<int>(state);
    int t = 48271 * (s % quotient) - remainder * (s / quotient);
    // State 44488 gives 0 - 3399; adding modulus makes 2147480248, which is 48271 * 44488.
    if (t <= 0)
        t += static_cast<int>(modulus);
    return static_cast<unsigned>(t);
}

void MMinStdEngine::prepareLocked()
{
    if (!m_seeded) {
        m_state = stateFromSeed(m_firstSeed ? m_firstSeed() : 1u);
        m_seeded = true;
    }
    // Applied after the first seeding, so that a pending seed wins over it.
    if (m_hasPendingSeed) {
        m_state = stateFromSeed(m_pendingSeed);
        m_hasPendingSeed = false;
    }
}
