/*
 * Builds random matrices, altered copies of them, complex numbers and proper fractions. The
 * getRandomMatrix overloads with fewer variables pad the missing ones with 1, which VariablePicker
 * drops, and end in the three-variable form. That form draws an entry either as a number or
 * through variableEntry, and finishEntry normalises it before it is stored. The random complex
 * numbers end in formatComplexNumber, which simplifies in the caller's mode.
 */
#include "problemkit/MMatrixKit.h"

#include "core/VnNumeric.h"
#include "core/VnRandom.h"
#include "math/engine/MExpression.h"
#include "math/engine/MNumber.h"
#include "math/engine/MRandomExpression.h"
#include "math/engine/MTerm.h"
#include "math/objects/MMatrix.h"
#include "problemkit/MKitExpressions.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <utility>
#include <vector>

namespace {

// A variable entry keeps working while it still equals a given expression; a pass that changes it ends
// the loop, so this cap only guards against a pass that never does.
const int kMostEntryPasses = 1000;

MExpression matrixNumber(int range, int numberType)
{
    return getRand(-range, range, numberType, 0, 0, 0, 0);
}

void finishEntry(MExpression& e)
{
    e.simplifyExpression(SISUMOFQUOTIENTS, nullptr, 0);
    e.makeFractionsIntoCoefficients(0);
}

// Keeps the variables in play, meaning those given that do not equal 1. Callers must check any()
// before pick(), which takes a remainder by the number of variables. A variable given twice is
// kept twice and so is drawn twice as often.
class VariablePicker
{
public:
    VariablePicker(const MExpression& first, const MExpression& second, const MExpression& third)
    {
        const MExpression one("1");
        for (const MExpression* v : {&first, &second, &third})
            if (!(*v == one))
                m_variables.push_back(*v);
    }

    bool any() const { return !m_variables.empty(); }

    MExpression pick() const
    {
        // A single variable is returned without using up a random draw.
        if (m_variables.size() == 1)
            return m_variables[0];
        return m_variables[static_cast<size_t>(vnRand()) % m_variables.size()];
    }

private:
    std::vector<MExpression> m_variables;
};

// Starts from one variable and lets passes multiply it by numbers or variables and add terms, by
// chance. The passes build on the same entry, so a long run gives a longer expression.
// Precondition: the picker holds at least one variable.
MExpression variableEntry(const VariablePicker& variables, const MExpression* given[3], int range,
                          int numberType, int percentAddedTerm)
{
    // Drawn once for the whole entry: in 16 % of cases the first pass is final, even if it left a
    // bare variable. Otherwise passes go on until the entry differs from all three given
    // expressions, so an untouched x is worked on again.
    const int stop = vnRand() % 100;
    MExpression entry = variables.pick();
    for (int pass = 0; pass < kMostEntryPasses; ++pass) {
        if (vnRand() % 100 < 50)
            entry = entry * matrixNumber(range, numberType);
        if (vnRand() % 100 < 20)
            entry = entry * variables.pick();
        if (vnRand() % 100 < percentAddedTerm) {
            if (vnRand() % 100 < 50) {
                const MExpression n = matrixNumber(range, numberType);
                entry = vnRand() % 100 < 70 ? entry + n : n + entry;
            } else {
                const MExpression v = variables.pick();
                entry = vnRand() % 100 < 62 ? v + entry : entry + v;
            }
        }
        if (stop < 16 || (entry != *given[0] && entry != *given[1] && entry != *given[2]))
            break;
    }
    return entry;
}

// A 1-based position; callers subtract 1 for getEntry and setEntry. A count below 2 gives 1
// without a draw.
int drawIndex(int count)
{
    return count < 2 ? 1 : vnRand() % count + 1;
}

MExpression imaginaryUnit()
{
    return MExpression("i");
}

} // namespace

