#pragma once

#include "handlers/RequestHandler.h"
#include "platform/classlib/Exception.h"

#include <map>
#include <new>
#include <typeindex>

class TLifeDeviceConnection;

/// What the dispatcher reports when the handler of that name cannot be made.
AnsiString OutOfMemoryText(std::string_view name);

/// The handlers of one server window: one of each class at most, made when it is first asked for.
class THandlers {
public:
    explicit THandlers(TClientLink& link) : m_Link(link) {}

    /// When memory runs out for it, the class library's exception names the handler by `name`.
    template <class THandler>
    THandler& Get(std::string_view name = {})
    {
        try {
            auto& pHandler = m_Handlers[typeid(THandler)];
            if (!pHandler)
                pHandler = std::make_unique<THandler>(m_Link);
            return static_cast<THandler&>(*pHandler);
        } catch (const std::bad_alloc&) {
            if constexpr (std::is_same_v<THandler, TLifeDeviceConnection>)
                throw Exception("TRxWmCopyData::Bearbeitung: LifeDeviceConnection nicht implementiert!");
            throw Exception(OutOfMemoryText(name));
        }
    }

private:
    TClientLink& m_Link;
    std::map<std::type_index, std::unique_ptr<TRequestHandler>> m_Handlers;
};

using TServe = void (*)(THandlers& handlers, const COPYDATASTRUCT& request);

/// Null for a bus request, whose way depends on the download, and for a code that nobody serves.
TServe RouteOf(TEnumEtsFunktion eCode);
