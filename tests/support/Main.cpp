#include "standin/rig/Threads.h"

#include <gmock/gmock.h>
#include <objbase.h>

namespace {

/// Ends every process that a test started when the test ends, however it ends.
void BindChildrenToThisProcess()
{
    GetDesktopWindow(); // starts Wine's desktop process outside the job, so that it can serve the next test too
    JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits{};
    limits.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE;
    const HANDLE hJob = CreateJobObjectA(nullptr, nullptr);
    SetInformationJobObject(hJob, JobObjectExtendedLimitInformation, &limits, sizeof limits);
    AssignProcessToJobObject(hJob, GetCurrentProcess());
}

} // namespace

int main(int argc, char** argv)
{
    BindChildrenToThisProcess();
    return standin::RunToTheLastThread([&] {
        CoInitialize(nullptr);
        testing::InitGoogleMock(&argc, argv);
        return RUN_ALL_TESTS();
    });
}
