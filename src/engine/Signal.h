#pragma once
// Multicast notification: synchronous, re-entrant. A handler may connect or disconnect any
// handler (itself included) while the signal is being raised; handlers connected during a
// dispatch are first called on the next one, handlers disconnected during it are not called.

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

class Connection;

template <class... Args>
class Signal {
public:
    using Handler = std::function<void(Args...)>;

    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;

    // Returns a handle that disconnects the handler when asked or when a ScopedConnection dies.
    Connection Connect(Handler handler);

    void DisconnectAll()
    {
        for (auto& slot : _state->slots) slot->connected = false;
        if (_state->dispatchDepth == 0) Compact(*_state);
    }

    void Emit(Args... args) const
    {
        // Walk a copy so that connecting during dispatch never invalidates the iteration;
        // the shared state keeps the slots alive if the signal itself is destroyed meanwhile.
        std::shared_ptr<State> state = _state;
        std::vector<std::shared_ptr<Slot>> snapshot = state->slots;
        ++state->dispatchDepth;
        for (const auto& slot : snapshot) {
            if (slot->connected) slot->handler(args...);
        }
        if (--state->dispatchDepth == 0) Compact(*state);
    }

    void operator()(Args... args) const { Emit(args...); }

    std::size_t HandlerCount() const
    {
        std::size_t n = 0;
        for (const auto& slot : _state->slots) n += slot->connected ? 1 : 0;
        return n;
    }

private:
    struct Slot {
        std::uint64_t id;
        Handler handler;
        bool connected = true;
    };
    struct State {
        std::vector<std::shared_ptr<Slot>> slots;
        std::uint64_t nextId = 1;
        int dispatchDepth = 0;
    };

    static void Compact(State& state)
    {
        std::erase_if(state.slots, [](const auto& slot) { return !slot->connected; });
    }

    std::shared_ptr<State> _state = std::make_shared<State>();
};

// Handle of one connection; copyable, does not disconnect on destruction.
class Connection {
public:
    Connection() = default;
    Connection(std::function<void()> disconnect, std::weak_ptr<void> alive)
        : _disconnect(std::move(disconnect)), _alive(std::move(alive)) {}

    // Safe after the signal is gone: then it does nothing.
    void Disconnect()
    {
        if (_disconnect && !_alive.expired()) _disconnect();
        _disconnect = nullptr;
    }
    bool Connected() const { return _disconnect && !_alive.expired(); }

private:
    std::function<void()> _disconnect;
    std::weak_ptr<void> _alive;
};

// Disconnects when it goes out of scope; the usual member of a subscribing component.
class ScopedConnection {
public:
    ScopedConnection() = default;
    ScopedConnection(Connection c) : _c(std::move(c)) {}  // NOLINT: implicit by design
    ScopedConnection(ScopedConnection&& o) noexcept : _c(std::exchange(o._c, {})) {}
    ScopedConnection& operator=(ScopedConnection&& o) noexcept
    {
        if (this != &o) {
            _c.Disconnect();
            _c = std::exchange(o._c, {});
        }
        return *this;
    }
    ScopedConnection(const ScopedConnection&) = delete;
    ScopedConnection& operator=(const ScopedConnection&) = delete;
    ~ScopedConnection() { _c.Disconnect(); }

    void Disconnect() { _c.Disconnect(); }
    bool Connected() const { return _c.Connected(); }

private:
    Connection _c;
};

// Holds many connections of one subscriber; disconnects them all at once.
class ConnectionList {
public:
    void Add(Connection c) { _list.emplace_back(std::move(c)); }
    ConnectionList& operator+=(Connection c)
    {
        Add(std::move(c));
        return *this;
    }
    void DisconnectAll() { _list.clear(); }

private:
    std::vector<ScopedConnection> _list;
};

template <class... Args>
Connection Signal<Args...>::Connect(Handler handler)
{
    const std::uint64_t id = _state->nextId++;
    _state->slots.push_back(std::make_shared<Slot>(Slot{id, std::move(handler)}));
    std::weak_ptr<State> weak = _state;
    return Connection(
        [weak, id] {
            if (auto state = weak.lock()) {
                for (auto& slot : state->slots) {
                    if (slot->id == id) slot->connected = false;
                }
                if (state->dispatchDepth == 0) Compact(*state);
            }
        },
        std::weak_ptr<void>(_state));
}

}  // namespace engine
