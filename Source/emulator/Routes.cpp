#include "emulator/Routes.h"

#include "handlers/Blob.h"
#include "handlers/CdiImportExport.h"
#include "handlers/CoCommands.h"
#include "handlers/CoMeter.h"
#include "handlers/DalRead.h"
#include "handlers/GetEtsInfo.h"
#include "handlers/Sql.h"

namespace {

template <class THandler, auto Method = &THandler::Execute>
void Serve(THandlers& handlers, const COPYDATASTRUCT& request)
{
    (handlers.Get<THandler>().*Method)(request);
}

constexpr std::pair<TEnumEtsFunktion, TServe> ROUTES[] = {
    {FKT_GetEtsInfo, Serve<TGetEtsInfo>},
    {FKT_CdiExportDevice, Serve<TCdiImportExport, &TCdiImportExport::Export>},
    {FKT_CdiImportDevice, Serve<TCdiImportExport, &TCdiImportExport::Import>},
    {FKT_ClBlobWrite, Serve<TBlob, &TBlob::Write>},
    {FKT_ClBlobRead, Serve<TBlob, &TBlob::Read>},

    {FKT_DalGetDeviceData, Serve<TDalGetDeviceData>},
    {FKT_DalGetDeviceObjectData, Serve<TDalGetDeviceObjectData>},
    {FKT_DalGetDeviceParamData, Serve<TDalGetDeviceParamData>},
    {FKT_DalGetDeviceProgData, Serve<TDalGetDeviceProgData>},
    {FKT_DalGetCommunicationObjectData, Serve<TDalGetCommunicationObjectData>},
    {FKT_DalGetParameterData, Serve<TDalGetParameterData>},
    {FKT_DalGetSubGroupToObjectData, Serve<TDalGetSubGroupToObjectData>},
    {FKT_DalGetLineData, Serve<TDalGetLineData>},
    {FKT_DalGetAreaData, Serve<TDalGetAreaData>},
    {FKT_DalGetMainGroupData, Serve<TDalGetMainGroupData>},
    {FKT_DalGetMiddleGroupData, Serve<TDalGetMiddleGroupData>},
    {FKT_DalGetSubGroupData, Serve<TDalGetSubGroupData>},
    {FKT_DalGetProjectData, Serve<TDalGetProjectData>},
    {FKT_DalGetProgramDescriptionData, Serve<TDalGetProgramDescriptionData>},

    {FKT_CoSetDeviceParameterValueLong, Serve<TCoSetDeviceParameterValueLong>},
    {FKT_CoLinkObjectToSubGroup, Serve<TCoLinkObjectToSubGroup>},
    {FKT_CoUnlinkObjectFromSubGroup, Serve<TCoUnlinkObjectFromSubGroup>},
    {FKT_CoCreateGroupAddress, Serve<TCoCreateGroupAddress>},
    {FKT_CoSetObjectName, Serve<TCoSetObjectName>},

    {FKT_CoMeterDlgOpen, Serve<TCoMeter, &TCoMeter::DlgOpen>},
    {FKT_CoMeterDlgClose, Serve<TCoMeter, &TCoMeter::DlgClose>},
    {FKT_CoMeterSetPosition, Serve<TCoMeter, &TCoMeter::SetPosition>},
    {FKT_CoMeterSetCaption, Serve<TCoMeter, &TCoMeter::SetCaption>},
    {FKT_CoMeterSetText, Serve<TCoMeter, &TCoMeter::SetText>},
    {FKT_CoMeterSetText1, Serve<TCoMeter, &TCoMeter::SetText1>},
    {FKT_CoMeterSetText2, Serve<TCoMeter, &TCoMeter::SetText2>},

    {FKT_SqlSetDeviceObjectCommFlag, Serve<TSql, &TSql::SetDeviceObjectCommFlag>},
    {FKT_SqlSetDeviceObjectReadFlag, Serve<TSql, &TSql::SetDeviceObjectReadFlag>},
    {FKT_SqlSetDeviceObjectTransFlag, Serve<TSql, &TSql::SetDeviceObjectTransFlag>},
    {FKT_SqlSetDeviceObjectUpdateFlag, Serve<TSql, &TSql::SetDeviceObjectUpdateFlag>},
    {FKT_SqlSetDeviceObjectWriteFlag, Serve<TSql, &TSql::SetDeviceObjectWriteFlag>},
    {FKT_SqlSetSubGroupToObjectSendFlag, Serve<TSql, &TSql::SetSubGroupToObjectSendFlag>},
};

} // namespace

TServe RouteOf(TEnumEtsFunktion eCode)
{
    for (const auto& [eRouted, pfnServe] : ROUTES)
        if (eRouted == eCode)
            return pfnServe;
    return nullptr;
}
