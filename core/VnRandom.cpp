#include "core/VnRandom.h"

#include "core/CString.h"
#include "core/MMinStdEngine.h"

#include <QtCore/QTime>

#include <atomic>
#include <cmath>
#include <random>
#include <thread>
#include <utility>

namespace {

// A thread's first draw without a seed of its own: the time, a process-wide count and the thread's
// identity, so that no two unseeded threads share a sequence.
unsigned freshThreadSeed()
{
    static std::atomic<unsigned> count{0};
    const unsigned counted = count.fetch_add(0x9E3779B9u);
    const auto threadHash = static_cast<unsigned>(std::hash<std::thread::id>()(std::this_thread::get_id()));
    return static_cast<unsigned>(QTime::currentTime().msecsSinceStartOfDay()) ^ counted ^ threadHash;
}

// Every source of a thread's draws, so that one vnSrand decides all that the thread generates.
struct ThreadGenerator
{
    std::mt19937 engine;
    bool seeded = false;
    // Seeded only through pending seeds, which vnSrand always sets.
    MMinStdEngine shuffles{nullptr};
    MMinStdEngine weightedChoices{nullptr};
};

thread_local ThreadGenerator t_generator;

ThreadGenerator& seededThreadGenerator()
{
    if (!t_generator.seeded)
        vnSrand(freshThreadSeed());
    return t_generator;
}

// Tells the weighted choices' sequence apart from the shuffles' when both follow one seed.
unsigned weightedChoiceSeed(unsigned seed)
{
    return seed ^ 0x5BD1E995u;
}

long randomBelow(long n)
{
    return vnRand() % n;
}

} // namespace

void vnSrand(unsigned seed)
{
    t_generator.engine.seed(seed);
    t_generator.shuffles.setPendingSeed(seed);
    t_generator.weightedChoices.setPendingSeed(weightedChoiceSeed(seed));
    t_generator.seeded = true;
}

int vnRand()
{
    // The top 31 bits, the range of the C library's rand.
    return static_cast<int>(seededThreadGenerator().engine() >> 1);
}

void seedRandomNumberGenerator()
{
    const QTime now = QTime::currentTime();
    vnSrand(static_cast<unsigned>(now.hour() * now.minute() + now.second() * now.msec()));
}

int getRand(int low, int high, int nonZero)
{
    int result = low;
    getRandAvoiding(low, high, nonZero, 0, result);
    return result;
}

int getRandom(int low, int high, int nonZero)
{
    return getRand(low, high, nonZero);
}

bool getRandAvoiding(int low, int high, int nonZero, int excluded, int& result)
{
    result = low;
    if (low >= high)
        return excluded == 0 || low != excluded;
    auto allowed = [&](long value) {
        return !(nonZero && value == 0) && !(excluded != 0 && value == excluded);
    };
    const long span = static_cast<long>(high) - low + 1;
    // At most two values are ruled out, so only a range of two can hold nothing allowed.
    if (span == 2 && !allowed(low) && !allowed(high))
        return false;
    long value = 0;
    do
        value = low + randomBelow(span);
    while (!allowed(value));
    result = static_cast<int>(value);
    return true;
}

void seedStdRandom(unsigned seed)
{
    seededThreadGenerator().shuffles.setPendingSeed(seed);
}

int getStdRandom(int low, int high, int nonZero)
{
    return seededThreadGenerator().shuffles.draw(low, high, nonZero);
}

void scramble(int* values, int count)
{
    for (int i = 0; i < count - 1; ++i)
        std::swap(values[i], values[getStdRandom(i, count - 1, 0)]);
}

bool meetsChance(int percent)
{
    return randomBelow(100) < percent;
}

CString pickRandomString(const CString& a, const CString& b)
{
    return randomBelow(100) < 50 ? a : b;
}

CString pickRandomString(const CString& a, const CString& b, const CString& c)
{
    const CString* choices[] = {&a, &b, &c};
    return *choices[randomBelow(3)];
}

CString pickRandomString(const CString& a, const CString& b, const CString& c, const CString& d)
{
    const CString* choices[] = {&a, &b, &c, &d};
    return *choices[randomBelow(4)];
}

double fastGetRandomNormal(double spread, double centre, double step)
{
    long sum = 0;
    for (int i = 0; i < 12; ++i)
        sum += randomBelow(256);
    // 254.998... is the square root of 65024, which makes the sum's spread 1.
    const double z = static_cast<double>(sum - 1530) / 254.99803920814765;
    const double value = z * spread + centre;
    if (step == 0)
        return value;
    return std::round(value / step) * step;
}

MMinStdEngine& weightedChoiceEngine()
{
    return seededThreadGenerator().weightedChoices;
}

void seedRandWithWeights(unsigned seed)
{
    weightedChoiceEngine().setPendingSeed(seed);
}
