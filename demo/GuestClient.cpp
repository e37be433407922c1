#include "demo/GuestClient.h"

#include "demo/Stage.h"
#include "platform/classlib/Exception.h"
#include "standin/rig/Console.h"

using namespace standin;

namespace demo {
namespace {

constexpr DWORD LOOK_INTERVAL = 20;
constexpr DWORD TIME_TO_EXIT = 2000;

/// A client may print UTF-8 or ANSI.
void PrintClientLine(std::string line)
{
    std::erase(line, '\r');
    WideString text(line.size(), L'\0');
    text.resize(MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, line.data(), line.size(), text.data(), text.size()));
    Print(text.empty() ? ToWide(line) : text);
}

/// Returns when the last process that can write to the pipe is gone.
void PrintAllOf(HANDLE hPipe)
{
    std::string line;
    char piece[4096];
    for (DWORD nRead = 0; ReadFile(hPipe, piece, sizeof piece, &nRead, nullptr);) {
        for (const char c : std::string_view(piece, nRead)) {
            if (c == '\n')
                PrintClientLine(std::exchange(line, {}));
            else
                line += c;
        }
    }
    if (!line.empty())
        PrintClientLine(line);
}

/// The end to read from, and the inheritable end to write to.
std::pair<TOwnedHandle, TOwnedHandle> MakePipe()
{
    HANDLE hRead = nullptr, hWrite = nullptr;
    CreatePipe(&hRead, &hWrite, nullptr, 0);
    SetHandleInformation(hWrite, HANDLE_FLAG_INHERIT, HANDLE_FLAG_INHERIT);
    return {TOwnedHandle(hRead), TOwnedHandle(hWrite)};
}

} // namespace

TGuestClient::TGuestClient(TRig& rig, std::filesystem::path executable)
    : m_Rig(rig), m_Executable(std::move(executable))
{
    if (DWORD dwType = 0; !GetBinaryTypeW(m_Executable.c_str(), &dwType) || dwType != SCS_32BIT_BINARY)
        throw Exception(ToAnsi(m_Executable.native()) + " is no 32-bit Windows program.");

    TClientScript deaf;
    deaf.Conduct.nIgnoredSearches = INFINITE;
    rig.client.Play(deaf);
    rig.installation.SwitchAllOn();
    rig.installation.SetForClient("ServerBlock", "TimeOutSucheClient", nullptr);
    m_Attendant = std::thread([this] { Attend(); });
}

TGuestClient::~TGuestClient()
{
    End();
    m_Attendant.join();
}

void TGuestClient::Attend()
try {
    std::vector<TEntry> starts;
    for (; starts.empty() && !m_fEnded; Sleep(LOOK_INTERVAL))
        starts = m_Rig.client.Entries(ekStart);

    std::unique_lock lock(m_Mutex);
    if (m_fEnded)
        return;
    const TOwnedHandle output = Start(TextAt(starts.at(0).Bytes, 0));
    lock.unlock();

    PrintAllOf(output.get());
    WaitForSingleObject(m_Process.get(), INFINITE);
    if (DWORD dwCode = 0; GetExitCodeProcess(m_Process.get(), &dwCode) && dwCode != 0)
        PrintRow("client", Format("has exited with code 0x%lX", dwCode));
} catch (const std::exception& failure) {
    PrintRow("client", failure.what());
}

TOwnedHandle TGuestClient::Start(const AnsiString& parameter)
{
    auto [output, input] = MakePipe();
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdOutput = startup.hStdError = input.get();

    WideString commandLine = L'"' + m_Executable.native() + L"\" " + ToWide(parameter);
    PROCESS_INFORMATION started{};
    if (!CreateProcessW(m_Executable.c_str(), commandLine.data(), nullptr, nullptr, TRUE,
                        CREATE_SUSPENDED | DETACHED_PROCESS, nullptr, m_Executable.parent_path().c_str(), &startup,
                        &started))
        throw Exception("cannot be started: " + SysErrorMessage(GetLastError()));

    m_Process.reset(started.hProcess);
    m_idMainThread = started.dwThreadId;
    AssignProcessToJobObject(m_Job.get(), started.hProcess);
    m_Rig.boxes.WatchAlso(started.dwProcessId);
    PrintRow("client", "is started in place of client.exe, with the parameter \"" + parameter + '"');
    ResumeThread(TOwnedHandle(started.hThread).get());
    return std::move(output);
}

/// A client that stays for the next call is asked to quit first: killed, it would lose the output that it has buffered.
void TGuestClient::End()
{
    const std::scoped_lock lock(m_Mutex);
    m_fEnded = true;
    if (m_Process && WaitForSingleObject(m_Process.get(), TIME_TO_EXIT) == WAIT_TIMEOUT) {
        PostThreadMessageA(m_idMainThread, WM_QUIT, 0, 0);
        WaitForSingleObject(m_Process.get(), TIME_TO_EXIT);
    }
    TerminateJobObject(m_Job.get(), 0);
}

} // namespace demo
