#pragma once

#include <stdexcept>

/// A failure with a message for the log or the user.
class Exception : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
