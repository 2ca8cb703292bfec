#pragma once

#include "core/CString.h"
#include "output/MMathJax.h"

#include <memory>
#include <vector>

class MCompoundInequality;
class MEquation;
class MExpression;
class MInequality;
class MMathList;
class MMathSet;
class MPoint;
class MRidorevaGraph;

// A function given by pieces, each an expression under a condition (a math list). A working object, never
// stored: it reads and writes its typed form, shows itself as a math list, evaluates itself and is drawn
// on coordinate planes. Evaluation, limits and drawing use only a condition that is one equation,
// inequality or compound inequality. Its conditions are math lists, so its code lives with them in
// typeset/; the drawing needs the coordinate plane and is defined with it in ridoreva/graphs.
class MPiecewiseFunction
{
public:
    MPiecewiseFunction();
    MPiecewiseFunction(const MPiecewiseFunction& other);
    ~MPiecewiseFunction();
    MPiecewiseFunction& operator=(const MPiecewiseFunction&) = delete;

    void removeAll();
    void set(const MExpression& f1, const MMathList& c1, const MExpression& f2, const MMathList& c2);
    void add(const MExpression& function, const MMathList& condition);
    void add(const MExpression& function, const MInequality& condition);
    void add(const MExpression& function, const MCompoundInequality& condition);
    void add(const MExpression& function, const MEquation& condition);
    int count() const { return int(m_functions.size()); }
    const MExpression* getFunction(int i) const;
    const MMathList* getCondition(int i) const;

    // The value of the first piece whose condition holds at x, simplified; false (out untouched) when
    // none holds. The second form gives the integer 0 then.
    bool evaluateAt(const MExpression& x, const MExpression& variable, MExpression& out) const;
    MExpression evaluateAt(const MExpression& x, const MExpression& variable) const;
    // From the left (side -1), the right (1) or both (0), over the pieces bounded by an inequality with x
    // on its edge; 1/0 simplified when there is none, or when pieces meeting there disagree.
    MExpression limitAt(const MExpression& x, const MExpression& variable, int side) const;
    // Defined at x, and within 0.1 of its value at x - 0.01 and x + 0.01.
    bool continuousAt(const MExpression& x, const MExpression& variable) const;
    // 90 degrees or 91 radians on every function.
    void setTrigUnits(int units);
    bool containsIllegalExpression() const;
    // The functions' signatures plus 101 times the conditions', wrapping; 0 without pieces.
    int getSignature() const;

    // Draws the pieces on the graph with open dots at excluded ends and points at included ones.
    void drawOnGraph(MRidorevaGraph* graph, unsigned colour, bool swapped) const;
    // A new graph of the window (the caller owns it) with the pieces drawn on it.
    MRidorevaGraph* drawOnGraph(int xMin, int xMax, int yMin, int yMax, double height, double width, int labelAxes,
                                int drawGrid, int squareAspectRatio, int labelScale, unsigned colour) const;
    MRidorevaGraph* drawOnGraph(int n, double size, unsigned colour) const;
    // Draws one piece and collects its open and closed end points; false for a condition it cannot use.
    static bool addSection(MRidorevaGraph* graph, const MExpression& f, const MMathList& condition, MMathSet& open,
                           MMathSet& closed, unsigned colour, bool swapped);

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

// The point of f's graph at x = a: 2 where f is defined there, 1 at a hole (the point where the hole is
// drawn), 0 where there is no point.
int evaluateFunctionAt(MExpression f, MExpression a, MPoint& point);
