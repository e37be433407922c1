#include "handlers/ProgressDialog.h"

TFormCoMeter& ProgressDialog(tagServerBlock& block)
{
    if (!block.FormCoMeter)
        block.FormCoMeter = std::make_unique<TFormCoMeter>();
    return static_cast<TFormCoMeter&>(*block.FormCoMeter);
}

HWND OpenDownloadDialog(tagServerBlock& block)
{
    block.Tracer().Trace("", TSite("TCdiEmulator::DownloadDlgOpen"));
    return block.hWndSupport = ProgressDialog(block).DlgOpen();
}

TFormCoMeter& DownloadDialog(tagServerBlock& block)
{
    if (!block.FormCoMeter)
        OpenDownloadDialog(block);
    return ProgressDialog(block);
}
