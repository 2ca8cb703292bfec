#include "problemkit/MBlankPlanes.h"

#include "ridoreva/graphs/MRidorevaGraph.h"

bool MBlankPlanes::Spec::operator==(const Spec& other) const
{
    return xMin == other.xMin && xMax == other.xMax && yMin == other.yMin && yMax == other.yMax &&
           height == other.height && width == other.width && labelAxes == other.labelAxes &&
           drawGrid == other.drawGrid && squareAspectRatio == other.squareAspectRatio &&
           labelScale == other.labelScale && name == other.name && xUnits == other.xUnits &&
           yUnits == other.yUnits && noFractionalGridlines == other.noFractionalGridlines;
}

MBlankPlanes::MBlankPlanes() = default;

MBlankPlanes::~MBlankPlanes() = default;

MRidorevaGraph* MBlankPlanes::make(const Spec& spec)
{
    for (const auto& [drawnSpec, plane] : m_drawn) {
        if (drawnSpec == spec)
            return new MRidorevaGraph(*plane);
    }
    if (m_drawn.size() >= maxKept)
        m_drawn.erase(m_drawn.begin());
    m_drawn.emplace_back(spec, std::make_unique<MRidorevaGraph>(
                                   spec.xMin, spec.xMax, spec.yMin, spec.yMax, spec.height, spec.width,
                                   spec.labelAxes, spec.drawGrid, spec.squareAspectRatio, spec.labelScale,
                                   spec.name, spec.xUnits, spec.yUnits, spec.noFractionalGridlines));
    return new MRidorevaGraph(*m_drawn.back().second);
}
