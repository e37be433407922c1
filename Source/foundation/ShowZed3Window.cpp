#include "foundation/ShowZed3Window.h"

#include "platform/classlib/Desktop.h"

#include <iterator>
#include <utility>

namespace {

constexpr UINT TEXT_TIMEOUT_MS = 500;

struct tagSearch {
    std::string_view className;
    std::string_view caption;
    int nCount = 0;
    HWND hWndLast = nullptr;
};

bool ClassNameBeginsWith(HWND hWnd, std::string_view prefix)
{
    char szName[256] = "";
    return GetClassNameA(hWnd, szName, std::size(szName)) && std::string_view(szName).starts_with(prefix);
}

bool TextBeginsWith(HWND hWnd, std::string_view prefix)
{
    char szText[256] = "";
    DWORD_PTR nLength = 0;
    const bool fAnswered = SendMessageTimeoutA(hWnd, WM_GETTEXT, std::size(szText), reinterpret_cast<LPARAM>(szText),
                                               SMTO_ABORTIFHUNG, TEXT_TIMEOUT_MS, &nLength);
    return fAnswered && nLength && std::string_view(szText, strnlen(szText, std::size(szText) - 1)).starts_with(prefix);
}

} // namespace

BOOL CALLBACK ShowZed3EnumWindowsProc(HWND hWnd, LPARAM lParam)
{
    auto* pSearch = reinterpret_cast<tagSearch*>(lParam);
    if (pSearch && ClassNameBeginsWith(hWnd, pSearch->className) && TextBeginsWith(hWnd, pSearch->caption)) {
        ++pSearch->nCount;
        pSearch->hWndLast = hWnd;
    }
    return TRUE;
}

TShowZed3Window::TShowZed3Window(AnsiString className, AnsiString caption)
    : sClassName(std::move(className)), sCaption(std::move(caption))
{
}

int TShowZed3Window::Find()
{
    tagSearch search{sClassName, sCaption};
    EnumAllWindows(ShowZed3EnumWindowsProc, reinterpret_cast<LPARAM>(&search));
    m_hWnd = search.hWndLast;
    return search.nCount;
}

HWND TShowZed3Window::Show(HWND hWnd)
{
    if (hWnd || Find() != 1)
        m_hWnd = hWnd;
    if (m_hWnd)
        ShowWindow(m_hWnd, SW_SHOW);
    return m_hWnd;
}
