#pragma once

#include "core/CObList.h"
#include "core/CObject.h"
#include "core/CString.h"
#include "math/typeset/MMathFigure.h"

class MInterval;
class MShape;
class MSimpleLineSegment;
class QBrush;
class QPen;

// A horizontal number line over a whole-number range with intervals shaded on it, which it owns. It paints
// itself or builds its picture as a figure (MLineGraph_shapes.cpp). Display mode 0 is normal, 1 all in the
// answer colour, 2 a plain line with answer-coloured intervals.
class MLineGraph : public CObject, public MMathFigure
{
    VN_DECLARE_PERSISTENT(MLineGraph)

public:
    // Callers that fit a range to a value keep it within this many units of 0.
    static constexpr int maxRange = 1000000;
    // Lengths beyond this (or not finite) are damaged data: the line measures 0 x 0 and draws nothing.
    static constexpr double maxInches = 100;

    // -10 to 10 on 2 inches.
    MLineGraph();
    // Unchecked.
    MLineGraph(int xMin, int xMax, double lengthInches);
    MLineGraph(const MLineGraph& other);
    MLineGraph& operator=(const MLineGraph& other);
    ~MLineGraph() override;

    // Range, length and mode back to the defaults; the intervals stay.
    void setDefaultValues();
    // Range, length and mode, and other's intervals added after this line's own.
    void copyGraph(const MLineGraph& other);
    void copyIntervals(const MLineGraph& other);
    void addInterval(const MInterval& interval);
    void deleteAllFeatures();
    int intervalCount() const { return m_intervals.count(); }
    // Null outside the list.
    const MInterval* intervalAt(int i) const;

    // Each refuses (0, nothing changed) an empty range or a length not above 0.
    int setSize(int xMin, int xMax, double lengthInches);
    int setSize(int xMin, int xMax);
    int setSize(double lengthInches);

    // The same number of intervals, each with an equal one in other's list; range, length and mode are not
    // compared.
    bool operator==(const MLineGraph& other) const;
    bool operator!=(const MLineGraph& other) const { return !(*this == other); }

    // Steps of 1, 2, 5, 10, ... at least 0.12 inch (0.18 inch for the sixth-grade style) apart.
    int getTickRes() const;
    int getTickRes6thGrade(int unused) const;

    QPen getAxisPen() const;
    QPen getTickPen() const;
    QPen getDotPen() const;
    QPen getIntervalPen() const;
    QBrush getClosedIntervalBrush() const;
    QBrush getOpenIntervalBrush() const;

    // Painting (MLineGraph_draw.cpp): the line with its baseline at the origin, whose x moves right by the
    // width after drawing.
    MTextSize PDOutput(VnPainter* painter, CPoint& origin, int measureOnly);
    MTextSize PDOutputGraph(VnPainter* painter, CPoint& origin, int measureOnly);
    void drawIntervals(VnPainter* painter, CPoint& origin);

    // Figures (MLineGraph_shapes.cpp), new and owned by the caller; null for an empty range or length.
    MShape* getEmptyLineAsShape(unsigned int colour, int alpha, double fontPoints, int extension) const;
    MShape* getEmptyLineAsShape6thGrade(unsigned int colour, int alpha, double fontPoints, int extension,
                                        int subdivisions, int orientation) const;
    MSimpleLineSegment* getTick6thGrade(double x, unsigned int colour, int alpha, const CString& name) const;
    MShape* getIntervalsAsShape(unsigned int colour, int alpha) const;
    MShape* getIntervalsAsShape6thGrade(unsigned int colour, int alpha, int style) const;
    // The figure x of a value; values beyond the ends land on the axis's ends.
    double graphToRidorevaCoordinates(double value) const;
    int toPhysicalLength(int units) const;
    // Widens the range so that every finite end lies at least margin inside it.
    void correctRangeForIntervals(int margin);
    // Widens the range to width units, the extra split at random between the ends.
    void widenToMidWidth(int width);

    int mathObjectType() const override { return 708; }
    MMathFigure* cloneFigure() const override { return new MLineGraph(*this); }
    bool equalsFigure(const MMathFigure& other) const override;
    MTextSize outputFigure(VnPainter* painter, CPoint& origin, int measureOnly) override;
    void changeToRed() override { m_displayMode = 1; }
    // An answer number line laid onto a copy of the work line: its intervals are added and drawn in the
    // answer colour on the plain line (display mode 2). Takes ownership; anything but a line is deleted.
    void addFigure(MMathFigure* figure) override;
    // Version 1, range, length, display mode, the intervals. Loading appends the intervals.
    void Serialize(CArchive& ar) override;

    int m_xMin = -10;
    int m_xMax = 10;
    double m_lengthInches = 2.0;
    int m_displayMode = 0;
    // Owned MInterval objects.
    CObList m_intervals;

private:
    // A range and length it can measure and draw.
    bool isDrawable() const;
};

// "On the number line: ..." for a list of MInterval; empty for no intervals.
CString vnIntervalsSentence(const CObList& intervals);
