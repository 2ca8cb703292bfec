/*
 * Turns numbers into English text, with most of the work done on decimal digits held as strings.
 * The numeric forms of the number-name function format their value first, then a random draw
 * decides between the digits and the words. Words come from splitting at the decimal point,
 * spelling each side as a whole number, and naming the fraction by its digit count. The ordinal,
 * grouping, precision, degree and term helpers stand apart from that path.
 */
#include "problemkit/MNumberWords.h"

#include "core/CString.h"
#include "core/VnNumeric.h"
#include "core/VnRandom.h"
#include "core/VnText.h"
#include "math/engine/MExpression.h"

#include <cmath>

namespace {

const char* const unitWords[] = {"zero", "one", "two",   "three", "four",
                                 "five", "six", "seven", "eight", "nine"};
const char* const teenWords[] = {"ten",     "eleven",  "twelve",    "thirteen", "fourteen",
                                 "fifteen", "sixteen", "seventeen", "eighteen", "nineteen"};
// The two blanks keep the index equal to the tens digit; they are never read, since leading zeros
// are trimmed and 10 to 19 use the teen words.
const char* const tensWords[] = {"",      "",      "twenty",  "thirty", "forty",
                                 "fifty", "sixty", "seventy", "eighty", "ninety"};
// The index is the power of ten, so 3 is "thousand"; fractional places use the same table with the
// sign dropped.
const char* const placeWords[] = {
    "one",      "ten",          "hundred",         "thousand", "ten thousand", "hundred thousand",
    "million",  "ten million",  "hundred million", "billion",  "ten billion",  "hundred billion",
    "trillion", "ten trillion", "hundred trillion"};

// Groups of three digits are numbered from the right starting at 1. The units group has no word,
// so callers ask only from group 2 on.
CString groupWord(int group)
{
    static const char* const words[] = {"", "", "thousand", "million", "billion", "trillion", "quadrillion"};
    return group <= 6 ? CString(words[group]) : CString("TOO BIG");
}

// A minus sign or an exponent fails the test, so negative and scientific numerals are never put
// into words. Empty text passes.
bool isNumeral(const CString& text)
{
    int points = 0;
    for (int i = 0; i < text.GetLength(); ++i) {
        const char c = text[i];
        if (c == '.')
            ++points;
        else if (!isNumber(c) && c != ',' && c != ' ')
            return false;
    }
    return points <= 1;
}

CString wholeWords(CString digits)
{
    digits.Remove(',');
    digits.Remove(' ');
    digits.TrimLeft('0');
    // Trimming removes every digit of "0" or "000", so an empty string here means zero.
    if (digits.IsEmpty())
        return "zero";
    const int length = digits.GetLength();
    if (length == 1)
        return unitWords[digits[0] - '0'];
    if (length == 2) {
        const int tens = digits[0] - '0', units = digits[1] - '0';
        if (tens == 1)
            return teenWords[units];
        CString words(tensWords[tens]);
        if (units != 0) {
            words += "-";
            words += unitWords[units];
        }
        return words;
    }
    if (length == 3) {
        CString words(unitWords[digits[0] - '0']);
        words += " hundred";
        const CString rest = digits.Mid(1);
        if (rest != "00") {
            words += " ";
            // The recursive call trims the rest again: 105 passes "05" and gives "one hundred
            // five".
            words += wholeWords(rest);
        }
        return words;
    }
    // Padding to a multiple of three lets each group be cut as exactly three digits.
    while (digits.GetLength() % 3 != 0)
        digits.Insert(0, '0');
    CString built;
    const int groups = digits.GetLength() / 3;
    // Groups are read from the right and each new one goes in front. 1002030 becomes 001 002 030
    // and builds "thirty", "two thousand, thirty", then "one million, two thousand, thirty".
    for (int group = 1; group <= groups; ++group) {
        const CString part = digits.Mid(digits.GetLength() - 3 * group, 3);
        // Skipping an empty group keeps 1000000 from reading "zero thousand".
        if (part == "000")
            continue;
        CString words = wholeWords(part);
        if (group >= 2) {
            words += " ";
            words += groupWord(group);
        }
        if (!built.IsEmpty()) {
            words += ", ";
            words += built;
        }
        built = words;
    }
    return built;
}

CString digitsOrWords(const CString& numeral, int percent)
{
    // The draw happens whatever percent is, so changing percent does not shift the random sequence
    // for later draws.
    return vnRand() % 100 < percent ? getNumberName(numeral) : numeral;
}

bool isWholeForPrecision(double v)
{
    // Rounded in doubles: a value beyond 32 bits is never cast.
    return areEqual(v, std::trunc(v < 0 ? v - 0.5 : v + 0.5), 4000);
}

} // namespace

