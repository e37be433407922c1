#include "platform/classlib/Timer.h"

#include <utility>

TTimer::TTimer(TForm& form, UINT nMilliseconds, std::function<void()> onTimer)
    : TComponent(form), m_OnTimer(std::move(onTimer)), m_nInterval(nMilliseconds)
{
}

TTimer::~TTimer()
{
    SetEnabled(false);
}

void TTimer::SetEnabled(bool fEnabled) noexcept
{
    if (std::exchange(m_fEnabled, fEnabled) != fEnabled)
        Update();
}

void TTimer::SetInterval(UINT nMilliseconds)
{
    m_nInterval = nMilliseconds;
    Update();
}

void TTimer::Update() noexcept
{
    if (m_fEnabled)
        SetTimer(Form().Handle(), Id(), m_nInterval, nullptr);
    else
        KillTimer(Form().Handle(), Id());
}

bool TTimer::Notify(TMessage& message)
{
    // KillTimer leaves a tick that is in the queue already.
    if (message.Msg == WM_TIMER && m_fEnabled)
        m_OnTimer();
    return true;
}
