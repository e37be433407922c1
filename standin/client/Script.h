#pragma once

#include "standin/client/Records.h"

namespace standin {

/// How a client process behaves outside its calls. It is read once, when the process starts.
struct TConduct {
    /// So many milliseconds pass before it has a window.
    DWORD nStartDelay = 0;
    /// So many find messages go unanswered; INFINITE for all.
    DWORD nIgnoredSearches = 0;
    /// It posts WM_USER_CL_START to the window that it does not answer.
    bool fAnnouncesStart = false;
    /// Its window lies two levels below a top-level window.
    bool fChildWindow = false;
    /// It answers the last WM_USER_SV_STOP of a closing server window by sending WM_USER_CL_STOP.
    bool fEchoesStop = false;
    /// The stop pair makes it drop the rest of its script and cancel the call.
    bool fObeysStopPair = false;
    /// It exits after the last stop of a call. Otherwise it stays, and the next call finds it running.
    bool fExitsAfterCall = false;
};

enum TAction {
    acInsideCall,
    acPutOff,
    acAim,
    acSend,
    acWalk,
    acPostMessage,
    acSendMessage,
    acAnswer,
    acAwaitReply,
    acAwaitSignal,
    acPump,
    acFreeze,
    acExit,
    acBeginMeasuring,
    acEndMeasuring,
};

struct TStepHead {
    std::uint32_t nCall = 0; ///< the call in which it is taken; 0 for every call without steps of its own
    TAction eAction = acPump;
    std::uint32_t nCode = 0; ///< a function code or a message
    std::uint32_t nValue = 0;
};
using TStep = TRecord<TStepHead>;

/// What the stand-in client does when it gets a call, step by step:
///
///     TClientScript().Send(3204, RequestBlock({3, lAreaId})).AnswerAcks(0).Send(1000).Return(1)
///
/// A call ends only if a step says so, but one without any step is ended with success at once. What is left of the
/// steps is dropped when the server window closes.
class TClientScript {
public:
    TConduct Conduct;

    /// The steps that follow are for this call alone. Those ahead of the first `OnCall` are for all other calls.
    TClientScript& OnCall(std::uint32_t nCode);

    /// All steps of the call are taken inside its WM_COPYDATA, rather than after it.
    TClientScript& InsideCall() { return Add(acInsideCall); }
    /// The one step that follows is put off until the client handles its next acknowledge, or reply.
    TClientScript& InsideNextAck() { return Add(acPutOff, SV_ACK); }
    TClientScript& InsideNextReply() { return Add(acPutOff, WM_COPYDATA); }

    TClientScript& Send(std::uint32_t nCode, TWireBytes block = {}, std::uint32_t nTimes = 1);
    /// A DAL read with DAL_FIRST, then with DAL_NEXT for as long as it succeeds. The ids fill slot 1 onward.
    TClientScript& Walk(std::uint32_t nCode, std::vector<std::int32_t> ids);
    /// The requests that follow go to this window; for null, to the server window again.
    TClientScript& AimAt(HWND hWnd) { return Add(acAim, 0, HandleToULong(hWnd)); }
    /// Waits for the reply to the last request: that of a bus request outside a download comes late.
    TClientScript& AwaitReply() { return Add(acAwaitReply); }

    /// Any message to the server window, with the client's window as wParam.
    TClientScript& Post(UINT uMsg, LPARAM lParam = 0) { return Add(acPostMessage, uMsg, lParam); }
    TClientScript& Tell(UINT uMsg, LPARAM lParam = 0) { return Add(acSendMessage, uMsg, lParam); }
    TClientScript& Return(LPARAM lSuccess) { return Post(CL_RETURN, lSuccess); }
    TClientScript& Stop() { return Post(CL_STOP); }

    /// The answers from here to the end of the call; each begins as 1.
    TClientScript& AnswerAcks(LRESULT lAnswer) { return Add(acAnswer, SV_ACK, lAnswer); }
    TClientScript& AnswerReplies(LRESULT lAnswer) { return Add(acAnswer, WM_COPYDATA, lAnswer); }
    TClientScript& AnswerAlive(LRESULT lAnswer) { return Add(acAnswer, SV_ASKALIVE, lAnswer); }

    /// Handles messages, as it does while a person is in its dialog.
    TClientScript& Pump(DWORD nMilliseconds) { return Add(acPump, 0, nMilliseconds); }
    /// The same until `TClient::Signal`.
    TClientScript& AwaitSignal() { return Add(acAwaitSignal); }
    /// Handles no message.
    TClientScript& Freeze(DWORD nMilliseconds = INFINITE) { return Add(acFreeze, 0, nMilliseconds); }
    /// The process dies on the spot.
    TClientScript& Exit() { return Add(acExit); }

    /// Between the two, acknowledges and replies are only counted; see `TClient::Measurements`.
    TClientScript& BeginMeasuring() { return Add(acBeginMeasuring); }
    TClientScript& EndMeasuring() { return Add(acEndMeasuring); }

    std::vector<TStep> StepsOf(std::uint32_t nCall) const;

    std::string ToFile() const;
    static TClientScript FromFile(std::string_view file);

private:
    TClientScript& Add(TAction eAction, std::uint32_t nCode = 0, std::uint32_t nValue = 0, TWireBytes block = {});

    std::vector<TStep> m_Steps;
    std::uint32_t m_nCall = 0;
};

} // namespace standin
