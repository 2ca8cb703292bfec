#pragma once

#include "core/CObject.h"
#include "math/typeset/MMathFigure.h"
#include "ridoreva/graphs/MInterval.h"

#include <vector>

// A number line with ticks at the integers and intervals marked on it (thick, with open or filled ends).
class MLineGraph : public CObject, public MMathFigure
{
    VN_DECLARE_PERSISTENT(MLineGraph)

public:
    // Ranges are kept within this many units of 0, so that ticks and positions stay finite.
    static constexpr int maxRange = 1000000;

    // -10 to 10 on 2 inches.
    MLineGraph() = default;

    void deleteAllFeatures() { m_intervals.clear(); }
    // Refused unless min < max; both ends are clamped to the largest range.
    bool setSize(int min, int max);
    void addInterval(const MInterval& interval) { m_intervals.push_back(interval); }
    const std::vector<MInterval>& intervals() const { return m_intervals; }

    // Draws the line on the baseline at the point unless measuring; returns its size box.
    MTextSize PDOutputGraph(VnPainter* painter, CPoint& point, int measureOnly);
    // Same range and length and equal intervals in any order.
    bool operator==(const MLineGraph& other) const;

    int mathObjectType() const override { return 708; }
    MMathFigure* cloneFigure() const override { return new MLineGraph(*this); }
    bool equalsFigure(const MMathFigure& other) const override;
    MTextSize outputFigure(VnPainter* painter, CPoint& origin, int measureOnly) override;
    // Version 2: range, length, answer mode, then the intervals.
    void Serialize(CArchive& ar) override;
    void changeToRed() override { m_answerMode = 1; }

    double m_min = -10;
    double m_max = 10;
    double m_lengthInches = 2;
    // 1 or 2 draws the intervals red.
    int m_answerMode = 0;

private:
    std::vector<MInterval> m_intervals;
};
