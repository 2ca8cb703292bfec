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

// An integral: an integrand, the variable of integration and optional lower and upper limits, each limit
// a math list (normally one expression). It is valid when integrand and variable are present; the limits
// are independent. Its limits are math lists, so its code lives with them in typeset/.
class MIntegral : public CObject, public MPrintable
{
    VN_DECLARE_PERSISTENT(MIntegral)

public:
    MIntegral();
    // Word form "[integral of [f] with respect to [x] from [a] to [b]]" ("integrate" too, any case; the
    // variable and the limits optional); text of another form leaves the integral empty.
    explicit MIntegral(const char* text);
    // The variable is detected from the integrand where it is not given.
    explicit MIntegral(const MExpression& integrand);
    MIntegral(const MExpression& integrand, const MExpression& variable);
    MIntegral(const MExpression& integrand, const MExpression& lower, const MExpression& upper);
    MIntegral(const MExpression& integrand, const MExpression& variable, const MExpression& lower,
              const MExpression& upper);
    MIntegral(const MIntegral& other);
    MIntegral(MIntegral&& other) noexcept;
    MIntegral& operator=(const MIntegral& other);
    MIntegral& operator=(MIntegral&& other) noexcept;
    ~MIntegral() override;

    // The pointer forms take ownership (null allowed); the others copy. None touches a part it does not
    // name.
    void set(MExpression* integrand, MExpression* variable);
    void set(MMathList* lower, MMathList* upper);
    void set(MExpression* integrand, MExpression* variable, MMathList* lower, MMathList* upper);
    void set(const MExpression& integrand, const MExpression& variable);
    void set(const MMathList& lower, const MMathList& upper);
    void set(const MExpression& integrand, const MExpression& variable, const MMathList& lower,
             const MMathList& upper);
    void setLimits(const MExpression& lower, const MExpression& upper);
    void resetObject();
    // The integrand's first variable other than e and pi, else x.
    void autoDetectVar();

    const MExpression* getIntegrand() const { return m_integrand.get(); }
    const MExpression* getVariable() const { return m_variable.get(); }
    const MMathList* getLowerLimit() const { return m_lowerLimit.get(); }
    const MMathList* getUpperLimit() const { return m_upperLimit.get(); }

    bool isValid() const { return m_integrand && m_variable; }
    bool canManualEdit() const { return isValid(); }
    bool isCompletelyValid() const;
    // Integrand and limits; the variable too only with withVariable set.
    bool containsTerm(const MTerm& t, int withVariable) const;
    bool containsExpressionType(int kind) const;
    bool getMaxValue(double& out) const;
    // integrand x 10000 + variable x 100 + lower x 10 + upper, wrapping; a missing part adds 0.
    int getSignature() const;
    // Both valid, parts mathematically equal, limits both absent or equal lists.
    bool operator==(const MIntegral& other) const;
    bool operator!=(const MIntegral& other) const { return !(*this == other); }
    // Exactly equal trees; limits must each be one expression.
    bool treeEqualExact(const MIntegral& other) const;
    bool eliminateDoubleNegatives();
    void resetSizeData();
    // Letter substitution leaves an integral unchanged.
    void substitute(char, const MExpression&, int) {}
    bool functionNeedsParen() const;

    // "Integral of [ f ] with respect to [ x ] from [a] to [b]"; "Invalid integral (AM77)" when invalid.
    CString print() const;
    // "integral(f)", "integral(f, x)", "integral(f, a, b)" or "integral(f, x, a, b)", else the bracketed word
    // form.
    CString getManualEditFormat() const;

    QList<MExpression*> collectExpressions() const override;
    bool canGetForMathJax(MMathJax::Type type) override;
    CString getForMathJaxInsideMathOnly(MMathJax::Type type) override;
    CString getLowerLimitMathJaxInsideMathOnly(MMathJax::Type type) const;
    CString getUpperLimitMathJaxInsideMathOnly(MMathJax::Type type) const;
    // The slanted sign with its limits, the integrand and the differential; measuring leaves the point.
    MTextSize PDOutput(VnPainter* painter, CPoint& point, int measureOnly) override;
    MTextSize PDOutput(VnPainter* painter, CPoint& point, QFont* font, int measureOnly);
    static QFont getIntegralFontNoRotation(QFont* font);
    // box takes the width and height of the bounding box of other slanted by angle degrees.
    static void adjustIntegralSignSize(MTextSize& box, MTextSize other, double angle);

    // Version 1, then per part a presence flag and its record.
    void Serialize(CArchive& ar) override;

private:
    bool variableIsDefault() const;

    std::unique_ptr<MExpression> m_integrand;
    std::unique_ptr<MExpression> m_variable;
    std::unique_ptr<MMathList> m_lowerLimit;
    std::unique_ptr<MMathList> m_upperLimit;
};
