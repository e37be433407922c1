#pragma once

#include "platform/classlib/Exception.h"

/// The emulator cannot work with the running host.
class ECdiEmulator : public Exception {
public:
    using Exception::Exception;
};

/// A failure that has already been explained to the user.
class ExceptionUserMessage : public Exception {
public:
    using Exception::Exception;
};
