#pragma once

// The records with which the client's DAL reads are answered. `nSize` holds the size of the record, an id of -1
// stands for none, flags are 0 or 1, texts are ANSI and end with a NUL, and nothing writes the unused bytes.
// Most numbers are misaligned: assign them, and bind no reference to them.

#include <cstddef>
#include <cstdint>

inline constexpr std::size_t DAL_VERY_LONG_STRING = 1000;

#define ASSERT_OFFSET(record, field, offset) static_assert(offsetof(record, field) == offset)

#pragma pack(push, 1)

/// FKT_DalGetDeviceData.
struct tagDalDevice {
    std::uint16_t nSize;
    std::int32_t lDeviceId;
    std::int32_t lLineId;
    std::int32_t lReserved1;
    std::int32_t lProjectId;
    std::int32_t lCatalogEntryId;
    std::int32_t lProgramId;
    std::int32_t lReserved2;
    std::int32_t lAddress;
    char szDescription[160];
    std::byte Unused1[4];
    char szProgramName[100];
    std::int32_t lAreaId;
    std::byte Unused2[4];
    char szDeviceUniqueName[100];
    std::int32_t lBCUKey;
    std::int32_t lDesignationNumber;
    std::byte Unused3[2022];
};
static_assert(sizeof(tagDalDevice) == 2436);
ASSERT_OFFSET(tagDalDevice, lDeviceId, 2);
ASSERT_OFFSET(tagDalDevice, lLineId, 6);
ASSERT_OFFSET(tagDalDevice, lReserved1, 10);
ASSERT_OFFSET(tagDalDevice, lProjectId, 14);
ASSERT_OFFSET(tagDalDevice, lCatalogEntryId, 18);
ASSERT_OFFSET(tagDalDevice, lProgramId, 22);
ASSERT_OFFSET(tagDalDevice, lReserved2, 26);
ASSERT_OFFSET(tagDalDevice, lAddress, 30);
ASSERT_OFFSET(tagDalDevice, szDescription, 34);
ASSERT_OFFSET(tagDalDevice, szProgramName, 198);
ASSERT_OFFSET(tagDalDevice, lAreaId, 298);
ASSERT_OFFSET(tagDalDevice, szDeviceUniqueName, 306);
ASSERT_OFFSET(tagDalDevice, lBCUKey, 406);
ASSERT_OFFSET(tagDalDevice, lDesignationNumber, 410);

/// FKT_DalGetDeviceObjectData: a communication object as a device holds it.
struct tagDalDeviceObject {
    std::uint16_t nSize;
    std::int32_t lDeviceId;
    std::int16_t nTransmissionPriority;
    std::int16_t nReadFlag;
    std::int16_t nWriteFlag;
    std::int16_t nCommFlag;
    std::int16_t nTransFlag;
    char szAssociations[DAL_VERY_LONG_STRING];
    std::int32_t lDeviceObjectId;
    std::int32_t lCommObjectId;
    std::int16_t nObjectNumber;
    std::int16_t nObjectLength;
    char szAssociations2[DAL_VERY_LONG_STRING];
    std::int16_t nVisible;
    char szDeviceObjectUniqueName[100];
    std::int16_t nUpdateFlag;
    std::int16_t nUniqueNumber;
    std::byte Unused[4];
};
static_assert(sizeof(tagDalDeviceObject) == 2138);
ASSERT_OFFSET(tagDalDeviceObject, lDeviceId, 2);
ASSERT_OFFSET(tagDalDeviceObject, nTransmissionPriority, 6);
ASSERT_OFFSET(tagDalDeviceObject, nReadFlag, 8);
ASSERT_OFFSET(tagDalDeviceObject, nWriteFlag, 10);
ASSERT_OFFSET(tagDalDeviceObject, nCommFlag, 12);
ASSERT_OFFSET(tagDalDeviceObject, nTransFlag, 14);
ASSERT_OFFSET(tagDalDeviceObject, szAssociations, 16);
ASSERT_OFFSET(tagDalDeviceObject, lDeviceObjectId, 1016);
ASSERT_OFFSET(tagDalDeviceObject, lCommObjectId, 1020);
ASSERT_OFFSET(tagDalDeviceObject, nObjectNumber, 1024);
ASSERT_OFFSET(tagDalDeviceObject, nObjectLength, 1026);
ASSERT_OFFSET(tagDalDeviceObject, szAssociations2, 1028);
ASSERT_OFFSET(tagDalDeviceObject, nVisible, 2028);
ASSERT_OFFSET(tagDalDeviceObject, szDeviceObjectUniqueName, 2030);
ASSERT_OFFSET(tagDalDeviceObject, nUpdateFlag, 2130);
ASSERT_OFFSET(tagDalDeviceObject, nUniqueNumber, 2132);

