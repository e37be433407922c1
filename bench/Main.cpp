// What the module costs, as four ratios. The two sides of a ratio take turns, so that a change in the machine's load
// meets both; each figure is a median, and a first round only warms up.

#include "bench/BareServer.h"
#include "platform/classlib/Exception.h"
#include "protocol/EtsFunktion.h"
#include "protocol/Results.h"
#include "standin/rig/Console.h"
#include "standin/rig/Rig.h"

#include <algorithm>
#include <chrono>

using namespace standin;

namespace {

double Median(std::vector<double> values)
{
    std::ranges::sort(values);
    return (values.at((values.size() - 1) / 2) + values.at(values.size() / 2)) / 2;
}

/// A figure is worthless unless the work behind it was done.
void Require(bool fHolds, const char* szWhat)
{
    if (!fHolds)
        throw Exception(Format("The benchmark has failed: %s.", szWhat));
}

void Edit(TRig& rig, TDevice& device, TClientScript script = {})
{
    rig.client.Forget();
    rig.client.Play(script.Return(1));
    Require(rig.EditParameters(device) == S_OK, "a call did not succeed");
    rig.host.calls.Clear();
}

/// The seconds per request of each stretch that the client has measured in its last call.
std::vector<double> TimesPerRequest(const TRig& rig)
{
    Require(rig.client.Rows(ekStop).empty() && rig.log.Lines().empty(), "a request was refused");
    std::vector<double> times;
    for (const auto& [nRequests, nAcks, nReplies, dSeconds] : rig.client.Measurements()) {
        Require(nAcks == nRequests && nReplies == nRequests, "a request was not answered");
        times.push_back(dSeconds / nRequests);
    }
    return times;
}

/// One client, within one call, reads an object of its device from the module and from a bare server by turns.
double Request(TRig& rig)
{
    constexpr std::uint32_t ROUNDS = 200, READS = 25;
    constexpr TEnumEtsFunktion CODE = FKT_DalGetDeviceObjectData;
    TDevice& device = rig.host.device;
    const TWireBytes read = RequestBlock({DAL_ONE, device.objects[0].Id(), device.Id()});

    Edit(rig, device, TClientScript().Send(CODE, read));
    const TWireBytes reply = rig.client.Blocks(CODE).at(0);
    Require(WordAt(reply, 0) == DAL_SUCCESS, "the read gave no record");
    const bench::TBareServer bare(reply.size());

    TClientScript script;
    for (std::uint32_t nRound = 0; nRound <= ROUNDS; ++nRound) {
        for (const HWND hWnd : {bare.Handle(), HWND{}})
            script.AimAt(hWnd).BeginMeasuring().Send(CODE, read, READS).EndMeasuring();
    }
    Edit(rig, device, script);

    const std::vector<double> times = TimesPerRequest(rig);
    std::vector<double> ratios;
    for (std::uint32_t nRound = 1; nRound <= ROUNDS; ++nRound)
        ratios.push_back(times.at(2 * nRound + 1) / times.at(2 * nRound));
    return Median(ratios);
}

/// A project with so many group addresses, and the walk through all of them.
class TWalk {
public:
    TWalk(TRig& rig, std::uint32_t nAddresses) : m_Rig(rig), m_Project(rig.host.AddProject())
    {
        m_Script.BeginMeasuring();
        for (std::uint32_t nGroup = 0; nGroup < nAddresses / ADDRESSES_PER_GROUP; ++nGroup)
            m_Script.Walk(FKT_DalGetSubGroupData, {0, AddFullGroup(nGroup).Id()});
        m_Script.EndMeasuring();
        m_nRequests = nAddresses + nAddresses / ADDRESSES_PER_GROUP;
    }

    /// In a call of its own, so the time includes the module's first reading of the project.
    double TimePerRecord() const
    {
        Edit(m_Rig, m_Device, m_Script);
        Require(m_Rig.client.Measurements().at(0).nRequests == m_nRequests, "the walk was not complete");
        return TimesPerRequest(m_Rig).at(0);
    }

private:
    static constexpr SHORT ADDRESSES_PER_GROUP = 250, GROUPS_PER_MAIN_GROUP = 8;

