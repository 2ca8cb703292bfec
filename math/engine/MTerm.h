#pragma once

#include "math/engine/MNumber.h"
#include "math/engine/MVariableList.h"
#include "output/MTextSize.h"

class CArchive;
class MExpression;
class MSimplificationOptions;
class QFont;

// Term statuses: a simplified term (40) compares and combines without copies.
enum TermStatus
{
    TSSIMPLIFIED = 40,
    TSUNSIMPLIFIED = 45
};

// A monomial: an exact coefficient times variable factors, for example 3x^2y,
// -pi/2, 2i or 5 degrees. Every status other than 40 counts as not simplified;
// an operation that sets the status also drops the cached layout box. A
// simplified term has a simplified coefficient, no variables when the
// coefficient is zero, no variable i (powers of i live in the coefficient) and
// a simplified variable list.
class MTerm : public MPrintable
{
public:
    MTerm()
        : coef(0L, 0)
    {
    }
    explicit MTerm(long n);
    explicit MTerm(int n)
        : MTerm(static_cast<long>(n))
    {
    }
    explicit MTerm(const MNumber& c);
    explicit MTerm(const MVar& v);
    MTerm(const MNumber& c, const MVar& v);
    // c times the special variable of that code; any code outside 1-31 gives the
    // term 0.
    MTerm(int code, int power, long c);
    // 1 times letter^power for an ASCII letter other than i; otherwise the term
    // 0.
    MTerm(char letter, int power);
    // c (imaginary when asked) times each leading ASCII letter of the text.
    MTerm(const MNumber& c, int imaginary, const char* letters);
    // The term parse reads, or the term 0 when it fails.
    explicit MTerm(const char* text);
    MTerm(const MTerm& other) = default;
    MTerm(MTerm&& other) noexcept = default;
    MTerm& operator=(const MTerm& other) = default;
    MTerm& operator=(MTerm&& other) noexcept;
    ~MTerm() override = default;

    void makeDefaultTerm();
    void simplify(int mode);
    void setStatus(int simplified);
    int getStatus() const { return status; }
    bool isSimplified() const { return status == TSSIMPLIFIED; }
    void resetSizeData() { sizeValid = 0; }

    MTerm operator*(const MTerm& b) const;
    MTerm& operator*=(const MTerm& b);
    MTerm operator-() const;
    void changeSign();
    bool operator==(const MTerm& b) const
    {
        if (status != TSSIMPLIFIED || b.status != TSSIMPLIFIED)
            return equalsSimplified(b);
        return coef == b.coef && vars == b.vars;
    }
    bool operator!=(const MTerm& b) const { return !(*this == b); }
    // The same stored coefficient and variables in the same state, the same measured size kept: what a rule
    // reads of the term, and what it carries on, is the same.
    bool isIdenticalTo(const MTerm& b) const;

    MNumber getCoef() const { return coef; }
    void setCoef(const MNumber& c);
    const MVariableList& getVariables() const { return vars; }
    void makeNumInCoefOne();
    void eliminateAllButRealCoef();
    bool isImaginary() const;
    bool isNonNegative();
    bool isNumber(int piIsNumber, int eIsNumber) const;
    int countVars(int skipE, int skipPi) const;
    bool hasAnyVars(int imaginaryCounts) const;
    bool hasVarUnsimplified(char letter) const;
    bool isValueUnsimplified(long n) const;
    bool isInteger() const;
    bool isInteger(long& value) const;
    bool isRational(int allowPiAndE) const;
    int getDegree(int skipE) const;
    long getPower(char letter);
    bool setPower(char letter, int power);
    bool setPower(MVar& v);
    bool deleteVar(char letter);
    char getMaxPower(int flag) const;
    bool getMaxPowerEx(MVar& out, int flag) const;
    int getVars(int& count, char* letters);
    // A new array (the caller owns it, released with delete[]); powers set to 1
    // unless kept.
    MVar* getVarsEx(int& count, int keepPowers) const;
    MTerm getVarPart(int skipE, int skipPi) const;
    MTerm getNonVarPart(int skipPi, int skipE) const;
    MTerm getRadicalPart() const;
    int size() const;
    bool getMaxValue(double& out) const;
    // The value with the letter taken as x; false for other variables or an
    // imaginary term.
    bool asDecimal(double& out, char letter, double x) const;
    MExpression substitute(char letter, const MExpression& value, int bare) const;
    bool containsExpressionType(int type) const;
    unsigned getSignature() const;

    // Parsing of typed term text.
    bool parse(const char* text);
    static bool parseSpecialVariable(const char* text, MVar& var, int& length);
    static bool parseSubscript(CString text, int& position, MVar& var);

