#pragma once

#include "handlers/RequestHandler.h"

#include <functional>

class TFormCoMeter;

/// The one progress dialog of a call, which the client's requests and the emulator's services for a download share.
/// Made, hidden, when there is none; throws `Exception` when the system lacks the memory or the windows for it.
TFormCoMeter& ProgressDialog(tagServerBlock& block, TSite site = {});

/// Lets the client drive the progress dialog. The dialog ends with this handler, whoever made it.
class TCoMeter : public TRequestHandler {
public:
    explicit TCoMeter(TClientLink& link);
    ~TCoMeter() override;

    void DlgOpen(const COPYDATASTRUCT& request);
    void DlgClose(const COPYDATASTRUCT& request);
    void SetPosition(const COPYDATASTRUCT& request);
    void SetCaption(const COPYDATASTRUCT& request);
    void SetText(const COPYDATASTRUCT& request);
    void SetText1(const COPYDATASTRUCT& request);
    void SetText2(const COPYDATASTRUCT& request);

private:
    using TTextSetter = void (TFormCoMeter::*)(const AnsiString&);

    void Serve(TEnumEtsFunktion eCode, const std::function<void(TFormCoMeter&)>& work, TSite site = {});
    void ServeText(TEnumEtsFunktion eCode, const COPYDATASTRUCT& request, TTextSetter Set, AnsiString& lastText,
                   TSite site = {});
};
