#pragma once

#include "handlers/RequestHandler.h"
#include "platform/host/DeviceManagement.h"

#include <deque>
#include <optional>
#include <vector>

/// Serves the client's bus requests outside a download, through the host's live connection to the device. It
/// connects when a request needs it, and stays connected until the client stops the communication.
///
/// Boxes and bus calls let further requests in, and one of them may stop the communication: so each operation
/// works on a reference of its own. A request that comes in while the connection is being set up, or behind one that
/// waits, waits until the request on the bottom of the stack has ended: so there is one connection, and the replies
/// keep the order of the requests. A failed set-up is over when its box opens.
class TLifeDeviceConnection : public TRequestHandler {
public:
    explicit TLifeDeviceConnection(TClientLink& link);
    ~TLifeDeviceConnection() override;

    /// Takes a request that the dispatcher has acknowledged and re-posted, or that the client has sent with the raised
    /// code itself. Throws `Exception` when the host cannot tell the mask version.
    void Execute(const COPYDATASTRUCT& request);

private:
    /// A range of the device's memory that a request names and that has been checked.
    struct tagRange;

    /// A request that waits for a set-up, with a copy of its block: the dispatcher frees its own when `Execute`
    /// returns.
    struct tagWaiting {
        ULONG_PTR dwData;
        std::vector<std::byte> Block;
    };

    // Both write under the name of `Execute`, which they serve.
    void Serve(const COPYDATASTRUCT& request, TSite site = {});
    void ServeWaiting(TSite site);
    void ServeWaitingAfterFailure(TSite site) noexcept;

    void Dispatch(const COPYDATASTRUCT& request);

    /// The connection, or null after a failure that has been reported.
    CComPtr<IDeviceManagement> ggfCreateDeviceManagment();
    CComPtr<IDeviceManagement> ObtainInterface(TSite site = {});
    bool Connect(IDeviceManagement& management, TSite site = {});
    void ShowSetUpFailure(const AnsiString& message, const std::optional<AnsiString>& detail, TSite site);

    void DoEibGetRomMask();
    void DoEibSetAddress();
    void DoEibStartComm();
    void DoEibStopComm();
    void DoEibWriteMemBlock(const COPYDATASTRUCT& request);
    void DoEibReadMemBlock(const COPYDATASTRUCT& request);
    void DoEibReadUserMemBlock(const COPYDATASTRUCT& request);

    void TraceRange(const tagRange& range, TSite site = {}) const;

    /// Answers with the head and, behind it, the bytes of the range.
    void ReadAndAnswer(IDeviceManagement& management, const tagRange& range, TEnumEtsFunktion eCode, TBytes head,
                       TSite site = {}) const;

    /// How an operation ends that has done its work: the reply, the stop pair if that is refused, the exit line.
    void Answer(TEnumEtsFunktion eCode, TBytes reply, TSite site = {}) const;
    void AnswerOk(TEnumEtsFunktion eCode, TSite site = {}) const;

    /// Held only while it is connected.
    CComPtr<IDeviceManagement> m_spDeviceManagment;
    bool m_fSettingUp = false;
    int m_nServing = 0;
    std::deque<tagWaiting> m_Waiting;
};
