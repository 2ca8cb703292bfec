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
    // Signing in is not possible yet: no dialog, never accepted.
    bool queryUserSignIn() { return false; }
    // There is no token or address to keep, so nothing is written.
    void storeData() {}

Q_SIGNALS:
    void signedIn();
    void signedOut();

private:
    // Refreshes the web token before it expires; never started while no one is signed in.
    QTimer m_refreshTimer;
    bool m_initialised = false;
};
