/*
 * Counts what the process holds at this moment: heap bytes, threads, free TLS indexes and windows.
 * A caller compares the counts from before and after a call.
 */
#include "tests/support/Footprint.h"

#include "standin/rig/Threads.h"

#include <gtest/gtest.h>
#include <span>
#include <string_view>
#include <vector>

std::size_t HeapBytes()
{
    HANDLE heaps[64];
    std::size_t nBytes = 0;
    for (const HANDLE hHeap : std::span(heaps).first(GetProcessHeaps(std::size(heaps), heaps))) {
        // Other threads must not change the heap during the walk.
        HeapLock(hHeap);
        // The zeroed entry starts the walk at the first block; only blocks in use are added.
        for (PROCESS_HEAP_ENTRY entry{}; HeapWalk(hHeap, &entry);)
            nBytes += entry.wFlags & PROCESS_HEAP_ENTRY_BUSY ? entry.cbData : 0;
        HeapUnlock(hHeap);
    }
    return nBytes;
}

std::size_t CountThreadsOfThisProcess()
{
    SCOPED_TRACE(""); // GoogleTest starts a thread at the first trace, and keeps it
    return standin::ThreadsOfThisProcess().size();
}

std::size_t CountFreeTlsIndexes()
{
    std::vector<DWORD> indexes;
    // Takes every index that is left, so other threads can get none until they are given back
    // below.
    for (DWORD dwIndex = 0; (dwIndex = TlsAlloc()) != TLS_OUT_OF_INDEXES;)
        indexes.push_back(dwIndex);
    for (const DWORD dwIndex : indexes)
        TlsFree(dwIndex);
    return indexes.size();
}

std::size_t CountWindowsOfThisProcess()
{
    std::size_t nCount = 0;
    for (const HWND hWndParent : {HWND{}, HWND_MESSAGE}) {
        // Each search goes on behind the window found last.
        for (HWND hWnd = nullptr; (hWnd = FindWindowExA(hWndParent, hWnd, nullptr, nullptr));) {
            DWORD idProcess = 0;
            GetWindowThreadProcessId(hWnd, &idProcess);
            // Room for 7 characters and the NUL: longer class names arrive cut, which is enough to
            // tell "OleMain".
            char szClass[8] = "";
            GetClassNameA(hWnd, szClass, sizeof szClass);
            const std::string_view name = szClass;
            nCount += idProcess == GetCurrentProcessId() && name != "IME" && !name.starts_with("OleMain");
        }
    }
    return nCount;
}
