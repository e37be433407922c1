#pragma once

#include "platform/host/ObjectModel.h"

/// The number by which the client knows a host object, or -1 when the host gives none.
LONG GetLegacyObjectId(IDomBaseObject* pObject);
