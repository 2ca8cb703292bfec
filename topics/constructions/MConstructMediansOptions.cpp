/*
 * Instantiates the three-choice dialog base for the medians form, next to the destructor that
 * needs that form complete.
 */
#include "topics/constructions/MConstructMediansOptions.h"

#include "VnUi_MConstructMediansOptions.h"

template class MConstructionOptions<3, VnUi::Ridoreva::MConstructMediansOptions>;

MConstructMediansOptions::MConstructMediansOptions(QWidget* parent)
    : MConstructionOptions(parent)
{
}

MConstructMediansOptions::~MConstructMediansOptions() = default;
