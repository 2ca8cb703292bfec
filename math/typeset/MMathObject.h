#pragma once

#include "core/CObject.h"
#include "core/CString.h"
#include "output/MPrintable.h"

class CArchive;
class MApproximation;
class MBinaryRelation;
class MCompoundInequality;
class MEquation;
class MExpression;
class MFancyText;
class MInequality;
class MMathFigure;
class MMathList;
class MOrderedNTuple;
class MOrderedPair;
class MSolutionSet;
class MVerticalList;

// One printable piece of mathematics or text, chosen by a type code, with a text style (base font size,
// colour, boldness, italic, underline). The object owns what it holds and the simplified copy of an
// expression that its first comparison makes. Pictures (figures, coordinate planes, number lines) belong
// to layers above and are held through MMathFigure.
class MMathObject : public CObject, public MPrintable
{
    VN_DECLARE_PERSISTENT(MMathObject)

public:
    static constexpr int emptyType = 8;
    static constexpr int expressionType = 108;
    static constexpr int equationType = 208;
    static constexpr int inequalityType = 308;
    static constexpr int solutionSetType = 408;
    static constexpr int textType = 508;
    static constexpr int graphType = 608;
    static constexpr int lineGraphType = 708;
    static constexpr int compoundInequalityType = 808;
    static constexpr int orderedPairType = 908;
    static constexpr int verticalListType = 1008;
    static constexpr int fancyTextType = 1108;
    static constexpr int shapeType = 1208;
    static constexpr int orderedNTupleType = 1308;
    static constexpr int approximationType = 1408;

    MMathObject();
    MMathObject(const MMathObject& other);
    // Takes over what other holds (other is left empty): a temporary handed to a list is not copied again.
    MMathObject(MMathObject&& other) noexcept;
    // The int has no effect.
    MMathObject(const MExpression& expression, int);
    MMathObject(const CString& text);
    MMathObject(const char* text);
    explicit MMathObject(const MEquation& equation);
    explicit MMathObject(const MInequality& inequality);
    explicit MMathObject(const MSolutionSet& set);
    explicit MMathObject(const MCompoundInequality& inequality);
    explicit MMathObject(const MOrderedPair& pair);
    explicit MMathObject(const MVerticalList& lines);
    explicit MMathObject(const MFancyText& run);
    explicit MMathObject(const MOrderedNTuple& tuple);
    explicit MMathObject(const MApproximation& approximation);
    // A copy of the figure, plane or number line, by its type code.
    explicit MMathObject(const MMathFigure& figure);
    // Take ownership without copying.
    explicit MMathObject(MMathFigure* figure);
    explicit MMathObject(MVerticalList* lines);
    ~MMathObject() override;
    MMathObject& operator=(const MMathObject& other);

    void copyObject(const MMathObject& other);
    void resetObject();
    void initObject();
    int getType() const { return m_type; }
    // The held object for the type code (the caller casts by the code), or null.
    void* getObject() const;
    MMathFigure* getFigure() const;
    MVerticalList* getVerticalList() const { return m_type == verticalListType ? m_verticalList : nullptr; }
    MFancyText* getFancyText() const { return m_type == fancyTextType ? m_fancyText : nullptr; }
    // The relation of 208, 308 and 1408; null otherwise.
    MBinaryRelation* getRelation() const;
    CString extractString() const;
    // A copy of the expression of 108, else the integer 0.
    MExpression extractExpression() const;

    // Compares the simplified copies of expressions, which it makes and keeps; the style is not compared
    // and two empty objects differ.
    bool operator==(MMathObject& other);
    bool operator!=(MMathObject& other) { return !(*this == other); }
    CString print() const;
    CString dump(const CString& indent) const;

    void setBaseFontSize(int size);
    void setTextColor(unsigned colour);
    void setTextBoldness(long boldness);
    void makeTextItalic(int italic);
    void makeTextUnderlined(int underline);
    int getBaseFontSize() const { return m_baseFontSize; }
    unsigned getTextColor() const { return m_textColor; }
    long getTextBoldness() const { return m_boldness; }
    int getTextItalic() const { return m_italic; }
    int getTextUnderlined() const { return m_underline; }
    bool baseFontSizeIsNormal() const;
    bool getTextIsBold() const { return m_boldness > 400; }
    // Size, boldness, italic and underline all at their defaults (the colour aside).
    bool hasDefaultFontStyle() const;

