#pragma once

#include "core/CObject.h"
#include "core/CString.h"
#include "math/engine/MVar.h"
#include "output/MTextSize.h"

#include <QList>

class CPoint;
class MExpression;
class QFont;
class VnPainter;

// A vector named by a variable (v, or a longer name such as AB). Two vector variables are the same when
// their variables are.
class MVectorVar : public CObject
{
public:
    MVectorVar();
    // Takes ownership of subscript (may be null).
    MVectorVar(char letter, MMathObject* subscript);
    explicit MVectorVar(const CString& name);
    MVectorVar(const MVectorVar& other) = default;
    MVectorVar& operator=(const MVectorVar& other) = default;
    ~MVectorVar() override;

    void Serialize(CArchive& ar) override;

    // A one-letter name or a single plain variable term; otherwise a text of two or more characters that
    // starts with a letter becomes the name. False, with the vector unchanged, for anything else.
    bool parse(const CString& text);
    bool hasSubscript() const { return m_var.getSubscript() != nullptr; }
    const MVar& getVar() const { return m_var; }
    const CString& getName() const { return m_name; }
    bool isValid() const { return m_var.getLetter() != 0 || !m_name.IsEmpty(); }
    bool isCompletelyValid() const { return isValid(); }
    CString print() const;
    CString getManualEditFormat() const { return "vector(" + print() + ")"; }
    bool operator==(const MVectorVar& other) const;
    // Named: the name's string signature x 1001; else the letter code x 100013 - 9 x the subscript's.
    int getSignature() const;
    bool containsExpressionType(int kind) const { return m_var.containsExpressionType(kind); }
    bool getMaxValue(double& out) const;
    void resetSizeData() {}
    // The expressions in the variable's subscript (not owned by the list).
    QList<MExpression*> collectExpressions() const;
    // The typed text as one run, until vector variables get a layout of their own.
    MTextSize PDOutput(VnPainter* painter, CPoint& point, QFont* font, int measureOnly);

private:
    MVar m_var;
    // Set instead of a letter for names longer than one variable.
    CString m_name;
};
