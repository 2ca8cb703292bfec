#pragma once

#include "math/typeset/MMathFigure.h"
#include "ridoreva/elements/MRidorevaElement.h"

#include <QList>

#include <vector>

class MBezierFigure;
class MLabel;
class MSimpleBezierFigure;
class MSimpleEllipse;
class MSimpleLineSegment;
class MSimplePolygon;
class MSpiral;

// The composite element: an ordered list of children that it owns, drawn first to last, each possibly a
// shape itself. Every figure derives from it, and it is what a math object of type 1208 holds. Figures find
// their parts by name. Adding by pointer hands the element over; the typed addElement(T const&) adds a
// copy; removeElement hands the element back; deleteElementSafe, removeAll, assignment, loading and the
// destructor delete.
class MShape : public MRidorevaElement, public MMathFigure
{
    VN_DECLARE_PERSISTENT(MShape)

public:
    explicit MShape(const CString& name = CString());
    // Takes ownership of first.
    MShape(MRidorevaElement* first, const CString& name);
    // Element part with an empty name, then assignment.
    MShape(const MShape& other);
    // Copies the element part (an empty description becomes other's noun), deletes the children, copies
    // other's children deeply and the alignment mode.
    MShape& operator=(const MShape& other);
    ~MShape() override;
    void initObject() { m_alignmentMode = 1; }

    // Counting and finding; name lookups run depth first, each child tested before a child shape's children.
    int count() const { return int(m_children.size()); }
    MRidorevaElement* getElement(int index) const;
    // The shape itself when it bears the name.
    MRidorevaElement* getElement(const CString& name, int ignoreCase) const;
    bool hasElement(const MRidorevaElement* element) const;
    template <class T>
    QList<T*> findElementsByType() const;
    template <class T>
    int countType() const
    {
        return int(findElementsByType<T>().size());
    }

    // Adding: the pointer forms take ownership and return the element.
    MRidorevaElement* addElement(MRidorevaElement* element);
    // Before the child at index; appended when there is none.
    MRidorevaElement* insertElement(int index, MRidorevaElement* element);
    // A copy of exactly the named class, whatever the class of the argument.
    MLabel* addElement(const MLabel& element);
    MSimpleLineSegment* addElement(const MSimpleLineSegment& element);
    MSimplePolygon* addElement(const MSimplePolygon& element);
    MSimpleEllipse* addElement(const MSimpleEllipse& element);
    MShape* addElement(const MShape& element);
    // Curves (MBezierFigure.cpp).
    MSimpleBezierFigure* addElement(const MSimpleBezierFigure& element);
    MBezierFigure* addElement(const MBezierFigure& element);
    MSpiral* addElement(const MSpiral& element);
    // Moves other's children to the end of this list; other must be another shape.
    void inheritElements(MShape* other);

    // Unlinking without deleting: the caller owns the result.
    MRidorevaElement* removeElement(int index);
    // Null when the shape itself bears the name.
    MRidorevaElement* removeElement(const CString& name, int ignoreCase);
    MRidorevaElement* removeElement(MRidorevaElement* element);
    bool deleteElementSafe(int index);
    bool deleteElementSafe(const CString& name, int ignoreCase);
    bool deleteElementSafe(MRidorevaElement* element);
    void removeAll();
    // Every descendant of class T leaves the tree: appended to destination, or deleted without one.
    template <class T>
    void removeElementsByType(MShape* destination);
    // The same for those of class T whose name contains the text.
    template <class T>
    void removeElementsNameContains(const CString& text, int caseSensitive, MShape* destination);

    // Style to every descendant.
    void passDownStyle();
    void passDownStyle(const MElementStyle& style);
    // Thickness of every leaf; the shapes' own styles stay.
    void scaleThickness(double factor);
    // 0x00BBGGRR. A child whose colour is *except keeps it (labels keep their text colour then as well,
    // which protects answer parts); child shapes are recoloured and pass the call on.
    void passDownColor(unsigned int colour, const unsigned int* except, int keepAlpha);

    // Appends deep copies of other's children: each as its own class, or its nearest listed base.
    void copyElementsFrom(const MShape& other);

    // Element operations, applied to every child.
    void Serialize(CArchive& ar) override;
    CString vnDescribe(int flag) const override;
    using MRidorevaElement::translate;
    void scale(double factor) override;
    void rotate(MPoint centre, double degrees) override;
    void translate(double dx, double dy) override;
    void reflectAcross(const MSimpleLineSegment& mirror) override;
    void apply3DTransform(double depth, double angleX, double angleY) override;
    void applyAffineTransformation(const MVector& u, const MVector& v) override;
    CSize PDOutputOrigin(VnPainter* painter, const CPoint& origin, int measureOnly) override;
    bool getOutputExtents(CPoint origin, int& minX, int& maxX, int& minY, int& maxY,
                          int inked) const override;
    void translateToQuadrant(int quadrant) override;
    // The sum of the leaves' signatures times 21 plus the number of leaves, modulo 2^32.
    unsigned int getSignature() const override;
    CString dumpShapeNamesStr(int depth) override;

