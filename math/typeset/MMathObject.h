#pragma once

#include "core/CObject.h"
#include "output/MPrintable.h"

class CArchive;
class CString;
class MExpression;

// One printable piece of mathematics or text, chosen by a type code, with a
// text style. This holds the kinds that variable subscripts use, an expression
// (108) and a plain text (508); the other codes of the family (equations,
// graphs, lists, figures ...) arrive with their classes. The object owns what
// it holds and the simplified copy of an expression that its first comparison
// makes.
class MMathObject : public CObject, public MPrintable
{
    VN_DECLARE_PERSISTENT(MMathObject)

public:
    static constexpr int emptyType = 8;
    static constexpr int expressionType = 108;
    static constexpr int textType = 508;

    MMathObject();
    MMathObject(const MMathObject& other);
    // The int has no effect.
    MMathObject(const MExpression& expression, int);
    MMathObject(const CString& text);
    MMathObject(const char* text);
    ~MMathObject() override;
    MMathObject& operator=(const MMathObject& other);

    void copyObject(const MMathObject& other);
    void resetObject();
    void initObject();
    int getType() const { return m_type; }
    // The held object (an MExpression for 108, a CString for 508), or null.
    void* getObject() const;
    CString extractString() const;

    // Compares the simplified copies of expressions, which it makes and keeps;
    // two empty objects differ.
    bool operator==(MMathObject& other);
    bool operator!=(MMathObject& other) { return !(*this == other); }
    CString print() const;

    void setBaseFontSize(int size);
    int getBaseFontSize() const { return m_baseFontSize; }
    bool baseFontSizeIsNormal() const;
    // Measured on the painter, or on a measuring painter of its own when painter
    // is null.
    MTextSize getSize(VnPainter* painter);
    void resetSizeData();
    bool containsExpressionType(int kind) const;
    bool canManualEdit() const;
    CString getManualEditFormat();

    MTextSize PDOutput(VnPainter* painter, CPoint& origin, int measureOnly) override;
    bool canGetForMathJax(MMathJax::Type type) override;
    CString getForMathJaxInsideMathOnly(MMathJax::Type type) override;
    QList<MExpression*> collectExpressions() const override;
    void Serialize(CArchive& ar) override;

private:
    int m_type = emptyType;
    MExpression* m_expression = nullptr;
    CString* m_text = nullptr;
    MExpression* m_simplified = nullptr;
    int m_baseFontSize = 0;
    unsigned m_textColor = 0;
    long m_boldness = 400;
    int m_italic = 0;
    int m_underline = 0;
};

CArchive& operator<<(CArchive& ar, MMathObject& object);
CArchive& operator>>(CArchive& ar, MMathObject& object);
