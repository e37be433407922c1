#pragma once

// Reads a bus request, in a download or outside one.

#include "handlers/BlockReader.h"
#include "platform/classlib/Exception.h"
#include "platform/host/AddressSpace.h"

/// A request that must not reach the device. The message says why.
class EBadRequest : public Exception {
public:
    using Exception::Exception;
};

/// Takes the parts of a block one after the other. Throws `EBadRequest` for one that the block does not hold.
class TBlockCursor {
public:
    explicit TBlockCursor(const COPYDATASTRUCT& request) : m_Block(request) {}

    TBytes TakeBytes(std::uint64_t nCount, const char* szPart);

    template <class TFields>
    TFields Take(const char* szPart = "fields")
    {
        return *TBlockReader(TakeBytes(sizeof(TFields), szPart)).Read<TFields>();
    }

private:
    TBlockReader m_Block;
    std::size_t m_nOffset = 0;
};

/// The length of a range that includes its last address. Throws `EBadRequest` when it is reversed or longer than
/// the address space.
DWORD CheckedLength(TAddressSpace eSpace, DWORD dwFirst, DWORD dwLast, bool fMayBeEmpty = false);