    // Same leaves (any structure, order, names and styles).
    virtual bool operator==(MShape& other);
    virtual bool operator!=(MShape& other) { return !(*this == other); }
    // Inline in text: the element's form, advancing the origin.
    using MRidorevaElement::PDOutput;
    // Draws with the box's top-left corner on the point, which stays where it is.
    virtual CSize PDOutput(VnPainter* painter, const CPoint& point, int measureOnly);
    bool canGetForMathJax(MMathJax::Type type) override;
    CString getForMathJaxInsideMathOnly(MMathJax::Type type) override;
    QList<MExpression*> collectExpressions() const override;
    // The noun of the registered class ("a triangle"); empty for a plain shape.
    virtual CString vnShapeNoun() const;

    // Description in words.
    CString vnComposeFigure(int flag, bool& composed) const;
    void vnClearChildDescriptions();

    // Comparison by leaves.
    bool hasElement(const MRidorevaElement& element) const;
    bool isSubsetOf(MShape& other);
    int countSimpleElements() const;
    unsigned int getSimpleSignature() const;

    // Placed in a line of text by the alignment mode: 1 hangs below the baseline, 2 stands on it, 3 has its
    // own y = 0 on it. Advances position.x when drawing.
    MTextSize PDOutputAligned(VnPainter* painter, CPoint& position, int measureOnly);

    // What a math object asks of a figure.
    int mathObjectType() const override { return 1208; }
    MMathFigure* cloneFigure() const override { return new MShape(*this); }
    bool equalsFigure(const MMathFigure& other) const override;
    MTextSize outputFigure(VnPainter* painter, CPoint& origin, int measureOnly) override;
    void changeToRed() override;
    CString figureDescription() const override { return m_description; }
    bool canManualEdit() const override { return !getSpecialManualEditFormat().IsEmpty(); }
    CString getSpecialManualEditFormat() const override;
    // Empty text does nothing.
    void setSpecialManualEditFormat(const CString& text) override;
    CString dump(const CString& indent) const override;
    bool containsIllegalExpression() const override;
    bool containsExpressionType(int kind) const override;
    // False when any label or child shape answers false, or there is none.
    bool getMaxValue(double& value) const override;
    void resetSizeData() override;
    bool changesWithLineThicknessPreference() const override;
    void addLabel(const MMathObject& content, int alignFlags) override;
    void setAlignmentMode(int mode) override { m_alignmentMode = mode; }
    // A shape becomes a child; other figures are deleted.
    void addFigure(MMathFigure* figure) override;

    // 1, 2 or 3 (other values behave as 1).
    int m_alignmentMode = 1;

protected:
    // Owned, in drawing order.
    std::vector<MRidorevaElement*> m_children;

private:
    bool unlinkChild(MRidorevaElement* element);
    template <class Visit>
    void forEachDescendant(Visit visit) const;
};

template <class Visit>
void MShape::forEachDescendant(Visit visit) const
{
    for (MRidorevaElement* child : m_children) {
        visit(child);
        if (auto* shape = dynamic_cast<MShape*>(child))
            shape->forEachDescendant(visit);
    }
}

template <class T>
QList<T*> MShape::findElementsByType() const
{
    QList<T*> found;
    forEachDescendant([&found](MRidorevaElement* element) {
        if (auto* typed = dynamic_cast<T*>(element))
            found.append(typed);
    });
    return found;
}

template <class T>
void MShape::removeElementsByType(MShape* destination)
{
    for (std::size_t i = 0; i < m_children.size();) {
        MRidorevaElement* child = m_children[i];
        if (dynamic_cast<T*>(child)) {
            removeElement(child);
            if (destination)
                destination->addElement(child);
            else
                delete child;
            i = 0;
            continue;
        }
        if (auto* shape = dynamic_cast<MShape*>(child))
            shape->removeElementsByType<T>(destination);
        ++i;
    }
}

template <class T>
void MShape::removeElementsNameContains(const CString& text, int caseSensitive, MShape* destination)
{
    const std::vector<MRidorevaElement*> children = m_children;
    for (MRidorevaElement* child : children) {
        const bool matches =
            dynamic_cast<T*>(child) &&
            (caseSensitive ? child->getName().Find(text) >= 0 : child->getName().FindNoCase(text) >= 0);
        if (matches) {
            removeElement(child);
            if (destination)
                destination->addElement(child);
            else
                delete child;
        } else if (auto* shape = dynamic_cast<MShape*>(child)) {
            shape->removeElementsNameContains<T>(text, caseSensitive, destination);
        }
    }
}

// Makes the math layer build figures: the factory of figures, planes and number lines for reading math
// objects, and the table builder. Called once at start-up.
void installRidorevaMathFigures();

struct MTableLayout;
// The figure of a laid-out table: per cell a figure with its background polygon and its content as a
// label, then the border segments, moved up by the vertical placement; alignment mode 3.
MShape* buildTableShape(const MTableLayout& layout);
