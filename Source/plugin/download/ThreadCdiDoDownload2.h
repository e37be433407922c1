#pragma once

#include "emulator/CdiEmulator.h"
#include "platform/classlib/Thread.h"

#include <atomic>
#include <memory>

/// Runs the client's download call on an emulator of its own, so that the host's thread is free to execute passes.
class TThreadCdiDoDownload2 final : public TThread {
public:
    /// Starts the thread, unless the emulator's constructor throws.
    TThreadCdiDoDownload2(CDazuLogging* pLog, bool fLog, HWND hWndParent, const CComPtr<IDevice>& spDevice);

    /// Terminates the thread and waits for it, which takes until the client's call has ended or is given up.
    ~TThreadCdiDoDownload2() override;

    bool IsFinished() const { return m_fFinished; }

    /// The result of the call once the thread has finished; 0 when the call was never made.
    std::int32_t CallResult() const { return m_nReturn; }

    tagServerBlock& GetServerBlock() { return *m_pCdiEmulator->GetServerBlock(); }
    TEnumHawkPhase GetHawkPhase() const { return m_pCdiEmulator->GetHawkPhase(); }
    void SetHawkPhase(TEnumHawkPhase ePhase) { m_pCdiEmulator->SetHawkPhase(ePhase); }
    COPYDATASTRUCT GetRequest() const { return m_pCdiEmulator->GetRequest(); }
    std::int32_t ModalResult() { return GetServerBlock().nModalResult; }
    void ResetSupportWindow() { m_pCdiEmulator->ResetSupportWindow(); }
    std::uint16_t GetPhysAddress() const { return m_pCdiEmulator->GetPhysAddress(); }

private:
    void Execute() override;
    void OpenProgressDialog();
    const TTracer& Tracer() const { return m_Tracer; }

    TTracer m_Tracer;
    std::unique_ptr<TCdiEmulator> m_pCdiEmulator;
    std::int32_t m_nReturn = 0;
    std::atomic<bool> m_fFinished = false;
};
