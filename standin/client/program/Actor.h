#pragma once

#include "standin/client/Events.h"
#include "standin/client/Journal.h"
#include "standin/client/Script.h"

#include <chrono>
#include <functional>
#include <map>
#include <optional>

namespace standin {

/// The client's side of the protocol: answers the server, takes the steps of the script and keeps the journal.
class TActor {
public:
    TActor(const std::string& executable, const std::string& clientLibrary, HANDLE hSignal);

    const TConduct& Conduct() const { return m_Conduct; }

    /// Takes the calls that arrive at the window until the process ends.
    [[noreturn]] void Run(HWND hWnd);

    /// Nothing for a message that is no part of the protocol.
    std::optional<LRESULT> Receive(UINT uMsg, WPARAM wParam, LPARAM lParam, bool fPosted);

private:
    /// What lasts for one call.
    struct TCall {
        std::vector<TStep> Steps;
        bool fPending = false; ///< its steps have not begun yet
        bool fOver = false;
        HWND hWndAim = nullptr; ///< gets the requests in place of the server window
        std::map<UINT, LRESULT> Answers;
        std::map<UINT, std::vector<TStep>> PutOff;
    };

    void Deliver(const MSG& message);
    TEntryKind KindOf(UINT uMsg, LPARAM lParam) const;
    void Note(TEntryKind eKind, UINT uMsg = 0, WPARAM wParam = 0, LPARAM lParam = 0, TWireBytes bytes = {});
    void NoteMessage(TEntryKind eKind, UINT uMsg, WPARAM wParam, LPARAM lParam);

    LRESULT OnFind(LPARAM lParam);
    LRESULT OnCall(std::uint32_t nCode);
    LRESULT OnReply(const COPYDATASTRUCT& reply);
    void OnStop(UINT uMsg, LPARAM lParam);
    LRESULT Answer(UINT uMsg);

    void TakeSteps();
    void Take(const TStep& step);
    void Request(std::uint32_t nCode, const TWireBytes& block);
    void Walk(std::uint32_t nCode, TWireBytes block);
    void EndMeasuring();
    void Pump();
    void PumpUntil(const std::function<bool()>& done);

    bool IsCallOver() const { return m_Call.fOver || m_Call.fPending; }
    WPARAM Self() const { return reinterpret_cast<WPARAM>(m_hWnd); }

    std::string m_ScriptFile;
    std::string m_ClientLibrary;
    TOwnedHandle m_Journal;
    HANDLE m_hSignal;
    TConduct m_Conduct;
    UINT m_uFindMessage;
    DWORD m_nSearches = 0;
    HWND m_hWnd = nullptr;
    HWND m_hWndServer = nullptr;
    bool m_fPosted = false; ///< of the last message
    TCall m_Call;
    std::optional<std::uint16_t> m_ReplyWord; ///< the first word of the reply to the last request
    std::optional<TMeasurement> m_Measurement;
    std::chrono::steady_clock::time_point m_MeasuredFrom;
};

} // namespace standin
