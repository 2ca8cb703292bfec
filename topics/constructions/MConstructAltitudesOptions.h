#pragma once

#include "topics/constructions/MConstructionOptions.h"

namespace VnUi {
namespace Ridoreva {
class MConstructAltitudesOptions;
} // namespace Ridoreva
} // namespace VnUi

// Made once, in the dialog's source, where the form class is complete.
extern template class MConstructionOptions<3, VnUi::Ridoreva::MConstructAltitudesOptions>;

// The options of the altitudes constructions.
class MConstructAltitudesOptions : public MConstructionOptions<3, VnUi::Ridoreva::MConstructAltitudesOptions>
{
    Q_OBJECT

public:
    explicit MConstructAltitudesOptions(QWidget* parent = nullptr);
    ~MConstructAltitudesOptions() override;
};
