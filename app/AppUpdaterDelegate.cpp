#include "app/AppUpdaterDelegate.h"

#include "app/UpdaterBackend.h"

#include <QtGui/QAction>

AppUpdaterDelegate::AppUpdaterDelegate() = default;

AppUpdaterDelegate::~AppUpdaterDelegate()
{
    stopObserving();
}

void AppUpdaterDelegate::setUpdaterController(std::unique_ptr<UpdaterBackend> controller)
{
    stopObserving();
    m_updaterController = std::move(controller);
}

void AppUpdaterDelegate::observeCanCheckForUpdatesWithAction(QAction* action)
{
    stopObserving();
    if (!m_updaterController || !action)
        return;
    action->setEnabled(m_updaterController->canCheckForUpdates());
    // The action is the watch's context: a destroyed action ends the watch by itself.
    m_observation = connect(m_updaterController.get(), &UpdaterBackend::canCheckForUpdatesChanged, action,
                            [action](bool canCheck) { action->setEnabled(canCheck); });
}

void AppUpdaterDelegate::stopObserving()
{
    disconnect(m_observation);
    m_observation = {};
}
