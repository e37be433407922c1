// The server window's trace list.

#include "emulator/UnitCdiServer.h"
#include "foundation/CodeTexts.h"

#include <fstream>

namespace {

constexpr char SAVED_LIST[] = "tavoZed3Trace.txt";

constexpr std::pair<UINT, const char*> MESSAGE_NAMES[] = {
    {WM_USER_CL_START, "WM_USER_CL_START: "},   {WM_USER_CL_STOP, "WM_USER_CL_STOP: "},
    {WM_USER_CL_RETURN, "WM_USER_CL_RETURN: "}, {WM_USER_CL_ALIVE, "WM_USER_CL_ALIVE: "},
    {WM_USER_CL_FINDOK, "WM_USER_CL_FINDOK: "}, {WM_USER_CL_END, "WM_USER_CL_END: "},
    {WM_USER_SV_START, "WM_USER_SV_START: "},   {WM_USER_SV_ACK, "WM_USER_SV_ACK: "},
    {WM_USER_SV_STOP, "WM_USER_SV_STOP: "},     {WM_USER_SV_ASKALIVE, "WM_USER_SV_ASKALIVE: "},
    {WM_USER_SV_END, "WM_USER_SV_END: "},       {WM_COPYDATA, "WM_COPYDATA: "},
};

const char* NameOf(UINT uMsg)
{
    for (const auto& [uNamed, szName] : MESSAGE_NAMES)
        if (uNamed == uMsg)
            return szName;
    return "";
}

AnsiString FunctionOf(const TMessage& message)
{
    if (message.Msg == WM_USER_SV_ACK)
        return TextCdiFunktion(message.LParam);
    if (message.Msg == WM_COPYDATA && message.LParam)
        return TextCdiFunktion(reinterpret_cast<const COPYDATASTRUCT*>(message.LParam)->dwData);
    return {};
}

} // namespace

void TFormCdiServer::MemoAdd(const AnsiString& text)
{
    if (!IsMemoOn())
        return;
    SYSTEMTIME now;
    GetLocalTime(&now);
    MemoMsg.Add(
        Format("%2d:%02d:%02d.%02d: %s", now.wHour, now.wMinute, now.wSecond, now.wMilliseconds / 10, text.c_str()));
}

std::array<AnsiString, 2> TFormCdiServer::DescribeMessage(HWND hWnd, const TMessage& message) const
{
    return {
        Format("[SendMessage(hWnd=0x%04lX, uMsg=0x%04X, wParam=0x%04X, lParam=0x%08lX)]", HandleToULong(hWnd),
               message.Msg, message.WParam, message.LParam),
        Format("    %s%s %s%s", hWnd == m_ServerBlock.hWndClient ? "=>Client" : "", hWnd == Handle() ? "<=Client" : "",
               NameOf(message.Msg), FunctionOf(message).c_str()),
    };
}

void TFormCdiServer::MemoMessage(HWND hWnd, const TMessage& message)
{
    if (IsMemoOn())
        for (const AnsiString& line : DescribeMessage(hWnd, message))
            MemoAdd(line);
}

void TFormCdiServer::MemoAnswer(LRESULT lAnswer)
{
    if (IsMemoOn())
        MemoAdd(Format("     lResult=0x%08lX", lAnswer));
}

void TFormCdiServer::LogMessage(HWND hWnd, const TMessage& message) const
{
    if (Tracer().IsOn())
        for (const AnsiString& line : DescribeMessage(hWnd, message))
            TRACE_LINE("%s", line.c_str());
}

void TFormCdiServer::SwitchMemo(bool fOn)
{
    m_fMemoOn = fOn;
    ButtonMemoOn.SetEnabled(!fOn);
    ButtonMemoOff.SetEnabled(fOn);
    Profile().WriteBool(SECTION, "MemoOn", fOn);
}

void TFormCdiServer::SaveMemo() const
{
    std::ofstream(TDateiName(Profile().FileName()).GetDir() + "\\" + SAVED_LIST, std::ios::binary) << MemoMsg.Text();
}

void TFormCdiServer::ButtonMemoOnClick()
{
    SwitchMemo(true);
    MemoAdd("--------  START  --------");
}

void TFormCdiServer::ButtonMemoOffClick()
{
    MemoAdd("--------  STOP  --------");
    SwitchMemo(false);
}
