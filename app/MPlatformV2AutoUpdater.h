#pragma once

#include <QtCore/QObject>

#include <memory>

class AppUpdaterDelegate;
class QAction;
class UpdaterBackend;

// Ties the "Check for updates..." action to the update framework: the action starts a user check and is
// enabled only while the framework can check. The main window makes one and keeps it.
class MPlatformV2AutoUpdater : public QObject
{
    Q_OBJECT

public:
    // Without a backend, the platform's: none here, so the action stays disabled.
    explicit MPlatformV2AutoUpdater(QAction* checkAction, std::unique_ptr<UpdaterBackend> backend = nullptr);
    ~MPlatformV2AutoUpdater() override;

public Q_SLOTS:
    void checkForUpdates();

private:
    std::unique_ptr<AppUpdaterDelegate> m_delegate;
};
