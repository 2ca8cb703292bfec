#pragma once

#include "ridoreva/elements/MPoint.h"
#include "ridoreva/elements/MShape.h"
#include "ridoreva/graphs/MBarType.h"
#include "ridoreva/graphs/MShadingRegion.h"

#include <memory>
#include <vector>

class CPoint;
class MConicSection;
class MEquation;
class MInequality;
class MLinearEquation;
class MMathObject;
class MMathSet;
class MOrderedPair;
class MExpression;
class MPointElement;
class MRealInterval;
class MUserGraphElement;
enum MPointType : int;

// The coordinate plane as a figure. Graph units are the plane's own coordinates; drawing units are twips.
// There is no offset: graph (0, 0) is drawing (0, 0), and the two scale factors are the whole mapping.
// Children are the axes, gridlines, tick labels and everything put on the plane. The description holds the
// spoken window sentence and the list of what the plane shows.
class MRidorevaGraph : public MShape
{
    VN_DECLARE_PERSISTENT(MRidorevaGraph)

public:
    // Window and sizes 0, labels "x" and "y".
    explicit MRidorevaGraph(const CString& name = CString());
    // The physical size is given height first.
    MRidorevaGraph(int xMin, int xMax, int yMin, int yMax, double height, double width, const CString& name,
                   int unused);
    // As above, then drawGraph.
    MRidorevaGraph(int xMin, int xMax, int yMin, int yMax, double height, double width, int labelAxes,
                   int drawGrid, int squareAspectRatio, int labelScale, const CString& name, int xUnits,
                   int yUnits, int noFractionalGridlines);
    // contentDepth is not copied: a copy starts outside any element operation.
    MRidorevaGraph(const MRidorevaGraph& other);
    MRidorevaGraph& operator=(const MRidorevaGraph& other);
    ~MRidorevaGraph() override;

    // The shape record, then version 2, width, height, the window and the two axis labels.
    void Serialize(CArchive& ar) override;
    // Empty without the flag on a plane in the answer colour; never composes the children.
    CString vnDescribe(int flag) const override;
    // A copy held by a math object stays a plane.
    MMathFigure* cloneFigure() const override { return new MRidorevaGraph(*this); }

    // Sizing; the physical size is always height first.
    void setSize(int xMin, int xMax, int yMin, int yMax, double height, double width);
    void setSize(int xMin, int xMax, int yMin, int yMax);
    void setSize(double height, double width);
    // Shrinks the larger scale factor to the smaller; children are not rescaled.
    void forceSquareGrid();
    void setXAxisLabel(const CString& label);
    void setYAxisLabel(const CString& label);

    // Conversions. A degenerate window or a physical size that is not finite gives scale factors of 0, and
    // converting back by a zero factor gives 0.
    virtual void convertToGraphCoordinatesFixed(MRidorevaElement* element) const;
    virtual void convertToRidorevaCoordinatesFixed(MRidorevaElement* element) const;
    virtual MPoint convertToGraphCoordinates(MPoint& p) const;
    virtual void convertToGraphCoordinates(MPoint* p) const;
    virtual MPoint convertToRidorevaCoordinates(MPoint& p) const;
    virtual MPoint convertToRidorevaCoordinates(const MPoint& p) const;
    virtual void convertToRidorevaCoordinates(MPoint* p) const;
    virtual double convertXToRidorevaCoordinates(double x) const;
    virtual double convertYToRidorevaCoordinates(double y) const;
    virtual bool isVisibleOnGraph(const MPoint& p) const;
    virtual bool isVisibleOnGraph(const double& x, const double& y) const;
    double getXScaleFactorFromGraphToRidoreva() const;
    double getYScaleFactorFromGraphToRidoreva() const;

    // Queries. The margin is in twips.
    bool isNearEdge(MPoint p, double margin) const;
    bool isNearEdge(const double& x, const double& y, double margin) const;
    double getVertGridlineRes() const;
    double getHorzGridlineRes() const;
    bool isOnXGridline(double x) const;
    bool isOnYGridline(double y) const;
    void getLogicalSize(int& xMin, int& xMax, int& yMin, int& yMax) const;
    void getPhysicalSize(double& height, double& width) const;
    void getAxisLabels(CString& x, CString& y) const;
    void getAxisUnits(int& x, int& y) const;
    // The axis shapes drawGraph inserted at positions 0 and 1, or null.
    MLineSegment* getXAxis() const;
    MLineSegment* getYAxis() const;
    // True when the window is ordered and the physical size positive and finite: only then is anything
    // drawn.
    bool hasDrawableWindow() const;

