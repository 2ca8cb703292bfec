#pragma once

#include "core/CString.h"
#include "output/MTextSize.h"

#include <QList>

#include <vector>

class CArchive;
class CPoint;
class MExpression;
class MMathList;
class MMathObject;
class VnPainter;

// Lines stacked downward, each a math list that the vertical list owns. Everything it does works on math
// lists, so its code lives with them in typeset/MVerticalList_lines.cpp.
class MVerticalList
{
public:
    MVerticalList();
    MVerticalList(const MVerticalList& other);
    MVerticalList& operator=(const MVerticalList& other);
    ~MVerticalList();

    // A new line holding a copy.
    void append(const MMathList& line);
    void append(const MMathObject& object);
    int count() const { return int(m_lines.size()); }
    // Line i, the list first grown with empty lines up to i when grow is set; null when absent.
    MMathList* getList(int i, int grow);
    // A copy of line i; false when absent.
    bool getList(int i, MMathList& out) const;
    void removeAll();

    // Lines stacked downward, the first line's baseline on origin's; origin.x advances when drawing.
    MTextSize PDOutputEx(VnPainter* painter, CPoint& origin, int measureOnly, int);

    void setBaseFontSize(int size);
    void setTextColor(unsigned colour);
    void setTextBoldness(long boldness);
    void makeTextItalic(int italic);
    void makeTextUnderlined(int underline);
    void changeToRed();

    bool canManualEdit() const;
    CString getManualEditFormat();
    bool containsMExpression() const;
    bool containsType(int code) const;
    bool containsIllegalExpression() const;
    bool containsExpressionType(int kind) const;
    bool getMaxValue(double& out) const;
    void resetSizeData();
    bool changesWithLineThicknessPreference() const;
    int getSignature() const;
    QList<MExpression*> collectExpressions() const;
    bool operator==(const MVerticalList& other) const;
    CString dump(CString indent) const;
    // Version, line count, each line's record; a count beyond the data ends where the data runs out.
    void Serialize(CArchive& ar);

    // Brackets drawn around the lines: none, or a left brace only.
    static constexpr int noSurround = 0;
    static constexpr int leftBrace = 5;
    int m_surround = noSurround;

private:
    std::vector<MMathList*> m_lines;
};
