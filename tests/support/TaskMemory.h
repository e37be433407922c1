#pragma once

/// The blocks of COM's allocator, BSTRs among them, that were allocated since the first call and are not yet freed.
long TaskMemoryBlocks();
