#include "platform/classlib/Application.h"

#include "platform/classlib/Files.h"
#include "platform/classlib/Form.h"
#include "platform/classlib/TaskWindows.h"

namespace {

void Deliver(MSG& message)
{
    if (TForm::HandleDialogKey(message))
        return;
    TranslateMessage(&message);
    DispatchMessageA(&message);
}

AnsiString ProgramName()
{
    const AnsiString name = ExtractFileName(ModuleFileName(nullptr));
    return name.substr(0, name.rfind('.'));
}

} // namespace

void ProcessMessages()
{
    std::optional<int> exitCode;
    for (MSG message; PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE);) {
        if (message.message == WM_QUIT)
            exitCode = static_cast<int>(message.wParam);
        else
            Deliver(message);
    }
    if (exitCode)
        PostQuitMessage(*exitCode);
}

// Not GetMessage: it goes on waiting after it has delivered a sent message, whose handler may have made `done` true.
std::optional<int> ProcessMessagesUntil(const std::function<bool()>& done)
{
    while (!done()) {
        MSG message;
        if (!PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
            if (!done())
                MsgWaitForMultipleObjectsEx(0, nullptr, INFINITE, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
        } else if (message.message == WM_QUIT) {
            return static_cast<int>(message.wParam);
        } else {
            Deliver(message);
        }
    }
    return std::nullopt;
}

int ShowMessageBox(const AnsiString& text, const AnsiString& caption, UINT uFlags)
{
    const HWND hWndOwner = ActiveTaskWindow();
    const TDisabledTaskWindows others(hWndOwner); // The box disables its owner itself.
    return MessageBoxA(hWndOwner, text.c_str(), caption.c_str(), uFlags);
}

void ShowMessage(const AnsiString& text)
{
    ShowMessageBox(text, ProgramName(), MB_OK);
}

void ShowCaughtException() noexcept
try {
    try {
        throw;
    } catch (const std::exception& error) {
        ShowMessageBox(error.what(), ProgramName(), MB_ICONSTOP);
    } catch (...) {
        ShowMessageBox("undefined Error!", ProgramName(), MB_ICONSTOP);
    }
} catch (...) {
}
