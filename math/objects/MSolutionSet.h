#pragma once

#include "core/CString.h"
#include "math/engine/MExpression.h"
#include "output/MTextSize.h"

#include <QList>

#include <vector>

class CArchive;
class CPoint;
class QFont;
class VnPainter;

// The solutions of an equation: a list of values, all real numbers, or all real numbers but a list.
class MSolutionSet
{
public:
    enum Meaning
    {
        listed = -3,
        allRealsExcept = -2,
        allReals = -1
    };

    MSolutionSet() = default;

    int count() const { return int(m_solutions.size()); }
    int getMeaning() const { return m_meaning; }
    void setMeaning(int meaning) { m_meaning = meaning; }
    // A copy of solution i; false when absent.
    bool getNumber(int i, MExpression& out) const;
    void append(const MExpression& solution) { m_solutions.push_back(solution); }
    // Removes every solution; the meaning is listed solutions again.
    void resetAll();
    // The union with other.
    MSolutionSet& operator+=(const MSolutionSet& other);
    bool operator==(const MSolutionSet& other) const;
    int getSignature() const;

    bool containsIllegalExpression() const;
    bool containsExpressionType(int kind) const;
    bool getMaxValue(double& out) const;
    void resetSizeData();
    QList<MExpression*> collectExpressions() const;
    CString print() const;
    CString getManualEditFormat();
    CString getForMathJaxInsideMathOnly(MMathJax::Type type);
    MTextSize PDOutput(VnPainter* painter, CPoint& point, QFont* font, int measureOnly);
    void Serialize(CArchive& ar);

    CString m_noSolutionText = "No solution.";

private:
    int m_meaning = listed;
    std::vector<MExpression> m_solutions;
};

CArchive& operator<<(CArchive& ar, MSolutionSet& set);
CArchive& operator>>(CArchive& ar, MSolutionSet& set);
