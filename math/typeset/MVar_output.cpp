/*
 * Writes one factor of a term, a letter with an optional subscript and a power, as display text or
 * MathJax notation, and answers questions about its form and digits. A letter found by
 * findSpecialVariable takes its text from that record, while others stand for themselves. MathJax
 * output joins letter, subscript and exponent in that order. A subscript is either plain text or
 * an expression, and the methods treat the two apart.
 */
#include "math/engine/MVar.h"

#include "core/CString.h"
#include "math/engine/MExpression.h"
#include "math/engine/MNumber.h"
#include "math/engine/MSpecialVariable.h"
#include "math/typeset/MMathObject.h"
#include "math/typeset/MTypesetFonts.h"

#include <algorithm>

QString MVar::getLetterText() const
{
    const MSpecialVariable* special = findSpecialVariable(m_letter);
    if (!special)
        return QString(QLatin1Char(m_letter));
    // A symbol code takes precedence; display is used only for a special variable without one.
    if (special->symbolCode)
        return getChar(special->symbolCode);
    return QString::fromUtf8(special->display);
}

CString MVar::printToMathJax(MMathJax::Type type) const
{
    return getMathJaxLetter(type) + getMathJaxSubscript(type) + getMathJaxExponent(type);
}

CString MVar::getMathJaxLetter(MMathJax::Type type) const
{
    const MSpecialVariable* special = findSpecialVariable(m_letter);
    if (!special)
        return CString(m_letter);
    return type == MMathJax::AsciiMath ? special->asciiMath : special->tex;
}

CString MVar::getMathJaxSubscript(MMathJax::Type type) const
{
    if (!m_subscript)
        return CString();
    // Plain text must be non-empty and accepted as a text subscript. Otherwise the word ERROR goes
    // into the output in place of the subscript, without the underscore.
    if (m_subscript->getType() == MMathObject::textType) {
        const CString text = m_subscript->extractString();
        if (!text.IsEmpty() && MMathJax::canBeTextSubscript(type, text))
            return "_" + MMathJax::formatTextBlock(type, text);
        return "ERROR";
    }
    MExpression* expression = getSubscriptExpression();
    if (!expression || !expression->canGetForMathJax(type))
        return "ERROR";
    const CString text = expression->printToMathJax(type, 0, 0, 0, 0, 0);
    // An underscore binds only the next element, so a longer text is grouped: n+1 becomes _(n+1)
    // in AsciiMath and _{n+1} in TeX.
    if (type == MMathJax::AsciiMath)
        return MMathJax::isOneAsciiMathElement(text, false, false) ? "_" + text : "_(" + text + ")";
    return MMathJax::isOneTexElement(text) ? "_" + text : "_{" + text + "}";
}

CString MVar::getMathJaxExponent(MMathJax::Type type) const
{
    CString text;
    if (m_power == 1)
        return text;
    // TeX raises only the next character, so a single digit may stand bare while 12 becomes ^{12}
    // and -1 becomes ^{-1}. AsciiMath takes the whole number: ^12, ^-1.
    if (type == MMathJax::AsciiMath || (m_power >= 1 && m_power <= 9))
        text.Format("^%li", m_power);
    else
        text.Format("^{%li}", m_power);
    return text;
}

bool MVar::canGetForMathJax(MMathJax::Type type) const
{
    if (!m_subscript)
        return true;
    if (m_subscript->getType() == MMathObject::textType)
        return MMathJax::canBeTextSubscript(type, m_subscript->extractString());
    MExpression* expression = getSubscriptExpression();
    if (!expression)
        return false;
    // AsciiMath has no notation for an integral or a summation inside a
    // subscript.
    if (type == MMathJax::AsciiMath &&
        (expression->containsType(ETINTEGRAL) || expression->containsType(ETSUMMATION)))
        return false;
    return expression->canGetForMathJax(type);
}

bool MVar::canBeSurroundedBySimpleTexParen() const
{
    // An exponent of any value but 1 is written, and rules simple parentheses out.
    if (m_power != 1)
        return false;
    if (!m_subscript)
        return true;
    // FindOneOf gives -1 when none of these characters occurs, so a single one of them is enough
    // to refuse.
    if (m_subscript->getType() == MMathObject::textType)
        return m_subscript->extractString().FindOneOf("gjpqyQ()/\\|#") < 0;
    if (const MExpression* expression = getSubscriptExpression())
        return expression->canBeSurroundedBySimpleTexParen();
    return true;
}

bool MVar::hasShrinkingTeXCommand() const
{
    MExpression* expression = getSubscriptExpression();
    return expression && expression->hasShrinkingTeXCommand();
}

int MVar::numSignificantDigits() const
{
    int digits = 0;
    if (m_subscript) {
        for (const MExpression* expression : m_subscript->collectExpressions())
            digits = std::max(digits, expression->digitsInLongestNumber());
    }
    // A power of 1 is not written and so does not count. The :: reaches the free function, which
    // the member of the same name would otherwise hide.
    if (m_power != 1)
        digits = std::max(digits, ::numSignificantDigits(m_power));
    return digits;
}

int MVar::numDecimalPlaces() const
{
    // The power is a whole number, so only numbers inside the subscript can add decimal places.
    int places = 0;
    if (m_subscript) {
        for (const MExpression* expression : m_subscript->collectExpressions())
            places = std::max(places, expression->maxNumDecimalPlaces());
    }
    return places;
}
