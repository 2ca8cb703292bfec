#pragma once

#include <QtCore/QDate>

// Today's date as the program sees it: the system's, unless a test put a fixed day in place, so that no
// test depends on the day it runs (a run across midnight or New Year).
QDate vnToday();
// An invalid date restores the system's.
void vnSetToday(const QDate& day);

// Puts a fixed day in place for the life of the scope.
class VnTodayScope
{
public:
    explicit VnTodayScope(const QDate& day) { vnSetToday(day); }
    ~VnTodayScope() { vnSetToday(QDate()); }
    VnTodayScope(const VnTodayScope&) = delete;
    VnTodayScope& operator=(const VnTodayScope&) = delete;
};
