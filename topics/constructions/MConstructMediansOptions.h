#pragma once

#include "topics/constructions/MConstructionOptions.h"

namespace VnUi {
namespace Ridoreva {
class MConstructMediansOptions;
} // namespace Ridoreva
} // namespace VnUi

// Made once, in the dialog's source, where the form class is complete.
extern template class MConstructionOptions<3, VnUi::Ridoreva::MConstructMediansOptions>;

// The options of the medians constructions.
class MConstructMediansOptions : public MConstructionOptions<3, VnUi::Ridoreva::MConstructMediansOptions>
{
    Q_OBJECT

public:
    explicit MConstructMediansOptions(QWidget* parent = nullptr);
    ~MConstructMediansOptions() override;
};
