#pragma once

#include "hostaccess/DazUToCdiConverter.h"
#include "standin/host/SampleHost.h"

#include <vector>

enum TKind {
    Project,
    Area,
    Line,
    Device,
    MainGroup,
    MiddleGroup,
    SubGroup,
    DeviceObject,
    ProgramObject,
    DeviceParameter,
    Parameter,
    LinkOfObject,
    LinkOfSubGroup,
    LinkBetween ///< A sub group as the id and an object as the parent.
};

/// An answer is the id of the object that came with S_OK, or else the result; the two never coincide.
using TAnswers = std::vector<LONG>;

/// What the converters of one call share.
struct TShared {
    TIdManager idManager;
    TCommObjManagers commObjManagers;
    CComPtr<IDeviceParameters> spDevParameterCollection;
};

/// A converter that is asked for every kind of object in the same way.
class TReader : public TDazUToCdiConverter {
public:
    TReader(TShared& shared, standin::TDevice& device, const CDazuLogging* pLog = nullptr, bool fLog = false);

    LONG Read(TKind eKind, int nAccess, LONG lId, LONG lParentId);
    LONG One(TKind eKind, LONG lId, LONG lParentId = -1) { return Read(eKind, DAL_ONE, lId, lParentId); }
    LONG First(TKind eKind, LONG lParentId = -1) { return Read(eKind, DAL_FIRST, -1, lParentId); }
    LONG Next(TKind eKind, LONG lParentId = -1) { return Read(eKind, DAL_NEXT, -1, lParentId); }

    /// All answers of a walk, with the result that ends it.
    TAnswers Walk(TKind eKind, LONG lParentId = -1);
};

bool IsObject(LONG lAnswer);

/// One thing that a client asks of the sample host's device, and what it has to get.
struct TRequest {
    const char* szName;
    TKind eKind;
    std::optional<LONG> lId; ///< None for a walk.
    LONG lParentId;
    TAnswers expected;

    TAnswers Ask(TReader& reader) const;
};

/// Gives the host more links and a device with a program of its own, and lists walks and lookups of every kind.
/// Those whose answer depends on the locator are for a host with or without it, as `fLocator` sets.
std::vector<TRequest> PrepareRequests(standin::TSampleHost& host, bool fLocator);