    // Axes, grid and tick labels (MRidorevaGraph_axes.cpp). Units: 1 plain, 2 degrees, 3 multiples of pi.
    void drawGraph(int labelAxes, int drawGrid, int squareAspectRatio, int labelScale, int xUnits, int yUnits,
                   int noFractionalGridlines);
    // The tick spacing in graph units for an axis length twips long covering range units; the exact
    // spacing goes to tick. Uses nothing of the plane.
    static double getTickRes(double length, double range, MExpression& tick, int units,
                             int noFractionalGridlines);
    void removeAxisArrowheads();
    // Its gridlines and tick numbers: labels stand on the grid, not over the axes, arrows or figures.
    bool isLabelBackdrop(const MRidorevaElement& child) const override;
    // Its axes, with their arrowheads: a point's letter keeps a gap from them as from another letter.
    bool holdsLabelsAGapAway(const MRidorevaElement& child) const override;
    // A plane keeps its grid and tick numbers together: it is only ever drawn smaller whole.
    bool scaleKeepingLabelSize(double) override { return false; }
    // Moved to target, or deleted without one.
    void removeXAxisTickLabels(MShape* target);
    void removeYAxisTickLabels(MShape* target);
    void removeVerticalGridLines(MShape* target);
    void removeNonIntegerVerticalGridLines();
    void removeNonIntegerXAxisTickLabels();
    void extendHorzLines(int left, int right);
    // Keeps the numbers readable under a curve, segment or dot drawn over the plane (over may be the plane
    // itself, or a figure laid over it at the same place) without cutting any of them: each number whose ink
    // they come within a label gap of moves across its axis, as far from it, where nothing of over nor
    // another label is (numbers of over itself move with their grounds; for one of the plane under over, over
    // gets, before its own ink, a ground hiding it and the number again on a ground across the axis). A
    // number with no such place goes (from the plane, or under a ground of over): the ink wins. Answers how
    // many moved or went.
    int moveTickNumbersOffInk(MShape& over) const;
    // An answer laid over a copy of the question's plane: a figure without scale numbers of its own (one
    // that has them is a whole plane, or was laid out with them) first moves or hides the numbers its ink
    // runs through.
    void addFigure(MMathFigure* figure) override;

    // Whether the plane has gridlines and numbers but no number stands on a ground: a plane kept in a file
    // from before numbers had them.
    bool hasUngroundedScaleNumbers() const;
    // Sets such a plane's numbers as drawGraph sets them now, off the axes on grounds, then moves them off
    // the ink and letters over them (moveTickNumbersOffInk).
    void groundScaleNumbers();
    // The copy the plane is drawn from where it is not drawn as it stands, made or read: a plane kept without
    // grounds as groundScaleNumbers sets it, a plane whose own curve, segment, dot or letter runs through a
    // number (a topic drew its answer into the plane) with the number moved or gone
    // (moveTickNumbersOffInk); null for any other.
    std::unique_ptr<MRidorevaGraph> drawnCopy() const;
    // Drawn from drawnCopy where there is one, else as its children.
    CSize PDOutputOrigin(VnPainter* painter, const CPoint& origin, int measureOnly) override;
    // Draws a plane that a file kept as a plain shape (its axes at children 0 and 1, its gridlines and
    // numbers by their names) from the copy such a plane is drawn from; false, drawing nothing, where there
    // is none or for any other shape.
    static bool drawStoredPlane(const MShape& shape, VnPainter* painter, const CPoint& origin);
    // Before over is laid onto such a shape (MShape::addFigure), moves or hides the numbers its ink runs
    // through as addFigure does on the plane; nothing for any other shape.
    static void layOverStoredPlane(const MShape& shape, MShape& over);

