#include "problemkit/MBlankPlanes.h"

#include "ridoreva/graphs/MRidorevaGraph.h"

bool MBlankPlanes::Look::operator==(const Look& other) const
{
    return xMin == other.xMin && xMax == other.xMax && yMin == other.yMin && yMax == other.yMax &&
           height == other.height && width == other.width && labelAxes == other.labelAxes &&
           drawGrid == other.drawGrid && squareAspectRatio == other.squareAspectRatio &&
           labelScale == other.labelScale && name == other.name && xUnits == other.xUnits &&
           yUnits == other.yUnits && noFractionalGridlines == other.noFractionalGridlines;
}

MBlankPlanes::MBlankPlanes() = default;

MBlankPlanes::~MBlankPlanes() = default;

MRidorevaGraph* MBlankPlanes::make(const Look& look)
{
    for (const auto& [drawnLook, plane] : m_drawn) {
        if (drawnLook == look)
            return new MRidorevaGraph(*plane);
    }
    if (m_drawn.size() >= maxKept)
        m_drawn.erase(m_drawn.begin());
    m_drawn.emplace_back(look, std::make_unique<MRidorevaGraph>(
                                   look.xMin, look.xMax, look.yMin, look.yMax, look.height, look.width,
                                   look.labelAxes, look.drawGrid, look.squareAspectRatio, look.labelScale,
                                   look.name, look.xUnits, look.yUnits, look.noFractionalGridlines));
    return new MRidorevaGraph(*m_drawn.back().second);
}