/// FKT_DalGetDeviceParamData: a device's setting of a parameter.
struct tagDalDeviceParam {
    std::uint16_t nSize;
    std::int32_t lDeviceId;
    std::int32_t lDeviceParameterId;
    std::int32_t lParameterId;
    std::byte Unused1[2];
    std::int16_t nVisible;
    std::int32_t lValue;
    char szValue[DAL_VERY_LONG_STRING];
    std::byte Unused2[2];
    std::uint64_t dValue; ///< the data bytes of a VARIANT: a double only if that is its type
};
static_assert(sizeof(tagDalDeviceParam) == 1032);
ASSERT_OFFSET(tagDalDeviceParam, lDeviceId, 2);
ASSERT_OFFSET(tagDalDeviceParam, lDeviceParameterId, 6);
ASSERT_OFFSET(tagDalDeviceParam, lParameterId, 10);
ASSERT_OFFSET(tagDalDeviceParam, nVisible, 16);
ASSERT_OFFSET(tagDalDeviceParam, lValue, 18);
ASSERT_OFFSET(tagDalDeviceParam, szValue, 22);
ASSERT_OFFSET(tagDalDeviceParam, dValue, 1024);

/// FKT_DalGetDeviceProgData. The host has nothing to fill it from.
struct tagDalDeviceProg {
    std::uint16_t nSize;
    std::byte Unused[3222];
};
static_assert(sizeof(tagDalDeviceProg) == 3224);

/// FKT_DalGetCommunicationObjectData: a communication object as the application program defines it.
struct tagDalCommObject {
    std::uint16_t nSize;
    std::int32_t lProgramId;
    char szName[100];
    char szFunction[100];
    std::int16_t nTransmissionPriority;
    std::int16_t nReadFlag;
    std::int16_t nWriteFlag;
    std::int16_t nCommFlag;
    std::int16_t nTransFlag;
    std::int32_t lDisplayOrder;
    std::int32_t lAddress;
    std::int32_t lObjectId;
    std::int32_t lParameterId;
    std::int16_t nNumber;
    std::int16_t nLength;
    char szDescription[160];
    std::int16_t nUpdateFlag;
    std::int16_t nUniqueNumber;
};
static_assert(sizeof(tagDalCommObject) == 400);
ASSERT_OFFSET(tagDalCommObject, lProgramId, 2);
ASSERT_OFFSET(tagDalCommObject, szName, 6);
ASSERT_OFFSET(tagDalCommObject, szFunction, 106);
ASSERT_OFFSET(tagDalCommObject, nTransmissionPriority, 206);
ASSERT_OFFSET(tagDalCommObject, nReadFlag, 208);
ASSERT_OFFSET(tagDalCommObject, nWriteFlag, 210);
ASSERT_OFFSET(tagDalCommObject, nCommFlag, 212);
ASSERT_OFFSET(tagDalCommObject, nTransFlag, 214);
ASSERT_OFFSET(tagDalCommObject, lDisplayOrder, 216);
ASSERT_OFFSET(tagDalCommObject, lAddress, 220);
ASSERT_OFFSET(tagDalCommObject, lObjectId, 224);
ASSERT_OFFSET(tagDalCommObject, lParameterId, 228);
ASSERT_OFFSET(tagDalCommObject, nNumber, 232);
ASSERT_OFFSET(tagDalCommObject, nLength, 234);
ASSERT_OFFSET(tagDalCommObject, szDescription, 236);
ASSERT_OFFSET(tagDalCommObject, nUpdateFlag, 396);
ASSERT_OFFSET(tagDalCommObject, nUniqueNumber, 398);

