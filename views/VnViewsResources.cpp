/*
 * Registers the views resources compiled into the library.
 */
#include "views/VnViewsResources.h"

#include <QtCore/QtGlobal>

static void initViewsQrc()
{
    Q_INIT_RESOURCE(views);
}

void vnInitViewsResources()
{
    // The static's initializer runs the registration on the first call only.
    static const bool done = (initViewsQrc(), true);
    (void)done;
}
