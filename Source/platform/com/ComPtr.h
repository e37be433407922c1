#pragma once

#include <objbase.h>
#include <wrl/client.h>

/// `&sp` empties the pointer and serves as the out argument of a COM call.
/// Avoid `Attach`: this compiler's version adds a reference instead of taking one over.
template <class TInterface>
using CComPtr = Microsoft::WRL::ComPtr<TInterface>;
