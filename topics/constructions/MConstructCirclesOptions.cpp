/*
 * Instantiates the options template with its form header included, and defines this dialog's
 * constructor and destructor.
 */
#include "topics/constructions/MConstructCirclesOptions.h"

#include "VnUi_MConstructCirclesOptions.h"

template class MConstructionOptions<7, VnUi::Ridoreva::MConstructCirclesOptions>;

MConstructCirclesOptions::MConstructCirclesOptions(QWidget* parent)
    : MConstructionOptions(parent)
{
}

MConstructCirclesOptions::~MConstructCirclesOptions() = default;
