#pragma once

#include <memory>
#include <typeindex>
#include <vector>

namespace shell {

class GameRoot;

/// What screens hand to one another during one stay in a mode: the race being set up, a chosen view, the wizard's
/// driver. Each feature keeps a type of its own here, so the root knows none of them.
class VisitState {
public:
    explicit VisitState(GameRoot& root) : root_(root) {}
    ~VisitState() { clear(); }

    /// The one `T` of this stay. It is made on first use, from the root if it takes one.
    template <typename T>
    T& get() {
        if (T* known = find<T>()) return *known;
        std::shared_ptr<T> made;
        if constexpr (!std::is_aggregate_v<T> && std::is_constructible_v<T, GameRoot&>) {
            made = std::make_shared<T>(root_);
        } else {
            made = std::make_shared<T>();
        }
        entries_.emplace_back(typeid(T), made);
        return *made;
    }

    template <typename T>
    T* find() const {
        for (const auto& [type, value] : entries_) {
            if (type == typeid(T)) return static_cast<T*>(value.get());
        }
        return nullptr;
    }

    /// Newest first, since a later one may use an earlier one.
    void clear() {
        while (!entries_.empty()) {
            const auto last = std::move(entries_.back().second);
            entries_.pop_back();
        }
    }

private:
    GameRoot& root_;
    std::vector<std::pair<std::type_index, std::shared_ptr<void>>> entries_;
};

}  // namespace shell
