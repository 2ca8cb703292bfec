/*
 * Lays out a written long division on a character grid and records its quotient, remainder and
 * number of steps. The constructors bring both numbers to whole digits with a common count of
 * decimal places, and init prepares the texts and decides whether the division is refused. asShape
 * then does the working digit by digit, with the quotient in row 1, the dividend in row 0 and the
 * working in negative rows below. It also sets the results, so getAnswer needs a call of asShape
 * or asList first.
 */
#include "statistics/MLongDivisionHelper.h"

#include "math/typeset/MMathList.h"
#include "ridoreva/elements/MElementStyle.h"
#include "ridoreva/elements/MLabel.h"
#include "ridoreva/elements/MSimpleBezierFigure.h"
#include "ridoreva/elements/MSimpleLineSegment.h"
#include "ridoreva/elements/MVector.h"
#include "statistics/MFixedCharacterGrid.h"

#include <QChar>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

// The longest digit walk a 64-bit dividend allows, with room to spare.
constexpr int longDivisionMaxSteps = 64;

CString longDivisionText(long long value)
{
    CString text;
    text.Format("%lli", value);
    return text;
}

// Moves a label from wherever it is in the grid into the group, at index (or last when negative).
void longDivisionMoveInto(MFixedCharacterGrid* grid, MRidorevaElement* element, MShape* group, int index)
{
    // The element joins the group only once the grid has given it up, so it never has two parents.
    // Without a group it stays in the grid.
    if (!group || !grid->removeElement(element))
        return;
    if (index < 0)
        group->addElement(element);
    else
        group->insertElement(index, element);
}

} // namespace

// Drops the zeros that scaling added to the divisor, at most one per decimal place. 12.5 / 5
// arrives as 125 and 50 with one place; 50 becomes 5, and 125 / 5 = 25 holds the digits of 2.5.
long long calculateEffectiveDivisor(long long divisor, int decimalPlaces)
{
    int removed = 0;
    while (divisor != 0 && divisor % 10 == 0 && removed < decimalPlaces) {
        divisor /= 10;
        ++removed;
    }
    return divisor;
}

MLongDivisionHelper::MLongDivisionHelper(long long dividend, long long divisor, int decimalPlaces)
{
    init(dividend, divisor, decimalPlaces);
}

MLongDivisionHelper::MLongDivisionHelper(double dividend, double divisor)
{
    long long dividendDigits = 0;
    long long divisorDigits = 0;
    int dividendPlaces = doubleParts(dividend, dividendDigits);
    int divisorPlaces = doubleParts(divisor, divisorDigits);
    const bool writable = dividendPlaces >= 0 && divisorPlaces >= 0;
    if (!writable) {
        dividendPlaces = divisorPlaces = 0;
        dividendDigits = divisorDigits = 0;
    }
    // Both numbers are scaled to the larger count of places: 5 / 0.25 becomes 500 / 25 with two
    // places. The six digits from doubleParts leave ample room in 64 bits.
    const int places = std::max(dividendPlaces, divisorPlaces);
    for (int i = dividendPlaces; i < places; ++i)
        dividendDigits *= 10;
    for (int i = divisorPlaces; i < places; ++i)
        divisorDigits *= 10;
    init(dividendDigits, divisorDigits, places);
    // init assigns this flag itself, so setting it any earlier would be lost.
    if (!writable)
        m_refused = true;
}

void MLongDivisionHelper::init(long long dividend, long long divisor, int decimalPlaces)
{
    steps = -1;
    quotient = -1;
    remainder = -1;
    m_pointedQuotient = CString();
    this->dividend = dividend;
    this->divisor = divisor;
    this->decimalPlaces = std::clamp(decimalPlaces, 0, 18);
    effectiveDivisor = calculateEffectiveDivisor(divisor, this->decimalPlaces);
    dividendText = toString(dividend, this->decimalPlaces);
    divisorText = toString(divisor, this->decimalPlaces);
    // The test for divisor <= 0 must come first, as it keeps the later division from dividing by
    // zero. The INT_MAX limits let quotient and remainder fit an int. A zero dividend with decimal
    // places trims to an empty text, and one such as .05 has a zero cell that is absent from its
    // digit string, so the columns would not line up.
    m_refused = divisor <= 0 || dividend < 0 || effectiveDivisor > INT_MAX || dividend / effectiveDivisor > INT_MAX
                || dividendText.IsEmpty() || (dividendText.GetLength() > 1 && dividendText[0] == '.'
                                              && dividendText[1] == '0');
}

