#pragma once

#include "handlers/RequestHandler.h"

#include <vector>

struct IDeviceExtData;

/// Keeps one block of the client's own data with each device of the host's project, as its extension data.
///
/// Unlike other requests, a write is acknowledged only when it is done and gets no reply, and a failure is
/// announced by an acknowledge of its own.
class TBlob : public TRequestHandler {
public:
    using TRequestHandler::TRequestHandler;

    void Write(const COPYDATASTRUCT& request);
    void Read(const COPYDATASTRUCT& request);

private:
    /// Throws when the request fails; false when only the client refuses the last message.
    using TWork = bool (TBlob::*)(const COPYDATASTRUCT& request);

    void Serve(TWork work, const COPYDATASTRUCT& request, TSite site);
    bool Store(const COPYDATASTRUCT& request);
    bool Fetch(const COPYDATASTRUCT& request);

    bool BlobDataWrite(TBytes blob, std::int32_t lDeviceId) const;
    std::optional<std::vector<std::byte>> BlobDataRead(std::int32_t lDeviceId) const;
    void CheckHead(TBytes stored, std::int32_t lDeviceId) const;

    /// Null when there is no such device, or it keeps no extension data.
    CComPtr<IDeviceExtData> FindExtData(std::int32_t lDeviceId, TSite site = {}) const;

    /// Logs any other result than S_OK with its number.
    bool IsOk(HRESULT hr, const AnsiString& callText, TSite site = {}) const;

    /// The error line for the exception that is being handled.
    void LogFailure(TSite site = {}) const;
};