    // Spoken descriptions (MRidorevaGraph_describe.cpp).
    void vnRefreshWindowSentence();
    void vnMarkNonEmpty();
    // Skipped when empty, or unforced inside another element operation.
    void vnAppendContentSentence(const CString& phrase, int force);
    // orientation non-zero: f gives y for x. domain may be null, name null or empty.
    CString vnFunctionSentence(const MExpression& f, int orientation, MRealInterval* domain,
                               const char* name) const;
    static CString vnGGNum(double v);
    static CString vnGGPoint(double x, double y);
    static CString vnGGStepForSpeech(double step, int units);
    const CString& getContentSentence() const { return m_contentSentence; }
    int isNonEmpty() const { return m_nonEmpty; }
    int getContentDepth() const { return m_contentDepth; }

    // Elements in graph units (MRidorevaGraph_elements.cpp). Each marks the plane non-empty, takes
    // ownership, appends and returns the element.
    MRidorevaElement* addGraphElement(MLabel* label);
    MRidorevaElement* addGraphElement(MPointElement* dot);
    MRidorevaElement* addGraphElement(MSimpleLineSegment* segment);
    MRidorevaElement* addGraphElement(MSimplePolyLine* line);
    MRidorevaElement* addGraphElement(MSimpleArc* arc);
    MRidorevaElement* addGraphElement(MSimpleCircle* circle);
    MRidorevaElement* addGraphElement(MSimplePolygon* polygon);
    MRidorevaElement* addGraphElement(MShape* shape);
    // Null outside the window.
    MPointElement* addGraphElement(MPoint p);
    MPointElement* addGraphElement(CPoint p);
    // A linear equation in x, y or both as a line across the window with arrowheads; null otherwise.
    MLineSegment* addGraphElement(MEquation e);
    // The conic drawn by itself on a scratch copy of the plane, moved here with the phrase "a circle" or
    // "an ellipse"; null when it is not valid or does not fit the window.
    MRidorevaElement* addGraphElement(MConicSection& conic);
    void addSlopeField(const MExpression& slope, const MExpression& xVariable, unsigned int colour, double dx,
                       double dy, double xLow, double xHigh, double yLow, double yHigh);
    void addSlopeFieldDots(double dx, double dy);

    // Function plotting (MRidorevaGraph_plot.cpp). orientation non-zero: f gives y for x; 0: x for y.
    virtual MRidorevaElement* addGraphElement(const MExpression& f, unsigned int curveColour,
                                              unsigned int markColour, int orientation, int showHoles,
                                              int showVerticalAsymptotes, int showHorizontalAsymptote,
                                              double step, MRealInterval* domain);
    // The "Curve" shape, not yet a child; null when no piece was drawn.
    MShape* graphFunctionLinearInterpolation(MExpression f, unsigned int colour, double minStepTwips,
                                             int orientation, double step, MRealInterval* domain,
                                             int showHoles, unsigned int holeColour);
    // "Discontinuities": dashed vertical asymptotes and open circles at removable holes, not yet a child;
    // null when nothing was made.
    MShape* getDiscontinuities(MExpression f, unsigned int colour, int orientation, int showHoles,
                               int showVerticalAsymptotes, MRealInterval* domain);
    // "Horizontal Asymptote" across the window, not yet a child; null without one inside the window.
    MLineSegment* getHorizontalAsymptote(MExpression f, unsigned int colour, int orientation) const;
    // Open or closed dots at the samples on both sides of a break.
    void helpAddOpenAndClosedHoles(MExpression& f, int orientation, char letter, double x, double previous,
                                   unsigned int colour, int showHoles, int broken, MPointType leftEnd,
                                   MPointType rightEnd, double upper);
    void getNextInput(double& x, double& previous, double step, int orientation) const;
    static void snapToMultiple(double& x, double previous, double unit);
    // The first window edge the segment a-b crosses strictly; false, outputs untouched, when none.
    bool getGraphDeparturePoint(double ax, double ay, double bx, double by, double& outX, double& outY) const;
    // 1 when the start moved back toward the true beginning of the defined, visible stretch.
    int refineGraphEntryPoint(MExpression f, double x0, double y0, double& outX, double& outY, double back,
                              int orientation) const;
    // An open circle at p (graph units), forced into the spoken list; null outside the window.
    MShape* addOpenDot(MPoint p, unsigned int colour);
    void helpSetTrigUnits(MExpression& f, int orientation) const;
    // The snapping unit of the input axis for a sampling step; 0 for none.
    double snapUnit(double step, int orientation) const;

