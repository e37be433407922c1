#pragma once

#include <objbase.h>

/// Gives an interface whose true identifier we do not know one of our own, told apart by its number.
#define ASSUMED_INTERFACE_ID(type, number)                                                                             \
    __CRT_UUID_DECL(type, 0x7A70A500 + (number), 0x5D3C, 0x4E0B, 0x9A, 0x41, 0x6F, 0x2B, 0x80, 0xC7, 0x15, 0xD9)
