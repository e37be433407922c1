#pragma once

#include "foundation/Tracer.h"
#include "plugin/download/BusRequests.h"

/// Adapts a client's own procedure to the host: optimistic writing goes off, and two writes that particular
/// devices end their download with become reads. `model` is the CDI library's name behind the maker's number.
tagPass ConvertProcedure(tagClientProcedure procedure, const AnsiString& model, const TTracer& tracer, TSite site = {});
