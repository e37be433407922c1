#include "bench/BareServer.h"

#include <future>

namespace bench {
namespace {

thread_local standin::TWireBytes* g_pReply = nullptr;

LRESULT CALLBACK WindowProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    if (uMsg == WM_DESTROY)
        PostQuitMessage(0);
    if (uMsg != WM_COPYDATA)
        return DefWindowProcA(hWnd, uMsg, wParam, lParam);

    const auto hWndClient = reinterpret_cast<HWND>(wParam);
    const auto wSelf = reinterpret_cast<WPARAM>(hWnd);
    COPYDATASTRUCT reply = {reinterpret_cast<COPYDATASTRUCT*>(lParam)->dwData, g_pReply->size(), g_pReply->data()};
    SendMessageA(hWndClient, standin::SV_ACK, wSelf, reply.dwData);
    SendMessageA(hWndClient, WM_COPYDATA, wSelf, reinterpret_cast<LPARAM>(&reply));
    return 0;
}

void Serve(standin::TWireBytes reply, std::promise<HWND> opened)
{
    g_pReply = &reply;
    // On the desktop like the server window: Wine makes each wait of a thread with such a window dearer, by about 5 %.
    const HWND hWnd = CreateWindowA("STATIC", "", 0, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr);
    SetWindowLongPtrA(hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(WindowProc));
    opened.set_value(hWnd);
    for (MSG message; GetMessageA(&message, nullptr, 0, 0) > 0;)
        DispatchMessageA(&message);
    g_pReply = nullptr;
}

} // namespace

TBareServer::TBareServer(std::size_t nReplySize)
{
    std::promise<HWND> opened;
    std::future<HWND> window = opened.get_future();
    m_Thread = std::thread(Serve, standin::TWireBytes(nReplySize), std::move(opened));
    m_hWnd = window.get();
}

TBareServer::~TBareServer()
{
    PostMessageA(m_hWnd, WM_CLOSE, 0, 0);
    m_Thread.join();
}

} // namespace bench
