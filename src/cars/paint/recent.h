#pragma once

#include <algorithm>
#include <list>
#include <memory>

namespace cars {

/// Keeps the few values that were last asked for. Whoever still holds an older one keeps it alive.
template <typename Id, typename Value>
class Recent {
public:
    explicit Recent(std::size_t limit) : limit_(limit) {}

    template <typename Make>
    std::shared_ptr<Value> get(const Id& id, Make make) {
        const auto found = std::ranges::find(entries_, id, &Entry::first);
        if (found == entries_.end()) {
            entries_.emplace_front(id, make());
        } else {
            entries_.splice(entries_.begin(), entries_, found);
        }
        if (entries_.size() > limit_) entries_.pop_back();
        return entries_.front().second;
    }

    void clear() { entries_.clear(); }

private:
    using Entry = std::pair<Id, std::shared_ptr<Value>>;

    std::size_t limit_;
    std::list<Entry> entries_;
};

}  // namespace cars
