/*
 * Does the bookkeeping behind the host's objects: their ids, the interfaces they withhold, and the
 * frame in which their calls run. Serve is the common path: it takes the model's lock, lets a
 * planned fault answer first, then checks for a zombie and at last does the work.
 */
#include "standin/host/Object.h"

#include "platform/host/Results.h"
#include "standin/host/HostAtWork.h"

#include <algorithm>
#include <cstring>

namespace standin {
namespace {

/// The compiler writes a name's length ahead of it.
const char* PlainName(const std::type_info& type)
{
    // "7IDevice" gives "IDevice".
    return type.name() + std::strspn(type.name(), "0123456789");
}

} // namespace

TObject::TObject(TModel& model, const std::type_info& mainInterface)
    : m_Model(model), m_szInterface(PlainName(mainInterface))
{
}

void TObject::SetId(LONG lId)
{
    // Several objects may share an id, so the entry to drop is found by its pointer. A new object
    // has none yet.
    const auto [first, end] = m_Model.m_Ids.equal_range(m_lId);
    const auto own = std::find_if(first, end, [&](const auto& entry) { return entry.second == this; });
    if (own != end)
        m_Model.m_Ids.erase(own);
    m_lId = lId;
    m_Model.m_Ids.emplace(lId, this);
}

void TObject::Offer(REFIID iid, bool fOffered)
{
    // Erasing first keeps one entry at most, even when an interface is switched off twice.
    std::erase(m_Withheld, iid);
    if (!fOffered)
        m_Withheld.push_back(iid);
}

bool TObject::IsOffered(REFIID iid) const
{
    return std::find(m_Withheld.begin(), m_Withheld.end(), iid) == m_Withheld.end();
}

HRESULT TObject::Serve(const std::function<HRESULT()>& work, const char* szMethod)
{
    const THostAtWork atWork;
    // The mutex is recursive, so work may call other objects of the model.
    const std::scoped_lock lock(m_Model.m_Mutex);
    if (const auto hrFault = m_Model.calls.Enter(*this, szMethod))
        return *hrFault;
    return m_fZombie && std::strcmp(szMethod, "QueryInterface") != 0 ? DOM_E_ZOMBIE : work();
}

HRESULT TObject::Take(VARIANT_BOOL& fKept, VARIANT_BOOL fGiven, const char* szMethod)
{
    const bool fValid = fGiven == VARIANT_TRUE || fGiven == VARIANT_FALSE;
    const auto take = [&] { return fValid ? CopyOut(fGiven, fKept) : E_INVALIDARG; };
    return Serve(std::cref(take), szMethod);
}

} // namespace standin
