// What the module costs, as four ratios. The two sides of a ratio take turns, so that a change in the machine's load
// meets both; each figure is a median, and a first round only warms up.

#include "bench/BareServer.h"
#include "platform/classlib/Exception.h"
#include "protocol/DalRecords.h"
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

double MedianAfterFirst(const std::vector<double>& values)
{
    return Median({values.begin() + 1, values.end()});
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

/// Each stretch with the module against the stretch with the bare server that follows it.
std::vector<double> RatiosOfTurns(const TRig& rig)
{
    const std::vector<double> times = TimesPerRequest(rig);
    std::vector<double> ratios;
    for (std::size_t n = 0; n < times.size(); n += 2)
        ratios.push_back(times[n] / times.at(n + 1));
    return ratios;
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
        for (const HWND hWnd : {HWND{}, bare.Handle()})
            script.AimAt(hWnd).BeginMeasuring().Send(CODE, read, READS).EndMeasuring();
    }
    Edit(rig, device, script);
    return MedianAfterFirst(RatiosOfTurns(rig));
}

/// A project with so many group addresses, and the walk through all of them.
///
/// Two walks cannot take turns, since each needs a call of its own. So the client turns to a bare server after every
/// middle group, and a walk's time is told in bare requests of the same moments.
class TWalk {
public:
    TWalk(TRig& rig, std::uint32_t nAddresses) : m_Rig(rig), m_Project(rig.host.AddProject())
    {
        for (std::uint32_t nGroup = 0; nGroup < nAddresses / ADDRESSES_PER_GROUP; ++nGroup) {
            const LONG lGroupId = AddFullGroup(nGroup).Id();
            m_Script.AimAt(nullptr).BeginMeasuring().Walk(CODE, {0, lGroupId}).EndMeasuring();
            m_Script.AimAt(m_Bare.Handle()).BeginMeasuring().Send(CODE, RequestBlock({}), BARE_READS).EndMeasuring();
        }
    }

    /// The first middle group counts in full, since it bears the module's reading of the project.
    double CostPerRecord() const
    {
        Edit(m_Rig, m_Device, m_Script);
        const std::vector<TMeasurement> stretches = m_Rig.client.Measurements();
        for (std::size_t n = 0; n < stretches.size(); n += 2)
            Require(stretches[n].nRequests == ADDRESSES_PER_GROUP + 1, "the walk was not complete");
        const std::vector<double> costs = RatiosOfTurns(m_Rig);
        return (costs.at(0) + (costs.size() - 1) * MedianAfterFirst(costs)) / costs.size();
    }

private:
    static constexpr TEnumEtsFunktion CODE = FKT_DalGetSubGroupData;
    static constexpr SHORT ADDRESSES_PER_GROUP = 250, GROUPS_PER_MAIN_GROUP = 8, BARE_READS = 125;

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
    const bench::TBareServer m_Bare{sizeof(TDalResult) + sizeof(tagDalSubGroup)};
    TClientScript m_Script;
};

/// The long walk lies in the middle of the short ones.
double Scale(TRig& rig)
{
    const TWalk shortWalk(rig, 3'000), longWalk(rig, 30'000);
    shortWalk.CostPerRecord();

    std::vector<double> shortCosts = {shortWalk.CostPerRecord(), shortWalk.CostPerRecord()};
    const double dLongCost = longWalk.CostPerRecord();
    shortCosts.insert(shortCosts.end(), {shortWalk.CostPerRecord(), shortWalk.CostPerRecord()});
    return dLongCost / Median(shortCosts);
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
    return MedianAfterFirst(TimesPerRequest(rig)) / POLLS;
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
