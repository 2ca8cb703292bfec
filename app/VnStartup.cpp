#include "app/VnStartup.h"

#include "document/shell/MGlobalObject.h"
#include "problemkit/MNotationWriters.h"
#include "ridoreva/elements/MShape.h"

void initApplicationServices()
{
    g.init();
    installRidorevaMathFigures();
    installNotationWriters();
}
