#pragma once

#include "dataservice/CdiFunction.h"
#include "standin/host/Log.h"
#include "standin/host/SampleHost.h"
#include "tests/support/ByteImage.h"

#include <gmock/gmock.h>

/// What a reply area holds before a read, so that every byte that the read writes shows.
inline constexpr std::uint8_t UNTOUCHED = 0xEE;

/// Room for the largest record, and for what a fill might write behind it.
inline TByteImage ReplyArea()
{
    return TByteImage(2500, UNTOUCHED);
}

/// A text with umlauts that begins with `start` and has `nLength` bytes in ANSI.
inline AnsiString TextOfLength(AnsiString start, size_t nLength)
{
    start += " äöüÄÖÜß";
    start.resize(nLength, 'é');
    return start;
}

/// Reads one object of each kind by its id.
class TReader {
public:
    explicit TReader(TCdiFunction& facade) : m_Facade(facade) {}

    TByteImage record = ReplyArea();

    HRESULT Project(LONG lId, int nAccess = DAL_ONE)
    {
        return m_Facade.DalGetProjectData(nAccess, lId, record.As<tagDalProject>());
    }
    HRESULT Area(LONG lId, int nAccess = DAL_ONE, LONG lParentId = -1)
    {
        return m_Facade.DalGetAreaData(nAccess, lId, lParentId, record.As<tagDalArea>());
    }
    HRESULT Line(LONG lId, int nAccess = DAL_ONE, LONG lParentId = -1)
    {
        return m_Facade.DalGetLineData(nAccess, lId, lParentId, record.As<tagDalLine>());
    }
    HRESULT Device(LONG lId, int nAccess = DAL_ONE)
    {
        return m_Facade.DalGetDeviceData(nAccess, lId, -1, -1, -1, -1, record.As<tagDalDevice>());
    }
    HRESULT MainGroup(LONG lId, int nAccess = DAL_ONE)
    {
        return m_Facade.DalGetMainGroupData(nAccess, lId, -1, record.As<tagDalMainGroup>());
    }
    HRESULT MiddleGroup(LONG lId, int nAccess = DAL_ONE, LONG lParentId = -1)
    {
        return m_Facade.DalGetMiddleGroupData(nAccess, lId, lParentId, record.As<tagDalMiddleGroup>());
    }
    HRESULT SubGroup(LONG lId, int nAccess = DAL_ONE, LONG lParentId = -1)
    {
        return m_Facade.DalGetSubGroupData(nAccess, lId, lParentId, record.As<tagDalSubGroup>(), 0);
    }
    HRESULT Link(LONG lId, int nAccess = DAL_ONE, LONG lObjectId = -1, LONG lSubGroupId = -1)
    {
        return m_Facade.DalGetSubGroupToObjectData(nAccess, lId, lSubGroupId, lObjectId,
                                                   record.As<tagDalSubGroupToObject>());
    }
    HRESULT DeviceObject(LONG lId, int nAccess = DAL_ONE, LONG lParentId = -1)
    {
        return m_Facade.DalGetDeviceObjectData(nAccess, lId, lParentId, record.As<tagDalDeviceObject>());
    }
    HRESULT ProgramObject(LONG lId, int nAccess = DAL_ONE, LONG lParentId = -1)
    {
        return m_Facade.DalGetCommunicationObjectData(nAccess, lId, lParentId, -1, record.As<tagDalCommObject>());
    }
    HRESULT DeviceParameter(LONG lId, int nAccess = DAL_ONE, LONG lParentId = -1)
    {
        return m_Facade.DalGetDeviceParamData(nAccess, lId, lParentId, record.As<tagDalDeviceParam>());
    }
    HRESULT Parameter(LONG lId, int nAccess = DAL_ONE)
    {
        return m_Facade.DalGetParameterData(nAccess, lId, -1, -1, record.As<tagDalParameter>());
    }

    /// The ids at `nOffset` of the records of a walk, which has to end with S_FALSE.
    std::vector<LONG> Walk(size_t nOffset, const std::function<HRESULT(int nAccess)>& read)
    {
        std::vector<LONG> ids;
        HRESULT hr = read(DAL_FIRST);
        for (; hr == S_OK && ids.size() < 20; hr = read(DAL_NEXT))
            ids.push_back(record.LongAt(nOffset));
        EXPECT_EQ(hr, S_FALSE);
        return ids;
    }

    std::vector<LONG> LinksOf(LONG lObjectId)
    {
        return Walk(2, [&](int nAccess) { return Link(-1, nAccess, lObjectId); });
    }

private:
    TCdiFunction& m_Facade;
};

/// A facade for the device of the sample host, with its log switched on.
class TServiceTest : public testing::Test {
protected:
    /// The lines of the data service that are more than an entry line.
    std::vector<AnsiString> Remarks() const
    {
        std::vector<AnsiString> lines = log.Lines();
        std::erase_if(lines, [](const AnsiString& line) {
            return line.ends_with('#') || line.find("TDazUToCdiConverter::") != AnsiString::npos;
        });
        return lines;
    }

    standin::TSampleHost host;
    standin::TLog log;
    CDazuLogging writer;
    TCdiFunction facade{&writer, true, host.device.Ptr()};
    TReader read{facade};
};
