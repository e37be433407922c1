#include "hostaccess/DazuIdDb.h"
#include "hostaccess/DazuIdDbMulti.h"
#include "platform/com/ComObject.h"

#include <gmock/gmock.h>

using testing::StrEq;
using testing::ThrowsMessage;

namespace {

struct TThing : TComObject<IUnknown> {
    explicit TThing(char cName) : cName(cName) {}
    char cName;
};

CComPtr<TThing> Thing(char cName)
{
    return MakeComObject<TThing>(cName);
}

using TTable = TDazuIdDb<TThing, int>;
using TIndex = TDazuIdDbMulti<TThing>;

AnsiString Rest(TTable& table)
{
    AnsiString names;
    for (CComPtr<TThing> sp; table.Next(sp) == S_OK;)
        names += sp->cName;
    return names;
}

AnsiString List(TIndex& index, LONG lId)
{
    AnsiString names;
    CComPtr<TThing> sp;
    for (HRESULT hr = index.First(lId, sp); hr == S_OK; hr = index.Next(lId, sp))
        names += sp->cName;
    return names;
}

} // namespace

TEST(IdTable, KeepsTheFirstObjectOfAnIdAndTheLastRecord)
{
    TTable table;
    table.Set(7, Thing('a'), 1);
    table.Set(7, Thing('b'), 2);

    CComPtr<TThing> sp;
    int nRecord = 0;
    ASSERT_EQ(table.Get(7, sp, nRecord), S_OK);
    EXPECT_EQ(table.Get(8, sp, nRecord), S_FALSE);
    EXPECT_EQ(sp->cName, 'a');
    EXPECT_EQ(nRecord, 2);

    table.Remove(7);
    EXPECT_EQ(Rest(table), "");
    EXPECT_EQ(table.First(sp), S_FALSE);
    EXPECT_EQ(sp.Reset(), 0u);
}

TEST(IdTable, EveryOperationMovesTheOneCursor)
{
    TTable table;
    CComPtr<TThing> sp;
    EXPECT_EQ(Rest(table), "");

    table.Set(30, Thing('c'));
    table.Set(10, Thing('a'));
    table.Set(20, Thing('b'));
    EXPECT_EQ(Rest(table), "bc");
    EXPECT_EQ(Rest(table), "");

    table.Set(20, Thing('x'));
    EXPECT_EQ(Rest(table), "c");

    table.Get(10, sp);
    EXPECT_EQ(Rest(table), "bc");

    table.First(sp);
    table.Get(15, sp);
    EXPECT_EQ(Rest(table), "");
}

TEST(IdIndex, ListsEachPointerOnceInTheOrderOfArrival)
{
    TIndex index;
    const CComPtr<TThing> spB = Thing('b');
    index.Add(17, spB);
    index.Add(18, spB);
    index.Add(17, Thing('a'));
    index.Add(17, spB);
    EXPECT_EQ(List(index, 17), "ba");
    EXPECT_EQ(List(index, 16), "");

    index.Remove(17, spB);
    EXPECT_EQ(List(index, 17), "a");
    EXPECT_EQ(List(index, 18), "b");
}

TEST(IdIndex, ContinuesOnlyTheWalkThatIsOpen)
{
    TIndex index;
    CComPtr<TThing> sp;
    const auto refuses = [&](LONG lId, const char* szMessage) {
        EXPECT_THAT([&] { index.Next(lId, sp); }, ThrowsMessage<Exception>(StrEq(szMessage)));
    };
    EXPECT_EQ(index.Next(17, sp), S_FALSE);

    const CComPtr<TThing> spA = Thing('a');
    index.Add(17, spA);
    index.Add(17, Thing('b'));
    index.Add(18, Thing('c'));
    refuses(17, "Wrong Id: expected: 0; received: 17");
    EXPECT_EQ(index.Next(0, sp), S_FALSE);

    // Neither a refusal nor a change that changes nothing disturbs the walk, and it never runs into the next id.
    index.First(17, sp);
    refuses(18, "Wrong Id: expected: 17; received: 18");
    index.Add(17, spA);
    index.Remove(18, spA);
    EXPECT_EQ(index.Next(17, sp), S_OK);
    EXPECT_EQ(index.Next(17, sp), S_FALSE);
    EXPECT_EQ(index.Next(17, sp), S_FALSE);
    EXPECT_EQ(sp->cName, 'b');

    index.Remove(17, spA);
    refuses(17, "Wrong Id: expected: 0; received: 17");
}
