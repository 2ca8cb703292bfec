#pragma once

#include "core/VnDepthGuard.h"
#include "output/MMathJax.h"

#include <QtCore/QString>

class CArchive;
class CString;
class MExpression;
class MMathObject;

// Simplifying or comparing an expression subscript runs the engine one level down, where letters may carry
// subscripts in turn, and each level does so several times over (every mode a pipeline tries, every pair
// of letters compared), so the work grows by a factor per level. Past this nesting, or this many subscripts
// entered under one outermost, a subscript is left as written and compared as written.
struct MSubscriptWork : VnDepthLimits
{
    static constexpr int maxDepth = 3;
    static constexpr long maxEntries = 4096;
};

// One variable factor of a term: a letter or a special symbol code 1-31 (pi,
// theta, infinity, the Greek letters, blank, degree mark, ellipses, capital
// delta, box), an integer power and an optional subscript, which the variable
// owns. The unsubscripted letter e stands for Euler's number and code 1 for pi.
class MVar
{
public:
    // The special symbol codes.
    enum SpecialCode : char
    {
        PI = 1,
        THETA = 2,
        INFINITY_SIGN = 3,
        PHI = 22,
        BLANK = 26,
        DEGREES = 27,
        ELLIPSIS = 28,
        RAISEDELLIPSIS = 29,
        CAPDELTA = 30,
        BOX = 31
    };

    MVar() = default;
    // Takes ownership of the subscript, which may be null.
    MVar(char letter, long power, MMathObject* subscript);
    // Owns a copy of the subscript.
    MVar(char letter, long power, const MMathObject& subscript);
    // Variables are copied, moved and dropped by the million with their terms, nearly all without a
    // subscript: that case is inline, the subscript's copy and deletion are not.
    MVar(const MVar& other)
        : m_letter(other.m_letter)
        , m_power(other.m_power)
        , m_subscript(other.m_subscript ? copyOf(*other.m_subscript) : nullptr)
    {
    }
    MVar(MVar&& other) noexcept
        : m_letter(other.m_letter)
        , m_power(other.m_power)
        , m_subscript(other.m_subscript)
    {
        other.m_subscript = nullptr;
    }
    MVar& operator=(const MVar& other)
    {
        if (this != &other) {
            if (other.m_subscript || m_subscript)
                setSubscript(other.m_subscript ? copyOf(*other.m_subscript) : nullptr);
            m_letter = other.m_letter;
            m_power = other.m_power;
        }
        return *this;
    }
    MVar& operator=(MVar&& other) noexcept
    {
        if (this != &other) {
            if (m_subscript)
                deleteSubscript();
            m_subscript = other.m_subscript;
            other.m_subscript = nullptr;
            m_letter = other.m_letter;
            m_power = other.m_power;
        }
        return *this;
    }
    ~MVar()
    {
        if (m_subscript)
            deleteSubscript();
    }

    // Clears the fields without deleting anything, for raw storage.
    void initObject();
    void resetAll();

    char getLetter() const { return m_letter; }
    void setLetter(char letter) { m_letter = letter; }
    long getPower() const { return m_power; }
    void setPower(long power) { m_power = power; }
    MMathObject* getSubscript() const { return m_subscript; }
    // Deletes the old subscript and takes ownership of the new one (may be null).
    void setSubscript(MMathObject* subscript);
    // The subscript's expression when it holds one, else null.
    MExpression* getSubscriptExpression() const;

    bool isSpecialVariable() const { return isSpecialVariable(m_letter); }
    static bool isSpecialVariable(char letter);
    // The plain-text name of a special code ("PI", "THETA" ...); "?" for anything
    // else.
    static CString getSpecialVariableText(char letter);

    void simplify(int mode);
    void substitute(char letter, const MExpression& value, int bare);
    bool eliminateDoubleNegatives();
    bool containsExpressionType(int kind) const;
    bool canManualEdit() const;
    CString getManualEditFormat() const;
    CString print() const;
    CString getSubscriptShortForm() const;
    CString getSubscriptText() const;

    // Typeset and MathJax forms.
    QString getLetterText() const;
    CString printToMathJax(MMathJax::Type type) const;
    CString getMathJaxLetter(MMathJax::Type type) const;
    CString getMathJaxSubscript(MMathJax::Type type) const;
    CString getMathJaxExponent(MMathJax::Type type) const;
    bool canGetForMathJax(MMathJax::Type type) const;
    bool canBeSurroundedBySimpleTexParen() const;
    bool hasShrinkingTeXCommand() const;
    int numSignificantDigits() const;
    int numDecimalPlaces() const;

private:
    static MMathObject* copyOf(const MMathObject& subscript);
    // Deletes the subscript and leaves none.
    void deleteSubscript();

    char m_letter = 0;
    long m_power = 0;
    MMathObject* m_subscript = nullptr;
};

// Same letter, and equal subscripts or none on both; the power does not take
// part.
bool areSameVariable(const MVar& a, const MVar& b);
// The same test against a letter and a subscript (null: the variable must have
// none).
bool areSameVariable(const MVar& v, char letter, MMathObject* subscript);

CArchive& operator<<(CArchive& ar, MVar& v);
CArchive& operator>>(CArchive& ar, MVar& v);
