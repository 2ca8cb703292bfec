#pragma once

#include "core/CObject.h"
#include "core/CString.h"
#include "output/MPrintable.h"
#include "output/MTextSize.h"

#include <QList>

#include <vector>

class CArchive;
class CPoint;
class MExpression;
class MMathList;
class MMathObject;
class QFont;
class VnPainter;

// Lines stacked downward, each a math list that the vertical list owns, optionally between stretched
// brackets. Everything it does works on math lists, so its code lives with them in math/typeset
// (MVerticalList_lines.cpp, MVerticalList_wrap.cpp).
class MVerticalList : public CObject, public MPrintable
{
    VN_DECLARE_PERSISTENT(MVerticalList)

public:
    // The brackets around the lines; other values draw none but still count as a surround.
    enum Surround : int
    {
        NO_SURROUND = 0,
        PAREN_BOTH = 1,
        PAREN_LEFT = 2,
        PAREN_RIGHT = 3,
        BRACE_BOTH = 4,
        BRACE_LEFT = 5,
        BRACE_RIGHT = 6,
        BRACKET_RIGHT = 7,
        BRACKET_LEFT = 8,
        BRACKET_BOTH = 9,
        BRACKET_PAREN = 10,
        PAREN_BRACKET = 11
    };

    MVerticalList();
    MVerticalList(const MVerticalList& other);
    // Plain text word-wrapped to width twips, one styled run per line, in the thread's base font or in
    // font. Line feeds start new lines; a word wider than the width is split, with a hyphen before a letter.
    MVerticalList(const char* text, int width);
    MVerticalList(const char* text, QFont& font, int width);
    MVerticalList& operator=(const MVerticalList& other);
    ~MVerticalList() override;

    // Appends copies of other's lines and takes over its settings.
    void copyList(const MVerticalList& other);
    // Surround, colour and gap to 0; the lines stay.
    void initObject();

    // A new line holding a copy (or, for a pointer, taking ownership).
    void append(const MMathList& line);
    void append(const MMathObject& object);
    void append(MMathObject* object);
    // Line i, grown to as needed, receives copies of line's objects, a copy of object or object itself.
    // A negative i changes nothing (and a pointer given is deleted).
    void appendToLine(int i, const MMathList& line);
    void appendToLine(int i, const MMathObject& object);
    void appendToLine(int i, MMathObject* object);
    void growTo(int n);
    void setSurround(int surround) { m_surround = surround; }
    int getSurround() const { return m_surround; }
    bool removeAt(int i);
    void deleteAll();
    void removeAll() { deleteAll(); }

    int count() const { return int(m_lines.size()); }
    // The caller keeps 0 <= i < count(); anything else gives null.
    MMathList* operator[](int i) const;
    // Line i, the list first grown with empty lines up to i when grow is set; null when absent.
    MMathList* getList(int i, int grow);
    // A copy of line i; false, with out unchanged, when absent.
    bool getList(int i, MMathList& out) const;
    bool contains(const MMathList& line) const;

    void setBaseFontSize(int size);
    void setTextColor(unsigned colour);
    void setTextBoldness(long boldness);
    void makeTextItalic(int italic);
    void makeTextUnderlined(int underline);
    void changeToRed();

    bool containsIllegalExpression() const;
    bool containsExpressionType(int kind) const;
    bool changesWithLineThicknessPreference() const;
    bool containsMExpression() const;
    // Looks into nested vertical lists too.
    bool containsType(int code) const;
    bool getMaxValue(double& out) const;
    void resetSizeData();
    QList<MExpression*> collectExpressions() const override;

    MTextSize PDOutput(VnPainter* painter, CPoint& point, int measureOnly) override;
    // With contentOnly set the brackets are left out. The first line's baseline is the list's.
    MTextSize PDOutputEx(VnPainter* painter, CPoint& point, int measureOnly, int contentOnly);

    bool canManualEdit() const;
    // The lines' typed texts joined by CR LF.
    CString getManualEditFormat();
    bool canGetForMathJax(MMathJax::Type type) override;
    CString getForMathJax(MMathJax::Type type) override;
    CString getForMathJaxInsideMathOnly(MMathJax::Type type) override;

    // The lines and the surround; colour and gap are not compared.
    bool operator==(const MVerticalList& other) const;
    bool operator!=(const MVerticalList& other) const { return !(*this == other); }
    int getSignature() const;
    CString dump(CString indent) const;
    // Version 3: the lines as a list of math-list references, surround, colour, gap. Loaded lines are
    // appended; a line of another class raises MArchiveWrongClass.
    void Serialize(CArchive& ar) override;

    int m_surround = NO_SURROUND;
    // Colour of the brackets, 0x00BBGGRR.
    unsigned m_textColor = 0;
    // Extra space between consecutive lines, in twips.
    long long m_lineGap = 0;
    // The least white between a figure and the text beside it, above or below: a graph's arrowheads and
    // top letters reach the edge of its box, and without it touch the letters of the line over it.
    static constexpr long figureTextGap = 140;
    // The space above line i (0 < i < count()): the list's gap, at least figureTextGap where either line
    // holds a figure.
    long gapBefore(int i) const;

private:
    void wrapText(const char* text, const QFont& font, int width);
    // The lines' inked extent about the first baseline, as wide as the box; empty without ink.
    MTextSize stackInk(const MTextSize& box) const;
    MTextSize measureStackInk(const MTextSize& box) const;

    // Owned.
    std::vector<MMathList*> m_lines;
    // The last ink found for a brace, for the lines' signature and the box it was found for.
    struct InkKey
    {
        int signature = 0;
        long long width = 0;
        long long height = 0;
        long long descent = 0;
        bool operator==(const InkKey& other) const
        {
            return signature == other.signature && width == other.width && height == other.height &&
                   descent == other.descent;
        }
    };
    mutable bool m_inkKnown = false;
    mutable InkKey m_inkKey;
    mutable MTextSize m_ink;
};

// The list's content becomes one vertical-list object of one line between parentheses.
void surroundWithParens(MMathList& list);
void surroundWithParens(MMathObject& object);
