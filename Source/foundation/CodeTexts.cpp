#include "foundation/CodeTexts.h"

#include "foundation/HawkPhase.h"
#include "platform/host/Results.h"
#include "protocol/EtsFunktion.h"
#include "protocol/Results.h"

#include <algorithm>
#include <span>

namespace {

struct tagCodeText {
    std::int32_t nCode;
    const char* szText;
};

// clang-format off
#define NAMED(code) {code, #code}
// clang-format on

// FKT_CoSetObjectName, FKT2_EibGetRomMask, FKT2_SetProgressBar and FKT2_ShowError are logged by number.
constexpr tagCodeText FUNCTIONS[] = {
    NAMED(FKT_GetEtsInfo),
    NAMED(FKT_CdiOpenDll),
    NAMED(FKT_CdiCloseDll),
    NAMED(FKT_CdiCreateDevice),
    NAMED(FKT_CdiDeleteDevice),
    NAMED(FKT_CdiExportDevice),
    NAMED(FKT_CdiImportDevice),
    NAMED(FKT_CdiEditDevice),
    NAMED(FKT_CdiEditParameters),
    NAMED(FKT_CdiEditObject),
    NAMED(FKT_CdiLinkObjToSubGroup),
    NAMED(FKT_CdiUnlinkObjFromSubGroup),
    NAMED(FKT_CdiCheckDevice),
    NAMED(FKT_CdiCheckTableSizes),
    NAMED(FKT_CdiDoDownload),
    NAMED(FKT_CdiDoDownload2),
    NAMED(FKT_CdiDoUnload),
    NAMED(FKT_CdiDoReset),
    NAMED(FKT_CdiShowDeviceInfo),
    NAMED(FKT_CdiShowDeviceMemory),
    NAMED(FKT_CdiSwitchLED),
    NAMED(FKT_CdiCopyDevice),
    NAMED(FKT_CdiDoReconstruct),
    NAMED(FKT_CdiDoPrint),
    NAMED(FKT_ClBlobWrite),
    NAMED(FKT_ClBlobRead),
    NAMED(FKT_DalGetDeviceData),
    NAMED(FKT_DalGetDeviceObjectData),
    NAMED(FKT_DalGetDeviceParamData),
    NAMED(FKT_DalGetDeviceProgData),
    NAMED(FKT_DalGetCommunicationObjectData),
    NAMED(FKT_DalGetParameterData),
    NAMED(FKT_DalGetSubGroupToObjectData),
    NAMED(FKT_DalGetLineData),
    NAMED(FKT_DalGetAreaData),
    NAMED(FKT_DalGetMainGroupData),
    NAMED(FKT_DalGetMiddleGroupData),
    NAMED(FKT_DalGetSubGroupData),
    NAMED(FKT_DalGetProjectData),
    NAMED(FKT_DalGetProgramDescriptionData),
    NAMED(FKT_CoSetDeviceParameterValueLong),
    NAMED(FKT_CoLinkObjectToSubGroup),
    NAMED(FKT_CoUnlinkObjectFromSubGroup),
    NAMED(FKT_CoCreateGroupAddress),
    NAMED(FKT_CoMeterDlgOpen),
    NAMED(FKT_CoMeterDlgClose),
    NAMED(FKT_CoMeterSetPosition),
    NAMED(FKT_CoMeterSetCaption),
    NAMED(FKT_CoMeterSetText),
    NAMED(FKT_CoMeterSetText1),
    NAMED(FKT_CoMeterSetText2),
    NAMED(FKT_EibExecuteProcedure),
    NAMED(FKT_EibDbDoDownload2),
    NAMED(FKT_EibGetRomMask),
    NAMED(FKT_EibSetAddress),
    NAMED(FKT_EibStartComm),
    NAMED(FKT_EibStopComm),
    NAMED(FKT_EibResetEibBcu),
    NAMED(FKT_EibWriteMem),
    NAMED(FKT_EibReadMem),
    NAMED(FKT_EibWriteMemBlock),
    NAMED(FKT_EibReadMemBlock),
    NAMED(FKT_EibWriteUserMemBlock),
    NAMED(FKT_EibReadUserMemBlock),
    NAMED(FKT_SqlSetCommObjectFunction),
    NAMED(FKT_SqlSetCommObjectName),
    NAMED(FKT_SqlSetCommObjectNumber),
    NAMED(FKT_SqlSetDeviceObjectCommFlag),
    NAMED(FKT_SqlSetDeviceObjectNumber),
    NAMED(FKT_SqlSetDeviceObjectReadFlag),
    NAMED(FKT_SqlSetDeviceObjectTransFlag),
    NAMED(FKT_SqlSetDeviceObjectType),
    NAMED(FKT_SqlSetDeviceObjectUpdateFlag),
    NAMED(FKT_SqlSetDeviceObjectVisible),
    NAMED(FKT_SqlSetDeviceObjectWriteFlag),
    NAMED(FKT_SqlSetMainGroupName),
    NAMED(FKT_SqlSetMiddleGroupName),
    NAMED(FKT_SqlSetSubGroupName),
    NAMED(FKT_SqlSetSubGroupToObjectSendFlag),
    NAMED(FKT2_EibSetAddress),
    NAMED(FKT2_EibStartComm),
    NAMED(FKT2_EibStopComm),
    NAMED(FKT2_EibResetEibBcu),
    NAMED(FKT2_EibWriteMem),
    NAMED(FKT2_EibReadMem),
    NAMED(FKT2_EibWriteMemBlock),
    NAMED(FKT2_EibReadMemBlock),
    NAMED(FKT2_EibWriteUserMemBlock),
    NAMED(FKT2_EibReadUserMemBlock),
    NAMED(FKT_Ende),
};

constexpr tagCodeText CDI_RESULTS[] = {NAMED(CDI_OK), NAMED(CDI_CANCEL), NAMED(CDI_NOT_FOUND)};
constexpr tagCodeText DAL_ACCESS_MODES[] = {NAMED(DAL_FIRST), NAMED(DAL_NEXT), NAMED(DAL_ONE)};
constexpr tagCodeText DAL_RESULTS[] = {NAMED(DAL_SUCCESS), NAMED(DAL_END), NAMED(DAL_ERR)};

constexpr tagCodeText PHASES[] = {
    NAMED(ehpStart), NAMED(ehpWait), NAMED(ehpExit), NAMED(ehpAbbruch), NAMED(ehpAuftrag), NAMED(ehpWmCopyData),
};

constexpr tagCodeText HRESULTS[] = {
    NAMED(S_OK),
    NAMED(S_FALSE),
    NAMED(DOM_S_COULDNOTSETALLPROPERTIES),
    NAMED(DOM_S_CHILDVISIBILITYCHANGED),
    NAMED(DOM_S_COULDNOTADDALLITEMS),
    NAMED(DOM_S_EXPENSIVEOBJECT),
    NAMED(HAWK_S_EXECUTE_FINAL),
    NAMED(E_PENDING),
    NAMED(E_NOTIMPL),
    NAMED(E_NOINTERFACE),
    NAMED(E_POINTER),
    NAMED(E_ABORT),
    NAMED(E_FAIL),
    NAMED(E_UNEXPECTED),
    NAMED(E_ACCESSDENIED),
    NAMED(E_HANDLE),
    NAMED(E_OUTOFMEMORY),
    NAMED(E_INVALIDARG),
    NAMED(DOM_E_GENERIC),
    NAMED(DOM_E_ZOMBIE),
    NAMED(DOM_E_NOT_PERSISTABLE),
    NAMED(DOM_E_COUNT_LIMIT_EXCEEDED),
    NAMED(DOM_E_CANNOT_DELETE_REFERENCED),
    NAMED(DOM_E_UNIQUE),
    NAMED(DOM_E_DATAPOINT_TYPE_MISMATCH),
    NAMED(DOM_E_TOO_MANY_GROUP_ASSOCIATIONS),
    NAMED(DOM_E_CHECK_MISSING_DEVICE),
    NAMED(DOM_E_CHECK_TOO_MANY_DEVICES),
    NAMED(DOM_E_INSUFFICIENT_POWER_SUPPLY),
    NAMED(DOM_E_VALUE_OUT_OF_RANGE),
    NAMED(DOM_E_OBJECTTYPE_NOT_SUPPORTED),
    NAMED(DOM_E_ALREADYINCOLLECTION),
    NAMED(DOM_E_PROJECT_PASSWORD_REQUIRED),
    NAMED(DOM_E_PROPERTY_NOT_SUPPORTED),
    NAMED(DOM_E_PLUGINREQUIRED),
    NAMED(DOM_E_DEVICE_NOT_COUPLER),
    NAMED(DOM_E_MEDIUMTYPE_NOT_COMPATIBLE),
    NAMED(DOM_E_ADDRESS_UNIQUE),
};

constexpr tagCodeText SHELL_EXECUTE_RESULTS[] = {
    {0, "The operating system is out of memory or resources."},
    {2, "The specified file was not found."},
    {3, "The specified path was not found."},
    {5, "The operating system denied access to the specified file."},
    {8, "There was not enough memory to complete the operation."},
    {11, "The .EXE file is invalid (non-Win32 .EXE or error in .EXE image)."},
    {26, "A sharing violation occurred."},
    {27, "The filename association is incomplete or invalid."},
    {28, "The DDE transaction could not be completed because the request timed out."},
    {29, "The DDE transaction failed."},
    {30, "The DDE transaction could not be completed because other DDE transactions were being processed."},
    {31, "There is no application associated with the given filename extension."},
    {32, "The specified dynamic-link library was not found."},
};

AnsiString Lookup(std::span<const tagCodeText> table, std::int32_t nCode, const char* szUnknownFormat)
{
    const auto found = std::ranges::find(table, nCode, &tagCodeText::nCode);
    return found != table.end() ? found->szText : Format(szUnknownFormat, nCode);
}

} // namespace

