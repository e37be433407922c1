#pragma once

#include "platform/classlib/Form.h"

#include <functional>

/// Calls `onTimer` from the message loop of its form's thread, nested loops included. Made disabled.
class TTimer : public TComponent {
public:
    TTimer(TForm& form, UINT nMilliseconds, std::function<void()> onTimer);
    ~TTimer() override;

    /// A timer that runs already keeps its beat.
    void SetEnabled(bool fEnabled) noexcept;

    UINT Interval() const { return m_nInterval; }
    void SetInterval(UINT nMilliseconds);

private:
    bool Notify(TMessage& message) override;
    void Update() noexcept;

    std::function<void()> m_OnTimer;
    UINT m_nInterval;
    bool m_fEnabled = false;
};
