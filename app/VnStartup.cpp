#include "app/VnStartup.h"

#include "dialogs/MQueryOptions.h"
#include "document/MMeasurementKit.h"
#include "document/shell/MGlobalObject.h"
#include "problemkit/MNotationWriters.h"
#include "ridoreva/elements/MShape.h"

void initApplicationServices()
{
    g.init();
    installRidorevaMathFigures();
    installNotationWriters();
    installQueryOptionsHooks();
    MMeasurementKit kit;
    kit.angleName = &formatAngleName;
    kit.segmentMeasure = &formatSegmentMeasure;
    kit.arcName = &formatArcName;
    setMeasurementKit(kit);
}
