// The bus requests about the connection to the device.

#include "platform/host/HawkImageHelper.h"
#include "platform/host/ObjectModel.h"
#include "plugin/download/HostArguments.h"
#include "plugin/download/tavoHawkImpl.h"

namespace {

constexpr WORD RESTART_DELAY = 5000;

/// The one byte whose segment goes with the pass that only connects.
const tagMemoryRequest PROBE{AS_STANDARD_MEMORY, 0x01FE, 0x01FE, 0x01FE};

/// The client of this model gets this mask version, whatever the host says.
constexpr char FIXED_MASK_MODEL[] = "_386C";
constexpr WORD FIXED_MASK_VERSION = 0x0012;

WORD MaskVersionOf(IDevice& device, TSite site = {})
{
    const auto expect = [&](const char* szCall, HRESULT hr, const auto& spDelivered) {
        if (FAILED(hr) || !spDelivered)
            ThrowFailedCall(szCall, hr, site);
    };
    CComPtr<IApplicationProgram> spProgram;
    expect("get_ApplicationProgram", device.get_ApplicationProgram(&spProgram), spProgram);
    CComPtr<IMask> spMask;
    expect("get_Mask", spProgram->get_Mask(&spMask), spMask);
    WORD wVersion = 0;
    if (const HRESULT hr = spMask->get_Version(&wVersion); FAILED(hr))
        ThrowFailedCall("get_Version", hr, site);
    return wVersion;
}

} // namespace

/// A download cannot change the address; it only makes sure that the client means this device.
void TtavoHawkImpl::DoEibSetAddress(tagImage&)
{
    TRACE("Entry");
    const BLOCK_EIB_SETADDRESS request = ParseSetAddress(m_Request);
    if (request.wBusMode != EIB_REMOTE)
        FailRequest("wBusMode != EIB_REMOTE", EIBLIB_ERR_BUSMODE, E_INVALIDARG);
    if (m_ThreadCdiDoDownload2->GetPhysAddress() != request.NewPhysAddr)
        FailRequest("wPhysAddr != NewPhysAddr", EIBLIB_ERR_PHYSADDR, E_INVALIDARG);
    DoSendEibLibReturn(EIBLIB_OK);
    TRACE("Exit");
}

void TtavoHawkImpl::DoEibStopComm(tagImage&)
{
    TRACE("Entry");
    DoSendEibLibReturn(EIBLIB_OK);
    TRACE("Exit");
}

void TtavoHawkImpl::DoEibGetRomMask(tagImage&)
{
    TRACE("Entry");
    tagServerBlock& block = ServerBlock();
    const WORD wVersion = MaskVersionOf(*block.spDevice.Get());
    block.BLOCK_EIB_ROMMASK = {DeviceModel() == FIXED_MASK_MODEL ? FIXED_MASK_VERSION : wVersion, 0};
    PrepareReply(BytesOf(block.BLOCK_EIB_ROMMASK));
    TRACE("Exit");
}

HRESULT TtavoHawkImpl::DoEibStartComm1(const tagHostCall& call)
{
    TRACE("Entry");
    TraceRange(PROBE);
    return BuildPass({{{PROBE.Location(), PROBE.SegSize()}}, {step::Connect(), step::End()}}, call);
}

void TtavoHawkImpl::DoEibStartComm2(tagImage& imageIn)
{
    TRACE("Entry");
    TraceRange(PROBE);
    CHawkImageHelper image;
    image.TakeImage(imageIn);
    ExpectSegment(image, PROBE.Location());
    AnswerWithWord();
}

HRESULT TtavoHawkImpl::DoEibResetEibBcu1(const tagHostCall& call)
{
    TRACE("Entry");
    const tagPass restart{{}, {step::Connect(), step::Restart(), step::Delay(RESTART_DELAY), step::End()}};
    return BuildPass(restart, call, hfAlways);
}

void TtavoHawkImpl::DoEibResetEibBcu2(tagImage&)
{
    AnswerWithWord();
}
