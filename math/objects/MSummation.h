#pragma once

#include "core/CObject.h"
#include "core/CString.h"
#include "output/MPrintable.h"
#include "output/MTextSize.h"

#include <QList>

#include <memory>

class CPoint;
class MEquation;
class MExpression;
class MTerm;
class QFont;
class VnPainter;

// A sum in sigma notation: a lower-limit equation (index = first value), an upper limit and a body. It is
// complete when all three parts are present; only the single-part setters leave it partly filled, which
// every other operation treats as incomplete. An incomplete summation compares equal to any other.
class MSummation : public CObject, public MPrintable
{
    VN_DECLARE_PERSISTENT(MSummation)

public:
    MSummation();
    // Typed text "[sum from [n = 1] to [10] of [2n + 1]]" ("sum", "the sum" or "thesum" in any case; outer
    // brackets optional); a missing block leaves the summation empty.
    explicit MSummation(const char* text);
    MSummation(const MEquation& lower, const MExpression& upper, const MExpression& body);
    MSummation(const MSummation& other);
    MSummation& operator=(const MSummation& other);
    ~MSummation() override;

    void setSummation(const MEquation& lower, const MExpression& upper, const MExpression& body);
    void setLowerLimit(const MEquation& lower);
    void setUpperLimit(const MExpression& upper);
    void setFormula(const MExpression& body);
    const MEquation* getLowerLimit() const { return m_lowerLimit.get(); }
    const MExpression* getUpperLimit() const { return m_upperLimit.get(); }
    const MExpression* getFormula() const { return m_body.get(); }

    bool isValid() const { return m_lowerLimit && m_upperLimit && m_body; }
    bool isCompletelyValid() const;
    bool operator==(const MSummation& other) const;
    bool operator!=(const MSummation& other) const;
    // 0 when incomplete; else 30000 x the lower-limit equation's + 200 x the upper limit's + the body's
    // signature, wrapping.
    int getSignature() const;
    bool getMaxValue(double& out) const;
    bool containsTerm(const MTerm& t) const;
    bool containsExpressionType(int kind) const;
    void resetSizeData();
    void substitute(char letter, const MExpression& value, int flag);
    // upper - first value as an integer (not that plus one); 0 when incomplete or not an integer.
    int getTermCount() const;

    // "sum from [n = 1] to [ 10 ] of [ 2n + 1 ]"; "Invalid Summation" when incomplete.
    CString print() const;
    CString getManualEditFormat() const { return "[" + print() + "]"; }
    bool canManualEdit() const { return true; }

    // An index that is a lone variable running over integers from the first value up to the upper limit.
    bool canEvaluate() const;
    // The terms body(first) + ... + body(last), each simplified with mode (0: not); grouped terms print as
    // one group each. False, out unchanged, when it cannot be evaluated or has more than 1000 terms.
    bool evaluate(MExpression& out, int mode, int grouped);
    // Typical wrong sums: 1 only the first and last terms, 2 from 1, 3 the upper limit taken as a count.
    bool evaluateIncorrectly(MExpression& out, int errorType, int mode, int grouped);

    // Typesetting and web text (MSummation_draw.cpp).
    QList<MExpression*> collectExpressions() const override;
    bool canGetForMathJax(MMathJax::Type type) override;
    CString getForMathJaxInsideMathOnly(MMathJax::Type type) override;
    MTextSize PDOutput(VnPainter* painter, CPoint& point, int measureOnly) override;
    MTextSize PDOutput(VnPainter* painter, CPoint& point, QFont* font, int measureOnly);
    static QFont getSigmaFont(QFont* font);
    static QFont getLimitFont(QFont* font);
    bool ruleNeedsParen() const;

    // Version 1, a presence flag, then the lower-limit equation, the upper limit and the body.
    void Serialize(CArchive& ar) override;

private:
    void resetAll();

    std::unique_ptr<MEquation> m_lowerLimit;
    std::unique_ptr<MExpression> m_upperLimit;
    std::unique_ptr<MExpression> m_body;
};
