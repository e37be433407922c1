#pragma once

#include "standin/host/SampleHost.h"

#include <functional>

/// The fault of one run of a sweep: the n-th host call after `Arm` answers `Result()` and does nothing else.
class TFault {
public:
    TFault(standin::TCalls& calls, size_t n, HRESULT hr) : m_Calls(calls), m_n(n), m_hr(hr) {}

    void Arm() { m_Calls.FailNth(m_n, m_hr); }

    /// Lets the host work again, for the checks.
    void Disarm() { m_Calls.Heal(); }

    HRESULT Result() const { return m_hr; }
    bool Reached() const { return !Call().empty(); }

    /// The call that went wrong, as "IDevice::get_Line".
    AnsiString Call() const { return m_Calls.Hit(); }

private:
    standin::TCalls& m_Calls;
    size_t m_n;
    HRESULT m_hr;
};

/// A failure that neither the module nor the stand-in host gives of its own.
inline constexpr HRESULT E_SWEPT = 0x80041234;

/// For each result, makes host call 1, 2, 3 ... answer it, until a run no longer reaches the fault; S_OK stands for
/// "S_OK without an object". Each run gets a fresh sample host, and has to leave no reference to it behind.
void SweepFaults(const std::function<void(standin::TSampleHost& host, TFault& fault)>& run,
                 std::initializer_list<HRESULT> results = {E_SWEPT, S_FALSE, S_OK});
