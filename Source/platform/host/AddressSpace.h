#pragma once

#include <windows.h>

/// The kinds of a device's memory, as the host numbers them.
enum TAddressSpace : LONG {
    AS_NONE = 1,
    AS_STANDARD_MEMORY,
    AS_USER_MEMORY,
    AS_SYSTEM_PROPERTY,
    AS_APP_PROPERTY,
    AS_LC_SLAVE_MEMORY,
    AS_LC_EXT_MEMORY,
    AS_ADC,
    AS_CONSTANT,
    AS_POINTER,
    AS_PROPERTY,
};
