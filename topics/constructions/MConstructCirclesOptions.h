#pragma once

#include "topics/constructions/MConstructionOptions.h"

namespace VnUi {
namespace Ridoreva {
class MConstructCirclesOptions;
} // namespace Ridoreva
} // namespace VnUi

// Made once, in the dialog's source, where the form class is complete.
extern template class MConstructionOptions<7, VnUi::Ridoreva::MConstructCirclesOptions>;

// The options of the circle constructions.
class MConstructCirclesOptions : public MConstructionOptions<7, VnUi::Ridoreva::MConstructCirclesOptions>
{
    Q_OBJECT

public:
    explicit MConstructCirclesOptions(QWidget* parent = nullptr);
    ~MConstructCirclesOptions() override;
};
