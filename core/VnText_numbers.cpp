// Dates and numbers read from and written as text.

#include "core/VnText.h"

#include "core/CStringArray.h"

#include <QtCore/QDate>

#include <climits>
#include <cstdlib>

namespace {

// atoi without its undefined overflow: leading blanks, a sign and digits, clamped to the int range.
int readInt(const CString& text)
{
    const long value = std::strtol(text, nullptr, 10);
    if (value > INT_MAX)
        return INT_MAX;
    if (value < INT_MIN)
        return INT_MIN;
    return static_cast<int>(value);
}

int fullYear(int year)
{
    return year >= 0 && year < 100 ? year + 2000 : year;
}

struct DateLayout
{
    const char* delimiters;
    int yearToken;
    int monthToken;
    int dayToken;
    bool monthByName;
    bool addCentury;
};

} // namespace

int getMonthNumber(CString name)
{
    static const char* const names[12][2] = {{"JAN", "JANUARY"}, {"FEB", "FEBRUARY"}, {"MAR", "MARCH"},
                                             {"APR", "APRIL"},   {"MAY", "MAY"},      {"JUN", "JUNE"},
                                             {"JUL", "JULY"},    {"AUG", "AUGUST"},   {"SEP", "SEPTEMBER"},
                                             {"OCT", "OCTOBER"}, {"NOV", "NOVEMBER"}, {"DEC", "DECEMBER"}};
    name.MakeUpper();
    for (int month = 0; month < 12; ++month)
        if (name == names[month][0] || name == names[month][1])
            return month + 1;
    return 0;
}

bool stringToDate(CString text, QDate& date)
{
    static const DateLayout layouts[] = {
        {"-/", 0, 1, 2, false, false},
        {"-/", 2, 0, 1, false, true},
        {"-/ ,", 2, 1, 0, true, true},
        {" ,", 2, 0, 1, true, true},
    };
    text.Trim(" \r\n\t");
    for (const DateLayout& layout : layouts) {
        CStringArray tokens;
        split(layout.delimiters, text, tokens);
        if (tokens.count() != 3)
            continue;
        const int rawYear = readInt(tokens.at(layout.yearToken));
        const int year = layout.addCentury ? fullYear(rawYear) : rawYear;
        const CString& monthText = tokens.at(layout.monthToken);
        const int month = layout.monthByName ? getMonthNumber(monthText) : readInt(monthText);
        const int day = readInt(tokens.at(layout.dayToken));
        if (year < 1000 || month < 1 || month > 12 || day < 1 || day > 31)
            continue;
        // A day the month does not have is no date: reporting success would hand on an invalid one.
        if (!QDate::isValid(year, month, day))
            continue;
        date.setDate(year, month, day);
        return true;
    }
    return false;
}

CString formatStringNumber(CString number, int& cursor, int commas, int spaceDecimals)
{
    // The sign stays in front; the cursor is placed in the digits and moved back after.
    const bool negative = number[0] == '-';
    const bool cursorAfterSign = negative && cursor > 0;
    if (negative) {
        number.Delete(0);
        if (cursorAfterSign)
            --cursor;
    }
    while (number.GetLength() >= 2 && number[0] == '0' && number[1] != '.') {
        number.Delete(0);
        if (cursor > 0)
            --cursor;
    }
    if (commas) {
        const int point = number.Find('.');
        for (int at = point < 0 ? number.GetLength() : point; at > 3;) {
            at -= 3;
            number.Insert(at, ',');
            if (cursor >= at)
                ++cursor;
        }
    }
    const int point = number.Find('.');
    if (spaceDecimals && point >= 0) {
        // Groups of three decimals, the first included.
        for (int at = point + 4; at < number.GetLength(); at += 4) {
            number.Insert(at, ' ');
            if (cursor >= at)
                ++cursor;
        }
    }
    if (negative) {
        number = "-" + number;
        if (cursorAfterSign)
            ++cursor;
    }
    return number;
}

CString addCommasToNumber(CString number)
{
    int cursor = 0;
    return formatStringNumber(number, cursor, 1, 0);
}

CString addCommasToNumber(double x, int spaceDecimals)
{
    CString text = formatString("%.12g", x);
    // Exponent forms, infinities and NaN have no digit groups to lay out.
    if (text.FindOneOf("eEnN") >= 0)
        return text;
    if (text.Find('.') >= 0) {
        text.TrimRight('0');
        text.TrimRight('.');
    }
    int cursor = 0;
    return formatStringNumber(text, cursor, 1, spaceDecimals);
}
