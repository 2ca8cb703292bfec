#pragma once

#include "core/CString.h"
#include "output/MMathJax.h"

#include <memory>
#include <vector>

class MExpression;
class MMathList;

// A function given by pieces, each an expression under a condition (a math list). A working object, never
// stored; so far it reads and writes its typed form and shows itself as a math list. Its conditions are
// math lists, so its code lives with them in typeset/.
class MPiecewiseFunction
{
public:
    MPiecewiseFunction();
    MPiecewiseFunction(const MPiecewiseFunction& other);
    ~MPiecewiseFunction();
    MPiecewiseFunction& operator=(const MPiecewiseFunction&) = delete;

    void removeAll();
    void add(const MExpression& function, const MMathList& condition);
    int count() const { return int(m_functions.size()); }
    const MExpression* getFunction(int i) const;
    const MMathList* getCondition(int i) const;

    // '[piecewise function [f] if [c], ...]', the word "function" optional, case ignored; true when at
    // least one piece was read.
    bool parse(CString text);
    // Every condition editable as typed text.
    bool canManualEdit() const;
    // The typed form that parse reads back; empty when a condition cannot be typed.
    CString getManualEditFormat() const;
    CString print() const;
    // Every piece's function and condition have web-math text.
    bool canGetForMathJax(MMathJax::Type type) const;
    // TeX cases (type 0) or the AsciiMath brace form: a row per piece, the function then the condition.
    CString getForMathJaxInsideMathOnly(MMathJax::Type type) const;
    // A left brace before a two-column table of pieces and conditions, as one figure carrying the typed
    // form.
    MMathList getAsList() const;

private:
    std::vector<std::unique_ptr<MExpression>> m_functions;
    std::vector<std::unique_ptr<MMathList>> m_conditions;
};