    // Math objects by their type (MRidorevaGraph_objects.cpp): expressions and equations solved for y or x
    // as functions, linear equations as lines, pairs as dots, shapes scaled from graph units. The element
    // drawn, recoloured and its thickness scaled; null for types not drawn.
    MShape* addGraphElement(const MMathObject& object, unsigned int colour, double thicknessFactor);
    // How many members gave an element.
    int addGraphElement(MMathSet& set, unsigned int colour);
    // swap: the first coordinate is y.
    MPointElement* addGraphElement(const MOrderedPair& pair, bool swap);
    MShape* addOpenDot(MOrderedPair pair, unsigned int colour, bool swap);
    MRidorevaElement* addGraphElement(const MLinearEquation& line, unsigned int colour, double step,
                                      MRealInterval* domain);

    // Inequalities and shaded regions (MRidorevaGraph_shading.cpp). Shading is filled strips sampled every
    // 0.01 along the input axis; orientation 1 shades in y over x, 0 in x over y.
    // Moves every polyline of source's tree into curves, every polygon into arrowheads, every dot into
    // points.
    void separateCurveShapes(MShape* source, MShape* arrowheads, MShape* curves, MShape* points);
    // "Inequality" holding "Boundary" and "Shading"; null when it is not y or x against a function.
    MShape* addGraphElement(const MInequality& inequality, unsigned int boundaryColour,
                            unsigned int markColour, unsigned int shadingColour, int alpha, int showHoles,
                            int showVerticalAsymptotes, int showHorizontalAsymptote, double step);
    MShape* addShading(const MExpression& f, MShadingRegion::Type side, int orientation, unsigned int colour,
                       int alpha);
    MShape* addShading(MExpression f, MShadingRegion::Type side, double low, double high, int orientation,
                       unsigned int colour, int alpha);
    MShape* addShading(const MExpression& f, MShadingRegion::Type side, MExpression low, MExpression high,
                       int orientation, unsigned int colour, int alpha);
    MShape* addShadingBetween(const MExpression& f1, const MExpression& f2, int orientation,
                              unsigned int colour, int alpha);
    MShape* addShadingBetween(MExpression f1, MExpression f2, double low, double high, int orientation,
                              unsigned int colour, int alpha);
    MShape* addShadingBetween(const MExpression& f1, const MExpression& f2, MExpression low, MExpression high,
                              int orientation, unsigned int colour, int alpha);
    MShape* addShadingSystem(MExpression* functions, MShadingRegion::Type* sides, int count, int orientation,
                             unsigned int colour, int alpha);
    MShape* addShadingSystem(MExpression* functions, MShadingRegion::Type* sides, int count, double low,
                             double high, int orientation, unsigned int colour, int alpha);
    // "System of Inequalities": the boundaries by number and the region satisfying all of them.
    MShape* addShadingSystem(MInequality* inequalities, int count, unsigned int boundaryColour,
                             unsigned int markColour, unsigned int shadingColour, int alpha, int showHoles,
                             int showVerticalAsymptotes, int showHorizontalAsymptote, double step,
                             int followAxisUnits);
    // The input range clipped to the window and ordered; false when it is empty.
    bool validateRangeForShading(double& low, double& high, double& outMin, double& outMax,
                                 int orientation) const;

    // Bars and axes of rotation (MRidorevaGraph_bars.cpp). Bars of the given width from low to high on
    // the x axis: "Bars" holding "Fill" then "Stroke"; null when none fits the window.
    MShape* addBars(MExpression f, MBarType::Type type, double low, double high, double width,
                    unsigned int strokeColour, int strokeAlpha, unsigned int fillColour, int fillAlpha);
    // A dashed axis across the window with its rotation loop; null outside the window.
    MLineSegment* addVerticalAxisOfRotation(double x, double loopScale);
    MLineSegment* addHorizontalAxisOfRotation(double y, double loopScale);

