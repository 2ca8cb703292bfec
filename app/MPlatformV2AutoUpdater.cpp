/*
 * Wires an action to an updater backend: the constructor starts the backend, hands it to the
 * delegate, then connects and observes the action.
 */
#include "app/MPlatformV2AutoUpdater.h"

#include "app/AppUpdaterDelegate.h"
#include "app/UpdaterBackend.h"

#include <QtGui/QAction>

MPlatformV2AutoUpdater::MPlatformV2AutoUpdater(QAction* checkAction, std::unique_ptr<UpdaterBackend> backend)
    : m_delegate(std::make_unique<AppUpdaterDelegate>())
{
    if (!backend)
        backend = std::make_unique<NoUpdaterBackend>();
    backend->startUpdater();
    // The backend is moved away here, so startUpdater has to be called on it before this line.
    m_delegate->setUpdaterController(std::move(backend));
    if (checkAction)
        connect(checkAction, &QAction::triggered, this, &MPlatformV2AutoUpdater::checkForUpdates);
    m_delegate->observeCanCheckForUpdatesWithAction(checkAction);
}

MPlatformV2AutoUpdater::~MPlatformV2AutoUpdater() = default;

void MPlatformV2AutoUpdater::checkForUpdates()
{
    if (UpdaterBackend* updater = m_delegate->updaterController())
        updater->checkForUpdates();
}
