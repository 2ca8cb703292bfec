#pragma once

#include <QtCore/QMetaObject>
#include <QtCore/QObject>

#include <memory>

class QAction;
class UpdaterBackend;

// Watches the updater's can-check state and keeps an action enabled exactly while it can check. It owns the
// updater, and stops watching before either goes away, so no notification reaches a released delegate.
class AppUpdaterDelegate : public QObject
{
    Q_OBJECT

public:
    AppUpdaterDelegate();
    ~AppUpdaterDelegate() override;

    UpdaterBackend* updaterController() const { return m_updaterController.get(); }
    void setUpdaterController(std::unique_ptr<UpdaterBackend> controller);

    // Enables or disables the action now and on every later change of the can-check state.
    void observeCanCheckForUpdatesWithAction(QAction* action);

private:
    void stopObserving();

    std::unique_ptr<UpdaterBackend> m_updaterController;
    QMetaObject::Connection m_observation;
};
