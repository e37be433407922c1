// The bus requests that write and read the device's memory.

#include "plugin/download/ProcedureConversion.h"
#include "plugin/download/tavoHawkImpl.h"

namespace {

tagPass WritePass(const tagMemoryRequest& write, const TStep& writeStep)
{
    return {{{write.Location(), write.SegSize(), write.content}},
            {step::Connect(), step::OptimisticWriteOff(), writeStep, step::End()}};
}

tagPass ReadPass(const tagMemoryRequest& read, DWORD cbData, const TStep& loadStep)
{
    return {{{read.Location(), cbData}}, {step::Connect(), loadStep, step::End()}};
}

} // namespace

HRESULT TtavoHawkImpl::DoEibWriteMemBlock1(const tagHostCall& call)
{
    TRACE("Entry");
    const tagMemoryRequest write = ParseWriteMemBlock(m_Request);
    return BuildPass(WritePass(write, step::Write(write.dwMemStart, write.dwMemEnd)), call);
}

void TtavoHawkImpl::DoEibWriteMemBlock2(tagImage&)
{
    TRACE("Entry");
    AnswerWithWord();
}

HRESULT TtavoHawkImpl::DoEibReadMemBlock1(const tagHostCall& call)
{
    TRACE("Entry");
    const tagMemoryRequest read = ParseReadMemBlock(m_Request);
    TraceRange(read);
    // A length that does not fit 16 bits gives a segment that the answer refuses.
    return BuildPass(ReadPass(read, LOWORD(read.SegSize()), step::Load(read.dwMemStart, read.dwMemEnd)), call);
}

void TtavoHawkImpl::DoEibReadMemBlock2(tagImage& imageIn)
{
    TRACE("Entry");
    AnswerRead(ParseReadMemBlock(m_Request), imageIn);
}

HRESULT TtavoHawkImpl::DoEibWriteUserMemBlock1(const tagHostCall& call)
{
    TRACE("Entry");
    const tagMemoryRequest write = ParseUserMemBlock(m_Request);
    const TStep writeStep = step::WriteUser(ADM1_WriteVerifyUserMem, write.dwMemStart, write.dwMemEnd);
    return BuildPass(WritePass(write, writeStep), call);
}

void TtavoHawkImpl::DoEibWriteUserMemBlock2(tagImage&)
{
    TRACE("Entry");
    AnswerWithWord();
}

HRESULT TtavoHawkImpl::DoEibReadUserMemBlock1(const tagHostCall& call)
{
    TRACE("Entry");
    const tagMemoryRequest read = ParseUserMemBlock(m_Request);
    TraceRange(read);
    return BuildPass(ReadPass(read, read.SegSize(), step::LoadUser(read.dwMemStart, read.dwMemEnd)), call);
}

void TtavoHawkImpl::DoEibReadUserMemBlock2(tagImage& imageIn)
{
    TRACE("Entry");
    AnswerRead(ParseUserMemBlock(m_Request), imageIn);
}

HRESULT TtavoHawkImpl::DoEibExecuteProcedure1(const tagHostCall& call)
{
    TRACE("Entry");
    return BuildPass(ConvertProcedure(ParseExecuteProcedure(m_Request), DeviceModel(), Tracer()), call, hfAlways);
}

void TtavoHawkImpl::DoEibExecuteProcedure2(tagImage&)
{
    AnswerWithWord();
}
