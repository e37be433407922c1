#pragma once

#include "platform/com/ComPtr.h"

namespace standin {

/// While it lives, creating the class in this apartment gives the one object, as a running host would.
class TClassRegistration {
public:
    TClassRegistration(REFCLSID clsid, const CComPtr<IUnknown>& spObject);
    TClassRegistration(const TClassRegistration&) = delete;
    TClassRegistration& operator=(const TClassRegistration&) = delete;
    ~TClassRegistration();

private:
    DWORD m_dwCookie = 0;
};

} // namespace standin
