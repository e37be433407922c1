// The CDI functions: one procedure, and for each function what it adds.

#include "emulator/CdiEmulator.h"
#include "emulator/UnitCdiServer.h"
#include "foundation/SprTavoZed3.h"
#include "foundation/UnitDlgBusy.h"
#include "hostaccess/LegacyObjectId.h"
#include "platform/com/Automation.h"
#include "platform/com/Throwing.h"

#include <cstring>
#include <optional>

struct TCdiEmulator::tagCdiFunction {
    TEnumEtsFunktion eCode;
    bool TProfileData::*pfSwitch;
    const char* szSwitch;
};

// clang-format off
#define CDI_FUNCTION(name) tagCdiFunction{FKT_Cdi##name, &TProfileData::fCdi##name, "fCdi" #name}
// clang-format on

namespace {

/// Whatever goes wrong around a call cancels it, without a word.
template <class TStep>
TCdiReturn CancelOnFailure(const TStep& step)
{
    try {
        return step();
    } catch (...) {
        return CDI_CANCEL;
    }
}

std::vector<std::byte> CreateBlock(std::int32_t lDeviceId, const AnsiString& description)
{
    const BLOCK_CDI_CREATE head{.lDeviceId = lDeviceId, .dwTextSize = description.size() + 1};
    std::vector<std::byte> block(sizeof head + head.dwTextSize);
    std::memcpy(block.data(), &head, sizeof head);
    std::memcpy(block.data() + sizeof head, description.c_str(), head.dwTextSize);
    return block;
}

} // namespace

bool TCdiEmulator::IsSwitchedOn(const tagCdiFunction& function, TSite site) const
{
    Tracer().Trace("", site);
    const auto isOnIn = [&](const TProfileData& switches, const char* szSet) {
        if (!(switches.*function.pfSwitch))
            TRACE_LINE("   AUSGESCHALTET(%s): %s = false", szSet, function.szSwitch);
        return switches.*function.pfSwitch;
    };
    return isOnIn(*m_ServerBlock.DataInfo, "tavoZed3") && isOnIn(*m_ServerBlock.DataCdiB, "Cdi16B");
}

/// A function that the client never hears of.
TCdiReturn TCdiEmulator::Record(const tagCdiFunction& function, TSite site)
{
    if (IsSwitchedOn(function, site))
        m_ServerBlock.eEtsFunktion = function.eCode;
    return CDI_OK;
}

/// `prepare` fills the call block, and `finish` runs after the call, whatever its result. Either may throw to cancel.
TCdiReturn TCdiEmulator::Call(const tagCdiFunction& function, const std::function<void()>& prepare,
                              const std::function<void(TCdiReturn)>& finish, TSite site)
{
    if (!IsSwitchedOn(function, site))
        return CDI_OK;
    OpenDll();

    const TCdiReturn eResult = CancelOnFailure([&] {
        m_ServerBlock.hWndParent = nullptr;
        prepare();
        return RunServerWindow(function.eCode);
    });
    return CancelOnFailure([&] {
        if (finish)
            finish(eResult);
        return eResult;
    });
}

TCdiReturn TCdiEmulator::RunServerWindow(TEnumEtsFunktion eCode)
{
    m_ServerBlock.eEtsFunktion = eCode;
    TFormCdiServer(m_ServerBlock).ShowModal();
    return m_ServerBlock.nModalResult == CDI_OK ? CDI_OK : CDI_CANCEL;
}

TCdiReturn TCdiEmulator::OpenDll()
{
    return Record(CDI_FUNCTION(OpenDll));
}

TCdiReturn TCdiEmulator::CloseDll()
{
    return Record(CDI_FUNCTION(CloseDll));
}

TCdiReturn TCdiEmulator::EditParameters(HWND hWndParent)
{
    const auto prepare = [&] {
        m_ServerBlock.hWndParent = hWndParent;
        m_ServerBlock.BLOCK_CDI_DEVICEID = {.lDeviceId = m_ServerBlock.lDeviceId};
    };
    const auto showHostAgain = [&](TCdiReturn) { m_ServerBlock.Zed3Window->Show(nullptr); };
    return Call(CDI_FUNCTION(EditParameters), prepare, showHostAgain);
}

