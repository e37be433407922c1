#pragma once

#include "emulator/RxWmCopyData.h"
#include "standin/host/Installation.h"
#include "standin/host/Log.h"
#include "standin/host/MainWindow.h"
#include "standin/host/Services.h"
#include "tests/hostile/Witness.h"
#include "tests/support/ReplacedImport.h"

enum TVerdict { vdServed, vdRefused, vdNeither };

/// Reads a bus request as the download driver does before it builds a pass. False when it would end the download.
bool DriverAccepts(const COPYDATASTRUCT& request);

/// One call in the test's own thread, for requests in bulk: the dispatcher with all its handlers, behind a link
/// that costs no time. Boxes are only counted, and the carrier's pauses are where the driver does its work.
class TSiege final : private TClientLink {
public:
    TSiege(standin::TSampleHost& host, bool fDownload);
    ~TSiege();

    /// The block ends where a page begins that cannot be read. `lAnswer` is what the client answers to the reply.
    TVerdict Send(const TRequest& request, bool fTraced = false, LRESULT lAnswer = 1);

private:
    struct TOutcome {
        standin::TWireBytes reply;
        bool fRefused = false;
        std::optional<TMessage> repost;
    };

    static void WINAPI Pause(DWORD);
    TVerdict VerdictOn(std::uint32_t nCode) const;

    tagServerBlock& ServerBlock() const override { return m_ServerBlock; }
    LRESULT SendAck(TEnumEtsFunktion) override { return 1; }
    LRESULT SendCopyData() override;
    void PostToClient(UINT, WPARAM, LPARAM) override { m_Outcome.fRefused = true; }
    bool PostToServer(UINT uMsg, WPARAM wParam, LPARAM lParam) override;
    bool HasCallEnded() const override { return false; }
    bool IsMemoOn() const override { return m_ServerBlock.fLog; }
    void MemoAdd(const AnsiString&) override {}

    standin::TSampleHost& m_Host;
    standin::TInstallation m_Installation;
    standin::TLog m_Log;
    standin::TServices m_Services;
    standin::TMainWindow m_MainWindow;
    CDazuLogging m_Logging;
    mutable tagServerBlock m_ServerBlock;
    TRxWmCopyData m_Dispatcher{*this};
    std::uint8_t* m_pGuardPage;
    TReplacedImport m_Sleep, m_MessageBox;
    TOutcome m_Outcome;
    LRESULT m_lAnswer = 1;
};