    // Measured on the painter, or on a measuring painter of its own when painter is null.
    MTextSize getSize(VnPainter* painter);
    void resetSizeData();
    bool containsIllegalExpression() const;
    bool containsExpressionType(int kind) const;
    bool getMaxValue(double& out) const;
    bool changesWithLineThicknessPreference() const;
    bool containsMExpression() const;
    int getSignature() const;
    bool isString(const CString& text, int caseSensitive) const;
    bool canSplit() const { return m_type == textType || m_type == fancyTextType; }
    void changeToRed();

    // Typed math text: see MMathObject_detect.cpp.
    void autoDetect(CString text);
    bool detectOrderedPairOrTuple(CString text);
    // The expression to graph and its orientation (1: y in terms of x, 0: x in terms of y).
    bool determineGraphingExpression(MExpression& out, int& orientation, CString* error);

    // Word wrap: see MMathObject_split.cpp. first and rest are new objects owned by the caller.
    bool split(int maxWidth, MMathObject*& first, MMathObject*& rest, int forceFirstWord);
    void splitOnNewlines(MMathList& out);
    // How mathematics too wide for a column prints: as it is (it fits, or is not mathematics), broken by word
    // wrap between the terms of its sum, written out on lines between the terms of its sums, or, where it
    // cannot break, drawn smaller.
    enum class WideLayout
    {
        fits,
        brokenAtTerms,
        writtenOnLines,
        drawnSmaller
    };
    // For the last two, the lines (separated by line-break objects) are appended to lines when given.
    WideLayout layOutWide(int width, MMathList* lines) const;

    // Text forms: see MMathObject_text.cpp.
    bool canManualEdit() const;
    CString getManualEditFormat();
    CString vnDescribe(int level) const;

    MTextSize PDOutput(VnPainter* painter, CPoint& origin, int measureOnly) override;
    bool canGetForMathJax(MMathJax::Type type) override;
    CString getForMathJax(MMathJax::Type type) override;
    CString getForMathJaxInsideMathOnly(MMathJax::Type type) override;
    QList<MExpression*> collectExpressions() const override;
    void Serialize(CArchive& ar) override;

    // What word wrap puts at the end of a line where a sum breaks before a term that is not negative.
    static const char* sumBreakSign();

private:
    bool splitSum(int maxWidth, MMathObject*& first, MMathObject*& rest, int forceFirstWord) const;
    // A new expression object holding expression (taken over) in this object's style.
    MMathObject* styledExpression(MExpression* expression) const;
    // object, given this object's style.
    MMathObject* withStyle(MMathObject* object) const;
    // Deletes whatever is held, whatever the type code.
    void deleteHeld();
    // The math kinds of the text forms: those whose style a formula must carry.
    bool isMathKind() const;

    int m_type = emptyType;
    MExpression* m_expression = nullptr;
    MEquation* m_equation = nullptr;
    MInequality* m_inequality = nullptr;
    MSolutionSet* m_solutionSet = nullptr;
    CString* m_text = nullptr;
    MCompoundInequality* m_compoundInequality = nullptr;
    MOrderedPair* m_orderedPair = nullptr;
    MVerticalList* m_verticalList = nullptr;
    MFancyText* m_fancyText = nullptr;
    // Figures, planes and number lines (1208, 608, 708).
    MMathFigure* m_figure = nullptr;
    MOrderedNTuple* m_orderedNTuple = nullptr;
    MApproximation* m_approximation = nullptr;
    MExpression* m_simplified = nullptr;
    int m_baseFontSize = 0;
    unsigned m_textColor = 0;
    long m_boldness = 400;
    int m_italic = 0;
    int m_underline = 0;
};

CArchive& operator<<(CArchive& ar, MMathObject& object);
CArchive& operator>>(CArchive& ar, MMathObject& object);
CString extractString(const MMathObject* object);
MExpression extractExpression(const MMathObject* object);
// A new object filled by autoDetect; the caller owns it.
MMathObject* autoMathObject(CString text);
