#include "dataservice/DalStruct.h"
#include "dataservice/Field.h"

HRESULT TDalStruct::GetDalProject(tagDalProject* _pDalProject, LONG lProjectId, int nAccess)
{
    BEGIN_FILL(_pDalProject);
    CComPtr<IProject> spProject;
    RETURN_UNLESS_OK(GetProject, spProject, lProjectId, nAccess);

    _pDalProject->lProjectId = GetCOMId(spProject);
    FILL(_pDalProject->szName, Text, spProject->get_Name);
    FILL(_pDalProject->szNumber, Text, spProject->get_Number);
    FILL(_pDalProject->szContractNumber, Text, spProject->get_ContractNumber);
    FILL(_pDalProject->szBeginDate, Date, spProject->get_BeginDate);
    FILL(_pDalProject->szEndDate, Date, spProject->get_EndDate);
    FILL(_pDalProject->szConversionDate, Date, spProject->get_ConversionDate);
    FILL(_pDalProject->szImportDate, Date, spProject->get_ImportDate);
    FILL(_pDalProject->lStandardBCUKey, Number, spProject->get_StandardBCUKey);
    FILL(_pDalProject->szPassword, Text, spProject->get_Password);
    return S_OK;
}

HRESULT TDalStruct::GetDalArea(tagDalArea* _pDalArea, LONG lAreaId, LONG lProjectId, int nAccess)
{
    BEGIN_FILL(_pDalArea);
    CComPtr<IArea> spArea;
    RETURN_UNLESS_OK(GetArea, spArea, lAreaId, lProjectId, nAccess);

    _pDalArea->lAreaId = GetCOMId(spArea);
    FILL_ID(_pDalArea->lProjectId, IProject, spArea->get_Parent);
    FILL(_pDalArea->szName, Text, spArea->get_Name);
    FILL(_pDalArea->szDescription, Text, spArea->get_Description);
    FILL_UNIQUE_NAME(_pDalArea, szAreaUniqueName);
    FILL(_pDalArea->nAddress, Number, spArea->get_Address);
    return S_OK;
}

HRESULT TDalStruct::GetDalLine(tagDalLine* _pDalLine, LONG lLineId, LONG lAreaId, int nAccess)
{
    BEGIN_FILL(_pDalLine);
    CComPtr<ILine> spLine;
    RETURN_UNLESS_OK(GetLine, spLine, lLineId, lAreaId, nAccess);

    _pDalLine->lLineId = GetCOMId(spLine);
    FILL_ID(_pDalLine->lAreaId, IArea, spLine->get_Parent);
    FILL(_pDalLine->szName, Text, spLine->get_Name);
    FILL(_pDalLine->lAddress, Number, spLine->get_Address);
    FILL(_pDalLine->szDescription, Text, spLine->get_Description);
    FILL_UNIQUE_NAME(_pDalLine, szLineUniqueName);
    return S_OK;
}

HRESULT TDalStruct::GetDalDevice(tagDalDevice* _pDalDevice, LONG lDeviceId)
{
    BEGIN_FILL(_pDalDevice);
    CComPtr<IDevice> spDevice;
    RETURN_UNLESS_OK(GetDeviceFromId, spDevice, lDeviceId);

    _pDalDevice->lDeviceId = GetCOMId(spDevice);
    PASS_UNLESS_OK(FillLineAndArea(*_pDalDevice, spDevice));
    FILL_ID_AS("get_Parent", _pDalDevice->lProjectId, IProject, spDevice->get_Parent);
    FILL_ID_AS("get_CatalogEntry", _pDalDevice->lCatalogEntryId, ICatalogEntry, spDevice->get_CatalogEntry);
    FILL_ID_AS("get_ApplicationProgram", _pDalDevice->lProgramId, IApplicationProgram,
               spDevice->get_ApplicationProgram);
    FILL_AS("m_spDevice->get_Address", _pDalDevice->lAddress, Number, spDevice->get_Address);
    FILL_AS("m_spDevice->get_Description", _pDalDevice->szDescription, Text, spDevice->get_Description);
    FILL_AS("m_spDevice->get_ProgramName", _pDalDevice->szProgramName, Text, spDevice->get_ProgramName);
    FILL_UNIQUE_NAME(_pDalDevice, szDeviceUniqueName);
    FILL_AS("m_spDevice->get_BCUKey", _pDalDevice->lBCUKey, Number, spDevice->get_BCUKey);
    FILL_AS("m_spDevice->get_DesignationNumber", _pDalDevice->lDesignationNumber, Long,
            spDevice->get_DesignationNumber);
    _pDalDevice->lReserved1 = 0;
    _pDalDevice->lReserved2 = 0;
    return S_OK;
}

/// A device need not have been put on a line yet, but a line must have its area.
HRESULT TDalStruct::FillLineAndArea(tagDalDevice& record, const CComPtr<IDevice>& spDevice, TSite site)
{
    CComPtr<ILine> spLine;
    if (CALL_FOR_OBJECT(spDevice->get_Line, &spLine) != S_OK) {
        record.lLineId = -1;
        Tracer().Check(S_FALSE, "Line not found; set to -1", site);
        record.lAreaId = -1;
        Tracer().Check(S_FALSE, "Area not found; set to -1", site);
        return S_OK;
    }

    record.lLineId = GetCOMId(spLine);
    CComPtr<IArea> spArea;
    RETURN_UNLESS_OK_AT(site, spLine->get_Parent, &spArea);
    record.lAreaId = GetCOMId(spArea);
    return S_OK;
}
