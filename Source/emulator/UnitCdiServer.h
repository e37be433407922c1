#pragma once

#include "call/ClientLink.h"
#include "emulator/Courier.h"
#include "emulator/RxWmCopyData.h"
#include "platform/classlib/Controls.h"
#include "platform/classlib/Timer.h"
#include "protocol/Results.h"

#include <array>
#include <optional>

/// The window through which one CDI call reaches the client. Shown modally, it finds or starts the client, hands it
/// the call that the server block holds, serves its requests and watches that it stays alive. The outcome is the
/// block's `nModalResult`.
///
/// Every send and every box lets further messages in. Ending the call therefore only marks the window; the close
/// events run from the modal loop, after the handlers on the stack have returned.
class TFormCdiServer final : public TForm, public TClientLink {
public:
    explicit TFormCdiServer(tagServerBlock& serverBlock);

    tagServerBlock& ServerBlock() const override { return m_ServerBlock; }
    LRESULT SendAck(TEnumEtsFunktion eCode) override;
    LRESULT SendCopyData() override;
    void PostToClient(UINT uMsg, WPARAM wParam, LPARAM lParam) override;
    bool PostToServer(UINT uMsg, WPARAM wParam, LPARAM lParam) override;
    bool HasCallEnded() const override { return ModalResult() != 0 || m_ServerBlock.nModalResult != 0; }
    bool IsMemoOn() const override { return m_fMemoOn; }
    void MemoAdd(const AnsiString& text) override;

private:
    static constexpr char SECTION[] = "tavoZed3";
    /// From the courier: the client has returned from the call's WM_COPYDATA.
    static constexpr UINT WM_CALL_DELIVERED = WM_APP;

    TTracer Tracer() const { return m_ServerBlock.Tracer(); }
    const TProfileInfo& Profile() const { return *m_ServerBlock.ProfileInfo; }
    WPARAM Self() const { return reinterpret_cast<WPARAM>(Handle()); }

    // Opening, the client's messages, and the close.
    void FormCreate();
    void Dispatch(TMessage& message) override;
    void HandleProtocolMessage(const TMessage& message);
    bool IsWindowOfClient(HWND hWnd) const;
    void FormCloseQuery() override;
    void FormClose() override;
    void PostStopBurst(DWORD nPause);

    // The call and its end.
    void Funktionsbearbeitung();
    void CallDelivered();
    void DismissCourier();
    void ClientEndsCall(TCdiReturn eResult);
    void FixResult(TCdiReturn eResult) noexcept;
    void EndCall(TCdiReturn eResult) noexcept;
    void GiveUp(const AnsiString& reason, bool fShowBox, TSite site = {});
    void HandlerFailed() noexcept override;

    // Sending.
    LRESULT SendMessageLog(UINT uMsg, LPARAM lParam);
    LRESULT SendToClient(UINT uMsg, LPARAM lParam);

    // Search and start.
    void TimerStartUpTimer();
    void TimerScannerTimer();
    void TimerShellExecuteTimer();
    void SucheClient();
    bool SucheClientGlobal();
    bool StartClient();
    void LaunchClient();
    void SetClientWindow(HWND hWnd);
    void ForgetClient();
    void ButtonClientStopClick();
    void ButtonClientStartClick();

    // Liveness and run time.
    void TimerLaufzeitTimer();
    bool PruefeClient();
    bool AskAlive();
    bool HasOutlivedDownload();
    void ReadAttempts();
    void ShowAlive(COLORREF color, const char* szCaption);
    void ShowRunTime();
    void SetCaptionInfo();
    static void ShowHex(TPanel& panel, std::uint32_t nValue);
    static void ShowHandle(TPanel& panel, HWND hWnd) { ShowHex(panel, HandleToULong(hWnd)); }

    // The trace list.
    /// A line for the trace list or the log that cannot be made, as when memory runs out, is left out: the message
    /// that it describes still has its effect.
    template <class TMakeLines>
    static void LeaveOutIfUnmade(const TMakeLines& makeLines) noexcept
    {
        try {
            makeLines();
        } catch (...) {
        }
    }

    std::array<AnsiString, 2> DescribeMessage(HWND hWnd, const TMessage& message) const;
    void MemoMessage(HWND hWnd, const TMessage& message);
    void MemoAnswer(LRESULT lAnswer);
    void LogMessage(HWND hWnd, const TMessage& message) const;
    void SwitchMemo(bool fOn);
    void SaveMemo() const;
    void ButtonMemoOnClick();
    void ButtonMemoOffClick();

    tagServerBlock& m_ServerBlock;
    std::optional<TRxWmCopyData> m_RxWmCopyData;
    std::unique_ptr<TCourier> m_pCourier; ///< while the client is inside the call's WM_COPYDATA
    bool m_bCreated = false;              ///< open for the client's messages
    bool m_fMemoOn = false;
    int m_nAttempts = 0; ///< so many unanswered questions in a row, one a second, lose the client
    int m_nAskAliveFailures = 0;
    int m_nSecondsSinceDownload = 0;

    TGroupBox GroupBoxInfo;
    TPanel PanelCdiFunktion, PanelLaufzeit, PanelMessages, PanelAlive;
    TLabel Label_lDeviceId, Label_hWndServer, Label_hWndClient, Label_hWndParent, Label_hWndSupport, Label_hWndEtsMain;
    TPanel Panel_lDeviceId, Panel_hWndServer, Panel_hWndClient, Panel_hWndParent, Panel_hWndSupport, Panel_hWndEtsMain;
    TButton ButtonClientStop, ButtonClientStart;
    TGroupBox GroupBoxMemo;
    TMemo MemoMsg;
    TButton ButtonMemoClear, ButtonMemoOn, ButtonMemoOff;
    TTimer TimerStartUp, TimerScanner, TimerShellExecute, TimerLaufzeit;
};