// Puts the point back into scaled digits: 125 with two places gives "1.25", 50 gives ".5" and 500
// gives "5". There is no zero before the point.
CString MLongDivisionHelper::toString(long long value, int decimalPlaces) const
{
    CString digits = longDivisionText(value);
    if (decimalPlaces <= 0)
        return digits;
    while (digits.GetLength() < decimalPlaces)
        digits = CString("0") + digits;
    const int whole = digits.GetLength() - decimalPlaces;
    CString text = digits.Mid(0, whole) + "." + digits.Mid(whole);
    trimZerosRight(text);
    return text;
}

// Expects a text with a point, which stops the trimming: "100.00" becomes "100", but a plain "100"
// would shrink to "1". toString returns before this call when there are no places.
void MLongDivisionHelper::trimZerosRight(CString& text) const
{
    int length = text.GetLength();
    while (length > 0 && text[length - 1] == '0')
        --length;
    if (length > 0 && text[length - 1] == '.')
        --length;
    text = text.Mid(0, length);
}

// Returns the number of decimal places and stores the digits without the point: 12.5 gives 125 and
// 1. A result of -1 means the value cannot be written out.
int MLongDivisionHelper::doubleParts(double value, long long& digits)
{
    digits = 0;
    if (!std::isfinite(value))
        return -1;
    char buffer[64];
    // %g keeps six significant digits, so 0.1 + 0.2 is read as 0.3, and 1234567 takes an exponent
    // and is turned down.
    std::snprintf(buffer, sizeof buffer, "%g", value);
    CString text(buffer);
    // An exponent has no place in a written-out division.
    if (text.Find('e') >= 0 || text.Find('E') >= 0)
        return -1;
    int places = 0;
    const int point = text.Find('.');
    if (point >= 0) {
        places = text.GetLength() - point - 1;
        text = text.Mid(0, point) + text.Mid(point + 1);
    }
    digits = std::strtoll(static_cast<const char*>(text), nullptr, 10);
    return places;
}

CString MLongDivisionHelper::print() const
{
    return dividendText + " / " + divisorText;
}

MMathList MLongDivisionHelper::asList()
{
    MMathList list;
    list.append(static_cast<MMathFigure*>(asShape()));
    return list;
}

// Prefers the quotient with its point, since quotient holds bare digits: 25 for an answer of 2.5.
// 7 / 2 gives "3 R 1"; before a layout, or after a refused one, the result is "-1".
CString MLongDivisionHelper::getAnswer() const
{
    CString answer;
    const CString whole = m_pointedQuotient.IsEmpty() ? longDivisionText(quotient) : m_pointedQuotient;
    if (remainder <= 0)
        answer = whole;
    else
        answer.Format("%s R %d", static_cast<const char*>(whole), remainder);
    return answer;
}

void MLongDivisionHelper::addLongDivisionSymbol(MFixedCharacterGrid* grid) const
{
    const int n = longDivisionText(dividend).GetLength();
    auto* symbol = new MSimpleBezierFigure("Division Symbol");
    symbol->m_style = MElementStyle(0u, 15, 0x2200);
    MPoint p1 = grid->rowColToBottomLeft(0, 0);
    p1.x -= 7.5;
    MPoint p2 = grid->rowColToBottomLeft(1, 0);
    p2.x -= 7.5;
    p2.y += 7.5;
    MPoint p3 = grid->rowColToBottomLeft(1, n);
    // This 45 and the shift by -45 at the end cancel out, so the bar ends at the left edge of
    // column n, just past the last dividend digit.
    p3.x += 45;
    p3.y += 7.5;
    symbol->addToFigure(MVector(0, 0), p1, MVector(20, 100));
    symbol->addToFigure(MVector(20, -100), p2, MVector(0, 0));
    symbol->addToFigure(p3);
    symbol->translate(-45, 0);
    grid->addElement(symbol);
}

