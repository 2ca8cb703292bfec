/*
 * Builds an equation from typed text, renders it for MathJax, hashes it and rewrites it to isolate
 * a letter. The constructor normalizes both sides to constant form, while solveFor works on its
 * own copies in quotient form, so the stored sides stay as they were.
 */
#include "math/objects/MEquation.h"

#include "math/engine/MExpressionHelpers.h"

#include <algorithm>

MEquation::MEquation(const char* text)
{
    const CString typed(text ? text : "");
    const std::vector<int> signs = topLevelPositions(typed, '=');
    // Text without "=" or a chain such as a = b = c leaves here, before either side is parsed.
    if (signs.size() != 1)
        return;
    const int at = signs.front();
    m_left = MExpression(static_cast<const char*>(typed.Left(at)));
    m_right = MExpression(static_cast<const char*>(typed.Mid(at + 1)));
    m_left.simplifyExpression(SICONSTANTFORM, nullptr, 0);
    m_right.simplifyExpression(SICONSTANTFORM, nullptr, 0);
}

CString MEquation::getForMathJaxInsideMathOnly(MMathJax::Type type)
{
    return MMathJax::concat(type, m_left.printToMathJax(type, 0, 0, 0, 0, 0), "=",
                            m_right.printToMathJax(type, 0, 0, 0, 0, 0));
}

int MEquation::getSignature() const
{
    const int left = int(m_left.getSignature());
    const int right = int(m_right.getSignature());
    // Sorting the two signatures makes the result independent of side order: 3 and 5 give 3 * 97 +
    // 5 = 296 either way. The unsigned arithmetic lets large values wrap without undefined
    // behavior.
    const int smaller = std::min(left, right);
    const int larger = std::max(left, right);
    return int(unsigned(smaller) * 97u + unsigned(larger));
}

bool MEquation::solveFor(char letter, MEquation& out, int mode) const
{
    MExpression left(m_left);
    MExpression right(m_right);
    left.simplifyExpression(SIQUOTIENTOFSUMS, nullptr, 0);
    right.simplifyExpression(SIQUOTIENTOFSUMS, nullptr, 0);
    MExpression leftNumerator;
    MExpression leftDenominator;
    MExpression rightNumerator;
    MExpression rightDenominator;
    left.separateQuotient(leftNumerator, leftDenominator);
    right.separateQuotient(rightNumerator, rightDenominator);
    // Cross multiplication clears the fractions: a/b = c/d becomes ad - bc, which is zero when the
    // equation holds.
    MExpression difference = leftNumerator * rightDenominator - leftDenominator * rightNumerator;
    difference.simplifyExpression(SIQUOTIENTOFSUMS, nullptr, 0);
    MExpression withLetter;
    MExpression others;
    if (!difference.hasVar(letter) || !difference.separateExpression(letter, withLetter, others))
        return false;
    const char name[2] = {letter, '\0'};
    const MTerm letterTerm = MExpression(name).term;
    MExpression cofactor(withLetter);
    int power = 0;
    MExpression divided;
    // Each pass divides the letter out once, so 3x^2 ends with cofactor 3 and power 2.
    while (cofactor.factorOut(letterTerm, divided)) {
        cofactor = divided;
        ++power;
    }
    // A letter still in the cofactor, such as the x + 1 left from x^2 + x, would put the unknown
    // on both sides of the result.
    if (power == 0 || cofactor.hasVar(letter))
        return false;
    MExpression value = others / cofactor;
    value.simplifyExpression(mode, nullptr, 0);
    MExpression unknown = MExpression(name) ^ MExpression(long(power));
    unknown.simplifyExpression(SIQUOTIENTOFSUMS, nullptr, 0);
    out = MEquation(unknown, value);
    return true;
}
