/*
 * Instantiates the options template with its form header included, and defines the dialog's
 * constructor and destructor there.
 */
#include "topics/constructions/MConstructAnglesOptions.h"

#include "VnUi_MConstructAnglesOptions.h"

template class MConstructionOptions<9, VnUi::Ridoreva::MConstructAnglesOptions>;

MConstructAnglesOptions::MConstructAnglesOptions(QWidget* parent)
    : MConstructionOptions(parent)
{
}

MConstructAnglesOptions::~MConstructAnglesOptions() = default;
