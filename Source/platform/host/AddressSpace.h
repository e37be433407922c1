#pragma once

#include <windows.h>

/// The kinds of a device's memory, as the host numbers them.
enum TAddressSpace : LONG { AS_STANDARD_MEMORY = 2, AS_USER_MEMORY = 3 };
