// The compiler's thread library, which is linked into the module, takes one thread-local storage index and never
// frees it. A process has only about a thousand, so the module gives it back when the host unloads it.

#include <windows.h>

extern decltype(&TlsAlloc) g_pSystemTlsAlloc asm("___real__imp__TlsAlloc@0");

namespace {

DWORD g_dwTlsIndex = TLS_OUT_OF_INDEXES;

DWORD WINAPI NotingTlsAlloc()
{
    g_dwTlsIndex = g_pSystemTlsAlloc();
    return g_dwTlsIndex;
}

struct TSweeper {
    ~TSweeper()
    {
        if (g_dwTlsIndex != TLS_OUT_OF_INDEXES)
            TlsFree(g_dwTlsIndex);
    }
};

/// Made before every other static object, so that it goes after the last one that may use the index.
[[gnu::init_priority(101)]] const TSweeper g_Sweeper;

} // namespace

/// The linker's --wrap sends the module's calls of TlsAlloc here.
decltype(&TlsAlloc) g_pModuleTlsAlloc asm("___wrap__imp__TlsAlloc@0") = NotingTlsAlloc;
