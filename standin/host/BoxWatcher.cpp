#include "standin/host/BoxWatcher.h"

#include "standin/host/Controls.h"

#include <algorithm>
#include <optional>

namespace standin {
namespace {

constexpr DWORD LOOK_INTERVAL_MS = 10;
constexpr int MESSAGE_BOX_TEXT_ID = 0xFFFF;

/// The window property that marks a box which has been read and is about to close.
constexpr char SEEN[] = "standin::TBoxWatcher";

bool IsNewAndOurs(HWND hWnd, DWORD idOther)
{
    DWORD dwProcess = 0;
    GetWindowThreadProcessId(hWnd, &dwProcess);
    return (dwProcess == GetCurrentProcessId() || dwProcess == idOther) && IsWindowVisible(hWnd) &&
           !GetPropA(hWnd, SEEN);
}

bool IsDetailsButton(HWND hButton)
{
    return WindowText(hButton).starts_with("&Detail");
}

/// Nothing for a dialog that is no box.
std::optional<TBox> ReadBox(HWND hWnd)
{
    if (const HWND hText = GetDlgItem(hWnd, MESSAGE_BOX_TEXT_ID))
        return TBox{WindowText(hWnd), WindowText(hText), ""};
    const std::vector<HWND> statics = Controls(hWnd, "Static"); // Icon, message, details.
    if (statics.size() == 3 && std::ranges::any_of(Controls(hWnd, "Button"), IsDetailsButton))
        return TBox{WindowText(hWnd), WindowText(statics[1]), WindowText(statics[2])};
    return std::nullopt;
}

} // namespace

TBoxWatcher::TBoxWatcher(THook hook) : m_Hook(std::move(hook)), m_Thread([this] { Watch(); }) {}

TBoxWatcher::~TBoxWatcher()
{
    m_fStop = true;
    m_Thread.join();
}

void TBoxWatcher::SetHook(THook hook)
{
    const std::lock_guard lock(m_Mutex);
    m_Hook = std::move(hook);
}

std::vector<TBox> TBoxWatcher::Boxes() const
{
    const std::lock_guard lock(m_Mutex);
    return m_Boxes;
}

std::vector<AnsiString> TBoxWatcher::Messages() const
{
    std::vector<AnsiString> messages;
    for (const TBox& box : Boxes())
        messages.push_back(box.Message);
    return messages;
}

void TBoxWatcher::Clear()
{
    const std::lock_guard lock(m_Mutex);
    m_Boxes.clear();
}

void TBoxWatcher::Watch()
{
    while (!m_fStop) {
        for (const HWND hWnd : Controls(nullptr, WC_DIALOG)) {
            if (IsNewAndOurs(hWnd, m_idOther))
                Attend(hWnd);
        }
        Sleep(LOOK_INTERVAL_MS);
    }
}

void TBoxWatcher::Attend(HWND hWnd)
{
    const std::optional<TBox> box = ReadBox(hWnd);
    if (!box)
        return;
    SetPropA(hWnd, SEEN, hWnd);
    if (const THook hook = Record(*box))
        hook(*box, hWnd);
    PostMessageA(hWnd, WM_CLOSE, 0, 0);
}

TBoxWatcher::THook TBoxWatcher::Record(const TBox& box)
{
    const std::lock_guard lock(m_Mutex);
    m_Boxes.push_back(box);
    return m_Hook;
}

} // namespace standin
