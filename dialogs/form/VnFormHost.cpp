/*
 * By default a host leaves menu choices unhandled and returns false.
 */
#include "dialogs/form/VnFormHost.h"

bool VnFormHost::vnMenuTriggered(VnWidget*, int)
{
    return false;
}
