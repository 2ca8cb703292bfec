#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace vn {

// A small observer list, independent of Qt's signals, for owners that are not QObjects.
// Listeners may connect and disconnect while the signal fires: the running emission walks the
// listeners present when it started, skips those disconnected meanwhile and never calls a new one.
// Used on one thread only; a listener must not destroy the signal that is calling it.
template <typename... Args>
class Signal
{
public:
    using Callback = std::function<void(Args...)>;

    struct Listener
    {
        std::int64_t id = 0;
        // Shared so that a listener disconnected while it runs stays alive until it returns.
        // Null once disconnected.
        std::shared_ptr<Callback> callback;
    };

    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;

    // Returns the new listener's identity: 1 for the first, never reused within this signal.
    std::int64_t connect(Callback callback)
    {
        compact();
        listeners.push_back(Listener{lastId + 1, std::make_shared<Callback>(std::move(callback))});
        return ++lastId;
    }

    // Releases the callable of the listener with this identity; its entry stays until the next compaction.
    // An unknown identity, or one already disconnected, changes nothing.
    void disconnect(std::int64_t id)
    {
        for (Listener& listener : listeners) {
            if (listener.id == id) {
                listener.callback.reset();
                return;
            }
        }
    }

    // Calls the live listeners in order of connection, unless the signal is blocked.
    void fire(Args... args)
    {
        if (blocked)
            return;
        EmissionScope scope(m_emitting);
        const std::size_t count = listeners.size();
        for (std::size_t i = 0; i < count; ++i) {
            // A copy of the pointer, because a listener may disconnect itself or make the array grow.
            std::shared_ptr<Callback> callback = listeners[i].callback;
            if (callback && *callback)
                (*callback)(args...);
        }
    }

    // Drops disconnected listeners, keeping the order of the others. Deferred while the signal fires,
    // because the running emission addresses the listeners by position.
    void compact()
    {
        if (m_emitting > 0)
            return;
        std::vector<Listener> live;
        live.reserve(listeners.size());
        for (Listener& listener : listeners) {
            if (listener.callback)
                live.push_back(std::move(listener));
        }
        listeners.swap(live);
    }

    // Entries in order of connection, disconnected ones included until compaction.
    std::size_t listenerCount() const { return listeners.size(); }

    // Silences the signal while set; owners set it around changes that must not be announced.
    bool blocked = false;

private:
    class EmissionScope
    {
    public:
        explicit EmissionScope(int& depth)
            : m_depth(depth)
        {
            ++m_depth;
        }
        ~EmissionScope() { --m_depth; }
        EmissionScope(const EmissionScope&) = delete;
        EmissionScope& operator=(const EmissionScope&) = delete;

    private:
        int& m_depth;
    };

    std::vector<Listener> listeners;
    std::int64_t lastId = 0;
    int m_emitting = 0;
};

} // namespace vn
