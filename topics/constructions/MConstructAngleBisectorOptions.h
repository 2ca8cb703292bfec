#pragma once

#include "topics/constructions/MConstructionOptions.h"

namespace VnUi {
namespace Ridoreva {
class MConstructAngleBisectorOptions;
} // namespace Ridoreva
} // namespace VnUi

// Made once, in the dialog's source, where the form class is complete.
extern template class MConstructionOptions<5, VnUi::Ridoreva::MConstructAngleBisectorOptions>;

// The options of the angle-bisector constructions.
class MConstructAngleBisectorOptions
    : public MConstructionOptions<5, VnUi::Ridoreva::MConstructAngleBisectorOptions>
{
    Q_OBJECT

public:
    explicit MConstructAngleBisectorOptions(QWidget* parent = nullptr);
    ~MConstructAngleBisectorOptions() override;
};
