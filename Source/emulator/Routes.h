#pragma once

#include "handlers/RequestHandler.h"

#include <map>
#include <typeindex>

/// The handlers of one server window: one of each class at most, made when it is first asked for.
class THandlers {
public:
    explicit THandlers(TClientLink& link) : m_Link(link) {}

    template <class THandler>
    THandler& Get()
    {
        auto& pHandler = m_Handlers[typeid(THandler)];
        if (!pHandler)
            pHandler = std::make_unique<THandler>(m_Link);
        return static_cast<THandler&>(*pHandler);
    }

private:
    TClientLink& m_Link;
    std::map<std::type_index, std::unique_ptr<TRequestHandler>> m_Handlers;
};

using TServe = void (*)(THandlers& handlers, const COPYDATASTRUCT& request);

/// Null for a bus request, whose way depends on the download, and for a code that nobody serves.
TServe RouteOf(TEnumEtsFunktion eCode);
