/*
 * Stores a client's block as extension data of a device and hands it back on request. Write and
 * Read both run through Serve, which calls Store or Fetch and turns an exception into a failure
 * acknowledge, a log line and a stop of the client. Store acknowledges after the device has taken
 * the data, whereas Fetch acknowledges first and then sends the block as its reply. BlobDataWrite
 * and BlobDataRead keep their exceptions to themselves: they log them and return false or nothing,
 * and Store or Fetch then throws a new one for Serve.
 */
#include "handlers/Blob.h"

#include "dataservice/CdiFunction.h"
#include "platform/classlib/Exception.h"
#include "platform/com/Automation.h"
#include "platform/host/DeviceModel.h"
#include "protocol/Blob.h"

#include <algorithm>

namespace {

// Writing and reading share this name, so blocks already stored are found only as long as it stays
// the same.
constexpr wchar_t EXT_DATA_NAME[] = L"Zq8_Info";
constexpr VARTYPE VT_BYTES = VT_ARRAY | VT_UI1;

/// An acknowledge with this code tells the client that its request has failed.
constexpr TEnumEtsFunktion NO_FUNCTION = {};

// These lines name the same number in every build.
constexpr TSite WRITE_REPORT("TBlob::Write", 412);
constexpr TSite READ_REPORT("TBlob::Read", 357);
constexpr TSite UNKNOWN_READ_FAILURE("TBlob::BlobDataRead", 276);

/// With the head. The sender chose `dwSize`, so the sum needs more than 32 bits.
std::uint64_t SizeOf(const tagBlob& head)
{
    return std::uint64_t{head.dwSize} + sizeof head;
}

CComVariant MakeByteArray(TBytes bytes)
{
    CComVariant value;
    value.parray = SafeArrayCreateVector(VT_UI1, 0, bytes.size());
    if (!value.parray)
        throw Exception(Format("TBlob::BlobDataWrite: pBlob = new BYTE[0x%08X] failed!", bytes.size()));
    // Set only after the array exists, so the variant never claims an array that it does not hold.
    // From here on the variant owns the array and frees it.
    value.vt = VT_BYTES;
    std::ranges::copy(bytes, static_cast<std::byte*>(value.parray->pvData));
    return value;
}

// Returns a view into the variant's array, not a copy, so the variant must outlive the result.
TBytes StoredBytes(const VARIANT& value, std::int32_t lDeviceId)
{
    if (value.vt != VT_BYTES)
        throw Exception(Format("TBlob::BlobDataRead: no Blob found! DeviceId: %d", lDeviceId));
    // A null array counts as having 0 dimensions and is refused here too. With exactly one
    // dimension, rgsabound[0] alone gives the number of bytes.
    if (const UINT nDimensions = value.parray ? value.parray->cDims : 0; nDimensions != 1)
        throw Exception(Format("TBlob::BlobDataRead: unexpected cDim %u!", nDimensions));
    return {static_cast<const std::byte*>(value.parray->pvData), value.parray->rgsabound[0].cElements};
}

} // namespace

void TBlob::Write(const COPYDATASTRUCT& request)
{
    TRACE_ENTRY();
    Serve(&TBlob::Store, request, WRITE_REPORT);
}

void TBlob::Read(const COPYDATASTRUCT& request)
{
    TRACE_ENTRY();
    Serve(&TBlob::Fetch, request, READ_REPORT);
}

// Only a work method that returns true leaves early. A false result goes straight to the report at
// the end, and an exception gets there after the handler has told the client.
void TBlob::Serve(TWork work, const COPYDATASTRUCT& request, TSite site)
{
    try {
        if ((this->*work)(request))
            return;
    } catch (...) {
        // When Fetch fails after its own acknowledge, this is the second one that the client gets
        // for the same request.
        Link().SendAck(NO_FUNCTION);
        // Has to stay inside the handler, because LogFailure throws the current exception again to
        // find its type.
        LogFailure(site);
        StopClient("(WM_USER_CL_STOP & WM_USER_SV_STOP)", site);
    }
    Report(site.Prefix() + ": \"\" failed!", site);
}

bool TBlob::Store(const COPYDATASTRUCT& request)
{
    if (!request.lpData)
        throw Exception("TBlob::WriteCOPYDATASTRUCT::lpData missing");
    const auto head = TBlockReader(request).Take<tagBlob>("blob head");
    // A second reader starts again at offset 0, so the head is stored along with the data. With a
    // dwSize of 100 it takes the head and 100 bytes; a shorter block throws EBadRequest, and bytes
    // beyond that are not stored.
    if (!BlobDataWrite(TBlockReader(request).TakeBytes(SizeOf(head), "blob"), head.lDeviceId))
        throw Exception("TBlob::WriteBlobDataWrite() failed!");
    return Link().SendAck(FKT_ClBlobWrite) == CLIENT_ACCEPTED;
}

