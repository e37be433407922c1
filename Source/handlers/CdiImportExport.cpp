/*
 * Acknowledges the client's answer to an export or import, checks its size, keeps the file name of
 * an export in the server block and posts the end of the call.
 */
#include "handlers/CdiImportExport.h"

#include <algorithm>

void TCdiImportExport::Export(const COPYDATASTRUCT& request)
{
    TRACE_ENTRY();
    if (!Acknowledge(FKT_CdiExportDevice))
        return;

    // An answer of the wrong size leaves the file name in the server block as it was, but the call
    // still ends.
    if (const auto answer = ReadAnswer(request)) {
        std::ranges::copy(answer->szFileName, ServerBlock().BLOCK_CDI_EXPORT.szFileName);
        DebugExport(*answer);
    }
    EndCall();
}

void TCdiImportExport::Import(const COPYDATASTRUCT& request)
{
    TRACE_ENTRY();
    if (!Acknowledge(FKT_CdiImportDevice))
        return;

    // Only its size is of interest.
    ReadAnswer(request);
    EndCall();
}

std::optional<BLOCK_CDI_EXPORT> TCdiImportExport::ReadAnswer(const COPYDATASTRUCT& request, TSite site) const
{
    const TBlockReader block(request);
    // Read alone would also accept a longer block.
    if (block.Size() == sizeof(BLOCK_CDI_EXPORT))
        return block.Read<BLOCK_CDI_EXPORT>();
    Report(site.Method() + ": pcds->cbData != sizeof(BLOCK_CDI_EXPORT)", site);
    return std::nullopt;
}

void TCdiImportExport::DebugExport(const BLOCK_CDI_EXPORT& answer) const
{
    // The precision bounds the output, so a name that fills its array needs no NUL.
    TRACE("%.*s", int{sizeof answer.szFileName}, answer.szFileName[0] ? answer.szFileName : "keine Filenames");
}

void TCdiImportExport::EndCall() const
{
    // The client sends no WM_USER_CL_RETURN of its own for these two calls.
    Link().PostToServer(WM_USER_CL_RETURN, 0, TRUE);
}
