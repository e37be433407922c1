#include "tests/support/Windows.h"

#include "platform/classlib/Application.h"

bool PumpUntil(const std::function<bool()>& done)
{
    for (const DWORD dwStart = GetTickCount(); GetTickCount() - dwStart < 20'000; Sleep(5)) {
        ProcessMessages();
        if (done())
            return true;
    }
    return false;
}

void PumpFor(DWORD dwMilliseconds)
{
    PumpUntil([dwMilliseconds, dwStart = GetTickCount()] { return GetTickCount() - dwStart >= dwMilliseconds; });
}

SIZE ClientSizeOf(HWND hWnd)
{
    RECT client{};
    GetClientRect(hWnd, &client);
    return {client.right, client.bottom};
}

TBounds BoundsOf(HWND hWnd)
{
    RECT area{};
    GetWindowRect(hWnd, &area);
    MapWindowPoints(nullptr, GetAncestor(hWnd, GA_PARENT), reinterpret_cast<POINT*>(&area), 2);
    return {area.left, area.top, area.right - area.left, area.bottom - area.top};
}

AnsiString PictureOf(HWND hStatic)
{
    ICONINFOEXA icon{};
    icon.cbSize = sizeof icon;
    if (!GetIconInfoExA(reinterpret_cast<HICON>(SendMessageA(hStatic, STM_GETICON, 0, 0)), &icon))
        return "";
    DeleteObject(icon.hbmColor);
    DeleteObject(icon.hbmMask);
    return CharUpperA(icon.szResName);
}
