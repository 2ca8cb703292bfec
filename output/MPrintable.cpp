/*
 * Wraps an object's formula text in delimiters and queries or changes the expressions it holds.
 * getForMathJax asks canGetForMathJax whether a syntax is available and only then fetches the text
 * from getForMathJaxInsideMathOnly. The expression services run through the function pointers
 * given to setExpressionHooks; until then they return 0 or do nothing.
 */
#include "output/MPrintable.h"

#include <algorithm>

namespace {

MPrintable::ExpressionHooks& expressionHooks()
{
    static MPrintable::ExpressionHooks hooks;
    return hooks;
}

// The maximum starts at 0, so a negative figure is never reported.
template <class Figure>
int largestOver(QList<MExpression*> const& expressions, Figure figure)
{
    int largest = 0;
    if (!figure)
        return largest;
    for (MExpression const* expression : expressions)
        largest = std::max(largest, figure(expression));
    return largest;
}

} // namespace

// A class with formulas overrides this together with getForMathJaxInsideMathOnly; with one alone,
// getForMathJax here stays empty.
bool MPrintable::canGetForMathJax(MMathJax::Type)
{
    return false;
}

CString MPrintable::getForMathJax(MMathJax::Type type)
{
    auto textIn = [this](MMathJax::Type syntax) {
        return canGetForMathJax(syntax) ? getForMathJaxInsideMathOnly(syntax) : CString();
    };
    auto asTeX = [](CString const& tex) { return CString("\\(") + tex + "\\)"; };
    auto asAsciiMath = [](CString const& ascii) { return CString("`") + ascii + "`"; };

    switch (type) {
    case MMathJax::TeX: {
        CString const tex = textIn(MMathJax::TeX);
        return tex.IsEmpty() ? CString() : asTeX(tex);
    }
    case MMathJax::AsciiMath: {
        CString const ascii = textIn(MMathJax::AsciiMath);
        return ascii.IsEmpty() ? CString() : asAsciiMath(ascii);
    }
    case MMathJax::Both: {
        CString const tex = textIn(MMathJax::TeX);
        CString const ascii = textIn(MMathJax::AsciiMath);
        if (tex.IsEmpty() && ascii.IsEmpty())
            return CString();
        // TeX delimiters take four bytes and backticks two, so this compares the finished lengths
        // and gives ties to TeX. With 10 bytes of TeX, 11 of AsciiMath keep AsciiMath (13 against
        // 14), while 12 make it 14 each and TeX is used.
        if (!tex.IsEmpty() && (ascii.IsEmpty() || ascii.GetLength() >= tex.GetLength() + 2))
            return asTeX(tex);
        return asAsciiMath(ascii);
    }
    }
    return CString();
}

CString MPrintable::getForMathJaxInsideMathOnly(MMathJax::Type)
{
    return CString();
}

QList<MExpression*> MPrintable::collectExpressions() const
{
    return {};
}

int MPrintable::digitsInLongestNumber() const
{
    return largestOver(collectExpressions(), expressionHooks().digitsInLongestNumber);
}

int MPrintable::maxNumDecimalPlaces() const
{
    return largestOver(collectExpressions(), expressionHooks().maxNumDecimalPlaces);
}

void MPrintable::replaceFractionsOfRealNumbersWithDecimals()
{
    auto const replace = expressionHooks().replaceFractionOfRealNumbers;
    if (!replace)
        return;
    for (MExpression* expression : collectExpressions())
        replace(expression);
}

void MPrintable::setExpressionHooks(ExpressionHooks const& hooks)
{
    expressionHooks() = hooks;
}
