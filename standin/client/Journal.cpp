/*
 * Turns journal entries into short rows that can be compared as text; the kind alone decides a few
 * of them, and the others are put together from message, lParam and sender.
 */
#include "standin/client/Journal.h"

#include "platform/classlib/Strings.h"

namespace standin {
namespace {

std::string NameOf(const TEntry& entry)
{
    switch (entry.uMsg) {
    // Calls and replies are both WM_COPYDATA, so only the kind tells them apart.
    case WM_COPYDATA: return entry.eKind == ekCall ? "CALL" : "REPLY";
    case SV_ACK: return "ACK";
    case SV_STOP: return "SV_STOP";
    case SV_ASKALIVE: return "ALIVE";
    case CL_STOP: return "CL_STOP";
    default: return Format("0x%04X", entry.uMsg);
    }
}

std::string SenderOf(const TEntry& entry)
{
    // wParam is taken for the sender's window. The server is the usual sender and is left out, so
    // a suffix marks a message from elsewhere.
    const auto hWndSender = reinterpret_cast<HWND>(entry.wParam);
    if (hWndSender == entry.hWndServer)
        return {};
    return hWndSender == entry.hWndClient ? " from client" : Format(" from %u", entry.wParam);
}

} // namespace

std::string RowOf(const TEntry& entry)
{
    switch (entry.eKind) {
    case ekStart: return "START";
    case ekMeasurement: return "MEASUREMENT";
    case ekFind: return "FIND";
    default: return (entry.fPosted ? "posted " : "") + NameOf(entry) + Format(" %ld", entry.lParam) + SenderOf(entry);
    }
}

} // namespace standin
