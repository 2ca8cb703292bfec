#pragma once

#include <QtCore/QObject>
#include <QtCore/QTimer>

// The client of the online assignment service, a member of g. Signing in is not possible yet: the client is
// never signed in and keeps no token, in memory or in the settings store.
class MOvreltInterface : public QObject
{
    Q_OBJECT

public:
    explicit MOvreltInterface(QObject* parent = nullptr);

    // Connects the token refresh; there is no stored sign-in to load.
    void init();
    bool isSignedIn() const { return false; }
    // Clears the sign-in (there is none) and says so.
    void doSignOut();

Q_SIGNALS:
    void signedIn();
    void signedOut();

private:
    // Refreshes the web token before it expires; never started while no one is signed in.
    QTimer m_refreshTimer;
    bool m_initialised = false;
};
