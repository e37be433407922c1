// How the emulator describes its device to the user.

#include "emulator/CdiEmulator.h"
#include "platform/com/Automation.h"

namespace {

constexpr char UNREADABLE[] = "<?\?\?>";

template <class TObject>
AnsiString TextOf(const CComPtr<TObject>& spObject, HRESULT (STDMETHODCALLTYPE TObject::*get)(BSTR*))
{
    CComBSTR text;
    return (spObject.Get()->*get)(&text) == S_OK ? text.Ansi() : UNREADABLE;
}

} // namespace

std::uint16_t TCdiEmulator::GetPhysAddress() const
{
    CComVariant address;
    address.vt = VT_UI2;
    return m_ServerBlock.spDevice->get_PhysicalAddress(&address) == S_OK ? address.uiVal : 0;
}

AnsiString TCdiEmulator::GetPhysAdresse() const
{
    const int nAddress = GetPhysAddress();
    AnsiString text =
        nAddress ? Format("%d.%02d.%03d", nAddress >> 12, nAddress >> 8 & 15, nAddress & 255) : "?.??.???";
    TRACE("%s", text.c_str());
    return text;
}

AnsiString TCdiEmulator::GetDeviceText1() const
{
    return TextOf(m_ServerBlock.spDevice, &IDevice::get_Text1);
}

AnsiString TCdiEmulator::GetDeviceText2() const
{
    return TextOf(m_ServerBlock.spDevice, &IDevice::get_Text2);
}

AnsiString TCdiEmulator::GetApplicationName() const
{
    CComPtr<IApplicationProgram> spApplication;
    if (CALL_FOR_OBJECT(m_ServerBlock.spDevice->get_ApplicationProgram, &spApplication) != S_OK)
        return UNREADABLE;
    return TextOf(spApplication, &IApplicationProgram::get_Name);
}

AnsiString TCdiEmulator::GetDeviceLine() const
{
    const AnsiString text2 = GetDeviceText2();
    const AnsiString text1 = GetDeviceText1();
    return GetPhysAdresse() + ":  " + text1 + " " + text2;
}

AnsiString TCdiEmulator::GetDeviceInfo() const
{
    const AnsiString application = GetApplicationName();
    const AnsiString text2 = GetDeviceText2();
    const AnsiString text1 = GetDeviceText1();
    return GetPhysAdresse() + "\n" + text1 + "\n" + text2 + "\n" + application;
}