/// FKT_DalGetParameterData: a parameter as the application program defines it.
struct tagDalParameter {
    std::uint16_t nSize;
    std::int32_t lProgramId;
    std::int32_t lParameterTypeId;
    std::int16_t nUniqueNumber;
    char szName[100];
    std::int16_t nLowAccess;
    std::int16_t nHighAccess;
    std::int32_t lParentParameterValue;
    std::int16_t nSizeInBits;
    char szFunction[100];
    std::int16_t nDisplayOrder;
    std::byte Unused1[6];
    char szDescription[160];
    std::int32_t lParameterId;
    std::int32_t lParentParameterId;
    std::byte Unused2[100];
    std::int32_t lDefaultValue;
    char szDefaultValue[DAL_VERY_LONG_STRING];
    std::byte Unused3[4];
    std::uint64_t dDefaultValue; ///< the data bytes of a VARIANT: a double only if that is its type
    std::byte Unused4[10];
};
static_assert(sizeof(tagDalParameter) == 1524);
ASSERT_OFFSET(tagDalParameter, lProgramId, 2);
ASSERT_OFFSET(tagDalParameter, lParameterTypeId, 6);
ASSERT_OFFSET(tagDalParameter, nUniqueNumber, 10);
ASSERT_OFFSET(tagDalParameter, szName, 12);
ASSERT_OFFSET(tagDalParameter, nLowAccess, 112);
ASSERT_OFFSET(tagDalParameter, nHighAccess, 114);
ASSERT_OFFSET(tagDalParameter, lParentParameterValue, 116);
ASSERT_OFFSET(tagDalParameter, nSizeInBits, 120);
ASSERT_OFFSET(tagDalParameter, szFunction, 122);
ASSERT_OFFSET(tagDalParameter, nDisplayOrder, 222);
ASSERT_OFFSET(tagDalParameter, szDescription, 230);
ASSERT_OFFSET(tagDalParameter, lParameterId, 390);
ASSERT_OFFSET(tagDalParameter, lParentParameterId, 394);
ASSERT_OFFSET(tagDalParameter, lDefaultValue, 498);
ASSERT_OFFSET(tagDalParameter, szDefaultValue, 502);
ASSERT_OFFSET(tagDalParameter, dDefaultValue, 1506);

/// FKT_DalGetSubGroupToObjectData: the link between a group address and a device's communication object.
struct tagDalSubGroupToObject {
    std::uint16_t nSize;
    std::int32_t lSubGroupToObjectId;
    std::int32_t lSubGroupId;
    std::int32_t lDeviceObjectId;
    std::int16_t nSendFlag;
    std::int16_t nAckFlag;
};
static_assert(sizeof(tagDalSubGroupToObject) == 18);
ASSERT_OFFSET(tagDalSubGroupToObject, lSubGroupToObjectId, 2);
ASSERT_OFFSET(tagDalSubGroupToObject, lSubGroupId, 6);
ASSERT_OFFSET(tagDalSubGroupToObject, lDeviceObjectId, 10);
ASSERT_OFFSET(tagDalSubGroupToObject, nSendFlag, 14);
ASSERT_OFFSET(tagDalSubGroupToObject, nAckFlag, 16);

/// FKT_DalGetLineData.
struct tagDalLine {
    std::uint16_t nSize;
    std::int32_t lLineId;
    std::int32_t lAreaId;
    char szName[100];
    std::int32_t lAddress;
    std::byte Unused1[2];
    char szDescription[160];
    std::byte Unused2[4];
    char szLineUniqueName[100];
    std::byte Unused3[14];
};
static_assert(sizeof(tagDalLine) == 394);
ASSERT_OFFSET(tagDalLine, lLineId, 2);
ASSERT_OFFSET(tagDalLine, lAreaId, 6);
ASSERT_OFFSET(tagDalLine, szName, 10);
ASSERT_OFFSET(tagDalLine, lAddress, 110);
ASSERT_OFFSET(tagDalLine, szDescription, 116);
ASSERT_OFFSET(tagDalLine, szLineUniqueName, 280);

/// FKT_DalGetAreaData.
struct tagDalArea {
    std::uint16_t nSize;
    std::int32_t lAreaId;
    std::int32_t lProjectId;
    char szName[100];
    std::int16_t nAddress;
    std::byte Unused1[2];
    char szDescription[160];
    std::byte Unused2[4];
    char szAreaUniqueName[100];
    std::byte Unused3[8];
};
static_assert(sizeof(tagDalArea) == 386);
ASSERT_OFFSET(tagDalArea, lAreaId, 2);
ASSERT_OFFSET(tagDalArea, lProjectId, 6);
ASSERT_OFFSET(tagDalArea, szName, 10);
ASSERT_OFFSET(tagDalArea, nAddress, 110);
ASSERT_OFFSET(tagDalArea, szDescription, 114);
ASSERT_OFFSET(tagDalArea, szAreaUniqueName, 278);