MMatrix getRandomMatrix(int rows, int columns, const MExpression& first, const MExpression& second,
                        const MExpression& third, int range, int numberType, int percentAddedTerm)
{
    MMatrix matrix(rows, columns);
    // Sizes the matrix rejects return here, before the loops use rows and columns.
    if (!matrix.isValid())
        return matrix;
    const VariablePicker variables(first, second, third);
    const MExpression* given[3] = {&first, &second, &third};
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            MExpression entry;
            if (vnRand() % 100 >= 25 && variables.any()) {
                entry = variableEntry(variables, given, range, numberType, percentAddedTerm);
            } else {
                // Reached in 25 % of entries, and for all of them when no variable is in play.
                entry = matrixNumber(range, numberType);
                if (vnRand() % 100 < percentAddedTerm && variables.any()) {
                    const MExpression v = variables.pick();
                    entry = vnRand() % 100 < 70 ? v + entry : entry + v;
                }
            }
            finishEntry(entry);
            matrix.setEntry(row, column, entry);
        }
    }
    return matrix;
}

MMatrix getRandomMatrix(int rows, int columns, const MExpression& first, const MExpression& second, int range,
                        int numberType, int percentAddedTerm)
{
    return getRandomMatrix(rows, columns, first, second, MExpression(1), range, numberType, percentAddedTerm);
}

MMatrix getRandomMatrix(int rows, int columns, const MExpression& variable, int range, int numberType,
                        int percentAddedTerm)
{
    return getRandomMatrix(rows, columns, variable, MExpression(1), MExpression(1), range, numberType,
                           percentAddedTerm);
}

MMatrix getRandomMatrix(int rows, int columns, int range, int numberType)
{
    MMatrix matrix(rows, columns);
    for (int row = 0; row < matrix.getRows(); ++row) {
        for (int column = 0; column < matrix.getColumns(); ++column) {
            MExpression entry = matrixNumber(range, numberType);
            finishEntry(entry);
            matrix.setEntry(row, column, entry);
        }
    }
    return matrix;
}

// The steps run in a fixed order on one copy: values, swaps, transposition, deletion. Deletion
// asks the copy for its size again because the transposition may have exchanged rows and columns.
MMatrix randomlyAlterMatrix(const MMatrix& matrix, int alterValues, int swapEntries, int transpose,
                            int deleteLine)
{
    MMatrix copy = matrix;
    if (alterValues)
        copy = copy.randomlyAlterValues(10, 40, 0);
    const int rows = copy.getRows(), columns = copy.getColumns();
    // A 1 x 1 matrix must not enter: the loop below redraws until two positions differ, which
    // would never happen with a single one.
    if (swapEntries && (rows > 1 || columns > 1)) {
        // About a third of the entries, at least one: 3 x 3 gives 3 swaps, while 1 x 2 gives 2 / 3
        // = 0 and is raised to 1.
        const int swaps = std::max(1, rows * columns / 3);
        for (int s = 0; s < swaps; ++s) {
            int r1 = 1, c1 = 1, r2 = 1, c2 = 1;
            do {
                r1 = drawIndex(rows);
                c1 = drawIndex(columns);
                r2 = drawIndex(rows);
                c2 = drawIndex(columns);
            } while (r1 == r2 && c1 == c2);
            // Held as a copy, since the next call overwrites this position.
            MExpression first = *copy.getEntry(r1 - 1, c1 - 1);
            copy.setEntry(r1 - 1, c1 - 1, *copy.getEntry(r2 - 1, c2 - 1));
            copy.setEntry(r2 - 1, c2 - 1, first);
        }
    }
    if (transpose)
        copy = copy.transpose();
    if (deleteLine) {
        // Both a row and a column go in 30 % of cases; the rest is split evenly between one or the
        // other. A matrix with a single row or column keeps it, so the result never becomes empty
        // through deletion.
        bool row = true, column = true;
        if (vnRand() % 100 >= 30) {
            row = vnRand() % 100 < 50;
            column = !row;
        }
        if (row && copy.getRows() >= 2)
            copy = copy.deleteRow(vnRand() % copy.getRows() + 1);
        if (column && copy.getColumns() >= 2)
            copy = copy.deleteColumn(vnRand() % copy.getColumns() + 1);
    }
    return copy;
}

