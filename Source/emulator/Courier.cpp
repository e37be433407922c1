#include "emulator/Courier.h"

#include "handlers/BlockReader.h"

#include <process.h>

namespace {

constexpr UINT WM_RECALL = WM_APP;

/// A thread that waits in a send still handles what is sent to it, and ending the thread is the only way to
/// withdraw from that wait.
LRESULT CALLBACK RecallProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    if (uMsg != WM_RECALL)
        return DefWindowProcA(hWnd, uMsg, wParam, lParam);
    DestroyWindow(hWnd);
    _endthreadex(0);
}

HWND MakeRecallWindow()
{
    const HWND hWnd = CreateWindowA("STATIC", "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
    SetWindowLongPtrA(hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(RecallProc));
    return hWnd;
}

} // namespace

TCourier::TCourier(HWND hWndClient, const COPYDATASTRUCT& call, HWND hWndServer, UINT uDone)
    : m_hWndClient(hWndClient), m_hWndServer(hWndServer), m_uDone(uDone), m_nCode(call.dwData)
{
    const TBytes block = TBlockReader(call).All();
    m_Block.assign(block.begin(), block.end());
    Start();
}

TCourier::~TCourier()
{
    // Either the thread sees the mark before it sends, or its window is known here.
    Terminate();
    if (const HWND hWnd = m_hWndRecall)
        SendNotifyMessageA(hWnd, WM_RECALL, 0, 0);
    WaitFor();
}

// The thread may end inside the send, so nothing on its stack may need a destructor.
void TCourier::Execute()
{
    m_hWndRecall = MakeRecallWindow();
    if (m_hWndRecall && !Terminated()) {
        COPYDATASTRUCT call = {m_nCode, m_Block.size(), m_Block.data()};
        m_Answer = SendMessageA(m_hWndClient, WM_COPYDATA, reinterpret_cast<WPARAM>(m_hWndServer),
                                reinterpret_cast<LPARAM>(&call));
    }
    DestroyWindow(m_hWndRecall.exchange(nullptr));
    m_fDone = true;
    PostMessageA(m_hWndServer, m_uDone, 0, 0);
}
