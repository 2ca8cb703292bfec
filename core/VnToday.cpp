#include "core/VnToday.h"

#include <atomic>

namespace {

// A Julian day number, 0 for none: one atomic word, as worker threads may ask too.
std::atomic<qint64> g_fixedDay{0};

} // namespace

QDate vnToday()
{
    const qint64 fixed = g_fixedDay.load();
    return fixed != 0 ? QDate::fromJulianDay(fixed) : QDate::currentDate();
}

void vnSetToday(const QDate& day)
{
    g_fixedDay.store(day.isValid() ? day.toJulianDay() : 0);
}
