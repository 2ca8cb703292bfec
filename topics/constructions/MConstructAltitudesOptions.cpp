/*
 * Holds the single instantiation of the three-construction dialog base, which the header declares
 * extern, and the dialog's constructor and destructor.
 */
#include "topics/constructions/MConstructAltitudesOptions.h"

#include "VnUi_MConstructAltitudesOptions.h"

template class MConstructionOptions<3, VnUi::Ridoreva::MConstructAltitudesOptions>;

MConstructAltitudesOptions::MConstructAltitudesOptions(QWidget* parent)
    : MConstructionOptions(parent)
{
}

MConstructAltitudesOptions::~MConstructAltitudesOptions() = default;
