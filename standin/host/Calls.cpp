#include "standin/host/Calls.h"

#include "standin/host/Object.h"

#include <algorithm>

namespace standin {

AnsiString TCalls::tagCall::Name() const
{
    return AnsiString(szInterface) + "::" + szMethod;
}

bool TCalls::tagCall::Matches(std::string_view call) const
{
    return call == szMethod || (call.ends_with(szMethod) && call == Name());
}

size_t TCalls::Count() const
{
    const std::scoped_lock lock(m_Mutex);
    return m_Calls.size();
}

size_t TCalls::Count(std::string_view call) const
{
    const std::scoped_lock lock(m_Mutex);
    return std::count_if(m_Calls.begin(), m_Calls.end(), [&](const tagCall& made) { return made.Matches(call); });
}

std::vector<AnsiString> TCalls::Names() const
{
    const std::scoped_lock lock(m_Mutex);
    std::vector<AnsiString> names;
    for (const tagCall& made : m_Calls)
        names.push_back(made.Name());
    return names;
}

void TCalls::Clear()
{
    const std::scoped_lock lock(m_Mutex);
    m_Calls.clear();
}

void TCalls::Fail(std::string_view call, HRESULT hr, const TObject* pOnly)
{
    const std::scoped_lock lock(m_Mutex);
    m_Faults.insert(m_Faults.begin(), {AnsiString(call), hr, pOnly});
}

void TCalls::FailNth(size_t n, HRESULT hr)
{
    const std::scoped_lock lock(m_Mutex);
    m_nUntilNth = n;
    m_hrNth = hr;
    m_Hit.clear();
}

AnsiString TCalls::Hit() const
{
    const std::scoped_lock lock(m_Mutex);
    return m_Hit;
}

void TCalls::Heal()
{
    const std::scoped_lock lock(m_Mutex);
    m_Faults.clear();
    m_nUntilNth = 0;
}

std::optional<HRESULT> TCalls::Enter(const TObject& object, const char* szMethod)
{
    const std::scoped_lock lock(m_Mutex);
    const tagCall& made = m_Calls.emplace_back(tagCall{object.InterfaceName(), szMethod});
    if (m_nUntilNth > 0 && --m_nUntilNth == 0) {
        m_Hit = made.Name();
        return m_hrNth;
    }
    for (const tagFault& fault : m_Faults) {
        if ((!fault.pOnly || fault.pOnly == &object) && made.Matches(fault.call))
            return fault.hr;
    }
    return std::nullopt;
}

} // namespace standin
