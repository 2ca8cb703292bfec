#include "app/VnStartup.h"

#include "document/shell/MGlobalObject.h"
#include "document/shell/ShellTestSupport.h"
#include "online/MOvreltInterface.h"
#include "online/MSvgCleaner.h"

#include <gtest/gtest.h>

#include <QtCore/QSettings>

namespace {

TEST(VnStartup, TheOnlineClientIsHandedToGAndSignedOutWithNoStoredToken)
{
    StartupSandbox sandbox;
    initApplicationServices();

    MOvreltInterface* client = g.ovreltInterface();
    ASSERT_NE(client, nullptr);
    EXPECT_FALSE(client->isSignedIn());
    EXPECT_EQ(g_SvgAttributeMap.size(), 19);

    int signedOut = 0;
    // The client outlives the test; the listener must not.
    QObject listener;
    QObject::connect(client, &MOvreltInterface::signedOut, &listener, [&signedOut] { ++signedOut; });
    client->doSignOut();
    EXPECT_EQ(signedOut, 1);
    EXPECT_FALSE(client->isSignedIn());
    // Nothing about a sign-in went to the settings store.
    QSettings settings;
    EXPECT_TRUE(settings.childGroups().filter(QStringLiteral("Ovrelt")).isEmpty());

    // A second start-up keeps the one client.
    installStartupHooks();
    EXPECT_EQ(g.ovreltInterface(), client);
}

} // namespace
