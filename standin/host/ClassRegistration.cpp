#include "standin/host/ClassRegistration.h"

#include "platform/classlib/Exception.h"
#include "platform/com/ComObject.h"

namespace standin {
namespace {

class TSingletonFactory : public TComObject<IClassFactory> {
public:
    explicit TSingletonFactory(const CComPtr<IUnknown>& spObject) : m_spObject(spObject) {}

    STDMETHODIMP CreateInstance(IUnknown* pOuter, REFIID iid, void** ppObject) override
    {
        return pOuter ? CLASS_E_NOAGGREGATION : m_spObject->QueryInterface(iid, ppObject);
    }

    STDMETHODIMP LockServer(BOOL) override { return S_OK; }

private:
    CComPtr<IUnknown> m_spObject;
};

} // namespace

TClassRegistration::TClassRegistration(REFCLSID clsid, const CComPtr<IUnknown>& spObject)
{
    const auto spFactory = MakeComObject<TSingletonFactory>(spObject);
    if (FAILED(CoRegisterClassObject(clsid, spFactory.Get(), CLSCTX_INPROC_SERVER, REGCLS_MULTIPLEUSE, &m_dwCookie)))
        throw Exception("The stand-in host cannot register its class");
}

TClassRegistration::~TClassRegistration()
{
    CoRevokeClassObject(m_dwCookie);
}

} // namespace standin
