// How the server window hands the call to the client, and how the call ends.

#include "emulator/UnitCdiServer.h"
#include "foundation/CodeTexts.h"
#include "foundation/DetailBox.h"
#include "foundation/SprTavoZed3.h"

namespace {

/// Nothing for a function that is not offered.
std::optional<TBytes> CallBlockOf(const tagServerBlock& block)
{
    switch (block.eEtsFunktion) {
    case FKT_CdiCreateDevice: return block.pData;
    case FKT_CdiDeleteDevice:
    case FKT_CdiEditParameters: return BytesOf(block.BLOCK_CDI_DEVICEID);
    case FKT_CdiExportDevice: return BytesOf(block.BLOCK_CDI_EXPORT);
    case FKT_CdiImportDevice: return BytesOf(block.BLOCK_CDI_IMPORT);
    case FKT_CdiLinkObjToSubGroup:
    case FKT_CdiUnlinkObjFromSubGroup: return BytesOf(block.BLOCK_CDI_LINK);
    case FKT_CdiDoDownload2: return BytesOf(block.BLOCK_CDI_DOWNLOAD2);
    case FKT_CdiCopyDevice: return BytesOf(block.BLOCK_CDI_COPY);
    case FKT_CdiDoReconstruct: return BytesOf(block.BLOCK_CDI_RECONSTRUCT);
    case FKT_CdiDoPrint: return BytesOf(block.BLOCK_CDI_PRINT);
    default: return std::nullopt;
    }
}

AnsiString RefusalOf(TEnumEtsFunktion eCode)
{
    switch (eCode) {
    case FKT_CdiEditDevice:
    case FKT_CdiEditObject: return TextCdiFunktion(eCode) + LanguageText(ltFunctionNotSupported);
    case FKT_CdiCheckDevice:
    case FKT_CdiCheckTableSizes:
    case FKT_CdiDoDownload:
    case FKT_CdiDoUnload:
    case FKT_CdiDoReset:
    case FKT_CdiShowDeviceInfo:
    case FKT_CdiShowDeviceMemory:
    case FKT_CdiSwitchLED: return TextCdiFunktion(eCode);
    default: return Format("CdiFunction #0x%08X unknown!", eCode);
    }
}

} // namespace

void TFormCdiServer::Funktionsbearbeitung()
{
    const TEnumEtsFunktion eCode = m_ServerBlock.eEtsFunktion;
    TRACE("%s", TextCdiFunktion(eCode).c_str());
    const auto block = CallBlockOf(m_ServerBlock);
    if (!block)
        return GiveUp(RefusalOf(eCode), true);

    COPYDATASTRUCT& call = m_ServerBlock.CopyData;
    call = {static_cast<ULONG_PTR>(eCode), block->size(), const_cast<std::byte*>(block->data())};
    MemoMessage(m_ServerBlock.hWndClient, {WM_COPYDATA, Self(), reinterpret_cast<LPARAM>(&call)});
    try {
        m_pCourier = std::make_unique<TCourier>(m_ServerBlock.hWndClient, call, Handle(), WM_CALL_DELIVERED);
    } catch (const std::exception& failure) {
        GiveUp(failure.what(), true);
    }
}

void TFormCdiServer::CallDelivered()
{
    const std::optional answer = m_pCourier->Answer();
    if (!answer)
        return GiveUp("The call could not be sent to the client.", true);
    LeaveOutIfUnmade([&] { MemoAnswer(*answer); });
    if (m_ServerBlock.eEtsFunktion == FKT_CdiDeleteDevice)
        FixResult(CDI_OK);
    DismissCourier();
}

void TFormCdiServer::DismissCourier()
{
    m_pCourier.reset();
    if (m_ServerBlock.nModalResult != 0)
        Close();
}

/// A client that is still inside the call's WM_COPYDATA is served until it leaves it.
void TFormCdiServer::ClientEndsCall(TCdiReturn eResult)
{
    if (!m_pCourier)
        EndCall(eResult);
    else if (m_ServerBlock.eEtsFunktion != FKT_CdiDeleteDevice)
        FixResult(eResult);
}

/// The first end of a call stands, also one by hand, which leaves the result at 0.
void TFormCdiServer::FixResult(TCdiReturn eResult) noexcept
{
    if (m_ServerBlock.nModalResult == 0 && ModalResult() == 0)
        m_ServerBlock.nModalResult = eResult;
}

void TFormCdiServer::EndCall(TCdiReturn eResult) noexcept
{
    for (TTimer* pTimer : {&TimerStartUp, &TimerScanner, &TimerShellExecute})
        pTimer->SetEnabled(false);
    FixResult(eResult);
    Close();
}

/// A handler that has thrown may have turned off the timer that would have ended the call.
void TFormCdiServer::HandlerFailed() noexcept
{
    EndCall(CDI_CANCEL);
}

/// The call ends ahead of the box, so that nothing which arrives while the user reads it can turn it into a success.
void TFormCdiServer::GiveUp(const AnsiString& reason, bool fShowBox, TSite site)
{
    EndCall(CDI_CANCEL);
    MemoAdd(reason);
    Tracer().Error(reason, site);
    if (fShowBox)
        ShowErrorBox(reason, site);
}
