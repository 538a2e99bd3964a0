#include "cars/paint/workspace.h"

#include <map>
#include <mutex>

namespace cars {
namespace {

using Block = std::vector<std::byte>;

/// The allocator does well enough with smaller ones.
constexpr std::size_t kSmallestSpare = std::size_t{256} << 10;
constexpr std::size_t kSpareBytes = std::size_t{16} << 20;

class Spares {
public:
    /// Never destroyed: workspaces in other statics may outlive any that is.
    static Spares& shared() {
        static Spares& spares = *new Spares;
        return spares;
    }

    /// Empty if none is large enough without being far too large.
    Block take(std::size_t bytes) {
        const std::scoped_lock lock(mutex_);
        const auto found = blocks_.lower_bound(bytes);
        if (found == blocks_.end() || found->first > 3 * bytes) return {};
        bytes_ -= found->first;
        return std::move(blocks_.extract(found).mapped());
    }

    /// When there is no room, the smallest go.
    void keep(Block block) {
        const std::scoped_lock lock(mutex_);
        const std::size_t size = block.capacity();
        bytes_ += size;
        blocks_.emplace(size, std::move(block));
        while (bytes_ > kSpareBytes) bytes_ -= blocks_.extract(blocks_.begin()).key();
    }

    void clear() {
        const std::scoped_lock lock(mutex_);
        blocks_.clear();
        bytes_ = 0;
    }

private:
    std::mutex mutex_;
    std::multimap<std::size_t, Block> blocks_;
    std::size_t bytes_ = 0;
};

}  // namespace

Workspace::Workspace(std::size_t bytes) : block_(bytes < kSmallestSpare ? Block() : Spares::shared().take(bytes)) {
    block_.clear();
    block_.resize(bytes);
}

Workspace::~Workspace() {
    if (block_.capacity() >= kSmallestSpare) Spares::shared().keep(std::move(block_));
}

void Workspace::freeSpares() {
    Spares::shared().clear();
}

}  // namespace cars
