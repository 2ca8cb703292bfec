#pragma once

#include "core/CObject.h"
#include "math/objects/MInequality.h"
#include "output/MPrintable.h"

class MLineGraph;
class MMathObject;

// Two inequalities joined by "and" or "or"; an "and" pair that shares its middle prints as a chain
// 'a < x < b'.
class MCompoundInequality : public CObject, public MPrintable
{
    VN_DECLARE_PERSISTENT(MCompoundInequality)

public:
    enum Junction
    {
        invalid = 0,
        conjunction = 55,
        disjunction = 56
    };

    // 1 < 1 and 1 > 1.
    MCompoundInequality();
    // The chain a rel1 b rel2 c.
    MCompoundInequality(const MExpression& a, int rel1, const MExpression& b, int rel2, const MExpression& c);
    // Another junction is stored as invalid.
    MCompoundInequality(const MInequality& first, int junction, const MInequality& second);
    // 'x < 1 or x > 5', '-2 <= x < 3'; text that is neither form, or whose parts are invalid, gets the
    // invalid junction.
    explicit MCompoundInequality(CString text);
    MCompoundInequality(const MCompoundInequality& other);
    MCompoundInequality& operator=(const MCompoundInequality& other);
    ~MCompoundInequality() override;
    void copyCompoundInequality(const MCompoundInequality& other) { *this = other; }

    bool setJunctionCode(int junction);
    // A junction and four valid sides; the relation codes play no part.
    bool isValid() const;
    bool canManualEdit() const { return isValid(); }
    // An "and" pair in one direction whose middle sides are equal.
    bool canPrintInShortForm() const;
    // Rewrites an "and" pair into a chain with less signs where it can.
    void tryToWriteInShortForm();
    CString print() const;
    CString getManualEditFormat();
    MTextSize PDOutput(VnPainter* painter, CPoint& point, int measureOnly) override;
    MTextSize PDOutput(VnPainter* painter, CPoint& point, QFont* font, int measureOnly);
    bool canGetForMathJax(MMathJax::Type type) override;
    CString getForMathJaxInsideMathOnly(MMathJax::Type type) override;
    // The two pairs equal in either order; the junction is not compared.
    bool operator==(const MCompoundInequality& other) const;
    bool operator!=(const MCompoundInequality& other) const { return !(*this == other); }
    int getSignature() const;
    bool isSolution(const MExpression& value, const MExpression& variable) const;
    bool getMaxValue(double& out) const;
    void resetSizeData();
    bool containsIllegalExpression() const;
    bool containsExpressionType(int kind) const;
    bool canBeSurroundedBySimpleTexParen() const;
    QList<MExpression*> collectExpressions() const override;

    // The simplest equivalent of two linear inequalities in one variable: an inequality, an equation, a
    // chain or a solution set (all reals, no solution), into result. False for the set answers and when
    // nothing applies (result untouched then).
    bool solve(MMathObject& result) const;
    // The solution is not itself a compound inequality.
    bool isSpecialCase() const;
    // The solution drawn on a number line (defined with the number line, in ridoreva/graphs).
    bool getSolutionAsGraph(MLineGraph& graph, MMathObject& result) const;
    bool getSolutionAsGraph(MLineGraph& graph) const;
    // Both signs reversed; "or" becomes "and" and anything else "or".
    void invertAll();
    // variable below p or above q ("or"), or between them ("and"), for two different random numbers of the
    // kind in the range; gives up after a bounded number of equal draws (the junction is invalid then).
    void createRandom(const MExpression& variable, int low, int high, int kind);

    // Version 1, both inequalities, the junction as stored.
    void Serialize(CArchive& ar) override;

    MInequality m_first;
    MInequality m_second;
    int m_junction = conjunction;
};

// Both of the less kind or both of the greater kind; not equal points nowhere.
bool pointInSameDirection(const MInequality& a, const MInequality& b);
// < or <=, > or >=, with even chances.
int getRandLessThan();
int getRandGreaterThan();