// Each call builds a new grid and works the division out again. A refused division returns the
// grid with nothing placed on it and leaves the results at -1.
MFixedCharacterGrid* MLongDivisionHelper::asShape()
{
    steps = -1;
    quotient = -1;
    remainder = -1;
    m_pointedQuotient = CString();
    auto* grid = new MFixedCharacterGrid(print());
    if (m_refused)
        return grid;

    const CString digitString = longDivisionText(dividend);
    const int n = digitString.GetLength();

    MShape* dividendGroup = grid->addString(0, 0, dividendText, false);
    dividendGroup->setName("Dividend");
    // A decimal point takes no cell of its own, so "25" and "2.5" both start at column -2 and end
    // just left of the dividend. The later shift makes room for the division symbol.
    const int divisorColumn = (divisorText.Find('.') >= 0 ? 1 : 0) - divisorText.GetLength();
    MShape* divisorGroup = grid->addString(0, divisorColumn, divisorText, false);
    divisorGroup->setName("Divisor");
    divisorGroup->translate(-80, 0);
    addLongDivisionSymbol(grid);

    const long long wholeQuotient = dividend / effectiveDivisor;
    const CString quotientText = longDivisionText(wholeQuotient);
    // Right-aligned, so that each quotient digit stands above the last dividend digit used to find
    // it.
    const int quotientColumn = n - quotientText.GetLength();
    MShape* quotientGroup = grid->addString(1, quotientColumn, quotientText, false);
    quotientGroup->setName("Quotient Whole Part");

    if (dividendText.Find('.') >= 0 || divisorText.Find('.') >= 0) {
        const int divisorPoint = divisorText.Find('.');
        const int shift = divisorPoint >= 0 ? divisorText.GetLength() - divisorPoint - 1 : 0;
        const int dividendPoint = dividendText.Find('.');
        // The quotient's point goes where the dividend's point lands after moving right by the
        // divisor's decimal places. For 1.25 / .5 that is 1 + 1 = 2, which gives 2.5.
        const int pos = (dividendPoint >= 0 ? dividendPoint : dividendText.GetLength()) + shift;
        // At column n the point would follow the last digit, so a whole answer such as 7.5 / 2.5 =
        // 3 is written without one.
        if (pos != n) {
            grid->addDecimalPointBeforeCol(1, pos, CString());
            int k = 0;
            // Fills the gap between the point and the first quotient digit. For .125 / 5 the point
            // is at column 0 and the 25 starts at column 1, so one zero makes it .025. The index k
            // keeps the zeros ahead of the digits in the group.
            for (; pos + k < quotientColumn && k < longDivisionMaxSteps; ++k)
                longDivisionMoveInto(grid, grid->addCharacter(1, pos + k, QChar('0'), CString()), quotientGroup,
                                     k);
            if (pos <= quotientColumn)
                m_pointedQuotient = CString(".") + CString(QString(quotientColumn - pos, QChar('0'))) + quotientText;
            else
                m_pointedQuotient = quotientText.Mid(0, std::min(pos - quotientColumn, quotientText.GetLength()))
                                    + "." + quotientText.Mid(std::min(pos - quotientColumn, quotientText.GetLength()));
        }
        // Cells the dividend text already fills. In 5 / .25 it fills one and the point belongs at
        // column 3, so two grey zeros show that the dividend is worked as 500.
        const int shownCells = dividendText.GetLength() - (dividendPoint >= 0 ? 1 : 0);
        for (int column = shownCells; column < pos && column - shownCells < longDivisionMaxSteps; ++column) {
            MLabel* zero = grid->addCharacter(0, column, QChar('0'), CString());
            zero->passDownColor(0x969696u);
            longDivisionMoveInto(grid, zero, dividendGroup, -1);
        }
    }

    const MElementStyle subtractionStyle(0u, 15, 0x2100);
    auto digitAt = [&](int index) { return digitString[index] - '0'; };
    long long value = digitAt(0);
    int i = 0;
    // Collects leading digits until the divisor fits. For 125 / 5 it starts with 1 and goes on to
    // 12, with i at the last digit taken.
    while (value < effectiveDivisor && i + 1 < n) {
        ++i;
        value = value * 10 + digitAt(i);
    }
    // Position of the last nonzero digit. Once the difference is 0 there, only zeros can follow
    // and the working may stop: 600 / 6 needs a single step.
    int last = 0;
    for (int k = n - 1; k > 0; --k) {
        if (digitString[k] != '0') {
            last = k;
            break;
        }
    }

    int row = -1;
    int stepCount = 0;
    // Still null only when the digits ran out before the divisor first fitted, and then there is
    // no digit left to bring down into it.
    MShape* current = nullptr;
    long long rest = 0;
    for (int round = 0; round < longDivisionMaxSteps; ++round) {
        if (value >= effectiveDivisor) {
            ++stepCount;
            const long long rem = value % effectiveDivisor;
            // The multiple of the divisor to subtract, ending in column i. With 12 and 5 it is 10,
            // leaving 2.
            const CString productText = longDivisionText(value - rem);
            CString name;
            MShape* product = grid->addString(row, i - productText.GetLength() + 1, productText, false);
            name.Format("Product %i", stepCount);
            product->setName(name);
            const int minusColumn = i - productText.GetLength();
            MLabel* minus = grid->addCharacter(row, minusColumn, QChar(0x2212), "Symbol");
            name.Format("Subtraction Sign %i", stepCount);
            minus->setName(name);
            name.Format("Subtraction Line %i", stepCount);
            auto* line = new MSimpleLineSegment(grid->rowColToBottomLeft(row, minusColumn),
                                                grid->rowColToBottomLeft(row, i + 1), name);
            line->m_style = subtractionStyle;
            grid->addElement(line);
            const CString differenceText = longDivisionText(rem);
            MShape* difference = grid->addString(row - 1, i + 1 - differenceText.GetLength(), differenceText, false);
            name.Format("Difference %i", stepCount);
            difference->setName(name);
            // Taken out of the grid before it joins current, the group that also receives the
            // digits brought down beside it and so forms the next partial dividend.
            grid->removeElement(difference);
            name.Format("Dividend %i", stepCount + 1);
            current = new MShape(name);
            current->addElement(difference);
            grid->addElement(current);
            // Moves to the row of the difference, where the next digits are written. The decrement
            // after that loop moves on to the next product row.
            --row;
            value = rem;
        }
        if (value == 0 && i >= last) {
            rest = 0;
            break;
        }
        // More than one digit may come down before the divisor fits: in 612 / 6 both 1 and 2
        // follow the first difference. The zero this puts in the quotient is already there, as the
        // quotient was written whole at the start.
        while (value < effectiveDivisor && i + 1 < n) {
            ++i;
            MLabel* digit = grid->addCharacter(row, i, QChar(digitString[i]), CString());
            CString name;
            name.Format("Dividend Char %i", i);
            digit->setName(name);
            longDivisionMoveInto(grid, digit, current, -1);
            value = value * 10 + digitAt(i);
        }
        --row;
        if (value >= effectiveDivisor)
            continue;
        // No digits are left and the divisor no longer fits, so what remains is the remainder. 3 /
        // 7 gets here without any subtraction, with steps at 0.
        rest = value;
        if (rest > 0) {
            auto* group = new MShape("Remainder Group");
            grid->addElement(group);
            const int length = dividendText.GetLength();
            MLabel* r = grid->addCharacter(1, length + 1, QChar('R'), CString());
            r->setName("Remainder R");
            longDivisionMoveInto(grid, r, group, -1);
            MShape* text = grid->addString(1, length + 3, longDivisionText(rest), false);
            text->setName("Remainder");
            longDivisionMoveInto(grid, text, group, -1);
        }
        break;
    }

    // Counts subtractions, not quotient digits: 612 / 6 = 102 takes two.
    steps = stepCount;
    quotient = int(wholeQuotient);
    remainder = int(rest);
    grid->setDescription("A long division layout: " + dividendText + " divided by " + divisorText + ".");
    return grid;
}
