#pragma once

#include "handlers/RequestHandler.h"
#include "protocol/CallBlocks.h"

/// Takes the client's answer to an export or import call, and ends that call.
class TCdiImportExport : public TRequestHandler {
public:
    using TRequestHandler::TRequestHandler;

    void Export(const COPYDATASTRUCT& request);
    void Import(const COPYDATASTRUCT& request);

private:
    std::optional<BLOCK_CDI_EXPORT> ReadAnswer(const COPYDATASTRUCT& request, TSite site = {}) const;
    void DebugExport(const BLOCK_CDI_EXPORT& answer) const;
    void EndCall() const;
};
