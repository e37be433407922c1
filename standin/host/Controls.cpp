#include "standin/host/Controls.h"

namespace standin {

AnsiString WindowText(HWND hWnd)
{
    WideString text(0x4000, L'\0');
    text.resize(InternalGetWindowText(hWnd, text.data(), static_cast<int>(text.size())));
    return ToAnsi(text);
}

std::vector<HWND> Controls(HWND hWnd, const char* szClass)
{
    std::vector<HWND> controls;
    for (HWND hChild = nullptr; (hChild = FindWindowExA(hWnd, hChild, szClass, nullptr)) != nullptr;)
        controls.push_back(hChild);
    return controls;
}

bool PressButton(HWND hWnd, const AnsiString& caption)
{
    for (const HWND hButton : Controls(hWnd, "Button")) {
        if (WindowText(hButton) == caption && IsWindowVisible(hButton) && IsWindowEnabled(hButton)) {
            SendMessageA(hWnd, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(hButton), BN_CLICKED),
                         reinterpret_cast<LPARAM>(hButton));
            return true;
        }
    }
    return false;
}

} // namespace standin
