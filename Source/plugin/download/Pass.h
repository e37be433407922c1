#pragma once

#include "handlers/BlockReader.h"
#include "plugin/download/Steps.h"

/// The client's bytes for a segment, and as many flags.
struct tagSegmentContent {
    std::vector<std::byte> data;
    std::vector<std::byte> flags;
};

struct tagPassSegment {
    tagImageLocation loc;
    DWORD cbData;
    std::optional<tagSegmentContent> content = {}; ///< without it the segment holds zeros, for the host to read into
};

/// What the host is to execute for one bus request.
struct tagPass {
    std::vector<tagPassSegment> segments;
    TSteps steps;
};
