/*
 * Pins down how vn::Signal hands out identities, orders its calls and copes with changes made
 * while it is firing. The tests connect lambdas that append to a local vector, string or counter,
 * then compare that record with the calls expected. Listeners capture those locals, and sometimes
 * the signal itself, by reference, so both must outlive the last fire. The later tests connect,
 * disconnect, fire again or throw from inside a listener, while the emission is still walking its
 * entries.
 */
#include "core/VnSignal.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Calls = std::vector<std::string>;

TEST(VnSignalTest, IdentitiesCountUpAndConnectCompacts)
{
    vn::Signal<> signal;
    EXPECT_EQ(signal.connect([] {}), 1);
    EXPECT_EQ(signal.connect([] {}), 2);
    signal.disconnect(1);
    // A disconnected entry stays in the count until a later connect drops it: 1 and 2 are both
    // held here, then the next connect removes 1 and adds 3, giving 2 again. Identity 1 is not
    // handed out twice.
    EXPECT_EQ(signal.listenerCount(), 2u);
    EXPECT_EQ(signal.connect([] {}), 3);
    EXPECT_EQ(signal.listenerCount(), 2u);
}

TEST(VnSignalTest, FiresLiveListenersInOrder)
{
    vn::Signal<> signal;
    Calls calls;
    signal.fire();
    signal.connect([&] { calls.push_back("a"); });
    const auto b = signal.connect([&] { calls.push_back("b"); });
    signal.connect([&] { calls.push_back("c"); });
    signal.disconnect(b);
    signal.fire();
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(calls, (Calls{"a", "c"}));
}

TEST(VnSignalTest, UnknownOrRepeatedDisconnectChangesNothing)
{
    vn::Signal<> signal;
    Calls calls;
    const auto a = signal.connect([&] { calls.push_back("a"); });
    signal.connect([&] { calls.push_back("b"); });
    signal.disconnect(a);
    signal.disconnect(a);
    // Identities start at 1, so neither 99 nor 0 belongs to a listener here.
    signal.disconnect(99);
    signal.disconnect(0);
    signal.fire();
    EXPECT_EQ(calls, (Calls{"b"}));
    EXPECT_EQ(signal.listenerCount(), 2u);
}

TEST(VnSignalTest, BlockedSignalCallsNobody)
{
    vn::Signal<> signal;
    int count = 0;
    signal.connect([&] { ++count; });
    signal.blocked = true;
    signal.fire();
    signal.blocked = false;
    signal.fire();
    EXPECT_EQ(count, 1);
}

TEST(VnSignalTest, PassesArguments)
{
    vn::Signal<int, const std::string&> signal;
    std::string seen;
    signal.connect([&](int n, const std::string& text) { seen += text + std::to_string(n); });
    signal.fire(3, "x");
    signal.fire(4, "y");
    EXPECT_EQ(seen, "x3y4");
}

TEST(VnSignalTest, ListenerDisconnectingALaterOneDuringEmission)
{
    vn::Signal<> signal;
    Calls calls;
    // Captured by reference and filled in below, because the identity is known only once the
    // second connect returns.
    std::int64_t later = 0;
    signal.connect([&] {
        calls.push_back("first");
        signal.disconnect(later);
    });
    later = signal.connect([&] { calls.push_back("later"); });
    signal.connect([&] { calls.push_back("last"); });
    signal.fire();
    EXPECT_EQ(calls, (Calls{"first", "last"}));
}

TEST(VnSignalTest, ListenerDisconnectingItselfStaysAliveUntilItReturns)
{
    vn::Signal<> signal;
    Calls calls;
    std::int64_t self = 0;
    // The captured string is read after the disconnection: freed too early, the sanitizer reports it.
    auto name = std::make_shared<std::string>("self");
    self = signal.connect([&, name] {
        signal.disconnect(self);
        calls.push_back(*name);
    });
    // The listener's own copy now holds the only reference, so the string lives exactly as long as
    // the stored callable.
    name.reset();
    signal.fire();
    signal.fire();
    EXPECT_EQ(calls, (Calls{"self"}));
}

TEST(VnSignalTest, ListenersConnectedDuringEmissionWaitForTheNext)
{
    vn::Signal<> signal;
    Calls calls;
    bool connected = false;
    signal.connect([&] { calls.push_back("a"); });
    const auto gone = signal.connect([] {});
    signal.connect([&] {
        calls.push_back("grower");
        // Without this guard the second emission would add another 64 listeners.
        if (connected)
            return;
        connected = true;
        // Enough new entries to move the listener array while this callback runs.
        for (int i = 0; i < 64; ++i)
            signal.connect([&calls, i] { calls.push_back("new" + std::to_string(i)); });
    });
    signal.connect([&] { calls.push_back("z"); });
    signal.disconnect(gone);

    signal.fire();
    EXPECT_EQ(calls, (Calls{"a", "grower", "z"}));

    calls.clear();
    signal.fire();
    ASSERT_EQ(calls.size(), 3u + 64u);
    EXPECT_EQ(calls[0], "a");
    EXPECT_EQ(calls[1], "grower");
    EXPECT_EQ(calls[2], "z");
    EXPECT_EQ(calls[3], "new0");
    EXPECT_EQ(calls.back(), "new63");
    // The disconnected entry was dropped once no emission ran.
    signal.connect([] {});
    EXPECT_EQ(signal.listenerCount(), 3u + 64u + 1u);
}

TEST(VnSignalTest, NestedEmissionIsWellDefined)
{
    vn::Signal<> signal;
    Calls calls;
    int depth = 0;
    signal.connect([&] {
        calls.push_back("outer" + std::to_string(depth));
        // The first call records outer0 and fires again; the inner run records outer1 and second,
        // then the outer run resumes and records its own second.
        if (depth++ == 0)
            signal.fire();
    });
    signal.connect([&] { calls.push_back("second"); });
    signal.fire();
    EXPECT_EQ(calls, (Calls{"outer0", "outer1", "second", "second"}));
}

TEST(VnSignalTest, ThrowingListenerLeavesTheSignalUsable)
{
    vn::Signal<> signal;
    const auto thrower = signal.connect([] { throw std::runtime_error("listener failed"); });
    EXPECT_THROW(signal.fire(), std::runtime_error);
    signal.disconnect(thrower);
    int count = 0;
    signal.connect([&] { ++count; });
    // One rather than two: connect dropped the thrower's entry, which it does when no emission is
    // running, so the exception must have ended the emission.
    EXPECT_EQ(signal.listenerCount(), 1u);
    signal.fire();
    EXPECT_EQ(count, 1);
}

} // namespace
