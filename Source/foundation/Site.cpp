#include "foundation/Site.h"

AnsiString TSite::Method() const
{
    return AnsiString(MethodName());
}

std::string_view TSite::MethodName() const noexcept
{
    if (m_szMethod)
        return m_szMethod;

    // The compiler gives the whole signature: "virtual HRESULT TClass::Method(long int)".
    std::string_view name = m_Location.function_name();
    name = name.substr(0, name.find('('));
    return name.substr(name.rfind(' ') + 1);
}

AnsiString TSite::Prefix() const
{
    return Format("%s#%d", Method().c_str(), Line());
}

AnsiString TSite::Details() const
{
    return Format("Function: %s\nFile: %s\nLine: %d", Method().c_str(), File(), Line());
}
