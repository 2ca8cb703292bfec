#pragma once

#include "math/typeset/MMathFigure.h"
#include "ridoreva/elements/MRidorevaElement.h"

#include <QList>

#include <memory>
#include <vector>

class CObList;
class MArc;
class MCircle;
class MCone;
class MCylinder;
class M3DGraph;
class MAngle;
class MBezierFigure;
class MExpression;
class MLabel;
class MLineSegment;
class MMathList;
class MParallelogram;
class MParallelAndTransversal;
class MPointElement;
class MPolyLine;
class MPolygon;
class MPrism;
class MPyramid;
class MRectangle;
class MRectangularPrism;
class MRectangularPyramid;
class MRidorevaGraph;
class MSimpleArc;
class MSimpleBezierFigure;
class MSimpleCircle;
class MSimpleEllipse;
class MSimpleLineSegment;
class MSimplePolyLine;
class MSimplePolygon;
class MSphere;
class MSpiral;
class MTrapezoid;
class MTriangle;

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
    MPointElement* addElement(const MPointElement& element);
    MSimpleLineSegment* addElement(const MSimpleLineSegment& element);
    MSimpleArc* addElement(const MSimpleArc& element);
    MSimpleCircle* addElement(const MSimpleCircle& element);
    MSimplePolygon* addElement(const MSimplePolygon& element);
    MSimplePolyLine* addElement(const MSimplePolyLine& element);
    MSimpleEllipse* addElement(const MSimpleEllipse& element);
    MShape* addElement(const MShape& element);
    MLineSegment* addElement(const MLineSegment& element);
    MArc* addElement(const MArc& element);
    MCircle* addElement(const MCircle& element);
    MParallelAndTransversal* addElement(const MParallelAndTransversal& element);
    MPolygon* addElement(const MPolygon& element);
    MSimpleBezierFigure* addElement(const MSimpleBezierFigure& element);
    MBezierFigure* addElement(const MBezierFigure& element);
    MSpiral* addElement(const MSpiral& element);
    MPolyLine* addElement(const MPolyLine& element);
    MRectangle* addElement(const MRectangle& element);
    MTrapezoid* addElement(const MTrapezoid& element);
    MParallelogram* addElement(const MParallelogram& element);
    MTriangle* addElement(const MTriangle& element);
    MPrism* addElement(const MPrism& element);
    MRectangularPrism* addElement(const MRectangularPrism& element);
    MPyramid* addElement(const MPyramid& element);
    MRectangularPyramid* addElement(const MRectangularPyramid& element);
    MSphere* addElement(const MSphere& element);
    MCylinder* addElement(const MCylinder& element);
    MCone* addElement(const MCone& element);
    MRidorevaGraph* addElement(const MRidorevaGraph& element);
    M3DGraph* addElement(const M3DGraph& element);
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
    // A math object reads every shape back as a plain shape: a subclass keeps only its shape part there.
    void serializeInMathObject(CArchive& ar) override { MShape::Serialize(ar); }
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
    // The sum of the leaves' signatures; with normalise, of a copy scaled to width 10000 whose box's
    // bottom-left corner is at the origin (the width rule is stored in documents).
    unsigned int getModerateSignature(int normalise) const;
    // Deletes every leaf equal to the element, at any depth; true when one was deleted.
    bool deleteElementSafe(const MRidorevaElement& element);
    // For every leaf of other, its equal leaves here; true when every one was found.
    bool deleteElementsSafe(MShape* other);
    // Deletes the child shapes that are or become empty, at any depth; how many.
    int deleteEmptySubshapes();
    // Every child with the style (a shape whose subtree shares one style counts as one) goes to the end of
    // target, or is deleted without one.
    void removeElementsByStyle(const MElementStyle& style, MShape* target);
    // The same by 0x00BBGGRR colour, alpha not looked at.
    void removeElementsByColor(unsigned int colour, MShape* target);
    bool childrenAllShareStyle() const;
    bool childrenAllShareColor() const;
    template <class T>
    bool hasElementOfType() const;

    // Fitting (MShape_fit.cpp). Turns are about the origin and scaling is uniform about it; an empty
    // shape is left as it is.
    // With reflectChance percent mirrors left-right or top-bottom; with rotateChance percent turns by a
    // random multiple of angleStep (no turn for a step of 0 or less).
    void randomlyChangeOrientation(int reflectChance, int rotateChance, int angleStep);
    void rotateToMinimizeArea(double step);
    void rotateToMinimizeWidth(double step);
    void rotateToMinimizeHeight(double step);
    // Turns by the whole degree in 0..179 at which the shape scales largest inside the frame, then scales
    // it to fill the frame (only down with shrinkOnly); true when the size changed.
    bool rotateAndResizeToFit(double maxWidth, double maxHeight, int shrinkOnly);
    void resizeToArea(double area);
    void resizeToHeight(double height);
    void resizeToWidth(double width);
    // Shrinks, never enlarges; limits of 0 or less are ignored.
    void resizeToExtremes(double maxArea, double maxHeight, double maxWidth);
    // The middle of the box; (0, 0) for an empty shape.
    MPoint getCenter() const;
    // The top one text ascent of that pixel size above y = 0, alignment mode 3.
    void adjustXAxisToBaseline(int pixelSize);
    void displayInDlg(int zoom);

    // Label collisions (MShape_labels.cpp). An element without a box overlaps and crosses nothing.
    // Poorly placed: two labels overlap or crowd, or a label lies over ink: a segment or a polygon's side
    // (arrowheads) across its box, or the outline of a circle or an arc (compass and angle arcs) through it,
    // or an arrowhead within labelInkGap of its ink, or two labels on one line within a word space
    // (labelWordSpace).
    bool labelsPoorlyPlaced(int margin, int inked);
    bool labelsOverlap(int margin, int inked);
    // Whether the inks of two labels (not both a plane's tick numbers) come closer than labelInkGap, or than
    // a word space on one line (labelInksCrowd).
    bool labelsCrowd() const;
    // Every label among the descendants, depth first; the labels stay where they are.
    std::unique_ptr<CObList> getAllLabels() const;
    // Appends every descendant of class T (or derived), depth first.
    template <class T>
    void getObjectTypes(CObList* list) const;
    void lockAllLabels();
    // Scales down by the fraction of the shrink (in 5 % steps, at most maxLabelShrinkSteps) at which the
    // labels first collide; without a collision by then the size stays. The labels end locked.
    void shrinkUntilLabelsAlmostOverlap(double fraction);
    static constexpr int maxLabelShrinkSteps = 200;
    // Each label over ink or another label moves to the nearest clear place within maxDistance twips (rings
    // of 20 twips, 16 directions each); one without such a place stays. True when no label is left poorly
    // placed.
    bool moveLabelsOffInk(int maxDistance);
    // What takes no part in the ink test, such as a plane's gridlines and tick numbers (labelsOverlap still
    // sees such labels); nothing for a plain shape.
    virtual bool isLabelBackdrop(const MRidorevaElement& child) const;
    // A child whose lines and marks every label outside it keeps labelInkGap from, such as a plane's axes
    // with their arrowheads; none for a plain shape.
    virtual bool holdsLabelsAGapAway(const MRidorevaElement& child) const;

    // Marks and constructions (MShape_marks.cpp); each returns the new child.
    MSimplePolygon* addFancyArrowhead(MPoint tip, MVector direction, double size, CString name);
    MSimplePolygon* addSimpleArrowhead(MPoint tip, MVector direction, double size, CString name);
    MSimpleLineSegment* addTickMark(MPoint centre, MVector direction, double size, CString name);
    // count concentric arcs from ray vertex-a to ray vertex-c; the outer radius, 0 for a count below 1.
    double addAngleArcs(int count, MPoint a, MPoint vertex, MPoint c, double radius, int reflex, double scale,
                        CString name, unsigned int colour);
    double addAngleArcs(int count, const MAngle& angle, double radius, double scale, CString name,
                        unsigned int colour);
    MShape* addRightAngleBracket(MPoint a, MPoint vertex, MPoint c, double size, unsigned int colour,
                                 CString name);
    MShape* addRightAngleBracket(const MAngle& angle, double size, unsigned int colour, CString name);
    // A random short compass arc (12 to 16 degrees) about centre through the point.
    MSimpleArc* addConstructionArc(const MPoint& centre, const MPoint& through, CString name);
    MPointElement* addConstructionPoint(const MPoint& point);
    // A nearly invisible dot that widens the box to the point.
    MPointElement* addHoldingPoint(MPoint point, unsigned int colour);
    // A grid with axes around the box, behind everything or on top; a step of 0 or less adds nothing.
    MShape* addDebugGrid(int step, int behind);
    // The expression as a label at (0, 0), a white holding dot at (x, y) and a green rule under it.
    MShape(const MExpression& expression, int y, int x);

    // Point and angle labels (MShape_anglelabels.cpp): each places a renamed copy of the label and returns
    // it. Modes: '2' keeps the label's alignment, '-' centres it a half diagonal further out, '<' and 'A'
    // (inside angles) fit the box nearest the vertex, anything else is flow mode.
    MLabel* labelPoint(const MLabel& label, const MPoint& point, MVector direction, double distance, int mode,
                       CString name);
    MLabel* labelAngleVertex(const MLabel& label, MPoint a, MPoint vertex, MPoint c, double distance,
                             int mode, CString name, int reflex);
    MLabel* labelInsideAngle(const MLabel& label, MPoint a, MPoint vertex, MPoint c, double distance,
                             int mode, CString name, int reflex, int arcRadius);
    MLabel* labelInsideAngle(const MLabel& label, const MAngle& angle, double distance, int mode,
                             CString name, int arcRadius);
    // Null when a right-angle bracket was drawn instead.
    MLabel* labelAngleWithMeasure(const MAngle& angle, double measure, double step, int bracketIfRight);
    MLabel* labelAngleWithMeasure(MPoint a, MPoint vertex, MPoint c, double measure, double step,
                                  int bracketIfRight);
    MLabel* labelAngleWithExpression(const MAngle& angle, MExpression variable, int value, int spread,
                                     int positiveOnly, int measure, int step);
    // False, nothing added, when no parts keep the variable in the relation.
    bool labelAnglesWithExpressions(const MAngle& a1, const MAngle& a2, MExpression variable, int value,
                                    int spread, int extra, MExpression relation, int m1, int m2, int step,
                                    int numericPart);
    bool labelAnglesWithExpressions(const MAngle& a1, const MAngle& a2, const MAngle& a3,
                                    MExpression variable, int value, int spread, int extra,
                                    MExpression relation, int m1, int m2, int m3, int step, int numeric1,
                                    int numeric2);
    bool labelAnglesWithExpressions(const MAngle& a1, const MAngle& a2, const MAngle& a3, const MAngle& a4,
                                    MExpression variable, int value, int spread, int extra,
                                    MExpression relation, int m1, int m2, int m3, int m4, int step,
                                    int numeric1, int numeric2, int numeric3);
    // Arcs in the angle and an arrow pointing into it from outside along direction (length long), labelled
    // beyond its tail.
    MLabel* labelInsideAngleWithArrow(const MLabel& label, int arcCount, const MAngle& angle,
                                      MVector direction, double length, double distance, int mode,
                                      unsigned int colour, CString name);
    MLabel* labelInsideAngleWithArrow(const MLabel& label, int arcCount, MPoint a, MPoint vertex, MPoint c,
                                      MVector direction, double length, double distance, int mode,
                                      unsigned int colour, CString name, int reflex);
    // A dimension line for the distance p-q (arrowheads, extension lines across the ends), labelled beside
    // it at t.
    MLabel* labelDistance(const MLabel& label, MPoint p, MPoint q, unsigned int colour, int side, double t,
                          double offset, int mode);
    // The bisector from the vertex, length long, with its compass construction when asked (above 135 degrees
    // the arcs meet toward the midpoint of the two arc points, which lies on the bisector for any arms).
    MLineSegment* constructAngleBisector(MPoint a, MPoint vertex, MPoint c, double length, int showArcs,
                                         CString name);
    MLineSegment* constructAngleBisector(const MAngle& angle, double length, int showArcs, CString name);
    // The spread of a binomial label given none (0 or less): the target over |value| + 1, within 5..25.
    static int expressionSpread(int spread, int target, int variableValue);
    // Below the inked box's bottom-left corner; null without a box.
    MLabel* addToBottomLeft(const MMathList& text, int dx, int dy, CString name);

    // The rectangle around the present box, appended; and a new one (the caller's) grown by half of each pad
    // (truncated) on every side (MRectangle.cpp).
    MRectangle* addBoundingBox();
    MRectangle* getPaddedBoundingBox(int padX, int padY, const CString& name) const;

    // A looped arrow about the centre that signs a rotation, its gap and arrowhead turned to the angle; at
    // size 1 it is 120 by 480 (MSpiral.cpp).
    MSpiral* addRotateLoop(MPoint centre, double angle, double size, const CString& name);

    // Placed in a line of text by the alignment mode: 1 hangs below the baseline, 2 stands on it, 3 has its
    // own y = 0 on it. Advances position.x when drawing.
    MTextSize PDOutputAligned(VnPainter* painter, CPoint& position, int measureOnly);

    // What a math object asks of a figure.
    int mathObjectType() const override { return 1208; }
    MMathFigure* cloneFigure() const override { return new MShape(*this); }
    bool equalsFigure(const MMathFigure& other) const override;
    MTextSize outputFigure(VnPainter* painter, CPoint& origin, int measureOnly) override;
    void changeToRed() override;
    bool scaleKeepingLabelSize(double factor) override;
    bool getFigureExtents(int& minX, int& maxX, int& minY, int& maxY) const override;
    bool getFigureClearHeight(int& minY, int& maxY) const override;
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
    // Child 0 as the primitive a figure is built on; null when there is none or it is of another class.
    template <class T>
    T* firstChildAs() const
    {
        return dynamic_cast<T*>(getElement(0));
    }

    // Owned, in drawing order.
    std::vector<MRidorevaElement*> m_children;

