#pragma once

// Bus requests and procedures, written as their bytes.

#include "standin/client/Wire.h"

/// "0E 13 88"
standin::TWireBytes Hex(std::string_view text);

/// The procedure type, then each step filled up to 16 bytes with zeros.
standin::TWireBytes Procedure(std::initializer_list<std::string_view> steps);

/// A segment record of object 5 and property 7 with its data and flags. `dwLink` is 0 on the last one.
standin::TWireBytes SegmentRecord(std::uint32_t dwLink, std::uint16_t wSpace, std::uint32_t dwStart,
                                  const standin::TWireBytes& data, const standin::TWireBytes& flags);

/// The request 5100.
standin::TWireBytes ExecuteRequest(const standin::TWireBytes& procedure, const standin::TWireBytes& records);
