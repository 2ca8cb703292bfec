#pragma once

#include "topics/constructions/MConstructionOptions.h"

namespace VnUi {
namespace Ridoreva {
class MConstructAnglesOptions;
} // namespace Ridoreva
} // namespace VnUi

// Made once, in the dialog's source, where the form class is complete.
extern template class MConstructionOptions<9, VnUi::Ridoreva::MConstructAnglesOptions>;

// The options of the angle constructions.
class MConstructAnglesOptions : public MConstructionOptions<9, VnUi::Ridoreva::MConstructAnglesOptions>
{
    Q_OBJECT

public:
    explicit MConstructAnglesOptions(QWidget* parent = nullptr);
    ~MConstructAnglesOptions() override;
};