AnsiString TextCdiFunktion(std::int32_t nCode)
{
    return Lookup(FUNCTIONS, nCode, "<unbekannt> #%d");
}

AnsiString TextCdiReturn(std::int32_t nResult)
{
    return Lookup(CDI_RESULTS, nResult, "<CdiReturn = unbekannt> #%d");
}

AnsiString TextCoResult(std::int32_t nResult)
{
    return nResult == CO_ERROR ? "CoResult = -1 = CO_ERROR" : Format("CoResult = %d = 0x%08X", nResult, nResult);
}

AnsiString TextDalAccess(std::int32_t nAccess)
{
    return Lookup(DAL_ACCESS_MODES, nAccess, "<DalAccess = unbekannt> #%d");
}

AnsiString TextDalResult(std::int32_t nResult)
{
    return Lookup(DAL_RESULTS, nResult, "<DalResult = unbekannt> #%d");
}

AnsiString TextEnumHawkPhase(std::int32_t nPhase)
{
    return Lookup(PHASES, nPhase, "<unbekannt> #%d");
}

AnsiString TextHResult(std::int32_t hr)
{
    return Lookup(HRESULTS, hr, "<HRESULT = unbekannt = #0x%08X>");
}

AnsiString TextShellExecuteResult(std::int32_t nResult)
{
    return Lookup(SHELL_EXECUTE_RESULTS, nResult, "<unbekannt> #%d");
}
