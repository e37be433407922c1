#pragma once

#include "hostaccess/DazUToCdiConverter.h"

/// Writes the client's changes into the host's project and keeps the id database in step, so that the reads of the
/// same call see them. What has been changed stays when a later step fails.
class TEteCoFunction : public TDazUToCdiConverter {
public:
    using TDazUToCdiConverter::TDazUToCdiConverter;

    /// The address and name of one level of a group address. An empty name stands for the level's default name.
    struct TLevel {
        SHORT snAddress;
        AnsiString name;
    };

    /// Tells the user of a value that is out of the parameter's range.
    HRESULT CoSetDeviceParameterValueLong(LONG lDeviceParameterId, LONG lValue);

    /// A send flag of -1 leaves it to the host whether the object sends on the new link.
    HRESULT CoLinkObjectToSubGroup(std::int32_t& lSubGroupToObjectId, LONG lObjectId, LONG lSubGroupId,
                                   SHORT snSendFlag);
    HRESULT CoUnlinkObjectFromSubGroup(LONG lObjectId, LONG lSubGroupId);
    HRESULT CoSetObjectName(LONG lObjectId, const AnsiString& name);

    /// Adds each level that does not exist yet. `bCreated` is set once a main group has been added, whatever follows.
    HRESULT CoCreateGroupAddress(std::int32_t& lSubGroupId, const TLevel& mainGroup, const TLevel& middleGroup,
                                 const TLevel& subGroup, bool& bCreated);

private:
    HRESULT CreateMainGroup(CComPtr<IMainGroup>& spMainGroup, const TLevel& level, bool& bCreated);
    HRESULT CreateMiddleGroup(CComPtr<IMiddleGroup>& spMiddleGroup, const CComPtr<IMainGroup>& spMainGroup,
                              const TLevel& level);
    HRESULT CreateSubGroup(CComPtr<IGroupAddress>& spSubGroup, const CComPtr<IMiddleGroup>& spMiddleGroup,
                           const TLevel& level);
};
