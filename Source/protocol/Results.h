#pragma once

// The results and access modes that client and server share.

#include <cstdint>

/// The result of a CDI call.
enum TCdiReturn : std::int32_t { CDI_OK = 1, CDI_CANCEL = 2, CDI_NOT_FOUND = 3 };

/// The access mode of a DAL read.
enum TDalAccess : std::int16_t { DAL_FIRST = 1, DAL_NEXT = 2, DAL_ONE = 3 };

/// The result of a DAL read.
enum TDalResult : std::int16_t { DAL_SUCCESS = 0, DAL_END = 4, DAL_ERR = 5 };

/// The result of a project change that failed.
inline constexpr std::int32_t CO_ERROR = -1;

/// The result of a link whose object or group address does not exist.
inline constexpr std::int32_t CO_NOT_FOUND = -2;
