#include "emulator/Routes.h"

#include "handlers/Blob.h"
#include "handlers/CdiImportExport.h"
#include "handlers/CoCommands.h"
#include "handlers/CoMeter.h"
#include "handlers/DalRead.h"
#include "handlers/GetEtsInfo.h"
#include "handlers/Sql.h"

#include <algorithm>

namespace {

/// A text as a template argument.
template <std::size_t N>
struct TName {
    // NOLINTNEXTLINE(google-explicit-constructor): a literal stands for it
    constexpr TName(const char (&szText)[N]) { std::copy_n(szText, N, szName); }

    char szName[N];
};

template <class THandler, TName name, auto Method = &THandler::Execute>
void Serve(THandlers& handlers, const COPYDATASTRUCT& request)
{
    (handlers.Get<THandler>(name.szName).*Method)(request);
}

constexpr std::pair<TEnumEtsFunktion, TServe> ROUTES[] = {
    {FKT_GetEtsInfo, Serve<TGetEtsInfo, "GetEtsInfo">},
    {FKT_CdiExportDevice, Serve<TCdiImportExport, "CdiImportExport", &TCdiImportExport::Export>},
    {FKT_CdiImportDevice, Serve<TCdiImportExport, "CdiImportExport", &TCdiImportExport::Import>},
    {FKT_ClBlobWrite, Serve<TBlob, "Blob", &TBlob::Write>},
    {FKT_ClBlobRead, Serve<TBlob, "Blob", &TBlob::Read>},

    {FKT_DalGetDeviceData, Serve<TDalGetDeviceData, "DalGetDeviceData">},
    {FKT_DalGetDeviceObjectData, Serve<TDalGetDeviceObjectData, "DalGetDeviceObjectData">},
    {FKT_DalGetDeviceParamData, Serve<TDalGetDeviceParamData, "DalGetDeviceParamData">},
    {FKT_DalGetDeviceProgData, Serve<TDalGetDeviceProgData, "DalGetDeviceProgData">},
    {FKT_DalGetCommunicationObjectData, Serve<TDalGetCommunicationObjectData, "DalGetCommunicationObjectData">},
    {FKT_DalGetParameterData, Serve<TDalGetParameterData, "DalGetParameterData">},
    {FKT_DalGetSubGroupToObjectData, Serve<TDalGetSubGroupToObjectData, "DalGetSubGroupToObjectData">},
    {FKT_DalGetLineData, Serve<TDalGetLineData, "DalGetLineData">},
    {FKT_DalGetAreaData, Serve<TDalGetAreaData, "DalGetAreaData">},
    {FKT_DalGetMainGroupData, Serve<TDalGetMainGroupData, "DalGetMainGroupData">},
    {FKT_DalGetMiddleGroupData, Serve<TDalGetMiddleGroupData, "DalGetMiddleGroupData">},
    {FKT_DalGetSubGroupData, Serve<TDalGetSubGroupData, "DalGetSubGroupData">},
    {FKT_DalGetProjectData, Serve<TDalGetProjectData, "DalGetProjectData">},
    {FKT_DalGetProgramDescriptionData, Serve<TDalGetProgramDescriptionData, "DalGetProgramDescriptionData">},

    {FKT_CoSetDeviceParameterValueLong, Serve<TCoSetDeviceParameterValueLong, "CoSetDeviceParameterValueLong">},
    {FKT_CoLinkObjectToSubGroup, Serve<TCoLinkObjectToSubGroup, "CoLinkObjectToSubGroup">},
    {FKT_CoUnlinkObjectFromSubGroup, Serve<TCoUnlinkObjectFromSubGroup, "CoUnlinkObjectFromSubGroup">},
    {FKT_CoCreateGroupAddress, Serve<TCoCreateGroupAddress, "CoCreateGroupAddress">},
    {FKT_CoSetObjectName, Serve<TCoSetObjectName, "m_pSetObjectName">},

    {FKT_CoMeterDlgOpen, Serve<TCoMeter, "CoMeter", &TCoMeter::DlgOpen>},
    {FKT_CoMeterDlgClose, Serve<TCoMeter, "CoMeter", &TCoMeter::DlgClose>},
    {FKT_CoMeterSetPosition, Serve<TCoMeter, "CoMeter", &TCoMeter::SetPosition>},
    {FKT_CoMeterSetCaption, Serve<TCoMeter, "CoMeter", &TCoMeter::SetCaption>},
    {FKT_CoMeterSetText, Serve<TCoMeter, "CoMeter", &TCoMeter::SetText>},
    {FKT_CoMeterSetText1, Serve<TCoMeter, "CoMeter", &TCoMeter::SetText1>},
    {FKT_CoMeterSetText2, Serve<TCoMeter, "CoMeter", &TCoMeter::SetText2>},

    {FKT_SqlSetDeviceObjectCommFlag, Serve<TSql, "m_Sql", &TSql::SetDeviceObjectCommFlag>},
    {FKT_SqlSetDeviceObjectReadFlag, Serve<TSql, "m_Sql", &TSql::SetDeviceObjectReadFlag>},
    {FKT_SqlSetDeviceObjectTransFlag, Serve<TSql, "m_Sql", &TSql::SetDeviceObjectTransFlag>},
    {FKT_SqlSetDeviceObjectUpdateFlag, Serve<TSql, "m_Sql", &TSql::SetDeviceObjectUpdateFlag>},
    {FKT_SqlSetDeviceObjectWriteFlag, Serve<TSql, "m_Sql", &TSql::SetDeviceObjectWriteFlag>},
    {FKT_SqlSetSubGroupToObjectSendFlag, Serve<TSql, "m_Sql", &TSql::SetSubGroupToObjectSendFlag>},
};

} // namespace

AnsiString OutOfMemoryText(std::string_view name)
{
    return AnsiString("TRxWmCopyData::Bearbeitungout of Memory for '").append(name).append("'");
}

TServe RouteOf(TEnumEtsFunktion eCode)
{
    for (const auto& [eRouted, pfnServe] : ROUTES)
        if (eRouted == eCode)
            return pfnServe;
    return nullptr;
}
