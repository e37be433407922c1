#pragma once

#include "handlers/RequestHandler.h"

#include <vector>

/// The procedure of the fourteen DAL reads, each of which answers with one record of the host's project.
class TDalRead : public TRequestHandler {
public:
    using TRequestHandler::TRequestHandler;

protected:
    void Serve(TEnumEtsFunktion eCode, const COPYDATASTRUCT& request);

private:
    /// The result and the record. A read that fills no record sends what the last one left in it.
    std::vector<std::byte> m_Reply;
};

template <TEnumEtsFunktion eCode>
class TDalReadOf : public TDalRead {
public:
    using TDalRead::TDalRead;

    void Execute(const COPYDATASTRUCT& request) { Serve(eCode, request); }
};

using TDalGetAreaData = TDalReadOf<FKT_DalGetAreaData>;
using TDalGetCommunicationObjectData = TDalReadOf<FKT_DalGetCommunicationObjectData>;
using TDalGetDeviceData = TDalReadOf<FKT_DalGetDeviceData>;
using TDalGetDeviceObjectData = TDalReadOf<FKT_DalGetDeviceObjectData>;
using TDalGetDeviceParamData = TDalReadOf<FKT_DalGetDeviceParamData>;
using TDalGetDeviceProgData = TDalReadOf<FKT_DalGetDeviceProgData>;
using TDalGetLineData = TDalReadOf<FKT_DalGetLineData>;
using TDalGetMainGroupData = TDalReadOf<FKT_DalGetMainGroupData>;
using TDalGetMiddleGroupData = TDalReadOf<FKT_DalGetMiddleGroupData>;
using TDalGetParameterData = TDalReadOf<FKT_DalGetParameterData>;
using TDalGetProgramDescriptionData = TDalReadOf<FKT_DalGetProgramDescriptionData>;
using TDalGetProjectData = TDalReadOf<FKT_DalGetProjectData>;
using TDalGetSubGroupData = TDalReadOf<FKT_DalGetSubGroupData>;
using TDalGetSubGroupToObjectData = TDalReadOf<FKT_DalGetSubGroupToObjectData>;
