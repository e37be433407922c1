#pragma once

// The dumps of images and procedures for the log. None does anything while the switch is off.

#include "foundation/Tracer.h"
#include "platform/host/Image.h"

/// The space's name, or its number when it has none.
AnsiString TextAddressSpace(TAddressSpace eSpace);

void LogImage(const TTracer& tracer, const tagImage* pImage);

/// Leaves the stream at its start, from where the host reads it.
void LogMultiPassProcedure(const TTracer& tracer, IStream* pProcedure);

/// `data` are the bytes from `dwStart` to `dwEnd`.
void LogBuffer(const TTracer& tracer, DWORD dwBuffer, DWORD dwStart, std::span<const BYTE> data, DWORD dwEnd);
