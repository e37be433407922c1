// The compiler's thread library, which is linked into the module, takes a thread-local storage index and never frees
// it. A process has only about a thousand, so the module gives back, when the host unloads it, every index that it has
// taken and not freed itself.

#include <windows.h>

#include <array>
#include <atomic>

extern decltype(&TlsAlloc) g_pSystemTlsAlloc asm("___real__imp__TlsAlloc@0");
extern decltype(&TlsFree) g_pSystemTlsFree asm("___real__imp__TlsFree@4");

namespace {

/// The thread library's index and the client search's, with room to spare; an index past these is not given back.
constinit std::array<std::atomic<DWORD>, 4> g_TakenIndexes = {TLS_OUT_OF_INDEXES, TLS_OUT_OF_INDEXES,
                                                              TLS_OUT_OF_INDEXES, TLS_OUT_OF_INDEXES};

/// Moves `dwFrom` to `dwTo` in the first place that holds it.
void Replace(DWORD dwFrom, DWORD dwTo)
{
    for (std::atomic<DWORD>& index : g_TakenIndexes) {
        DWORD dwExpected = dwFrom;
        if (index.compare_exchange_strong(dwExpected, dwTo))
            return;
    }
}

DWORD WINAPI NotingTlsAlloc()
{
    const DWORD dwIndex = g_pSystemTlsAlloc();
    if (dwIndex != TLS_OUT_OF_INDEXES)
        Replace(TLS_OUT_OF_INDEXES, dwIndex);
    return dwIndex;
}

BOOL WINAPI NotingTlsFree(DWORD dwIndex)
{
    if (dwIndex != TLS_OUT_OF_INDEXES)
        Replace(dwIndex, TLS_OUT_OF_INDEXES);
    return g_pSystemTlsFree(dwIndex);
}

struct TSweeper {
    ~TSweeper()
    {
        for (std::atomic<DWORD>& index : g_TakenIndexes) {
            if (const DWORD dwIndex = index.exchange(TLS_OUT_OF_INDEXES); dwIndex != TLS_OUT_OF_INDEXES)
                g_pSystemTlsFree(dwIndex);
        }
    }
};

/// Made before every other static object, so that it goes after the last one that may use an index.
[[gnu::init_priority(101)]] const TSweeper g_Sweeper;

} // namespace

/// The linker's --wrap sends the module's calls of TlsAlloc and TlsFree here.
decltype(&TlsAlloc) g_pModuleTlsAlloc asm("___wrap__imp__TlsAlloc@0") = NotingTlsAlloc;
decltype(&TlsFree) g_pModuleTlsFree asm("___wrap__imp__TlsFree@4") = NotingTlsFree;
