#include "foundation/UnitDlgBusy.h"

#include "foundation/SprTavoZed3.h"

TDlgBusy::TDlgBusy()
    : TForm({.Caption = "DlgBusy", .ClientSize = {367, 176}, .Font = {.Height = -13}, .Hourglass = true}),
      Animate1(*this, {16, 9, 272, 60}, 31),
      Label1(*this, {17, 106}, LanguageText(ltInsertingDevice))
{
    Label1.SizeToText();
}