CString getNumberName(CString numeral)
{
    if (!isNumeral(numeral))
        return numeral;
    const int point = numeral.Find('.');
    if (point < 0)
        return wholeWords(numeral);
    const CString fraction = numeral.Mid(point + 1);
    // The digit count alone names the place, because the words lose leading zeros: 0.05 gives
    // "five" and "hundredths".
    const CString place = getPlaceName(-fraction.GetLength(), 1);
    const CString fractionWords = wholeWords(fraction);
    CString result;
    // For 0.25 or .25 the whole part and its "and" are left out.
    if (point > 0 && numeral[0] != '0') {
        result = wholeWords(numeral.Left(point));
        result += " and ";
    }
    result += fractionWords;
    result += " ";
    result += place;
    // The place name was requested in the plural, so its final "s" is removed after "one": 0.1
    // gives "one tenth".
    if (fractionWords == "one")
        result.Delete(result.GetLength() - 1, 1);
    return result;
}

CString getNumberName(double value, int percent)
{
    // "%g" keeps six significant digits and switches to an exponent for large values: 1234567
    // becomes 1.23457e+06, which stays as digits even when words are drawn.
    return digitsOrWords(formatString("%g", value), percent);
}

CString getNumberName(long value, int percent)
{
    return digitsOrWords(formatString("%li", value), percent);
}

CString getNumberName(int value, int percent)
{
    return digitsOrWords(formatString("%i", value), percent);
}

CString getNumberName(MExpression value, int percent)
{
    double decimal = 0;
    if (!value.asDecimal(decimal, 0, 0))
        return "Can't approximate value [e2].";
    return getNumberName(decimal, percent);
}

CString getPlaceName(int index, int plural)
{
    if (index >= 0) {
        if (index > 14)
            return "Error 644p";
        CString word(placeWords[index]);
        if (plural)
            word += "s";
        return word;
    }
    CString word = -index > 14 ? CString("Error 644p") : CString(placeWords[-index]);
    // Hyphens join the compound before the ending is added: -4 turns "ten thousand" into
    // "ten-thousandths".
    word.Replace(' ', '-');
    word += "th";
    if (plural)
        word += "s";
    return word;
}

CString getOrdinalSuffix(long n)
{
    // The unsigned magnitude covers LONG_MIN. The teens are tested first, so 112 takes "th" while
    // 121 takes "st".
    const unsigned long m = n < 0 ? 0ul - static_cast<unsigned long>(n) : static_cast<unsigned long>(n);
    if (m % 100 >= 11 && m % 100 <= 13)
        return "th";
    switch (m % 10) {
    case 1:
        return "st";
    case 2:
        return "nd";
    case 3:
        return "rd";
    default:
        return "th";
    }
}

CString getOrdinalNumber(long n)
{
    CString text = formatString("%li", n);
    text += getOrdinalSuffix(n);
    return text;
}

CString numberToString(long n, int commas)
{
    CString text = formatString("%li", n);
    if (!commas)
        return text;
    const int digitsStart = n < 0 ? 1 : 0;
    // Stopping short of digitsStart prevents a comma right after the sign: -123456 gets one comma
    // and becomes -123,456.
    for (int at = text.GetLength() - 3; at > digitsStart; at -= 3)
        text.Insert(at, ',');
    return text;
}

CString asString(int value)
{
    return formatString("%i", value);
}

CString asString(long value)
{
    return formatString("%li", value);
}

CString asString(double value)
{
    return formatString("%g", value);
}

CString asString(MExpression value)
{
    double decimal = 0;
    if (!value.asDecimal(decimal, 0, 0))
        return "Value could not be approximated [e16].";
    return asString(decimal);
}

int getPrecision(double x)
{
    double v = x;
    // The value is scaled by ten until it is whole: 0.25 goes to 2.5, then 25, and returns 2.
    for (int places = 0; places <= 6; ++places) {
        if (places > 0)
            v *= 10;
        if (isWholeForPrecision(v))
            return places;
    }
    return -1;
}

CString getDegreeName(int degree, int quarticWord, int quinticWord)
{
    static const char* const names[] = {"constant",      "linear",       "quadratic",    "cubic",
                                        "fourth degree", "fifth degree", "sixth degree", "seventh degree",
                                        "eighth degree", "ninth degree", "tenth degree", "eleventh degree",
                                        "twelfth degree"};
    if (degree < 0 || degree > 12)
        return formatString("%ith degree", degree);
    if (degree == 4 && quarticWord)
        return "quartic";
    if (degree == 5 && quinticWord)
        return "quintic";
    return names[degree];
}

CString getTermsName(int count)
{
    static const char* const names[] = {"monomial", "binomial", "trinomial"};
    if (count >= 1 && count <= 3)
        return names[count - 1];
    if (count >= 4 && count <= 9) {
        static const char* const counts[] = {"four", "five", "six", "seven", "eight", "nine"};
        return formatString("polynomial with %s terms", counts[count - 4]);
    }
    return formatString("polynomial with %i terms", count);
}