bool TBlob::Fetch(const COPYDATASTRUCT& request)
{
    // Comes before the request is even looked at, so a missing or unknown device is found only
    // after the client has its acknowledge.
    if (Link().SendAck(FKT_ClBlobRead) != CLIENT_ACCEPTED)
        throw Exception("TBlob::ReadWM_USER_SV_ACK failed!");
    if (!request.lpData)
        throw Exception("TBlob::ReadWM_USER_SV_ACK failed! Missing DeviceId");
    const auto lDeviceId = TBlockReader(request).Take<std::int32_t>("DeviceId");
    const auto blob = BlobDataRead(lDeviceId);
    if (!blob)
        throw Exception(Format("TBlob::Read/ BlobDataRead() failed! DeviceId: %d", lDeviceId));
    return SendReply(FKT_ClBlobRead, *blob);
}

bool TBlob::BlobDataWrite(TBytes blob, std::int32_t lDeviceId) const
try {
    TRACE_ENTRY();
    const CComVariant value = MakeByteArray(blob);
    const auto spExtData = FindExtData(lDeviceId);
    if (!spExtData)
        return false;
    // Success codes other than S_OK pass here, unlike in BlobDataRead, where IsOk accepts S_OK
    // alone.
    if (const HRESULT hr = spExtData->WriteExtData(CComBSTR(EXT_DATA_NAME).Get(), value); FAILED(hr)) {
        const AnsiString message = Format("TBlob::BlobDataWrite: Failed to write ExtData [hr=0x%08lX]", hr);
        Tracer().Write(llError, message);
        throw Exception(message);
    }
    TRACE_LINE("--- 0x%08X = %u Byte Daten an ETS übergeben", blob.size(), blob.size());
    return true;
} catch (...) {
    LogFailure();
    return false;
}

std::optional<std::vector<std::byte>> TBlob::BlobDataRead(std::int32_t lDeviceId) const
try {
    TRACE_ENTRY();
    const auto spExtData = FindExtData(lDeviceId);
    CComVariant value;
    if (!spExtData || !IsOk(spExtData->ReadExtData(CComBSTR(EXT_DATA_NAME).Get(), &value), "Failed to read ExtData"))
        return std::nullopt;
    const TBytes stored = StoredBytes(value, lDeviceId);
    CheckHead(stored, lDeviceId);
    // The copy is needed because the stored bytes belong to the variant, which is released on
    // return.
    std::vector<std::byte> blob(stored.begin(), stored.end());
    TRACE_LINE("--- 0x%08X = %u Byte von ETS gelesen", blob.size(), blob.size());
    return blob;
} catch (const Exception&) {
    TRACE_ENTRY();
    LogFailure();
    return std::nullopt;
} catch (...) {
    Tracer().Trace("", UNKNOWN_READ_FAILURE);
    LogFailure();
    return std::nullopt;
}

void TBlob::CheckHead(TBytes stored, std::int32_t lDeviceId) const
{
    // A block shorter than the head throws EBadRequest, which BlobDataRead catches as an Exception
    // and turns into an empty result.
    const auto head = TBlockReader(stored).Take<tagBlob>("stored blob head");
    // No failure: a copied device may carry the blob of its source.
    if (head.lDeviceId != lDeviceId)
        TRACE_LINE("TBlob::BlobDataRead: lDeviceId: Blob=0x%8X ETS=0x%08X", head.lDeviceId, lDeviceId);
    // A stored block that is too long is refused as well as one that is too short. The comparison
    // uses the 64-bit sum; only the message cuts it to 32 bits.
    if (stored.size() != SizeOf(head))
        throw Exception(Format("TBlob::BlobDataRead: Blob-Size ETS=0x%08X Mem=0x%08X!", stored.size(),
                               static_cast<std::uint32_t>(SizeOf(head))));
}

CComPtr<IDeviceExtData> TBlob::FindExtData(std::int32_t lDeviceId, TSite site) const
{
    CComPtr<IDevice> spDevice;
    if (const HRESULT hr = Service().GetDeviceFromId(spDevice, lDeviceId); hr != S_OK) {
        // The text is put together only when the trace is on; the caller gets null either way.
        if (Tracer().IsOn())
            IsOk(hr, Format("Error get Device from Id.\n Id = %d", lDeviceId), site);
        return nullptr;
    }
    CComPtr<IDeviceExtData> spExtData;
    if (!IsOk(CALL_FOR_OBJECT(spDevice.As, &spExtData), "Failed to get IDeviceExtData interface", site))
        return nullptr;
    return spExtData;
}

// S_FALSE counts as a failure too. The result is the same whether or not the trace is on.
bool TBlob::IsOk(HRESULT hr, const AnsiString& callText, TSite site) const
{
    if (hr != S_OK && Tracer().IsOn())
        Tracer().Check(hr, Format("%s hr = %ld", callText.c_str(), hr), site);
    return hr == S_OK;
}

void TBlob::LogFailure(TSite site) const
try {
    // Throws the current exception again so that the handlers below can sort it by type. Without
    // an exception in progress this would terminate the process.
    throw;
} catch (const Exception& failure) {
    Tracer().Write(llError, failure.what());
} catch (...) {
    Tracer().Write(llError, site.Method() + ": unknown Error!");
}
