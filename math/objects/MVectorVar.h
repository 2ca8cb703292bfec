#pragma once

#include "core/CObject.h"
#include "core/CString.h"
#include "math/engine/MVar.h"
#include "output/MPrintable.h"
#include "output/MTextSize.h"

#include <QList>

class CPoint;
class MExpression;
class QColor;
class QFont;
class VnPainter;

// A vector named by a letter (v, u with a subscript) or by a name (AB), typeset in bold or with an arrow
// over it. Named ones use the name alone and ignore the letter.
class MVectorVar : public CObject, public MPrintable
{
    VN_DECLARE_PERSISTENT(MVectorVar)

public:
    // The digit character zero, power 1, no subscript, no name.
    MVectorVar();
    // Takes ownership of subscript (may be null).
    MVectorVar(char letter, MMathObject* subscript);
    MVectorVar(char letter, const MMathObject& subscript);
    // The default with parse(text) applied; text that cannot be read leaves the default.
    explicit MVectorVar(const CString& text);
    MVectorVar(const MVectorVar& other);
    MVectorVar& operator=(const MVectorVar& other);
    ~MVectorVar() override;

    // Version 1, the variable record, the name.
    void Serialize(CArchive& ar) override;

    // A single letter; a term 1 * variable to the first power (subscripts and special letters); otherwise
    // a text of two or more characters that starts with a letter becomes the name (the letter is kept).
    // False, nothing changed, for anything else.
    bool parse(const CString& text);
    bool isNamed() const { return !m_name.IsEmpty(); }
    bool hasSubscript() const { return !isNamed() && m_var.getSubscript() != nullptr; }
    // Unnamed only: replaces the subscript by a copy.
    void setSubscript(const MMathObject& subscript);
    const MVar& getVar() const { return m_var; }
    const CString& getName() const { return m_name; }
    bool isValid() const { return isCompletelyValid(); }
    bool isCompletelyValid() const;
    CString print() const;
    // "vector(name)" or "vector(" + the term 1 * letter + ")".
    CString getManualEditFormat() const;
    bool operator==(const MVectorVar& other) const;
    bool operator!=(const MVectorVar& other) const { return !(*this == other); }
    // Named: the name's string signature x 1001; else the letter code x 100013 - 9 x the subscript's.
    int getSignature() const;
    bool containsExpressionType(int kind) const { return m_var.containsExpressionType(kind); }
    bool getMaxValue(double& out) const;
    void resetSizeData();

    MTextSize PDOutput(VnPainter* painter, CPoint& point, int measureOnly) override;
    MTextSize PDOutput(VnPainter* painter, CPoint& point, QFont* font, int measureOnly);
    bool canGetForMathJax(MMathJax::Type type) override;
    CString getForMathJaxInsideMathOnly(MMathJax::Type type) override;
    // The expressions in the variable's subscript (not owned by the list).
    QList<MExpression*> collectExpressions() const override;
    bool canBeSurroundedBySimpleTexParen() const;

    // Extra space before and after a letter in the bold style: a fifth of a space before j; two fifths
    // after f, a tenth after K, R, k and mu.
    static int getVectorVarLeadingSpace(int space, char letter);
    static int getVectorVarTrailingSpace(int space, char letter);

    // Draws the arrow over a letter: a segment from origin + (0, rise) of the given length to the right,
    // with an arrowhead at its right end, in the colour. The figures live above math and install it at
    // start-up; until then no arrow is drawn.
    using ArrowDrawer = void (*)(VnPainter* painter, const CPoint& origin, int length, int rise,
                                 const QColor& colour);
    static void setArrowDrawer(ArrowDrawer drawer);

private:
    MVar m_var;
    CString m_name;
};
