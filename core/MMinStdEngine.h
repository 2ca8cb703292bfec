#pragma once

#include <QtCore/QMutex>

// The minimal-standard linear congruential generator (multiplier 48271, modulus 2^31 - 1) behind its own
// mutex, so that any thread may draw from it. Its state is seeded lazily at the first draw from a seed
// source; a seed set with setPendingSeed replaces the state at the next draw.
class MMinStdEngine
{
public:
    static const unsigned modulus = 2147483647u;

    // Called under the engine's lock at the first draw; the value is reduced as a pending seed would be.
    using SeedSource = unsigned (*)();
    explicit MMinStdEngine(SeedSource firstSeed);
    MMinStdEngine(const MMinStdEngine&) = delete;
    MMinStdEngine& operator=(const MMinStdEngine&) = delete;

    void setPendingSeed(unsigned seed);
    // low when low >= high (the state does not advance); otherwise low + (state - 1) mod (high - low + 1)
    // of the advanced state, drawn again while 0 when nonZero is set.
    int draw(int low, int high, int nonZero);
    // Advances the state and returns it (1 to modulus - 1).
    unsigned next();

    // A seed as a state: seed mod (2^31 - 1), and 1 for 0.
    static unsigned stateFromSeed(unsigned seed);
    // 48271 * state mod (2^31 - 1) without overflow (Schrage's method).
    static unsigned advance(unsigned state);

private:
    // Applies the first seeding and a pending seed; the caller holds the lock.
    void prepareLocked();

    QMutex m_mutex;
    SeedSource m_firstSeed;
    unsigned m_state = 0;
    unsigned m_pendingSeed = 0;
    bool m_seeded = false;
    bool m_hasPendingSeed = false;
};