MExpression formatComplexNumber(long real, long imaginary, int mode)
{
    const MExpression imaginaryTerm(MTerm(MNumber(imaginary, 0), 1, ""));
    return simplifiedIn(MExpression(real) + imaginaryTerm, mode);
}

MExpression formatComplexNumber(MExpression real, MExpression imaginary, int mode)
{
    return simplifiedIn(real + imaginary * imaginaryUnit(), mode);
}

MExpression getRandomComplexNumber(long low, long high, int numberType, int withReal, int withImaginary,
                                   int mode)
{
    // A part that is switched off counts as 0 and uses no draw.
    const MExpression real = withReal ? getRand(low, high, numberType, 1, 0, 0, 0) : MExpression(0);
    const MExpression imaginary = withImaginary ? getRand(low, high, numberType, 1, 0, 0, 0) : MExpression(0);
    return formatComplexNumber(real, imaginary, mode);
}

MExpression getRandomComplexNumber(long range, int withReal, int withImaginary, int mode)
{
    return getRandomComplexNumber(-range, range, MNumber::Integer, withReal, withImaginary, mode);
}

MExpression addParenIfImaginary(const MExpression& e)
{
    if (!e.isImaginary())
        return e;
    if (e.getNumTerms() == 1) {
        MExpression copy = e;
        copy.setOutputOption(IPPARENS, 1);
        return copy;
    }
    return MExpression(1) * e;
}

MExpression createProperFraction(long maxDenominator, int lowestTerms, int percentNegative, double smallest)
{
    // The absolute value of LONG_MIN does not fit in a long, so it is replaced before labs. Then
    // 0, 1 and 2 all become 2, and -5 becomes 5.
    long m = maxDenominator == LONG_MIN ? LONG_MAX : std::labs(maxDenominator);
    if (m < 3)
        m = 2;
    if (m > VN_RAND_MAX)
        m = VN_RAND_MAX;
    long numerator = 1, denominator = 2;
    // The largest fraction reachable is (m - 1) / m, and 1/2 in lowest terms with m = 2: beyond it no draw
    // can succeed, so that fraction is taken at once.
    const bool reachable = smallest <= static_cast<double>(m - 1) / static_cast<double>(m);
    // With m = 5 and a smallest value of 0.9, the top fraction 4/5 = 0.8 falls short, so 4/5 is
    // taken without a loop that could not end.
    if (!reachable) {
        numerator = m - 1;
        denominator = m;
    } else if (lowestTerms) {
        // Draws a whole new pair while the fraction is too small. The loop can end because m - 1
        // and m share no factor, so the largest fraction is itself in lowest terms.
        do {
            denominator = m == 2 ? 2 : 2 + vnRand() % (m - 1);
            numerator = 1;
            if (denominator != 2) {
                do
                    numerator = 1 + vnRand() % (denominator - 1);
                while (GCF(numerator, denominator) != 1);
            }
        } while (static_cast<double>(numerator) / static_cast<double>(denominator) < smallest);
    } else if (m >= 3) {
        // Here 2/4 may be drawn as it stands. With m = 2 this branch is skipped and the initial
        // 1/2 remains.
        do {
            denominator = 2 + vnRand() % (m - 1);
            numerator = denominator == 2 ? 1 : 1 + vnRand() % (denominator - 1);
        } while (static_cast<double>(numerator) / static_cast<double>(denominator) < smallest);
    }
    // The sign comes after the size test, so `smallest` bounds the magnitude: with 0.5, a result
    // of -3/4 is possible.
    if (vnRand() % 100 < percentNegative)
        numerator = -numerator;
    return MExpression(numerator) / MExpression(denominator);
}

void changeToMixedNumberIfNeeded(MExpression& e, int numberType)
{
    if (numberType != MNumber::Mixed && numberType != kRandomFractionOrMixed)
        return;
    MExpression mixed;
    // If the conversion reports failure, the expression stays as it was.
    if (e.changeToMixedNumber(mixed))
        e = mixed;
}
