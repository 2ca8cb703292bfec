#pragma once

#include <QtCore/QString>

// The installation's identifier sent with feedback: a random UUID made once and kept in the settings
// ("MachineId"), never derived from the hardware.
QString vnMachineId();
