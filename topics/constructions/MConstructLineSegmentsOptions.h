#pragma once

#include "topics/constructions/MConstructionOptions.h"

namespace VnUi {
namespace Ridoreva {
class MConstructLineSegmentsOptions;
} // namespace Ridoreva
} // namespace VnUi

// Made once, in the dialog's source, where the form class is complete.
extern template class MConstructionOptions<12, VnUi::Ridoreva::MConstructLineSegmentsOptions>;

// The options of the line segment constructions.
class MConstructLineSegmentsOptions
    : public MConstructionOptions<12, VnUi::Ridoreva::MConstructLineSegmentsOptions>
{
    Q_OBJECT

public:
    explicit MConstructLineSegmentsOptions(QWidget* parent = nullptr);
    ~MConstructLineSegmentsOptions() override;
};
