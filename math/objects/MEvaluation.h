#pragma once

#include "core/CObject.h"
#include "core/CString.h"
#include "output/MPrintable.h"
#include "output/MTextSize.h"

#include <QList>

#include <memory>

class CPoint;
class MExpression;
class MMathList;
class MTerm;
class QFont;
class VnPainter;

// An evaluation: an expression at a point (style 1, typeset as f(a)) or between a lower and an upper bound
// (style 2, an evaluation bar). Each bound is a math list, normally one expression or one equation such as
// x = 2. It is valid when the expression and the lower limit are present and the style is 1 or 2; an
// invalid evaluation compares equal to any other. Its limits are math lists, so its code lives with them in
// typeset/.
class MEvaluation : public CObject, public MPrintable
{
    VN_DECLARE_PERSISTENT(MEvaluation)

public:
    enum Style
    {
        atPoint = 1,
        betweenBounds = 2
    };

    MEvaluation();
    // Word form "[eval [f] at [a]]" or "[eval [f] from [a] to [b]]" ("evaluate" too, any case); text of
    // another form leaves the evaluation empty.
    explicit MEvaluation(const char* text);
    MEvaluation(const MExpression& function, const MMathList& lower, const MMathList& upper);
    MEvaluation(const MExpression& function, const MExpression& lower, const MExpression& upper);
    MEvaluation(const MExpression& function, const MExpression& point, int style);
    MEvaluation(const MExpression& function, const MMathList& point, int style);
    MEvaluation(const MEvaluation& other);
    MEvaluation& operator=(const MEvaluation& other);
    ~MEvaluation() override;

    void setEvaluation(const MExpression& function, const MMathList& lower, const MMathList& upper);
    void setEvaluation(const MExpression& function, const MExpression& lower, const MExpression& upper);
    void setEvaluation(const MExpression& function, const MMathList& lower, int style);
    void setEvaluation(const MExpression& function, const MExpression& lower);
    void setExpression(const MExpression& function);
    void setLowerLimit(const MMathList& lower);
    // Also makes the style 2.
    void setUpperLimit(const MMathList& upper);
    void setStyle(int style) { m_style = style; }
    void resetAll();

    int getStyle() const { return m_style; }
    const MExpression* getExpression() const { return m_expression.get(); }
    const MMathList* getLowerLimit() const { return m_lowerLimit.get(); }
    const MMathList* getUpperLimit() const { return m_upperLimit.get(); }

    bool isValid() const;
    bool canManualEdit() const { return true; }
    bool isCompletelyValid() const;
    bool operator==(const MEvaluation& other) const;
    bool operator!=(const MEvaluation& other) const;
    // 0 when invalid; else 30000 x the lower limit's signature + the expression's (+ 200 x the upper limit's
    // when present), wrapping.
    int getSignature() const;
    bool getMaxValue(double& out) const;
    bool containsTerm(const MTerm& t) const;
    bool containsExpressionType(int kind) const;
    void resetSizeData();
    void substitute(char, const MExpression&, int) {}

    // A from-to evaluation whose bounds are single expressions or variable = value equations.
    bool canEvaluate() const;
    // The unsimplified difference F(upper) - F(lower) (0 for a constant with plain bounds); false, result
    // untouched, when it cannot be evaluated or a substitution replaces nothing.
    bool evaluate(MExpression& result) const;
    bool evaluateIncorrectly(MExpression&, int, int, int) const { return false; }
    // The value of the evaluated difference with letter set to value; false when undefined.
    bool asDecimal(double& out, char letter, double value) const;
    // The list as one equation whose left side is a lone variable: that variable and the right side.
    static bool parseLimit(const MMathList* list, MExpression& variable, MExpression& value);

    // "eval [ f ] at [a]" / "eval [ f ] from [a] to [b]"; "Invalid Evaluation" when invalid.
    CString print() const;
    // "eval(f, a)" or "eval(f, a, b)" where the bounds are single expressions, else the bracketed word form.
    CString getManualEditFormat() const;

    bool canBeSurroundedBySimpleTexParen() const;
    bool lowerLimitCanBeSurroundedBySimpleTeXParen() const;
    CString getLowerLimitMathJaxInsideMathOnly(MMathJax::Type type) const;
    CString getUpperLimitMathJaxInsideMathOnly(MMathJax::Type type) const;
    QList<MExpression*> collectExpressions() const override;
    bool canGetForMathJax(MMathJax::Type type) override;
    CString getForMathJaxInsideMathOnly(MMathJax::Type type) override;
    // The limits' font size (13/20 of the font's for style 2) and boldness; the lists keep them.
    void setLimitFonts(QFont* font);
    MTextSize PDOutput(VnPainter* painter, CPoint& point, int measureOnly) override;
    MTextSize PDOutput(VnPainter* painter, CPoint& point, QFont* font, int measureOnly);

    // Version 1, a content flag, then the style, the expression, the lower limit and the upper limit with
    // its flag.
    void Serialize(CArchive& ar) override;

private:
    bool expressionNeedsParen() const;

    int m_style = atPoint;
    std::unique_ptr<MExpression> m_expression;
    std::unique_ptr<MMathList> m_lowerLimit;
    std::unique_ptr<MMathList> m_upperLimit;
};
