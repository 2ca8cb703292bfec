#pragma once

#include <QtCore/QObject>

// What the program needs of a software-update framework: a can-check state that announces its changes, and
// a check the user asks for. The framework shows and does everything else itself.
class UpdaterBackend : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // Starts the updater; called once, when the update hooks are made.
    virtual void startUpdater() = 0;
    virtual bool canCheckForUpdates() const = 0;
    // A check the user asked for.
    virtual void checkForUpdates() = 0;

Q_SIGNALS:
    void canCheckForUpdatesChanged(bool canCheck);
};

// The backend where the platform has no update framework: it never can check, so "Check for updates..."
// stays disabled.
class NoUpdaterBackend : public UpdaterBackend
{
    Q_OBJECT

public:
    using UpdaterBackend::UpdaterBackend;

    void startUpdater() override {}
    bool canCheckForUpdates() const override { return false; }
    void checkForUpdates() override {}
};
