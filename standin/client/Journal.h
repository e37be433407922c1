#pragma once

#include "standin/client/Records.h"

namespace standin {

enum TEntryKind {
    ekStart,       ///< a process has its window; the bytes are its parameter and its working directory, as texts
    ekMeasurement, ///< the bytes are a `TMeasurement`
    ekFind,
    ekAlive,
    ekCall,
    ekAck,
    ekReply,
    ekStop,    ///< of a failed request, or in answer to the client's own
    ekClosing, ///< a stop or acknowledge with lParam 0
    ekOther,
};

struct TEntryHead {
    TEntryKind eKind = ekOther;
    HWND hWndClient = nullptr; ///< tells the processes apart
    HWND hWndServer = nullptr; ///< the window that last searched or called
    UINT uMsg = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0; ///< of a WM_COPYDATA, the function code
    bool fPosted = false;
    DWORD dwReceived = 0; ///< the tick count at which the process noted it
};

/// One thing that happened to a client process; mostly a message, with its block if it is a WM_COPYDATA.
using TEntry = TRecord<TEntryHead>;

/// A row for a table of messages: "CALL 1201", "ACK 3204", "REPLY 3204", "posted CL_STOP 99", "SV_STOP 0", "FIND",
/// "ALIVE 1". Where wParam is not the server window, " from client" or " from <number>" follows.
std::string RowOf(const TEntry& entry);

struct TMeasurement {
    std::uint32_t nRequests = 0;
    std::uint32_t nAcks = 0;
    std::uint32_t nReplies = 0;
    double dSeconds = 0;
};

} // namespace standin
