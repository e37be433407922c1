#pragma once

#include "platform/host/AddressSpace.h"

/// The length of a range that includes its last address. Throws `EBadRequest` when it is reversed or longer than
/// the address space.
DWORD CheckedLength(TAddressSpace eSpace, DWORD dwFirst, DWORD dwLast, bool fMayBeEmpty = false);
