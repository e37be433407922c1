#pragma once

// The window messages between the server window and the client.

#include <windows.h>

// Server to client.
inline constexpr UINT WM_USER_SV_START = WM_USER + 10000;
inline constexpr UINT WM_USER_SV_ACK = WM_USER + 10001;
inline constexpr UINT WM_USER_SV_STOP = WM_USER + 10002;
inline constexpr UINT WM_USER_SV_ASKALIVE = WM_USER + 10003;
inline constexpr UINT WM_USER_SV_END = WM_USER + 10004;

// Client to server; WM_USER_CL_STOP travels both ways.
inline constexpr UINT WM_USER_CL_START = WM_USER + 11000;
inline constexpr UINT WM_USER_CL_RETURN = WM_USER + 11001;
inline constexpr UINT WM_USER_CL_ALIVE = WM_USER + 11002;
inline constexpr UINT WM_USER_CL_STOP = WM_USER + 11003;
inline constexpr UINT WM_USER_CL_FINDOK = WM_USER + 11004;
inline constexpr UINT WM_USER_CL_END = WM_USER + 11006;

/// The server window to itself: a bus request outside a download.
inline constexpr UINT WM_USER_PRIVATE_COPYDATA = WM_USER + 11005;

/// The client's answer to an acknowledge or a block that it has taken.
inline constexpr LRESULT CLIENT_ACCEPTED = 1;

/// The lParam of the two stop messages that follow a failed request.
inline constexpr LPARAM STOP_REQUEST_FAILED = 99;

/// The name of the registered find message, ahead of the client library's base name.
inline constexpr char FIND_MESSAGE_PREFIX[] = "WM_USER_FIND_";

// Assumed: both must be matched to the values that real clients use.
inline constexpr LPARAM FIND_SEARCH_VALUE = 0x43444953;
inline constexpr LRESULT FIND_ANSWER_VALUE = 0x4F4B;
