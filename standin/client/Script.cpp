#include "standin/client/Script.h"

#include <algorithm>
#include <iterator>

namespace standin {

TClientScript& TClientScript::OnCall(std::uint32_t nCode)
{
    m_nCall = nCode;
    return *this;
}

TClientScript& TClientScript::Send(std::uint32_t nCode, TWireBytes block, std::uint32_t nTimes)
{
    return Add(acSend, nCode, nTimes, std::move(block));
}

TClientScript& TClientScript::Walk(std::uint32_t nCode, std::vector<std::int32_t> ids)
{
    ids.insert(ids.begin(), 0);
    return Add(acWalk, nCode, 0, RequestBlock(ids));
}

TClientScript& TClientScript::Add(TAction eAction, std::uint32_t nCode, std::uint32_t nValue, TWireBytes block)
{
    m_Steps.push_back({{m_nCall, eAction, nCode, nValue}, std::move(block)});
    return *this;
}

std::vector<TStep> TClientScript::StepsOf(std::uint32_t nCall) const
{
    std::vector<TStep> steps;
    std::ranges::copy_if(m_Steps, std::back_inserter(steps), [&](const TStep& step) { return step.nCall == nCall; });
    if (!steps.empty())
        return steps;
    return nCall != 0 ? StepsOf(0) : TClientScript().Return(1).m_Steps;
}

std::string TClientScript::ToFile() const
{
    std::string file;
    Append(file, Conduct);
    for (const TStep& step : m_Steps)
        Append(file, step);
    return file;
}

TClientScript TClientScript::FromFile(std::string_view file)
{
    TClientScript script;
    if (Take(file, script.Conduct))
        script.m_Steps = ReadRecords<TStepHead>(file);
    return script;
}

} // namespace standin