    TMiddleGroup& AddFullGroup(std::uint32_t nGroup)
    {
        if (nGroup % GROUPS_PER_MAIN_GROUP == 0)
            m_Project.AddMainGroup(nGroup / GROUPS_PER_MAIN_GROUP);
        TMiddleGroup& group = m_Project.mainGroups.items.back()->AddMiddleGroup(nGroup % GROUPS_PER_MAIN_GROUP);
        for (SHORT nAddress = 0; nAddress < ADDRESSES_PER_GROUP; ++nAddress)
            group.AddGroupAddress(nAddress, L"Licht schalten");
        return group;
    }

    TRig& m_Rig;
    TProject& m_Project;
    TDevice& m_Device = m_Project.AddDevice(m_Rig.host.program, m_Project.AddArea(1).AddLine(1), 0x1101);
    TClientScript m_Script;
    std::uint32_t m_nRequests = 0;
};

/// Each long walk is set against the short ones before and after it.
double Scale(TRig& rig)
{
    constexpr int ROUNDS = 3;
    const TWalk shortWalk(rig, 3'000), longWalk(rig, 30'000);
    shortWalk.TimePerRecord();

    std::vector<double> ratios;
    for (double dBefore = shortWalk.TimePerRecord(); ratios.size() < ROUNDS;) {
        const double dLong = longWalk.TimePerRecord();
        const double dAfter = shortWalk.TimePerRecord();
        ratios.push_back(2 * dLong / (std::exchange(dBefore, dAfter) + dAfter));
    }
    return Median(ratios);
}

/// From the making of the dialog object to its release, as the host sees it.
double Call(TRig& rig)
{
    constexpr int ROUNDS = 5;
    constexpr std::chrono::duration<double> FIXED_WAITS(0.1 + 2.5);
    Edit(rig, rig.host.device);

    std::vector<double> ratios;
    while (ratios.size() < ROUNDS) {
        const auto start = std::chrono::steady_clock::now();
        Require(rig.EditParameters(rig.host.device) == S_OK, "a call did not succeed");
        ratios.push_back((std::chrono::steady_clock::now() - start) / FIXED_WAITS);
    }
    return Median(ratios);
}

/// Writes of standard memory, each a pass, as the client sees them.
double Pass(TRig& rig)
{
    constexpr std::uint32_t ROUNDS = 15, WRITES = 20;
    constexpr double POLLS = 2 * 0.010;
    const TWireBytes data(12, 0xA5);

    TClientScript script;
    for (std::uint32_t nRound = 0; nRound <= ROUNDS; ++nRound)
        script.BeginMeasuring().Send(FKT_EibWriteMemBlock, WriteRequest(0x0100, data), WRITES).EndMeasuring();
    rig.client.Forget();
    rig.client.Play(script.Return(1));
    Require(rig.RunDownload(rig.host.device) == S_FALSE, "the download did not succeed");
    Require(rig.host.device.memory.Read(AS_STANDARD_MEMORY, 0x0100, data.size()) == data, "nothing was written");

    const std::vector<double> times = TimesPerRequest(rig);
    return Median({times.begin() + 1, times.end()}) / POLLS;
}

constexpr std::pair<const char*, double (*)(TRig&)> FIGURES[] = {
    {"request", Request}, {"scale", Scale}, {"call", Call}, {"pass", Pass}};

bool Bench(TArguments arguments)
{
    if (arguments.size() != 1)
        throw Exception("usage: tavo-bench MODULE.dll");
    for (const auto& [szName, measure] : FIGURES) {
        TRig rig({.Module = ToAnsi(FullPath(arguments[0]))});
        Print(Format("%s %.2f", szName, measure(rig)));
    }
    return true;
}

} // namespace

int main()
{
    return RunHostProgram(Bench);
}
