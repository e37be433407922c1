#include "tests/support/TestLink.h"

#include "dataservice/CdiFunction.h"

#include <utility>

namespace {

constexpr WPARAM SERVER_WINDOW = 0x5E0001;
constexpr WPARAM CLIENT_WINDOW = 0xC10002;

AnsiString Describe(const standin::TWireBytes& block)
{
    if (block.empty() || block.size() > 16)
        return Format(" %u bytes", block.size());
    AnsiString text;
    for (const std::uint8_t nByte : block)
        text += Format(" %02X", nByte);
    return text;
}

AnsiString Describe(UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    const AnsiString sender = wParam == SERVER_WINDOW ? "server" : std::to_string(wParam);
    return Format("0x%04X %s %ld", uMsg, sender.c_str(), lParam);
}

} // namespace

TTestRequest::TTestRequest(int nCode, standin::TWireBytes block)
    : m_Block(std::move(block)), m_CopyData{static_cast<ULONG_PTR>(nCode), m_Block.size(), m_Block.data()}
{
}

TTestRequest& TTestRequest::CutTo(std::size_t nSize)
{
    m_CopyData.cbData = nSize;
    return *this;
}

TTestLink::TTestLink(IDevice* pDevice)
{
    m_ServerBlock.pLog = &m_Logging;
    m_ServerBlock.ProfileInfo = std::make_unique<TProfileInfo>();
    m_ServerBlock.hWndServer = reinterpret_cast<HWND>(SERVER_WINDOW);
    m_ServerBlock.hWndClient = reinterpret_cast<HWND>(CLIENT_WINDOW);
    if (pDevice) {
        m_ServerBlock.spDevice = pDevice;
        // Its trace stays off, so that `fLog` shows the handlers' lines alone.
        m_ServerBlock.CdiFunction = std::make_unique<TCdiFunction>(nullptr, false, m_ServerBlock.spDevice);
    }
}

TExchange TTestLink::TakeExchange()
{
    RecordBoxes();
    return std::exchange(m_Exchange, {});
}

std::vector<AnsiString> TTestLink::TakeLines()
{
    auto lines = Log.Lines();
    Log.Clear();
    return lines;
}

LRESULT TTestLink::SendAck(TEnumEtsFunktion eCode)
{
    Record(Format("ack %d", eCode));
    if (OnAck)
        OnAck();
    return AckAnswer;
}

LRESULT TTestLink::SendCopyData()
{
    const COPYDATASTRUCT& reply = m_ServerBlock.CopyData;
    const auto* const pBytes = static_cast<const std::uint8_t*>(reply.lpData);
    m_LastReply.assign(pBytes, pBytes + reply.cbData);
    Record(Format("reply %lu:", reply.dwData) + Describe(m_LastReply));
    return ReplyAnswer;
}

void TTestLink::PostToClient(UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    Record("to client " + Describe(uMsg, wParam, lParam));
}

bool TTestLink::PostToServer(UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    Record("to server " + Describe(uMsg, wParam, lParam));
    return true;
}

void TTestLink::MemoAdd(const AnsiString& text)
{
    Record("memo " + standin::WithoutLineNumbers(text));
}

void TTestLink::Record(const AnsiString& event)
{
    RecordBoxes();
    m_Exchange.push_back(event);
}

void TTestLink::RecordBoxes()
{
    const auto messages = Boxes.Messages();
    for (; m_nBoxesRecorded < messages.size(); ++m_nBoxesRecorded)
        m_Exchange.push_back("box " + standin::WithoutLineNumbers(messages[m_nBoxesRecorded]));
}
