// The steps of the script.

#include "standin/client/program/Actor.h"

#include "standin/client/program/Lifeline.h"

namespace standin {

void TActor::TakeSteps()
{
    m_Call.fPending = false;
    const std::vector<TStep> steps = std::move(m_Call.Steps);
    for (std::size_t i = 0; i < steps.size() && !IsCallOver(); ++i) {
        if (steps[i].eAction == acPutOff) {
            m_Call.PutOff[steps[i].nCode].push_back(steps.at(i + 1));
            ++i;
        } else {
            Take(steps[i]);
        }
    }
}

void TActor::Take(const TStep& step)
{
    DieIfCut();
    switch (step.eAction) {
    case acAim: m_Call.hWndAim = static_cast<HWND>(ULongToHandle(step.nValue)); break;
    case acSend:
        for (std::uint32_t i = 0; i < step.nValue && !IsCallOver(); ++i)
            Request(step.nCode, step.Bytes);
        break;
    case acWalk: Walk(step.nCode, step.Bytes); break;
    case acPostMessage: PostMessageA(m_hWndServer, step.nCode, Self(), step.nValue); break;
    case acSendMessage: SendMessageA(m_hWndServer, step.nCode, Self(), step.nValue); break;
    case acAnswer: m_Call.Answers[step.nCode] = step.nValue; break;
    case acAwaitReply: PumpUntil([&] { return m_ReplyWord.has_value(); }); break;
    case acAwaitSignal: PumpUntil([&] { return WaitForSingleObject(m_hSignal, 0) == WAIT_OBJECT_0; }); break;
    case acPump: PumpUntil([&, nStart = GetTickCount()] { return GetTickCount() - nStart >= step.nValue; }); break;
    case acFreeze: Doze(step.nValue); break;
    case acExit: Die();
    case acBeginMeasuring:
        m_Measurement = TMeasurement();
        m_MeasuredFrom = std::chrono::steady_clock::now();
        break;
    case acEndMeasuring: EndMeasuring(); break;
    case acInsideCall:
    case acPutOff: break;
    }
}

void TActor::Request(std::uint32_t nCode, const TWireBytes& block)
{
    DieIfCut();
    m_ReplyWord.reset();
    COPYDATASTRUCT request = {nCode, block.size(), const_cast<std::uint8_t*>(block.data())};
    const HWND hWndTarget = m_Call.hWndAim ? m_Call.hWndAim : m_hWndServer;
    SendMessageA(hWndTarget, WM_COPYDATA, Self(), reinterpret_cast<LPARAM>(&request));
    if (m_Measurement)
        ++m_Measurement->nRequests;
    else
        Pump(); // so that a stop pair stands in the journal behind the request that caused it
}

void TActor::Walk(std::uint32_t nCode, TWireBytes block)
{
    constexpr std::uint8_t FIRST = 1, NEXT = 2;
    block[0] = FIRST;
    do {
        Request(nCode, block);
        block[0] = NEXT;
    } while (m_ReplyWord == 0 && !IsCallOver());
}

void TActor::EndMeasuring()
{
    TMeasurement measurement = m_Measurement.value();
    measurement.dSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - m_MeasuredFrom).count();
    m_Measurement.reset();
    const auto* pBytes = reinterpret_cast<const std::uint8_t*>(&measurement);
    Note(ekMeasurement, 0, 0, 0, {pBytes, pBytes + sizeof measurement});
}

void TActor::Pump()
{
    for (MSG message; PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE);) {
        if (message.message == WM_QUIT)
            Die();
        Deliver(message);
    }
}

void TActor::PumpUntil(const std::function<bool()>& done)
{
    for (Pump(); !IsCallOver() && !done(); Pump())
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
}

} // namespace standin
