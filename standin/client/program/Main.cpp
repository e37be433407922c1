// The stand-in client. Its one parameter is the base name of the client library.

#include "platform/classlib/Files.h"
#include "standin/client/program/Actor.h"
#include "standin/client/program/Lifeline.h"

namespace {

constexpr char WINDOW_CLASS[] = "StandinClient";

LRESULT CALLBACK WindowProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    auto* pActor = reinterpret_cast<standin::TActor*>(GetWindowLongPtrA(hWnd, GWLP_USERDATA));
    const auto answer = pActor ? pActor->Receive(uMsg, wParam, lParam, false) : std::nullopt;
    return answer ? *answer : DefWindowProcA(hWnd, uMsg, wParam, lParam);
}

HWND NewWindow(const char* szClass, HWND hWndParent)
{
    return CreateWindowA(szClass, "", hWndParent ? WS_CHILD : WS_POPUP, 0, 0, 1, 1, hWndParent, nullptr, nullptr,
                         nullptr);
}

HWND OpenWindow(standin::TActor& actor)
{
    WNDCLASSA windowClass = {};
    windowClass.lpfnWndProc = WindowProc;
    windowClass.lpszClassName = WINDOW_CLASS;
    RegisterClassA(&windowClass);

    const HWND hWndParent = actor.Conduct().fChildWindow ? NewWindow("STATIC", NewWindow("STATIC", nullptr)) : nullptr;
    const HWND hWnd = NewWindow(WINDOW_CLASS, hWndParent);
    SetWindowLongPtrA(hWnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&actor));
    return hWnd;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2)
        return 2;
    const AnsiString executable = ModuleFileName(nullptr);
    const standin::TClientEvents events(executable);
    standin::TActor actor(executable, argv[1], events.Signal.get());
    if (FileExists(standin::ScriptFileOf(executable)))
        standin::DieWith(events.Lifeline.get());
    standin::Doze(actor.Conduct().nStartDelay);
    actor.Run(OpenWindow(actor));
}
