#pragma once

#include <cstdint>

/// The head of the data that the client keeps with a device. `dwSize` bytes of its own follow.
struct tagBlob {
    std::int32_t lDeviceId;
    std::uint32_t dwSize;
};
static_assert(sizeof(tagBlob) == 8);