/// FKT_DalGetMainGroupData.
struct tagDalMainGroup {
    std::uint16_t nSize;
    std::int32_t lProjectId;
    std::int32_t lMainGroupId;
    char szName[100];
    std::int32_t lAddress;
    std::int32_t lPassThrough;
    char szDescription[160];
    std::byte Unused[6];
    char szMaingroupUniqueName[100];
};
static_assert(sizeof(tagDalMainGroup) == 384);
ASSERT_OFFSET(tagDalMainGroup, lProjectId, 2);
ASSERT_OFFSET(tagDalMainGroup, lMainGroupId, 6);
ASSERT_OFFSET(tagDalMainGroup, szName, 10);
ASSERT_OFFSET(tagDalMainGroup, lAddress, 110);
ASSERT_OFFSET(tagDalMainGroup, lPassThrough, 114);
ASSERT_OFFSET(tagDalMainGroup, szDescription, 118);
ASSERT_OFFSET(tagDalMainGroup, szMaingroupUniqueName, 284);

/// FKT_DalGetMiddleGroupData.
struct tagDalMiddleGroup {
    std::uint16_t nSize;
    std::int32_t lMiddleGroupId;
    std::int32_t lMainGroupId;
    char szName[100];
    std::int32_t lAddress;
    std::int16_t nPassThrough;
    char szDescription[160];
    std::byte Unused[6];
    char szMiddlegroupUniqueName[100];
};
static_assert(sizeof(tagDalMiddleGroup) == 382);
ASSERT_OFFSET(tagDalMiddleGroup, lMiddleGroupId, 2);
ASSERT_OFFSET(tagDalMiddleGroup, lMainGroupId, 6);
ASSERT_OFFSET(tagDalMiddleGroup, szName, 10);
ASSERT_OFFSET(tagDalMiddleGroup, lAddress, 110);
ASSERT_OFFSET(tagDalMiddleGroup, nPassThrough, 114);
ASSERT_OFFSET(tagDalMiddleGroup, szDescription, 116);
ASSERT_OFFSET(tagDalMiddleGroup, szMiddlegroupUniqueName, 282);

/// FKT_DalGetSubGroupData: a group address.
struct tagDalSubGroup {
    std::uint16_t nSize;
    std::int32_t lMiddleGroupId;
    std::int16_t snSubGroupType;
    std::int32_t lSubGroupId;
    char szName[100];
    std::int32_t lAddress;
    char szDescription[160];
    std::int16_t nPassThrough;
    std::byte Unused[4];
    char szSubgroupUniqueName[100];
    std::int16_t nCentral;
};
static_assert(sizeof(tagDalSubGroup) == 384);
ASSERT_OFFSET(tagDalSubGroup, lMiddleGroupId, 2);
ASSERT_OFFSET(tagDalSubGroup, snSubGroupType, 6);
ASSERT_OFFSET(tagDalSubGroup, lSubGroupId, 8);
ASSERT_OFFSET(tagDalSubGroup, szName, 12);
ASSERT_OFFSET(tagDalSubGroup, lAddress, 112);
ASSERT_OFFSET(tagDalSubGroup, szDescription, 116);
ASSERT_OFFSET(tagDalSubGroup, nPassThrough, 276);
ASSERT_OFFSET(tagDalSubGroup, szSubgroupUniqueName, 282);
ASSERT_OFFSET(tagDalSubGroup, nCentral, 382);

/// FKT_DalGetProjectData.
struct tagDalProject {
    std::uint16_t nSize;
    std::int32_t lProjectId;
    std::byte Unused1[12];
    char szName[100];
    char szNumber[100];
    char szContractNumber[100];
    char szBeginDate[100];
    char szEndDate[100];
    char szConversionDate[100];
    char szImportDate[100];
    std::byte Unused2[4];
    std::int32_t lStandardBCUKey;
    std::byte Unused3[4];
    char szPassword[100];
    std::byte Unused4[10];
};
static_assert(sizeof(tagDalProject) == 840);
ASSERT_OFFSET(tagDalProject, lProjectId, 2);
ASSERT_OFFSET(tagDalProject, szName, 18);
ASSERT_OFFSET(tagDalProject, szNumber, 118);
ASSERT_OFFSET(tagDalProject, szContractNumber, 218);
ASSERT_OFFSET(tagDalProject, szBeginDate, 318);
ASSERT_OFFSET(tagDalProject, szEndDate, 418);
ASSERT_OFFSET(tagDalProject, szConversionDate, 518);
ASSERT_OFFSET(tagDalProject, szImportDate, 618);
ASSERT_OFFSET(tagDalProject, lStandardBCUKey, 722);
ASSERT_OFFSET(tagDalProject, szPassword, 730);

/// FKT_DalGetProgramDescriptionData. The host has nothing to fill it from.
struct tagDalProgramDescription {
    std::uint16_t nSize;
    std::byte Unused[1014];
};
static_assert(sizeof(tagDalProgramDescription) == 1016);

#pragma pack(pop)

#undef ASSERT_OFFSET
