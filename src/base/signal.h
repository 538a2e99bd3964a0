#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace base {

/// Keeps a callback registered. Dropping it unregisters the callback, also from inside that callback.
class [[nodiscard]] Connection {
public:
    /// What the other side holds on to; it must not call back once `live` is false.
    struct Link {
        bool live = true;
    };

    Connection() = default;
    explicit Connection(std::shared_ptr<Link> link) : link_(std::move(link)) {}
    Connection(Connection&&) noexcept = default;
    Connection& operator=(Connection&& other) noexcept {
        if (this != &other) {
            disconnect();
            link_ = std::move(other.link_);
        }
        return *this;
    }
    ~Connection() { disconnect(); }

    bool connected() const { return link_ && link_->live; }
    void disconnect() {
        if (link_) link_->live = false;
        link_.reset();
    }

private:
    std::shared_ptr<Link> link_;
};

/// Calls its listeners in the order they connected. A listener may connect, disconnect or destroy the signal.
template <typename... Args>
class Signal {
public:
    using Listener = std::function<void(Args...)>;

    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;
    ~Signal() {
        for (const auto& slot : slots_) slot->live = false;
    }

    /// Listens for as long as the connection is kept.
    Connection connect(Listener listener) { return Connection(add(std::move(listener))); }

    /// Listens for as long as the signal exists: for signals of things that the listener owns.
    void listen(Listener listener) { add(std::move(listener)); }

    bool empty() const {
        return std::none_of(slots_.begin(), slots_.end(), [](const auto& slot) { return slot->live; });
    }

    void operator()(Args... args) const {
        const auto snapshot = slots_;
        for (const auto& slot : snapshot) {
            if (slot->live) slot->listener(args...);
        }
    }

private:
    struct Slot : Connection::Link {
        Listener listener;
    };

    std::shared_ptr<Slot> add(Listener listener) {
        std::erase_if(slots_, [](const auto& slot) { return !slot->live; });
        slots_.push_back(std::make_shared<Slot>());
        slots_.back()->listener = std::move(listener);
        return slots_.back();
    }

    std::vector<std::shared_ptr<Slot>> slots_;
};

/// Owns any number of connections, so that they all end with their owner.
class Connections {
public:
    void operator+=(Connection connection) {
        std::erase_if(connections_, [](const Connection& kept) { return !kept.connected(); });
        connections_.push_back(std::move(connection));
    }
    void clear() { connections_.clear(); }

private:
    std::vector<Connection> connections_;
};

}  // namespace base
