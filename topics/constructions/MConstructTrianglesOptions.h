#pragma once

#include "topics/constructions/MConstructionOptions.h"

namespace VnUi {
namespace Ridoreva {
class MConstructTrianglesOptions;
} // namespace Ridoreva
} // namespace VnUi

// Made once, in the dialog's source, where the form class is complete.
extern template class MConstructionOptions<11, VnUi::Ridoreva::MConstructTrianglesOptions>;

// The options of the triangle constructions.
class MConstructTrianglesOptions : public MConstructionOptions<11, VnUi::Ridoreva::MConstructTrianglesOptions>
{
    Q_OBJECT

public:
    explicit MConstructTrianglesOptions(QWidget* parent = nullptr);
    ~MConstructTrianglesOptions() override;
};
