#pragma once

#include <thread>

namespace demo {

/// The module waits for a living client without a limit, since a person may be in its dialog. Here is no person: while
/// this lives, a call whose client has sent nothing for a minute is closed, as a user would close it.
class TWatchdog {
public:
    TWatchdog();

private:
    std::jthread m_Thread;
};

} // namespace demo
