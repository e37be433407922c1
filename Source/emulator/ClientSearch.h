#pragma once

#include <windows.h>

struct TSearchResult {
    HWND hWndClient = nullptr;
    long lPolled = 0;
    long lAnswered = 0;
};

/// Sends the find message to every window of the desktop but the server window. The first that answers is the
/// client; any other is told to stop. A thread that lets its time pass is not asked again in the same search, but
/// each of its windows is counted as polled. A search that fails, as when memory runs out, throws once the enumeration
/// has returned, rather than report the windows that it has asked so far.
TSearchResult SearchClient(HWND hWndServer, UINT uFindMessage);

/// Asks one window for the search that the calling thread is making; stops the enumeration when there is none, or when
/// the search has failed. Throws nothing.
extern "C" BOOL CALLBACK MorvEnumWindowsProc(HWND hWnd, LPARAM lParam);
