/*
 * Instantiates the five-choice dialog base for the perpendicular-bisector form, in the source that
 * sees that form's full definition.
 */
#include "topics/constructions/MConstructPerpBisectorOptions.h"

#include "VnUi_MConstructPerpBisectorOptions.h"

template class MConstructionOptions<5, VnUi::Ridoreva::MConstructPerpBisectorOptions>;

MConstructPerpBisectorOptions::MConstructPerpBisectorOptions(QWidget* parent)
    : MConstructionOptions(parent)
{
}

MConstructPerpBisectorOptions::~MConstructPerpBisectorOptions() = default;
