#pragma once

#include "call/ClientLink.h"
#include "standin/client/Wire.h"
#include "standin/host/BoxWatcher.h"
#include "standin/host/Installation.h"
#include "standin/host/Log.h"

#include <functional>

/// What a handler did, in order, with the source line numbers taken out of its texts:
///
///     "ack 3204"                      an acknowledge
///     "reply 6003: 01 00 00 00"       a reply of up to 16 bytes
///     "reply 3204: 388 bytes"         a longer one; see `TTestLink::LastReply`
///     CL_STOP_99, SV_STOP_99          posted to the client
///     "to server 0x2EF9 0 1"          posted to the server window
///     "memo TClass::Method#: text"    a line in the trace list
///     "box text"                      a box, which has been closed
using TExchange = std::vector<AnsiString>;

inline constexpr char CL_STOP_99[] = "to client 0x2EFB server 99";
inline constexpr char SV_STOP_99[] = "to client 0x2B12 server 99";

/// A request as it reaches a handler. It stays valid to the end of the statement.
class TTestRequest {
public:
    TTestRequest(int nCode, standin::TWireBytes block = {});
    TTestRequest(const TTestRequest&) = delete;

    /// The bytes behind `nSize` stay in memory, so that a handler which reads on is found out by its success.
    TTestRequest& CutTo(std::size_t nSize);

    operator const COPYDATASTRUCT&() const { return m_CopyData; }

private:
    standin::TWireBytes m_Block;
    COPYDATASTRUCT m_CopyData;
};

/// The server window and the client in one, for running handlers in the test's own thread: a server block with
/// log and ini file, a user who closes every box, and a client that writes down what it gets.
class TTestLink final : public TClientLink {
public:
    /// With a device, the server block gets the data service for it.
    explicit TTestLink(IDevice* pDevice = nullptr);

    standin::TInstallation Installation;
    standin::TLog Log;
    standin::TBoxWatcher Boxes;

    /// What the client answers; anything but 1 is a refusal.
    LRESULT AckAnswer = 1;
    LRESULT ReplyAnswer = 1;

    /// Runs at each acknowledge, before the client answers it.
    std::function<void()> OnAck;

    /// Everything since the last call.
    TExchange TakeExchange();
    const standin::TWireBytes& LastReply() const { return m_LastReply; }

    /// The log lines since the last call.
    std::vector<AnsiString> TakeLines();

    tagServerBlock& ServerBlock() const override { return m_ServerBlock; }
    LRESULT SendAck(TEnumEtsFunktion eCode) override;
    LRESULT SendCopyData() override;
    void PostToClient(UINT uMsg, WPARAM wParam, LPARAM lParam) override;
    bool PostToServer(UINT uMsg, WPARAM wParam, LPARAM lParam) override;
    bool HasCallEnded() const override { return m_ServerBlock.nModalResult != 0; }
    bool IsMemoOn() const override { return true; }
    void MemoAdd(const AnsiString& text) override;

private:
    void Record(const AnsiString& event);
    void RecordBoxes();

    CDazuLogging m_Logging;
    mutable tagServerBlock m_ServerBlock;
    TExchange m_Exchange;
    std::size_t m_nBoxesRecorded = 0;
    standin::TWireBytes m_LastReply;
};
