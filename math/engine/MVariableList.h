#pragma once

#include "math/engine/MVar.h"
#include "output/MPrintable.h"

#include <utility>

class QFont;

// The variable part of a term: a growable array of variable factors in the
// order in which they first appeared (lists are never sorted). A simplified
// list has no two factors that are the same variable and no factor of power 0;
// appending marks it unsimplified. The list's own simplifications pass mode 604
// (SIMINIMIZE), which only reaches subscript expressions. Slots past the count
// may still hold old factors; the list owns every slot and the subscripts in
// them. Most terms have one or two letters: those live inside the list itself.
class MVariableList : public MPrintable
{
public:
    MVariableList() = default;
    MVariableList(const MVariableList& other)
        : MPrintable()
    {
        *this = other;
    }
    MVariableList(MVariableList&& other) noexcept { *this = std::move(other); }
    // Inline, as every copy of a node copies its term.
    MVariableList& operator=(const MVariableList& other)
    {
        if (this == &other)
            return *this;
        if (other.m_count > m_capacity)
            grow(other.m_count - m_capacity);
        for (int i = 0; i < other.m_count; ++i)
            m_array[i] = other.m_array[i];
        m_count = other.m_count;
        m_simplified = other.m_simplified;
        return *this;
    }
    MVariableList& operator=(MVariableList&& other) noexcept;
    ~MVariableList() override
    {
        if (!isInline())
            releaseArray();
    }

    void emptyList();
    void grow(int n);
    void growTo(int n);
    void append(const MVar& v);
    // A copy of variable i; an empty variable out of range.
    MVar operator[](int i) const;
    // Variable i without copying; i must be in range.
    const MVar& at(int i) const { return m_array[i]; }
    // Leaves out an unsubscripted e and pi when asked; one pass without
    // allocation. Inline, as loops over the letters read it on every turn.
    int count(int skipE = 0, int skipPi = 0) const
    {
        return skipE || skipPi ? countLeavingOut(skipE, skipPi) : m_count;
    }
    // Some letter other than an unsubscripted e or pi stays whatever simplifying does: all its factors'
    // powers have one sign, so they never cancel. Reads the factors as they stand, subscripts unsimplified.
    bool keepsALetter() const;
    bool isSimplified() const { return m_simplified != 0; }
    int capacity() const { return m_capacity; }

    void simplify(int mode);
    // Order-independent; unsimplified sides are compared through simplified
    // copies.
    bool operator==(const MVariableList& other) const
    {
        if (m_simplified && other.m_simplified && m_count != other.m_count)
            return false;
        return equalsInAnyOrder(other);
    }
    bool operator!=(const MVariableList& other) const { return !(*this == other); }
    // The same variables with the same powers in the same order, both simplified or both not; false when
    // either has a subscripted variable.
    bool isIdenticalTo(const MVariableList& other) const;

    long getPower(MVar& v);
    // Sets the power of the same variable (0 removes it) or appends it; false
    // only when asked to remove an absent variable.
    bool setPower(MVar& v);
    bool setPower(char letter, long power);
    MVariableList operator*(const MVariableList& b) const;
    MVariableList& operator*=(const MVariableList& b);
    friend void cancelGCF(MVariableList& a, MVariableList& b);
    friend MVariableList GCF(MVariableList a, MVariableList b);

    int getDegree(int skipE) const;
    // The n-th root of every factor; false at the first power that n does not
    // divide.
    bool getRoot(int n, MVariableList& out) const;
    MVar getMaxPower(int skipE) const;
    // The letters, NUL-terminated, into the caller's array of at least count + 1
    // characters.
    int getVars(int& count, char* letters, int skipE, int skipPi);
    // A new array (the caller owns it, released with delete[]) of copies; null
    // when none remain.
    MVar* getVarsEx(int& count, int skipE, int skipPi, int skipZero) const;
    bool isOneVar(char letter, long power) const;
    bool hasVarUnsimplified(char letter) const;
    bool hasVarUnsimplified(const MVar& v) const;
    bool hasVarUnsimplified(const MVar& v, int& position) const;
    bool hasVariableWithSubscript() const;
    // Every power even, so the product is not negative for real values.
    bool isNonNegative() const;
    bool canReduceRoot(int n);
    // What completes every power to a multiple of n.
    MVariableList computeFalseConjugate(int n) const;
    void addNewVarsToList(const MVariableList& other);
    bool deleteVar(char letter);
    int substituteIntoSubscripts(char letter, const MExpression& value, int bare);
    bool containsExpressionType(int kind) const;
    unsigned getSignature() const;
    // Equal for lists that compare equal, whatever their order, so a differing key rules a pair out without
    // the comparison; a list not simplified is keyed as its simplified copy. Never 0.
    unsigned likenessKey() const;
    // The typed form: x^2 y as "xxy", pi x as "PI*x".
    CString print() const;

    // Typeset and MathJax forms.
    MTextSize PDOutput(VnPainter* painter, CPoint& point, QFont* font, int measureOnly) const;
    CString printToMathJax(MMathJax::Type type) const;
    bool canBeSurroundedBySimpleTexParen() const;
    bool hasShrinkingTeXCommand() const;
    int numSignificantDigits() const;
    int numDecimalPlaces() const;

    MTextSize PDOutput(VnPainter* painter, CPoint& point, int measureOnly) override;
    bool canGetForMathJax(MMathJax::Type type) override;
    QList<MExpression*> collectExpressions() const override;

private:
    int countLeavingOut(int skipE, int skipPi) const;
    // operator== past the count.
    bool equalsInAnyOrder(const MVariableList& other) const;
    // Index of the same variable, or -1.
    int find(const MVar& v) const;
    void removeAt(int index);
    void removeZeroPowers();

    static constexpr int inlineCapacity = 2;
    bool isInline() const { return m_array == m_inline; }
    // The heap array, if any, goes; the list is left empty on its inline slots.
    void releaseArray();

    int m_capacity = inlineCapacity;
    int m_count = 0;
    MVar* m_array = m_inline;
    int m_simplified = 1;
    MVar m_inline[inlineCapacity];
};

void cancelGCF(MVariableList& a, MVariableList& b);
MVariableList GCF(MVariableList a, MVariableList b);

CArchive& operator<<(CArchive& ar, MVariableList& list);
CArchive& operator>>(CArchive& ar, MVariableList& list);
