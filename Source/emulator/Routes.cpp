#include "emulator/Routes.h"

#include "handlers/CdiImportExport.h"
#include "handlers/CoMeter.h"
#include "handlers/GetEtsInfo.h"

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

    {FKT_CoMeterDlgOpen, Serve<TCoMeter, &TCoMeter::DlgOpen>},
    {FKT_CoMeterDlgClose, Serve<TCoMeter, &TCoMeter::DlgClose>},
    {FKT_CoMeterSetPosition, Serve<TCoMeter, &TCoMeter::SetPosition>},
    {FKT_CoMeterSetCaption, Serve<TCoMeter, &TCoMeter::SetCaption>},
    {FKT_CoMeterSetText, Serve<TCoMeter, &TCoMeter::SetText>},
    {FKT_CoMeterSetText1, Serve<TCoMeter, &TCoMeter::SetText1>},
    {FKT_CoMeterSetText2, Serve<TCoMeter, &TCoMeter::SetText2>},

};

} // namespace

TServe RouteOf(TEnumEtsFunktion eCode)
{
    for (const auto& [eRouted, pfnServe] : ROUTES)
        if (eRouted == eCode)
            return pfnServe;
    return nullptr;
}
