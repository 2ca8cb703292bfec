#pragma once

#include "core/CObList.h"
#include "core/CObject.h"
#include "core/CSize.h"
#include "math/typeset/MMathFigure.h"

class MGraphFunction;
class MGraphPoint;
class MLinearEquation;
class MVerticalLine;
class QPen;
class VnRectRegion;

// A small coordinate plane that paints itself: an integer window on a physical size in inches and three
// lists of features (functions, vertical lines, points) that it owns. Inequality features shade their side;
// several shade where they overlap. Held by math objects (type 608) and by questions as their work graph.
class MGraph : public CObject, public MMathFigure
{
    VN_DECLARE_PERSISTENT(MGraph)

public:
    // Physical sizes beyond this (or not finite) measure 0 x 0 and draw nothing: damaged data.
    static constexpr double maxInches = 100;
    // The margin around the plotting area, twips.
    static constexpr int margin = 250;

    // -5 to 5 both ways on 3 x 3 inches, grid and numbers shown.
    MGraph();
    MGraph(int xMin, int xMax, int yMin, int yMax, double heightInches, double widthInches);
    MGraph(const MGraph& other);
    MGraph& operator=(const MGraph& other);
    ~MGraph() override;

    // Window, size, flags and colours back to the defaults; the features stay.
    void setDefaultValues();
    void copyGraph(const MGraph& other);
    // Replaces the features by copies of other's and takes its shading colour.
    void copyFeatures(const MGraph& other);
    void deleteAllFeatures();

    // Unchecked: an invalid window is simply not drawn.
    void setSize(int xMin, int xMax, int yMin, int yMax, double heightInches, double widthInches);
    void setSize(int xMin, int xMax, int yMin, int yMax);
    void setSize(double heightInches, double widthInches);
    // A non-empty window containing the origin (the axes run through it) on a positive size.
    bool isValid() const;
    // Twips from the drawing's left edge to the y-axis, and from its top edge to the x-axis.
    int getXAxisZero() const;
    int getYAxisZero() const;

    // Each appends a copy that the graph owns.
    void addFeature(const MVerticalLine& line);
    void addFeature(const MGraphFunction& function);
    void addFeature(const MGraphPoint& point);
    // y = mx + b as a function, or x = C / A when B is 0.
    void addFeature(const MLinearEquation& line);

    // Every feature of this graph has an equal one in other's list of the same length; window and colours
    // are not compared (so with duplicates the test is not symmetric).
    bool operator==(const MGraph& other) const;
    bool haveSameVerticalLines(const MGraph& other) const;
    bool haveSameFunctions(const MGraph& other) const;
    bool haveSamePoints(const MGraph& other) const;

    // The answer-key colours on every feature and the shading.
    void makeFeaturesRed();
    // Recolours only when the mode turns on; turning it off keeps the red.
    void setToDrawAsAnswer(int on);

    // Drawing (MGraph_draw.cpp). The box is the physical size plus the margins; the graph hangs below the
    // baseline at the origin, which does not move.
    MTextSize PDOutput(VnPainter* painter, CPoint& origin, int measureOnly);
    CSize PDOutputGraph(VnPainter* painter, CPoint& origin, int measureOnly);
    // Each returns 1 when an inequality feature was met; collecting builds its shaded region and draws
    // nothing.
    int drawFunctions(VnPainter* painter, const CPoint& origin, VnRectRegion& region, int collectOnly);
    int drawFunctions(VnPainter* painter, const CPoint& origin);
    int drawVerticalLines(VnPainter* painter, const CPoint& origin, VnRectRegion& region, int collectOnly);
    int drawVerticalLines(VnPainter* painter, const CPoint& origin);
    void drawGrid(VnPainter* painter, const CPoint& origin);
    void drawAxes(VnPainter* painter, const CPoint& origin);
    void numberAxes(VnPainter* painter, const CPoint& origin);
    void drawPoints(VnPainter* painter, const CPoint& origin);
    // Steps of 1, 2, 5, 10, 20, ... units at least 0.12 inch apart.
    void getTickRes(int& xRes, int& yRes) const;
    void getTickMetrics(const CPoint& origin, int& heightTw, int& widthTw, int& xFirst, int& xLast,
                        int& yFirst, int& yLast, int& top, int& bottom, int& left, int& right) const;
    // One unit as long on both axes: the larger scale shrinks to the smaller.
    void forceSquareGrid();
    QPen getGridPen() const;
    static void makeDashed(QPen* pen);

    int mathObjectType() const override { return 608; }
    MMathFigure* cloneFigure() const override { return new MGraph(*this); }
    bool equalsFigure(const MMathFigure& other) const override;
    MTextSize outputFigure(VnPainter* painter, CPoint& origin, int measureOnly) override;
    void changeToRed() override { setToDrawAsAnswer(1); }
    // An answer graph laid onto a copy of the work graph: its features replace these, in the answer colours.
    // Takes ownership; anything but a graph is deleted.
    void addFigure(MMathFigure* figure) override;
    bool changesWithLineThicknessPreference() const override { return true; }
    // Version 1, window, size, both show flags, then the three lists; answer mode and shading colour are
    // not stored. Loading appends, so it is done on an empty graph.
    void Serialize(CArchive& ar) override;

    int m_xMin = -5;
    int m_xMax = 5;
    int m_yMin = -5;
    int m_yMax = 5;
    double m_heightInches = 3.0;
    double m_widthInches = 3.0;
    // Owned MGraphFunction, MVerticalLine and MGraphPoint objects.
    CObList m_functions;
    CObList m_verticalLines;
    CObList m_points;
    int m_showGrid = 1;
    int m_showAxisNumbers = 1;
    int m_answerMode = 0;
    unsigned int m_shadingColor = 0xDCDCDC;

private:
    // Valid with finite sizes not beyond maxInches.
    bool isDrawable() const;
};