    // Output.
    CString print() const;
    CString getManualEditFormat() const { return print(); }
    MTextSize PDOutput(VnPainter* painter, CPoint& point, QFont* font, int noSign, int omitUnit,
                       int measureOnly);
    CString printToMathJax(MMathJax::Type type, int noSign, int omitUnit) const;
    bool canBeSurroundedBySimpleTexParen() const;
    bool hasShrinkingTeXCommand() const;
    int numSignificantDigits() const;
    int numDecimalPlaces() const;

    MTextSize PDOutput(VnPainter* painter, CPoint& point, int measureOnly) override;
    bool canGetForMathJax(MMathJax::Type type) override;
    CString getForMathJaxInsideMathOnly(MMathJax::Type type) override;
    QList<MExpression*> collectExpressions() const override;

    // Powers, roots, logarithms and derivatives (MTerm_powers.cpp). Indexes below 2 are refused (false, or
    // the neutral result), and results that would not fit a long fall back to an exact unexpanded form.
    // Nothing is written for an index below 2.
    void reduceRoot(int n, MExpression& outside, MExpression& inside, MSimplificationOptions* options) const;
    bool canReduceRoot(int n) const;
    bool getRoot(int n, MTerm& out) const;
    bool isPowerOf(const MTerm& base, MExpression& exponent) const;
    MExpression computeFalseConjugate(int n) const;
    // With absOfEvenPowers, x^(2k) raised to e gives |x|^(2k e) (for an e whose root of x^(2k) is |x|^k).
    MExpression distributeExponent(const MExpression& e, bool absOfEvenPowers = false) const;
    MExpression getPrimePowerFactorization(int useExponents) const;
    // How many times base divides value; value is divided by that power of base in place.
    static int doTermLog(MTerm& value, MTerm base);
    bool pickOffExponent(MExpression& out);
    bool getGlobalExponent(MExpression& out) const;
    // Mode 0 is the power rule; 301-399 give the typical wrong derivatives offered as answer choices.
    void differentiate(char letter, int mode);

    friend bool areLike(const MTerm& a, const MTerm& b);
    friend bool add(const MTerm& a, const MTerm& b, MTerm& result);
    friend bool subtract(const MTerm& a, const MTerm& b, MTerm& result);
    friend bool addOptimized(MTerm& a, MTerm& b);
    friend bool canDivide(const MTerm& a, const MTerm& b);
    friend bool divideAny(const MTerm& a, const MTerm& b, MTerm& result);
    friend bool dividesEvenly(const MTerm& a, const MTerm& b);
    friend bool divideEvenly(const MTerm& a, const MTerm& b, MTerm& result);
    friend MTerm GCF(const MTerm& a, const MTerm& b);
    friend void cancelGCF(MTerm& a, MTerm& b);
    friend CArchive& operator<<(CArchive& ar, MTerm& t);
    friend CArchive& operator>>(CArchive& ar, MTerm& t);

private:
    // A copy in simplified form (this term itself needs no copy when it is
    // simplified).
    MTerm simplifiedCopy() const;
    // operator== for terms not both simplified.
    bool equalsSimplified(const MTerm& b) const;
    // The variables are real ones: not only a lone degree mark.
    bool hasRealVariables() const;

    MNumber coef;
    MVariableList vars;
    int status = TSSIMPLIFIED;
    int sizeValid = 0;
    MTextSize cachedSize;
};

bool areLike(const MTerm& a, const MTerm& b);
// Like terms only; false with the result untouched otherwise.
bool add(const MTerm& a, const MTerm& b, MTerm& result);
bool subtract(const MTerm& a, const MTerm& b, MTerm& result);
bool addOptimized(MTerm& a, MTerm& b);
bool canDivide(const MTerm& a, const MTerm& b);
bool divideAny(const MTerm& a, const MTerm& b, MTerm& result);
bool dividesEvenly(const MTerm& a, const MTerm& b);
bool divideEvenly(const MTerm& a, const MTerm& b, MTerm& result);
MTerm GCF(const MTerm& a, const MTerm& b);
void cancelGCF(MTerm& a, MTerm& b);

// Compares at most n characters with A-Z folded to lower case.
int vnStrniCmp(const char* a, const char* b, unsigned long n);

CArchive& operator<<(CArchive& ar, MTerm& t);
CArchive& operator>>(CArchive& ar, MTerm& t);

extern const MTerm g_TermNum_0;
extern const MTerm g_TermNum_1;
extern const MTerm g_TermNum_Neg_1;
extern const MTerm g_TermVar_i;
extern const MTerm g_TermVar_e;
