#pragma once

#include "standin/client/Wire.h"

#include <thread>

namespace bench {

/// The least that a server can do: a window on a thread of its own that answers every request with an acknowledge and
/// a reply of a fixed size.
class TBareServer {
public:
    explicit TBareServer(std::size_t nReplySize);
    ~TBareServer();

    HWND Handle() const { return m_hWnd; }

private:
    HWND m_hWnd = nullptr;
    std::thread m_Thread;
};

} // namespace bench
