#include "platform/classlib/Form.h"

#include "platform/classlib/Application.h"
#include "platform/classlib/Instance.h"
#include "platform/classlib/Placement.h"
#include "platform/classlib/TaskWindows.h"

#include <algorithm>
#include <utility>

namespace {

/// Above the ids of the standard buttons, which the dialog keys use.
constexpr UINT FIRST_COMPONENT_ID = 100;

struct TFrame {
    DWORD dwStyle;
    DWORD dwExStyle;
};

/// By TBorderStyle.
constexpr TFrame FRAMES[] = {
    {WS_POPUP | WS_CAPTION | WS_SYSMENU, WS_EX_DLGMODALFRAME},
    {WS_POPUP | WS_CAPTION, 0},
    {WS_OVERLAPPEDWINDOW, WS_EX_APPWINDOW},
};

/// By TWindowState.
constexpr int SHOW_COMMANDS[] = {SW_SHOWNORMAL, SW_SHOWMINNOACTIVE, SW_SHOWMAXIMIZED};

HWND CreateFormWindow(const TFormStyle& style)
{
    const TFrame& frame = FRAMES[style.Border];
    return CreateWindowExA(frame.dwExStyle, WC_DIALOG, style.Caption, frame.dwStyle, 0, 0, 0, 0, nullptr, nullptr,
                           HInstance(), nullptr);
}

TIconHandle SetIcon(HWND hWnd, WPARAM nKind, const char* szName, int nSizeMetric)
{
    TIconHandle icon = LoadPicture(szName, GetSystemMetrics(nSizeMetric), GetSystemMetrics(nSizeMetric));
    if (icon)
        SendMessageA(hWnd, WM_SETICON, nKind, reinterpret_cast<LPARAM>(icon.get()));
    return icon;
}

} // namespace

