#pragma once

#include "dataservice/CdiFunction.h"
#include "emulator/Routes.h"
#include "standin/host/SampleHost.h"
#include "tests/support/TestLink.h"

#include <gmock/gmock.h>

using standin::LongAt;
using standin::RequestBlock;
using standin::TextAt;
using standin::TWireBytes;
using standin::WordAt;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

inline constexpr std::int32_t UNKNOWN_ID = 9999;

/// A call for the sample host's device, in which the test plays the client. Its requests reach the handlers as the
/// client's do, by their code.
class RequestTest : public testing::Test {
protected:
    void TearDown() override
    {
        link.ServerBlock().CdiFunction.reset();
        link.ServerBlock().spDevice.Reset();
        EXPECT_EQ(host.References(), 0);
    }

    TExchange Send(int nCode, TWireBytes block = {}) { return Send(TTestRequest(nCode, std::move(block))); }

    TExchange Send(const COPYDATASTRUCT& request)
    {
        RouteOf(static_cast<TEnumEtsFunktion>(request.dwData))(m_Handlers, request);
        return link.TakeExchange();
    }

    /// The lines that a request writes with the log switched on. Its exchange is left in `traced`.
    std::vector<AnsiString> Trace(int nCode, TWireBytes block = {})
    {
        link.Log.Clear();
        link.ServerBlock().fLog = true;
        traced = Send(nCode, std::move(block));
        link.ServerBlock().fLog = false;
        return link.TakeLines();
    }

    standin::TSampleHost host;
    TTestLink link{&host.device};
    TExchange traced;

private:
    THandlers m_Handlers{link};
};
