/*
 * Makes the window through which a caller asks for a procedure by name: it sends a registered
 * message with the name's address, and the answer is the procedure's address. That procedure then
 * leads from a device to its live connection. Both addresses hold only within this process.
 */
#include "standin/host/MainWindow.h"

#include "platform/classlib/Exception.h"
#include "platform/classlib/Instance.h"
#include "standin/host/Device.h"
#include "standin/host/HostAtWork.h"

namespace standin {
namespace {

HRESULT WINAPI GetLifeDeviceConnection(IDevice* pDevice, LONG l1, LONG l2, LONG l3, REFIID iid, void** ppConnection)
{
    // Gives null for a device that is not one of the host's own classes, and for a null pointer;
    // both are refused below.
    auto* pOwn = dynamic_cast<TDevice*>(pDevice);
    if (!pOwn || l1 != 0 || l2 != 0 || l3 != -1)
        return E_INVALIDARG;
    return pOwn->connection.GetLifeDeviceConnection(iid, ppConnection);
}

TGetLifeDeviceConnection ProcedureNamed(std::string_view name)
{
    return name == GET_LIFE_DEVICE_CONNECTION ? GetLifeDeviceConnection : nullptr;
}

} // namespace

TMainWindow::TMainWindow()
{
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = WindowProc;
    windowClass.hInstance = HInstance();
    windowClass.hbrBackground = GetSysColorBrush(COLOR_APPWORKSPACE);
    windowClass.lpszClassName = CLASS_NAME;
    RegisterClassA(&windowClass);
    m_hWnd = CreateWindowA(CLASS_NAME, CAPTION, WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT, 640, 400, nullptr,
                           nullptr, HInstance(), nullptr);
    if (!m_hWnd)
        throw Exception("The stand-in host cannot make its main window");
    // Messages that arrive during CreateWindowA find no pointer here yet. That does no harm,
    // because WindowProc reads it just for the registered message.
    SetWindowLongPtrA(m_hWnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
}

TMainWindow::~TMainWindow()
{
    // The window goes first, as a class cannot be unregistered while it has one. DestroyWindow
    // works only on the thread that made the window.
    DestroyWindow(m_hWnd);
    UnregisterClassA(CLASS_NAME, HInstance());
}

LRESULT CALLBACK TMainWindow::WindowProc(HWND hWnd, UINT uMessage, WPARAM wParam, LPARAM lParam)
{
    const THostAtWork atWork;
    static const UINT uGetAppProc = RegisterWindowMessageA(GET_APP_PROC_MESSAGE);
    if (uMessage != uGetAppProc)
        return DefWindowProcA(hWnd, uMessage, wParam, lParam);
    const auto* pWindow = reinterpret_cast<TMainWindow*>(GetWindowLongPtrA(hWnd, GWLP_USERDATA));
    // The answer 0 means that there is no procedure, as it does for an unknown name.
    if (!pWindow->fOffersProcedure || wParam != 0)
        return 0;
    return reinterpret_cast<LRESULT>(ProcedureNamed(reinterpret_cast<const char*>(lParam)));
}

} // namespace standin