TCdiReturn TCdiEmulator::CreateDevice()
{
    std::optional<TDlgBusy> busy;
    return Call(CDI_FUNCTION(CreateDevice), [&] {
        busy.emplace().SetCaption(LanguageText(ltInsertDevice));
        busy->Show();
        CComBSTR description;
        ThrowIfFailed(m_ServerBlock.spDevice->get_Description(&description));
        m_ServerBlock.pData = CreateBlock(m_ServerBlock.lDeviceId, description.Ansi());
    });
}

TCdiReturn TCdiEmulator::CopyDevice(IUnknown* pSource)
{
    return Call(CDI_FUNCTION(CopyDevice), [&] {
        const std::int32_t lSourceId = GetLegacyObjectId(QueryOrThrow<IDomBaseObject>(pSource).Get());
        m_ServerBlock.BLOCK_CDI_COPY = {.lDeviceId = m_ServerBlock.lDeviceId, .lSourceDeviceId = lSourceId};
    });
}

TCdiReturn TCdiEmulator::DeleteDevice()
{
    return Call(CDI_FUNCTION(DeleteDevice),
                [&] { m_ServerBlock.BLOCK_CDI_DEVICEID = {.lDeviceId = m_ServerBlock.lDeviceId}; });
}

TCdiReturn TCdiEmulator::ExportDevice(SAFEARRAY** ppFileNames, const WideString& directory)
{
    const auto prepare = [&] { m_ServerBlock.BLOCK_CDI_EXPORT = {.lDeviceId = m_ServerBlock.lDeviceId}; };
    const auto deliver = [&](TCdiReturn eResult) {
        if (eResult == CDI_OK)
            DeliverExportFile(ppFileNames, ToAnsi(directory));
    };
    return Call(CDI_FUNCTION(ExportDevice), prepare, deliver);
}

TCdiReturn TCdiEmulator::ImportDevice(const WideString& directory)
{
    return Call(CDI_FUNCTION(ImportDevice), [&] {
        CopyImportFiles(ToAnsi(directory));
        m_ServerBlock.BLOCK_CDI_IMPORT = {.lDeviceId = m_ServerBlock.lDeviceId};
    });
}

TCdiReturn TCdiEmulator::LinkObjToSubGroup(std::int16_t shObjectNumber, std::int32_t lSubGroupId)
{
    return CallForLink(CDI_FUNCTION(LinkObjToSubGroup), shObjectNumber, lSubGroupId);
}

TCdiReturn TCdiEmulator::UnlinkObjFromSubGroup(std::int16_t shObjectNumber, std::int32_t lSubGroupId)
{
    return CallForLink(CDI_FUNCTION(UnlinkObjFromSubGroup), shObjectNumber, lSubGroupId);
}

TCdiReturn TCdiEmulator::CallForLink(const tagCdiFunction& function, std::int16_t shObjectNumber,
                                     std::int32_t lSubGroupId, TSite site)
{
    const auto prepare = [&] {
        m_ServerBlock.BLOCK_CDI_LINK = {
            .lDeviceId = m_ServerBlock.lDeviceId, .shObjectNumber = shObjectNumber, .lSubGroupId = lSubGroupId};
    };
    return Call(function, prepare, {}, site);
}

TCdiReturn TCdiEmulator::DoDownload2(std::uint16_t wPhysAddress, std::uint16_t wFlags, const TDownloadOptions& options,
                                     std::uint16_t wMode)
{
    return Call(CDI_FUNCTION(DoDownload2), [&] {
        m_ServerBlock.BLOCK_CDI_DOWNLOAD2 = {.lDeviceId = m_ServerBlock.lDeviceId,
                                             .wPhysAddress = wPhysAddress,
                                             .wFlags = wFlags,
                                             .Options = options,
                                             .wMode = wMode};
    });
}

TCdiReturn TCdiEmulator::DoReconstruct()
{
    return Call(CDI_FUNCTION(DoReconstruct),
                [&] { m_ServerBlock.BLOCK_CDI_RECONSTRUCT = {.lDeviceId = m_ServerBlock.lDeviceId}; });
}
