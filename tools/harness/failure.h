#pragma once

#include <stdexcept>

#include <QString>

namespace harness {

/// A step that could not be played, or a check that does not hold.
class Failure : public std::runtime_error {
public:
    explicit Failure(const QString& message) : std::runtime_error(message.toStdString()) {}
    Failure(const QString& expected, const QString& found) : Failure("expected " + expected + ", found " + found) {}
};

}  // namespace harness
