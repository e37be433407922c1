/*
 * Controls the client processes through files and named kernel objects that belong to the path of
 * their executable. Play replaces the script file, and the processes report in a journal, which is
 * read anew for every question. So the reading methods are filters over Entries, and waiting means
 * reading again until something has appeared. The lifeline is held from the constructor to the
 * destructor, except while Kill lets the processes die.
 */
#include "standin/client/Client.h"

#include "platform/classlib/Exception.h"
#include "platform/classlib/Files.h"
#include "standin/host/Installation.h"

#include <algorithm>
#include <shellapi.h>

namespace standin {
namespace {

constexpr DWORD PATIENCE = 60'000;

template <class TCondition>
bool Eventually(const TCondition& holds)
{
    for (const DWORD nStart = GetTickCount(); !holds(); Sleep(10))
        if (GetTickCount() - nStart > PATIENCE)
            return false;
    return true;
}

std::string BuiltProgram()
{
    const AnsiString self = ModuleFileName(nullptr);
    // The program is expected in the folder of the running one, so the path is cut at its last
    // backslash.
    return self.substr(0, self.rfind('\\')) + "\\standin-client.exe";
}

/// Every process keeps the journal open for as long as it lives.
bool IsUnused(const std::string& journal)
{
    // Only reading is shared, so the call fails with a sharing violation while a process has the
    // journal open for writing.
    const HANDLE hFile =
        CreateFileA(journal.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    // Any other failure, such as a missing file, counts as unused. CloseHandle yields nonzero,
    // which makes the result true.
    return hFile != INVALID_HANDLE_VALUE ? CloseHandle(hFile) : GetLastError() != ERROR_SHARING_VIOLATION;
}

TRows RowsOf(const std::vector<TEntry>& entries)
{
    TRows rows;
    std::ranges::transform(entries, std::back_inserter(rows), RowOf);
    return rows;
}

} // namespace

TClient::TClient(std::string executable) : m_Executable(std::move(executable)), m_Events(m_Executable)
{
    // Journal and script come before the program, so that a process started from the copy finds
    // both.
    WriteWholeFile(JournalFileOf(m_Executable), "");
    Play({});
    if (!CopyFileA(BuiltProgram().c_str(), m_Executable.c_str(), FALSE))
        throw Exception("Cannot copy " + BuiltProgram() + " to " + m_Executable);
    // Clients live only while this is held. If an earlier holder died with it, the wait still
    // takes it.
    WaitForSingleObject(m_Events.Lifeline.get(), INFINITE);
}

TClient::~TClient()
{
    // Kill takes the lifeline again before it returns, so it has to be released once more.
    Kill();
    ReleaseMutex(m_Events.Lifeline.get());
}

void TClient::Play(const TClientScript& script) const
{
    WriteWholeFile(ScriptFileOf(m_Executable), script.ToFile());
}

HWND TClient::Launch(const std::string& clientLibrary) const
{
    // Counted before the start, so that an older process is not taken for the new one. A failed
    // ShellExecuteA shows only as a start entry that never comes, and ends in the exception.
    const std::size_t nStarted = Entries(ekStart).size();
    ShellExecuteA(nullptr, "open", m_Executable.c_str(), clientLibrary.c_str(), nullptr, SW_SHOWNORMAL);
    if (!Eventually([&] { return Entries(ekStart).size() > nStarted; }))
        throw Exception("Cannot start " + m_Executable);
    return Entries(ekStart).back().hWndClient;
}

void TClient::Signal() const
{
    SetEvent(m_Events.Signal.get());
}

void TClient::Kill() const
{
    // Only the thread that owns a mutex can release it, so this must run on the one that took it
    // in the constructor.
    ReleaseMutex(m_Events.Lifeline.get());
    Eventually([&] { return IsUnused(JournalFileOf(m_Executable)); });
    // Taken back only after the wait, since clients need it free to die, and those started later
    // need it held to live.
    WaitForSingleObject(m_Events.Lifeline.get(), INFINITE);
}

std::vector<TEntry> TClient::Entries() const
{
    auto entries = ReadRecords<TEntryHead>(ReadWholeFile(JournalFileOf(m_Executable)));
    // Forgetting leaves the file whole and skips its first records. The minimum keeps the range
    // valid if the journal has fewer.
    entries.erase(entries.begin(), entries.begin() + std::min(m_nForgotten, entries.size()));
    return entries;
}

std::vector<TEntry> TClient::Entries(TEntryKind eKind) const
{
    auto entries = Entries();
    std::erase_if(entries, [&](const TEntry& entry) { return entry.eKind != eKind; });
    return entries;
}

void TClient::Forget()
{
    // Added, because Entries leaves out what is already forgotten: after 5, 3 new ones make it 8.
    m_nForgotten += Entries().size();
}

TRows TClient::Exchange() const
{
    auto entries = Entries();
    std::erase_if(entries, [](const TEntry& entry) {
        return entry.eKind != ekCall && entry.eKind != ekAck && entry.eKind != ekReply && entry.eKind != ekStop;
    });
    return RowsOf(entries);
}

TRows TClient::Rows(TEntryKind eKind) const
{
    return RowsOf(Entries(eKind));
}

std::vector<TWireBytes> TClient::Blocks(std::uint32_t nCode) const
{
    std::vector<TWireBytes> blocks;
    for (TEntry& entry : Entries())
        if (entry.uMsg == WM_COPYDATA && static_cast<std::uint32_t>(entry.lParam) == nCode)
            blocks.push_back(std::move(entry.Bytes));
    return blocks;
}

std::vector<TMeasurement> TClient::Measurements() const
{
    std::vector<TMeasurement> measurements;
    for (const TEntry& entry : Entries(ekMeasurement))
        std::memcpy(&measurements.emplace_back(), entry.Bytes.data(), sizeof(TMeasurement));
    return measurements;
}

bool TClient::Await(std::string_view row) const
{
    const auto isIt = [&](const TEntry& entry) { return RowOf(entry) == row; };
    return Eventually([&] { return std::ranges::any_of(Entries(), isIt); });
}

} // namespace standin
