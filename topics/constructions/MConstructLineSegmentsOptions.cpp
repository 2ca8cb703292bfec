/*
 * Instantiates the twelve-choice dialog base for this form and keeps the destructor out of line,
 * beside the complete form class.
 */
#include "topics/constructions/MConstructLineSegmentsOptions.h"

#include "VnUi_MConstructLineSegmentsOptions.h"

template class MConstructionOptions<12, VnUi::Ridoreva::MConstructLineSegmentsOptions>;

MConstructLineSegmentsOptions::MConstructLineSegmentsOptions(QWidget* parent)
    : MConstructionOptions(parent)
{
}

MConstructLineSegmentsOptions::~MConstructLineSegmentsOptions() = default;
