#pragma once

#include <cstdint>

/// The function code that a WM_COPYDATA block carries in `dwData`.
enum TEnumEtsFunktion : std::int32_t {
    // Host information, client to server.
    FKT_GetEtsInfo = 1000,

    // CDI calls, server to client. Export and import also carry the client's answer.
    FKT_CdiOpenDll = 1050,
    FKT_CdiCloseDll = 1051,
    FKT_CdiCreateDevice = 1100,
    FKT_CdiDeleteDevice = 1101,
    FKT_CdiExportDevice = 1102,
    FKT_CdiImportDevice = 1103,
    FKT_CdiEditDevice = 1200,
    FKT_CdiEditParameters = 1201,
    FKT_CdiEditObject = 1202,
    FKT_CdiLinkObjToSubGroup = 1300,
    FKT_CdiUnlinkObjFromSubGroup = 1301,
    FKT_CdiCheckDevice = 1400,
    FKT_CdiCheckTableSizes = 1401,
    FKT_CdiDoDownload = 1500,
    FKT_CdiDoDownload2 = 1501,
    FKT_CdiDoUnload = 1600,
    FKT_CdiDoReset = 1601,
    FKT_CdiShowDeviceInfo = 1602,
    FKT_CdiShowDeviceMemory = 1603,
    FKT_CdiSwitchLED = 1604,
    FKT_CdiCopyDevice = 1605,
    FKT_CdiDoReconstruct = 1700,
    FKT_CdiDoPrint = 1701,

    // The client's data blob.
    FKT_ClBlobWrite = 2100,
    FKT_ClBlobRead = 2101,

    // DAL reads.
    FKT_DalGetDeviceData = 3100,
    FKT_DalGetDeviceObjectData = 3101,
    FKT_DalGetDeviceParamData = 3102,
    FKT_DalGetDeviceProgData = 3103,
    FKT_DalGetCommunicationObjectData = 3200,
    FKT_DalGetParameterData = 3201,
    FKT_DalGetSubGroupToObjectData = 3202,
    FKT_DalGetLineData = 3203,
    FKT_DalGetAreaData = 3204,
    FKT_DalGetMainGroupData = 3300,
    FKT_DalGetMiddleGroupData = 3301,
    FKT_DalGetSubGroupData = 3302,
    FKT_DalGetProjectData = 3400,
    FKT_DalGetProgramDescriptionData = 3401,

    // Project changes.
    FKT_CoSetDeviceParameterValueLong = 4100,
    FKT_CoLinkObjectToSubGroup = 4101,
    FKT_CoUnlinkObjectFromSubGroup = 4102,
    FKT_CoCreateGroupAddress = 4103,
    FKT_CoSetObjectName = 4500,

    // The progress dialog.
    FKT_CoMeterDlgOpen = 4200,
    FKT_CoMeterDlgClose = 4201,
    FKT_CoMeterSetPosition = 4202,
    FKT_CoMeterSetCaption = 4203,
    FKT_CoMeterSetText = 4204,
    FKT_CoMeterSetText1 = 4205,
    FKT_CoMeterSetText2 = 4206,

    // Bus access.
    FKT_EibExecuteProcedure = 5100,
    FKT_EibDbDoDownload2 = 5101,
    FKT_EibGetRomMask = 5102,
    FKT_EibSetAddress = 5200,
    FKT_EibStartComm = 5201,
    FKT_EibStopComm = 5202,
    FKT_EibResetEibBcu = 5203,
    FKT_EibWriteMem = 5300,
    FKT_EibReadMem = 5301,
    FKT_EibWriteMemBlock = 5302,
    FKT_EibReadMemBlock = 5303,
    FKT_EibWriteUserMemBlock = 5304,
    FKT_EibReadUserMemBlock = 5305,

    // Setters of the old database interface; only the six flag setters are served.
    FKT_SqlSetCommObjectFunction = 6000,
    FKT_SqlSetCommObjectName = 6001,
    FKT_SqlSetCommObjectNumber = 6002,
    FKT_SqlSetDeviceObjectCommFlag = 6003,
    FKT_SqlSetDeviceObjectNumber = 6004,
    FKT_SqlSetDeviceObjectReadFlag = 6005,
    FKT_SqlSetDeviceObjectTransFlag = 6006,
    FKT_SqlSetDeviceObjectType = 6007,
    FKT_SqlSetDeviceObjectUpdateFlag = 6008,
    FKT_SqlSetDeviceObjectVisible = 6009,
    FKT_SqlSetDeviceObjectWriteFlag = 6010,
    FKT_SqlSetMainGroupName = 6011,
    FKT_SqlSetMiddleGroupName = 6012,
    FKT_SqlSetSubGroupName = 6013,
    FKT_SqlSetSubGroupToObjectSendFlag = 6014,

    // Bus access outside a download: the bus code plus LIVE_CODE_OFFSET, as the server posts it to itself.
    FKT2_EibGetRomMask = 15102,
    FKT2_EibSetAddress = 15200,
    FKT2_EibStartComm = 15201,
    FKT2_EibStopComm = 15202,
    FKT2_EibResetEibBcu = 15203,
    FKT2_EibWriteMem = 15300,
    FKT2_EibReadMem = 15301,
    FKT2_EibWriteMemBlock = 15302,
    FKT2_EibReadMemBlock = 15303,
    FKT2_EibWriteUserMemBlock = 15304,
    FKT2_EibReadUserMemBlock = 15305,

    // Routed like bus access, but not carried out.
    FKT2_SetProgressBar = 15306,
    FKT2_ShowError = 15307,

    FKT_Ende = 15308,
};

inline constexpr std::int32_t LIVE_CODE_OFFSET = 10000;
