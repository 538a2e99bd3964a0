#pragma once

#include "base/signal.h"

namespace platform {

/// The service's end of a request that is answered later. Copies share the one answer.
template <typename... Args>
class Answer {
public:
    explicit Answer(std::function<void(Args...)> done) : pending_(std::make_shared<Pending>()) {
        pending_->done = std::move(done);
    }

    /// The asker's end. Take it once.
    base::Connection connection() const { return base::Connection(pending_); }

    /// Does nothing if the answer was given before or is no longer wanted.
    void operator()(Args... args) const {
        if (std::exchange(pending_->live, false)) std::exchange(pending_->done, {})(args...);
    }

private:
    struct Pending : base::Connection::Link {
        std::function<void(Args...)> done;
    };

    std::shared_ptr<Pending> pending_;
};

}  // namespace platform
