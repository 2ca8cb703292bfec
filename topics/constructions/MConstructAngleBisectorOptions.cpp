/*
 * Holds the single instantiation of the five-construction dialog base, which the header declares
 * extern, and the dialog's constructor and destructor.
 */
#include "topics/constructions/MConstructAngleBisectorOptions.h"

#include "VnUi_MConstructAngleBisectorOptions.h"

template class MConstructionOptions<5, VnUi::Ridoreva::MConstructAngleBisectorOptions>;

MConstructAngleBisectorOptions::MConstructAngleBisectorOptions(QWidget* parent)
    : MConstructionOptions(parent)
{
}

MConstructAngleBisectorOptions::~MConstructAngleBisectorOptions() = default;
