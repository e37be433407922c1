// The module's entry points.

#include <objbase.h>

STDAPI DllCanUnloadNow()
{
    return S_OK;
}
