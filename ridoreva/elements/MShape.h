#pragma once

#include "math/typeset/MMathFigure.h"
#include "ridoreva/elements/MRidorevaElement.h"

#include <memory>
#include <vector>

// A composite figure: a named list of elements, which it owns. It is also what a math object holds as a
// figure (type code 1208), drawn inline in text by its alignment mode.
class MShape : public MRidorevaElement, public MMathFigure
{
public:
    // An empty figure, alignment mode 1.
    explicit MShape(const CString& name);
    // Deep copy: the elements duplicated by their dynamic type.
    MShape(const MShape& other);
    ~MShape() override;

    // Appends the element and takes ownership of it; null is ignored.
    void addElement(MRidorevaElement* element);
    int count() const { return int(m_elements.size()); }
    // The element at index, or null.
    MRidorevaElement* getElement(int index) const;
    virtual bool operator==(const MShape& other) const;

    // Moves every element.
    void translate(double dx, double dy) override;
    MRidorevaElement* clone() const override { return new MShape(*this); }
    Kind kind() const override;
    void draw(VnPainter* painter) override;
    CRect getOutputRect() const override;
    bool equals(const MRidorevaElement& other) const override;
    void serializeFields(CArchive& ar) override;
    CString vnDescribe(int level) const override;
    void passDownColor(unsigned colour, const unsigned* exceptColour, int keepAlpha) override;

    // Drawn inline at a text position: mode 3 keeps the figure's own y = 0 on the baseline, mode 2 centres
    // it on the baseline, mode 1 stands it on the baseline. Advances origin.x by the width when drawing.
    MTextSize PDOutputAligned(VnPainter* painter, CPoint& origin, int measureOnly);
    // The notation text after "ManualEdit=" in the name (prefix compared ignoring case), else empty.
    CString getSpecialManualEditFormat() const override;

    // What a math object asks of a figure.
    int mathObjectType() const override;
    MMathFigure* cloneFigure() const override { return new MShape(*this); }
    bool equalsFigure(const MMathFigure& other) const override;
    MTextSize outputFigure(VnPainter* painter, CPoint& origin, int measureOnly) override;
    // Version 2: name, description, alignment mode, style, then the elements with their kinds.
    void Serialize(CArchive& ar) override;
    void changeToRed() override;
    CString figureDescription() const override { return m_description; }
    bool canManualEdit() const override { return !getSpecialManualEditFormat().IsEmpty(); }
    CString dump(const CString& indent) const override;
    bool containsIllegalExpression() const override;
    bool containsExpressionType(int kind) const override;
    bool getMaxValue(double& out) const override;
    void resetSizeData() override;
    bool changesWithLineThicknessPreference() const override;
    QList<MExpression*> collectExpressions() const override;
    void addLabel(const MMathObject& content, int alignFlags) override;
    void setSpecialManualEditFormat(const CString& text) override;
    void setAlignmentMode(int mode) override { m_alignmentMode = mode; }
    // Other quadrants than 1 to 4 leave the figure where it is.
    void translateToQuadrant(int quadrant) override;
    // A shape becomes an element; other figures are deleted.
    void addFigure(MMathFigure* figure) override;

    // How the figure sits when drawn inline in text (1, 2 or 3).
    int m_alignmentMode = 1;
    // What descriptions report for the figure when set.
    CString m_description;

private:
    std::vector<std::unique_ptr<MRidorevaElement>> m_elements;
};

// Makes the math layer build figures: the factory of figures, planes and number lines for reading math
// objects, and the table builder. Called once at start-up.
void installRidorevaMathFigures();

struct MTableLayout;
// The figure of a laid-out table: per cell a figure with its background polygon and its content as a
// label, then the border segments, moved up by the vertical placement; alignment mode 3.
MShape* buildTableShape(const MTableLayout& layout);
