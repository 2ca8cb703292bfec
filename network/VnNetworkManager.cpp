#include "network/VnNetworkManager.h"

#include "document/shell/MGlobalObject.h"

#include <QtCore/QPointer>
#include <QtNetwork/QNetworkAccessManager>

namespace {

QPointer<QNetworkAccessManager>& networkManagerOverride()
{
    static QPointer<QNetworkAccessManager> manager;
    return manager;
}

} // namespace

QNetworkAccessManager* vnNetworkAccessManager()
{
    if (QNetworkAccessManager* manager = networkManagerOverride().data())
        return manager;
    return g.networkAccessManager();
}

void vnSetNetworkAccessManager(QNetworkAccessManager* manager)
{
    networkManagerOverride() = manager;
}
