// What the client does with the messages that it gets.

#include "standin/client/program/Actor.h"

#include "standin/client/program/Lifeline.h"
#include "standin/host/Installation.h"

#include <algorithm>

namespace standin {
namespace {

constexpr LPARAM SEARCH_VALUE = 0x43444953;
constexpr LRESULT ANSWER_VALUE = 0x4F4B;
constexpr LPARAM REQUEST_FAILED = 99;

const COPYDATASTRUCT& BlockOf(LPARAM lParam)
{
    return *reinterpret_cast<const COPYDATASTRUCT*>(lParam);
}

HANDLE OpenJournal(const std::string& executable)
{
    return CreateFileA(JournalFileOf(executable).c_str(), FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                       OPEN_EXISTING, 0, nullptr);
}

} // namespace

TActor::TActor(const std::string& executable, const std::string& clientLibrary, HANDLE hSignal)
    : m_ScriptFile(ScriptFileOf(executable)),
      m_ClientLibrary(clientLibrary),
      m_Journal(OpenJournal(executable)),
      m_hSignal(hSignal),
      m_Conduct(TClientScript::FromFile(ReadWholeFile(m_ScriptFile)).Conduct),
      m_uFindMessage(RegisterWindowMessageA(("WM_USER_FIND_" + clientLibrary).c_str()))
{
    // Without a script nobody controls the process, and so nobody would end it.
    m_Conduct.fExitsAfterCall |= ReadWholeFile(m_ScriptFile).empty();
}

void TActor::Run(HWND hWnd)
{
    DieIfCut();
    m_hWnd = hWnd;
    char szDirectory[MAX_PATH] = {};
    GetCurrentDirectoryA(MAX_PATH, szDirectory);
    const std::string texts = m_ClientLibrary + '\0' + szDirectory + '\0';
    Note(ekStart, 0, 0, 0, {texts.begin(), texts.end()});

    for (MSG message; GetMessageA(&message, nullptr, 0, 0) > 0;) {
        Deliver(message);
        while (m_Call.fPending)
            TakeSteps();
    }
    Die();
}

// Posted messages bypass the window procedure: inside a sent message the system cannot tell the two kinds apart.
void TActor::Deliver(const MSG& message)
{
    if (message.hwnd != m_hWnd || !Receive(message.message, message.wParam, message.lParam, true))
        DispatchMessageA(&message);
}

std::optional<LRESULT> TActor::Receive(UINT uMsg, WPARAM wParam, LPARAM lParam, bool fPosted)
{
    DieIfCut();
    if (uMsg != WM_COPYDATA && uMsg != m_uFindMessage && (uMsg < WM_USER || uMsg >= WM_APP))
        return std::nullopt;

    m_fPosted = fPosted;
    const TEntryKind eKind = KindOf(uMsg, lParam);
    if (eKind == ekFind || eKind == ekCall)
        m_hWndServer = reinterpret_cast<HWND>(wParam);
    NoteMessage(eKind, uMsg, wParam, lParam);

    switch (eKind) {
    case ekFind: return OnFind(lParam);
    case ekCall: return OnCall(BlockOf(lParam).dwData);
    case ekReply: return OnReply(BlockOf(lParam));
    case ekAck:
    case ekAlive: return Answer(uMsg);
    default: OnStop(uMsg, lParam); return 0;
    }
}

TEntryKind TActor::KindOf(UINT uMsg, LPARAM lParam) const
{
    switch (uMsg) {
    case WM_COPYDATA: return IsCallCode(BlockOf(lParam).dwData) ? ekCall : ekReply;
    case SV_ASKALIVE: return ekAlive;
    case SV_ACK: return lParam == 0 && m_fPosted ? ekClosing : ekAck;
    case SV_STOP:
    case CL_STOP: return lParam == 0 ? ekClosing : ekStop;
    default: return uMsg == m_uFindMessage ? ekFind : ekOther;
    }
}

void TActor::Note(TEntryKind eKind, UINT uMsg, WPARAM wParam, LPARAM lParam, TWireBytes bytes)
{
    std::string record;
    Append(record,
           TEntry{{eKind, m_hWnd, m_hWndServer, uMsg, wParam, lParam, m_fPosted, GetTickCount()}, std::move(bytes)});
    DWORD nWritten = 0;
    WriteFile(m_Journal.get(), record.data(), record.size(), &nWritten, nullptr);
}

void TActor::NoteMessage(TEntryKind eKind, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    if (m_Measurement && (eKind == ekAck || eKind == ekReply)) {
        ++(eKind == ekAck ? m_Measurement->nAcks : m_Measurement->nReplies);
    } else if (uMsg == WM_COPYDATA) {
        const COPYDATASTRUCT& block = BlockOf(lParam);
        const auto* pBytes = static_cast<const std::uint8_t*>(block.lpData);
        Note(eKind, uMsg, wParam, block.dwData, {pBytes, pBytes + block.cbData});
    } else {
        Note(eKind, uMsg, wParam, lParam);
    }
}

LRESULT TActor::OnFind(LPARAM lParam)
{
    if (m_nSearches++ >= m_Conduct.nIgnoredSearches)
        return lParam == SEARCH_VALUE ? ANSWER_VALUE : 0;
    if (m_Conduct.fAnnouncesStart)
        PostMessageA(m_hWndServer, CL_START, Self(), 0);
    return 0;
}

LRESULT TActor::OnCall(std::uint32_t nCode)
{
    m_Call = {};
    m_Call.Steps = TClientScript::FromFile(ReadWholeFile(m_ScriptFile)).StepsOf(nCode);
    m_Call.fPending = true;
    if (std::ranges::any_of(m_Call.Steps, [](const TStep& step) { return step.eAction == acInsideCall; }))
        TakeSteps();
    else
        PostMessageA(m_hWnd, WM_NULL, 0, 0);
    return 1;
}

LRESULT TActor::OnReply(const COPYDATASTRUCT& reply)
{
    m_ReplyWord = reply.cbData >= 2 ? *static_cast<const std::uint16_t*>(reply.lpData) : 0;
    return Answer(WM_COPYDATA);
}

void TActor::OnStop(UINT uMsg, LPARAM lParam)
{
    if (uMsg != SV_STOP)
        return;
    if (lParam == REQUEST_FAILED && m_Conduct.fObeysStopPair && !m_Call.fOver) {
        m_Call.fOver = true;
        PostMessageA(m_hWndServer, CL_RETURN, Self(), 0);
    }
    if (lParam != 0)
        return;

    m_Call.fOver = true;
    const bool fLast = !m_fPosted;
    if (fLast && m_Conduct.fEchoesStop)
        SendMessageA(m_hWndServer, CL_STOP, Self(), 0);
    if (fLast && m_Conduct.fExitsAfterCall)
        Die();
}

LRESULT TActor::Answer(UINT uMsg)
{
    if (const auto putOff = m_Call.PutOff.extract(uMsg))
        for (const TStep& step : putOff.mapped())
            Take(step);
    const auto answer = m_Call.Answers.find(uMsg);
    return answer != m_Call.Answers.end() ? answer->second : 1;
}

} // namespace standin
