#pragma once

#include <cstddef>
#include <vector>

namespace cars {

/// Zeroed working memory. A large block fresh from the system costs more to touch than to paint on, so a few are handed
/// on from one workspace to the next. Any thread may make one.
class Workspace {
public:
    explicit Workspace(std::size_t bytes);
    Workspace(const Workspace&) = delete;
    Workspace& operator=(const Workspace&) = delete;
    ~Workspace();

    /// Frees the blocks that wait to be handed on.
    static void freeSpares();

    template <typename T>
    T* as() {
        return reinterpret_cast<T*>(block_.data());
    }

private:
    std::vector<std::byte> block_;
};

}  // namespace cars