TForm::TForm(const TFormStyle& style)
    : TWindow(CreateFormWindow(style)),
      m_Style(style),
      m_Font(MakeFont(style.Font)),
      m_SmallIcon(SetIcon(m_hWnd, ICON_SMALL, style.Icon, SM_CXSMICON)),
      m_LargeIcon(SetIcon(m_hWnd, ICON_BIG, style.Icon, SM_CXICON)),
      m_ArrangedSize(style.ClientSize)
{
    SetClientSize(style.ClientSize);
    SetWindowLongPtrA(m_hWnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    SetWindowLongPtrA(m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(WindowProc));
}

// The window may have gone with its owner or its thread, and its handle may be another's by now. Its procedure does
// not tell: the host may have put one of its own in front.
TForm::~TForm()
{
    if (GetWindowLongPtrA(m_hWnd, GWLP_USERDATA) != reinterpret_cast<LONG_PTR>(this))
        return;
    SetWindowLongPtrA(m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(DefDlgProcA));
    DestroyWindow(m_hWnd);
}

void TForm::Show()
{
    if (!std::exchange(m_fPlaced, true))
        Place();
    if (!Visible())
        ShowWindow(m_hWnd, SHOW_COMMANDS[m_eState]);
}

void TForm::Place()
{
    // A sizeable form stands alone, so that it minimises to the task bar.
    if (m_Style.Border != bsSizeable) {
        const HWND hWndOwner = m_fModal ? ActiveTaskWindow() : LastingOwner();
        SetWindowLongPtrA(m_hWnd, GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(hWndOwner));
    }
    SetClientSize(ClientSize()); // Brings in the minimum size, now that the controls are there to follow.
    CenterWindow(m_hWnd, m_Style.Position == poMainFormCenter ? ActiveHostWindow() : nullptr);
}

void TForm::Hide() noexcept
{
    ShowWindow(m_hWnd, SW_HIDE);
}

int TForm::ShowModal()
{
    m_fModal = true;
    m_nModalResult = 0;
    const std::optional<int> exitCode = RunModal();
    // Only now that the others are enabled again: the system would activate a window of another program.
    Hide();
    m_fModal = false;
    if (exitCode)
        PostQuitMessage(*exitCode);
    return m_nModalResult;
}

std::optional<int> TForm::RunModal()
{
    const TDisabledTaskWindows others(m_hWnd);
    Show();
    const std::optional<int> exitCode = ProcessMessagesUntil([this] { return m_nModalResult != 0; });
    Close();
    ShowExceptionsOf([this] { FormCloseQuery(); });
    ShowExceptionsOf([this] { FormClose(); });
    return exitCode;
}

void TForm::Close(int nModalResult) noexcept
{
    if (!m_fModal)
        Hide();
    else if (m_nModalResult == 0)
        m_nModalResult = nModalResult;
}

SIZE TForm::ClientSize() const
{
    RECT client{};
    GetClientRect(m_hWnd, &client);
    return {client.right, client.bottom};
}

void TForm::SetClientSize(SIZE size)
{
    const TFrame& frame = FRAMES[m_Style.Border];
    RECT outer{0, 0, size.cx, size.cy};
    AdjustWindowRectEx(&outer, frame.dwStyle, FALSE, frame.dwExStyle);
    SetWindowPos(m_hWnd, nullptr, 0, 0, outer.right - outer.left, outer.bottom - outer.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

bool TForm::HandleDialogKey(MSG& message)
{
    if (message.message < WM_KEYFIRST || message.message > WM_KEYLAST)
        return false;
    const HWND hWndRoot = GetAncestor(message.hwnd, GA_ROOT);
    const bool fForm = GetWindowLongPtrA(hWndRoot, GWLP_WNDPROC) == reinterpret_cast<LONG_PTR>(WindowProc);
    return fForm && IsDialogMessageA(hWndRoot, &message);
}

LRESULT CALLBACK TForm::WindowProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) noexcept
{
    auto* pForm = reinterpret_cast<TForm*>(GetWindowLongPtrA(hWnd, GWLP_USERDATA));
    TMessage message{uMsg, wParam, lParam};
    try {
        if (uMsg == WM_COPYDATA || uMsg >= WM_USER)
            pForm->Dispatch(message);
        else if (!pForm->HandleOwn(message))
            pForm->TForm::Dispatch(message);
    } catch (...) {
        pForm->HandlerFailed();
        ShowCaughtException();
    }
    return message.Result;
}

void TForm::Dispatch(TMessage& message)
{
    message.Result = DefDlgProcA(m_hWnd, message.Msg, message.WParam, message.LParam);
}

bool TForm::HandleOwn(TMessage& message)
{
    switch (message.Msg) {
    case WM_CLOSE: return CloseByUser();
    case WM_COMMAND:
        if (LOWORD(message.WParam) == IDCANCEL)
            return m_Style.Border == bsSizeable || CloseByUser();
        return Notify(LOWORD(message.WParam), message);
    case WM_TIMER:
    case WM_DRAWITEM: return Notify(message.WParam, message);
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSTATIC: return ChooseColors(message);
    case WM_SETCURSOR: return ChooseCursor(message);
    case WM_GETMINMAXINFO: return LimitSize(*reinterpret_cast<MINMAXINFO*>(message.LParam));
    case WM_SIZE: return message.WParam != SIZE_MINIMIZED && FollowSize();
    case WM_DESTROY:
        Close(); // Its owner has gone, and nothing else would end a modal loop.
        return false;
    default: return false;
    }
}

bool TForm::CloseByUser()
{
    if (m_Style.Border != bsSingle)
        Close();
    return true;
}

bool TForm::Notify(UINT_PTR nId, TMessage& message)
{
    const UINT_PTR nIndex = nId - FIRST_COMPONENT_ID;
    return nIndex < m_Components.size() && m_Components[nIndex] && m_Components[nIndex]->Notify(message);
}

bool TForm::ChooseColors(TMessage& message)
{
    const auto hDC = reinterpret_cast<HDC>(message.WParam);
    SetTextColor(hDC, GetSysColor(COLOR_WINDOWTEXT));
    SetBkColor(hDC, GetSysColor(m_Style.Color));
    message.Result = reinterpret_cast<LRESULT>(GetSysColorBrush(m_Style.Color));
    Notify(GetDlgCtrlID(reinterpret_cast<HWND>(message.LParam)), message);
    return true;
}

bool TForm::ChooseCursor(TMessage& message) const
{
    if (!m_Style.Hourglass)
        return false;
    SetCursor(LoadCursorA(nullptr, IDC_WAIT));
    message.Result = TRUE;
    return true;
}

bool TForm::LimitSize(MINMAXINFO& limits) const
{
    limits.ptMinTrackSize.x = std::max(limits.ptMinTrackSize.x, m_Style.MinSize.cx);
    limits.ptMinTrackSize.y = std::max(limits.ptMinTrackSize.y, m_Style.MinSize.cy);
    return true;
}

bool TForm::FollowSize()
{
    const SIZE size = ClientSize();
    const SIZE growth{size.cx - m_ArrangedSize.cx, size.cy - m_ArrangedSize.cy};
    m_ArrangedSize = size;
    for (TComponent* pComponent : m_Components) {
        if (pComponent)
            pComponent->FormResized(growth);
    }
    InvalidateRect(m_hWnd, nullptr, TRUE); // A group box does not erase its old frame.
    return true;
}

TComponent::TComponent(TForm& form) : m_Form(form), m_nId(FIRST_COMPONENT_ID + form.m_Components.size())
{
    form.m_Components.push_back(this);
}

TComponent::~TComponent()
{
    m_Form.m_Components[m_nId - FIRST_COMPONENT_ID] = nullptr;
}
