#pragma once

#include "topics/constructions/MConstructionOptions.h"

namespace VnUi {
namespace Ridoreva {
class MConstructPerpBisectorOptions;
} // namespace Ridoreva
} // namespace VnUi

// Made once, in the dialog's source, where the form class is complete.
extern template class MConstructionOptions<5, VnUi::Ridoreva::MConstructPerpBisectorOptions>;

// The options of the perpendicular-bisector constructions.
class MConstructPerpBisectorOptions
    : public MConstructionOptions<5, VnUi::Ridoreva::MConstructPerpBisectorOptions>
{
    Q_OBJECT

public:
    explicit MConstructPerpBisectorOptions(QWidget* parent = nullptr);
    ~MConstructPerpBisectorOptions() override;
};
