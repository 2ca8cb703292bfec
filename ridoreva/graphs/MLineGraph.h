#pragma once

#include "math/typeset/MMathFigure.h"

// A number line with ticks at the integers. The intervals marked on it arrive with the graphing classes.
class MLineGraph : public MMathFigure
{
public:
    // -10 to 10 on 2 inches.
    MLineGraph() = default;

    // Draws the line on the baseline at the point unless measuring; returns its size box.
    MTextSize PDOutputGraph(VnPainter* painter, CPoint& point, int measureOnly);
    bool operator==(const MLineGraph& other) const;

    int mathObjectType() const override { return 708; }
    MMathFigure* cloneFigure() const override { return new MLineGraph(*this); }
    bool equalsFigure(const MMathFigure& other) const override;
    MTextSize outputFigure(VnPainter* painter, CPoint& origin, int measureOnly) override;
    void Serialize(CArchive& ar) override;
    void changeToRed() override { m_answerMode = 1; }

    double m_min = -10;
    double m_max = 10;
    double m_lengthInches = 2;
    // 1 or 2 draws the intervals red.
    int m_answerMode = 0;
};