    // Teachers' typed graph commands (MRidorevaGraph_user.cpp): one command with a colour, a thickness factor
    // and a name is drawn onto the plane and its element returned, or null with a message in error (empty
    // when nothing recognised the text). A refused command adds no child.
    MRidorevaElement* addUserFeature(CString command, unsigned int colour, double thicknessFactor,
                                     const CString& name, CString& error);
    // The element's command; its link and error text record the outcome.
    MRidorevaElement* addUserFeature(MUserGraphElement& element, CString& error);
    MRidorevaElement* addUserFeature(MUserGraphElement& element);
    // line, rect, triangle, circle, ellipse and arc, bearing the plane's own name.
    MRidorevaElement* addUserShape(CString command, unsigned int colour, double thicknessFactor,
                                   const CString& name, CString& error);
    // Each takes over the array of count values.
    MRidorevaElement* addUserLine(double* values, int count, unsigned int colour, double thicknessFactor,
                                  CString& error);
    MRidorevaElement* addUserRect(double* values, int count, unsigned int colour, double thicknessFactor,
                                  CString& error);
    MRidorevaElement* addUserTriangle(double* values, int count, unsigned int colour, double thicknessFactor,
                                      CString& error);
    MRidorevaElement* addUserCircle(double* values, int count, unsigned int colour, double thicknessFactor,
                                    CString& error);
    MRidorevaElement* addUserEllipse(double* values, int count, unsigned int colour, double thicknessFactor,
                                     CString& error);
    MRidorevaElement* addUserArc(double* values, int count, unsigned int colour, double thicknessFactor,
                                 CString& error);
    MShape* addUserSystemOfIneq(CString command, unsigned int colour, double thicknessFactor,
                                const CString& name, CString& error);
    MShape* addUserShadeBetween(CString command, unsigned int colour, double thicknessFactor,
                                const CString& name, CString& error);
    // 1 when drawn (no single element stands for the pieces), else 0.
    int addUserPiecewiseFunction(CString command, unsigned int colour, double thicknessFactor,
                                 const CString& name, CString& error);
    int addUserFunctionWithDomain(CString command, unsigned int colour, double thicknessFactor,
                                  const CString& name, CString& error);
    // Limits on typed commands, which are outside text.
    static constexpr int maxUserCommandBytes = 2000;
    static constexpr int maxUserValues = 32;

    static constexpr double pi = 3.14159265358979323846;
    // Most samples one plotting call takes, whatever step it is asked for.
    static constexpr int maxPlotSamples = 20000;
    // Most gridlines, tick labels or marks one call adds per axis.
    static constexpr int maxMarksPerCall = 5000;

protected:
    double xSpan() const;
    double ySpan() const;

    double m_physicalWidth = 0;
    double m_physicalHeight = 0;
    int m_xMin = 0;
    int m_xMax = 0;
    int m_yMin = 0;
    int m_yMax = 0;
    int m_xAxisUnits = 1;
    int m_yAxisUnits = 1;
    CString m_xAxisLabel = "x";
    CString m_yAxisLabel = "y";
    double m_xTickRes = -1;
    double m_yTickRes = -1;
    double m_fineVertGridlineRes = -1;
    double m_fineHorzGridlineRes = -1;
    CString m_contentSentence;
    int m_nonEmpty = 0;
    int m_contentDepth = 0;

    friend class MGraphContentScope;

private:
    // Moves or hides the numbers over's ink runs through, unless over has scale numbers of its own.
    void moveTickNumbersOffFigure(MShape& over) const;
    void clearScaleNumbers(const std::vector<MLabel*>& xNumbers, const std::vector<MLabel*>& yNumbers,
                           bool grounded);
    void drawTickLabels(const MExpression& xTick, double tx, const MExpression& yTick, double ty, double o,
                        double w);
    MLineSegment* finishLine(MLineSegment* line);
    MLineSegment* addAxisOfRotation(bool vertical, double value, double loopScale);
    // The window's range on the input axis, narrowed to the domain's bounds when there is one.
    void inputRange(int orientation, MRealInterval* domain, double& low, double& high) const;
    CString shadingRangeSuffix(double low, double high, int orientation) const;
    // Samples every 0.01 from low to high; bounds gives the strip's top and bottom at an input, false where
    // the sample does not count. The strips as filled polygons in a new shape appended to the plane.
    template <class Bounds>
    MShape* shadeStrips(double low, double high, int orientation, unsigned int colour, int alpha,
                        Bounds bounds);
};

// Whether the inequality graphs as y (or x) against a function of the other letter: the boundary, the side
// and the orientation (1: y from x).
int getInequalityInfo(MInequality inequality, MExpression& boundary, MShadingRegion::Type& side,
                      int& orientation);
// The boundary look: thicker lines, and big dashes for a strict relation.
void setStyleForInequality(MShape* arrowheads, MShape* curves, int strict);
