#pragma once

#include "core/CObject.h"
#include "core/CSize.h"
#include "math/typeset/MMathFigure.h"

// A coordinate plane: a window of x and y values on a physical size. So far the frame, the axes and the
// answer colour; the features graphed on it arrive with the graphing classes.
class MGraph : public CObject, public MMathFigure
{
    VN_DECLARE_PERSISTENT(MGraph)

public:
    // -5 to 5 both ways on 3 x 3 inches.
    MGraph() = default;

    // Draws the plane with its top-left corner at the point unless measuring; the size is the physical
    // size in inches times 1440 plus 500.
    CSize PDOutputGraph(VnPainter* painter, CPoint& point, int measureOnly);
    void setToDrawAsAnswer(int answer) { m_answer = answer; }
    bool operator==(const MGraph& other) const;

    int mathObjectType() const override { return 608; }
    MMathFigure* cloneFigure() const override { return new MGraph(*this); }
    bool equalsFigure(const MMathFigure& other) const override;
    MTextSize outputFigure(VnPainter* painter, CPoint& origin, int measureOnly) override;
    void Serialize(CArchive& ar) override;
    void changeToRed() override { setToDrawAsAnswer(1); }

    double m_xMin = -5;
    double m_xMax = 5;
    double m_yMin = -5;
    double m_yMax = 5;
    double m_widthInches = 3;
    double m_heightInches = 3;
    int m_answer = 0;
};
