/*
 * Checks that the action for update checks is enabled just when the update backend says it can
 * check, and that triggering it starts one check. A fake backend takes the place of the real one:
 * the tests change its state, which travels to the action through the signal
 * canCheckForUpdatesChanged, and read its counters. Ownership of the fake passes to the object
 * under test, so the raw pointers kept to it are good only while that object lives.
 */
#include "app/MPlatformV2AutoUpdater.h"

#include "app/AppUpdaterDelegate.h"
#include "app/UpdaterBackend.h"

#include <gtest/gtest.h>

#include <QtGui/QAction>
#include <QtWidgets/QApplication>

#include <memory>

namespace {

// An update framework whose can-check state the test sets; it counts starts and user checks.
class FakeUpdater : public UpdaterBackend
{
public:
    int starts = 0;
    int checks = 0;
    bool canCheck = false;

    void startUpdater() override { ++starts; }
    bool canCheckForUpdates() const override { return canCheck; }
    void checkForUpdates() override { ++checks; }

    // The state is set before the signal goes out, so a slot that asks canCheckForUpdates() sees
    // the same value as the signal's argument.
    void announce(bool value)
    {
        canCheck = value;
        Q_EMIT canCheckForUpdatesChanged(value);
    }
};

TEST(MPlatformV2AutoUpdater, ActionFollowsTheCanCheckStateAndStartsUserChecks)
{
    for (const bool initially : {false, true}) {
        SCOPED_TRACE(initially ? "can check at first" : "cannot check at first");
        QAction action(QStringLiteral("Check for updates..."));
        // The action starts in the opposite state, so the check below passes only if construction
        // itself brings it in line, with no signal sent.
        action.setEnabled(!initially);
        auto fake = std::make_unique<FakeUpdater>();
        // Taken before the move below, which leaves the unique_ptr null.
        FakeUpdater* updater = fake.get();
        updater->canCheck = initially;
        MPlatformV2AutoUpdater hooks(&action, std::move(fake));

        EXPECT_EQ(updater->starts, 1);
        EXPECT_EQ(action.isEnabled(), initially);
        updater->announce(false);
        EXPECT_FALSE(action.isEnabled());
        updater->announce(true);
        EXPECT_TRUE(action.isEnabled());

        action.trigger();
        EXPECT_EQ(updater->checks, 1);
    }
}

TEST(MPlatformV2AutoUpdater, WithoutAnUpdateFrameworkTheActionStaysDisabled)
{
    QAction action(QStringLiteral("Check for updates..."));
    MPlatformV2AutoUpdater hooks(&action);
    EXPECT_FALSE(action.isEnabled());
    EXPECT_FALSE(NoUpdaterBackend().canCheckForUpdates());

    // Forced on, the action still has nothing to check with: no window or dialog opens.
    const qsizetype windows = QApplication::topLevelWidgets().size();
    action.setEnabled(true);
    action.trigger();
    hooks.checkForUpdates();
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::topLevelWidgets().size(), windows);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST(AppUpdaterDelegate, AWatchEndsWithItsActionOrWhenAnotherActionIsWatched)
{
    AppUpdaterDelegate delegate;
    auto fake = std::make_unique<FakeUpdater>();
    FakeUpdater* updater = fake.get();
    delegate.setUpdaterController(std::move(fake));
    EXPECT_EQ(delegate.updaterController(), updater);

    auto gone = std::make_unique<QAction>(QStringLiteral("gone"));
    delegate.observeCanCheckForUpdatesWithAction(gone.get());
    gone.reset();
    updater->announce(true); // reaches no destroyed action (the sanitizers would see it)

    QAction first(QStringLiteral("first"));
    QAction second(QStringLiteral("second"));
    // The fake still says true from the last announcement, so this watch begins with an enabled
    // action.
    delegate.observeCanCheckForUpdatesWithAction(&first);
    EXPECT_TRUE(first.isEnabled());
    delegate.observeCanCheckForUpdatesWithAction(&second);
    updater->announce(false);
    EXPECT_FALSE(second.isEnabled());
    // Only the second action took the false; the first keeps its last state instead of being
    // disabled when its watch ends.
    EXPECT_TRUE(first.isEnabled());
}

} // namespace
