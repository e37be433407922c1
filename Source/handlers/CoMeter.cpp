#include "handlers/CoMeter.h"

#include "handlers/UnitCoMeter.h"

TFormCoMeter& ProgressDialog(tagServerBlock& block, TSite site)
try {
    if (!block.FormCoMeter)
        block.FormCoMeter = std::make_unique<TFormCoMeter>();
    return static_cast<TFormCoMeter&>(*block.FormCoMeter);
} catch (const std::exception&) {
    throw Exception(site.Method() + ": out of Memory for 'FormCoMeter'");
}

TCoMeter::TCoMeter(TClientLink& link) : TRequestHandler(link)
{
    ProgressDialog(ServerBlock());
}

TCoMeter::~TCoMeter()
{
    ServerBlock().FormCoMeter.reset();
}

void TCoMeter::DlgOpen(const COPYDATASTRUCT&)
{
    Serve(FKT_CoMeterDlgOpen, &TFormCoMeter::DlgOpen);
}

void TCoMeter::DlgClose(const COPYDATASTRUCT&)
{
    Serve(FKT_CoMeterDlgClose, &TFormCoMeter::DlgClose);
}

void TCoMeter::SetPosition(const COPYDATASTRUCT& request)
{
    Serve(FKT_CoMeterSetPosition, [&](TFormCoMeter& dialog) {
        const auto position = ReadSlot(request, 1, fwShort);
        if (!position)
            return;
        ServerBlock().wMeterPosition = LOWORD(*position);
        dialog.SetPosition(LOWORD(*position));
        TRACE_LINE("%d", *position);
    });
}

void TCoMeter::SetCaption(const COPYDATASTRUCT& request)
{
    ServeText(FKT_CoMeterSetCaption, request, &TFormCoMeter::SetCaption, ServerBlock().MeterCaption);
}

void TCoMeter::SetText(const COPYDATASTRUCT& request)
{
    ServeText(FKT_CoMeterSetText, request, &TFormCoMeter::SetText, ServerBlock().MeterText);
}

void TCoMeter::SetText1(const COPYDATASTRUCT& request)
{
    ServeText(FKT_CoMeterSetText1, request, &TFormCoMeter::SetText1, ServerBlock().MeterText1);
}

void TCoMeter::SetText2(const COPYDATASTRUCT& request)
{
    ServeText(FKT_CoMeterSetText2, request, &TFormCoMeter::SetText2, ServerBlock().MeterText2);
}

void TCoMeter::Serve(TEnumEtsFunktion eCode, const std::function<void(TFormCoMeter&)>& work, TSite site)
{
    Tracer().Trace("", site);
    if (!Acknowledge(eCode, site))
        return;
    work(ProgressDialog(ServerBlock()));
    ReplyShort(eCode, 1, stIfRefused, site);
}

void TCoMeter::ServeText(TEnumEtsFunktion eCode, const COPYDATASTRUCT& request, TTextSetter Set, AnsiString& lastText,
                         TSite site)
{
    const auto work = [&](TFormCoMeter& dialog) {
        lastText = ReadString(request, 0);
        (dialog.*Set)(lastText);
        TRACE_LINE("'%s'", lastText.c_str());
    };
    Serve(eCode, work, site);
}
