/*
 * Closes the server window when its caption has stood still for too long. The constructor starts a
 * thread that polls the window and restarts the clock when the caption changes or no window is
 * there. The thread ends after it has posted one close, or when the destructor of its jthread
 * requests a stop.
 */
#include "demo/Watchdog.h"

#include "demo/Stage.h"
#include "standin/host/Controls.h"

#include <chrono>

using namespace standin;
using namespace std::chrono_literals;

namespace demo {
namespace {

constexpr auto PATIENCE = 60s;
// Also the time that the end of a TWatchdog may have to wait, since a stop is noticed only between
// two sleeps.
constexpr DWORD LOOK_INTERVAL = 100;

/// Null between calls.
HWND ServerWindow()
{
    for (const HWND hWnd : Controls(nullptr, WC_DIALOG)) {
        if (WindowText(hWnd).starts_with("CdiServer: "))
            return hWnd;
    }
    return nullptr;
}

/// The server window's caption counts the client's messages.
void Watch(const std::stop_token& stop)
{
    AnsiString lastCaption;
    for (auto since = std::chrono::steady_clock::now(); !stop.stop_requested(); Sleep(LOOK_INTERVAL)) {
        const HWND hWnd = ServerWindow();
        const AnsiString caption = WindowText(hWnd);
        // The exchange stands first, so the caption is remembered in every pass, also without a
        // window.
        if (std::exchange(lastCaption, caption) != caption || !hWnd) {
            since = std::chrono::steady_clock::now();
        } else if (std::chrono::steady_clock::now() - since > PATIENCE) {
            PrintRow("client", "has sent nothing for a minute, so its call is closed");
            // Posted, so this thread does not wait for the window to handle it.
            PostMessageA(hWnd, WM_CLOSE, 0, 0);
            return;
        }
    }
}

} // namespace

TWatchdog::TWatchdog() : m_Thread(Watch) {}

} // namespace demo