private:
    bool unlinkChild(MRidorevaElement* element);
    // Unlinks the child and appends it to destination, or deletes it without one.
    void handOverOrDelete(MRidorevaElement* child, MShape* destination);
    template <class Measure>
    void rotateToMinimize(double step, Measure measure);
    template <class Matches, class AllShare>
    void removeElementsWhere(Matches matches, AllShare allShare, MShape* target);
    bool labelAnglesWithParts(const std::vector<const MAngle*>& angles, const MExpression& variable,
                              int value, int spread, const MExpression& relation,
                              const std::vector<int>& measures, int step,
                              const std::vector<int>& numericParts);
    MLabel* placeInsideAngleNearVertex(const MLabel& label, const MAngle& angle);
    // The labels below this shape and the drawn elements they keep off, less the backdrops.
    void collectLabelsAndInk(QList<const MLabel*>& labels, QList<const MRidorevaElement*>& ink) const;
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
bool MShape::hasElementOfType() const
{
    bool found = false;
    forEachDescendant([&found](MRidorevaElement* element) { found = found || dynamic_cast<T*>(element); });
    return found;
}

template <class T>
void MShape::removeElementsByType(MShape* destination)
{
    for (std::size_t i = 0; i < m_children.size();) {
        MRidorevaElement* child = m_children[i];
        if (dynamic_cast<T*>(child)) {
            handOverOrDelete(child, destination);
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
            handOverOrDelete(child, destination);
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
