#include "platform/host/Results.h"
#include "standin/host/BoxWatcher.h"
#include "tests/dataservice/ServiceTest.h"

using standin::VariantOf;
using testing::ElementsAre;

namespace {

class Change : public TServiceTest {
protected:
    HRESULT Link(LONG lObjectId, LONG lSubGroupId, SHORT snSendFlag = -1)
    {
        return facade.CoLinkObjectToSubGroup(&lNewId, lObjectId, lSubGroupId, snSendFlag, false, false, false);
    }

    HRESULT Create(SHORT snMain, SHORT snMiddle, SHORT snSub, const AnsiString& name = "")
    {
        return facade.CoCreateGroupAddress(&lNewId, -1, snMain, snMiddle, snSub, "", "", name, false, false);
    }

    standin::TDeviceObject& object = host.device.objects[0];
    std::int32_t lNewId = 0;
};

} // namespace

TEST_F(Change, EachSetterChangesItsOwnFlag)
{
    const std::pair<HRESULT (TCdiFunction::*)(LONG, bool), size_t> setters[] = {
        {&TCdiFunction::SqlSetDeviceObjectReadFlag, 8},      {&TCdiFunction::SqlSetDeviceObjectWriteFlag, 10},
        {&TCdiFunction::SqlSetDeviceObjectCommFlag, 12},     {&TCdiFunction::SqlSetDeviceObjectTransFlag, 14},
        {&TCdiFunction::SqlSetDeviceObjectUpdateFlag, 2130},
    };
    for (const bool bValue : {false, true}) {
        ASSERT_EQ(facade.SqlSetSubGroupToObjectSendFlag(host.association.Id(), bValue), S_OK);
        ASSERT_EQ(read.Link(host.association.Id()), S_OK);
        EXPECT_EQ(read.record.WordAt(14), bValue);

        ASSERT_EQ(read.DeviceObject(object.Id()), S_OK);
        for (const auto& [setter, nOffset] : setters) {
            TByteImage expected = read.record;
            EXPECT_EQ((facade.*setter)(object.Id(), bValue), S_OK);
            ASSERT_EQ(read.DeviceObject(object.Id()), S_OK);
            EXPECT_TRUE(read.record.Equals(expected.Word(nOffset, bValue)));
        }
    }
}

TEST_F(Change, UnknownIdIsNotFound)
{
    EXPECT_EQ(facade.SqlSetDeviceObjectReadFlag(7, true), S_FALSE);
    EXPECT_EQ(facade.SqlSetSubGroupToObjectSendFlag(7, true), S_FALSE);
    EXPECT_EQ(facade.CoSetDeviceParameterValueLong(7, 1, false, false), S_FALSE);
    EXPECT_EQ(Link(7, host.freeGroupAddress.Id()), S_FALSE);
    EXPECT_EQ(Link(object.Id(), 7), S_FALSE);
    EXPECT_EQ(facade.CoUnlinkObjectFromSubGroup(object.Id(), host.freeGroupAddress.Id(), false), S_FALSE);
    EXPECT_EQ(facade.CoSetObjectName(0, 7, "Name"), S_FALSE);

    EXPECT_EQ(lNewId, 0);
    EXPECT_THAT(
        Remarks(),
        ElementsAre("0 TCdiSql::SqlSetDeviceObjectReadFlag# -S_FALSE- GetDeviceCommunicationObjectFromId Id = 7",
                    "0 TCdiSql::SqlSetSubGroupToObjectSendFlag# -S_FALSE- GetAssociation Id = 7",
                    "0 TEteCoFunction::CoSetDeviceParameterValueLong# -S_FALSE- GetDeviceParameter",
                    "0 TEteCoFunction::CoLinkObjectToSubGroup# -S_FALSE- GetDeviceCommunicationObjectFromId Id = 7",
                    "0 TEteCoFunction::CoLinkObjectToSubGroup# -S_FALSE- GetSubGroupFromId Id = 7",
                    "0 TEteCoFunction::CoUnlinkObjectFromSubGroup# -S_FALSE- GetAssociation",
                    "0 TEteCoFunction::CoSetObjectName# -S_FALSE- GetDeviceCommunicationObjectFromId Id = 7"));
}

TEST_F(Change, RefusalOfTheHostIsReturnedAndLogged)
{
    for (const char* szCall : {"put_UpdateEnabled", "put_Send", "put_Value", "put_Name", "Delete"})
        host.calls.Fail(szCall, E_ACCESSDENIED);

    EXPECT_EQ(facade.SqlSetDeviceObjectUpdateFlag(object.Id(), true), E_ACCESSDENIED);
    EXPECT_EQ(facade.CoSetDeviceParameterValueLong(host.device.parameters[0].Id(), 1, false, false), E_ACCESSDENIED);
    EXPECT_EQ(facade.CoSetObjectName(0, object.Id(), "Tür"), E_ACCESSDENIED);
    EXPECT_EQ(facade.CoUnlinkObjectFromSubGroup(object.Id(), host.groupAddress.Id(), false), E_ACCESSDENIED);
    EXPECT_EQ(Link(object.Id(), host.groupAddress.Id()), E_INVALIDARG);
    EXPECT_EQ(Create(1, 1, -3), DOM_E_VALUE_OUT_OF_RANGE);
    EXPECT_EQ(lNewId, 0);
    EXPECT_EQ(Link(object.Id(), host.freeGroupAddress.Id(), 1), E_ACCESSDENIED);
    EXPECT_EQ(lNewId, object.associations[1].Id());

    EXPECT_THAT(Remarks(),
                ElementsAre("2 TCdiSql::SqlSetDeviceObjectUpdateFlag# -ERROR- spDevCommObj->put_UpdateEnabled",
                            "2 TEteCoFunction::CoSetDeviceParameterValueLong# -ERROR- spDeviceParameter->put_Value",
                            "2 TEteCoFunction::CoSetObjectName# -ERROR- spDevCommObj->put_Name:Tür",
                            "2 TEteCoFunction::CoUnlinkObjectFromSubGroup# -ERROR- spAssociation->Delete();",
                            "2 TEteCoFunction::CreateSubGroup# -ERROR- spSubGroupCollection->Add",
                            "2 TEteCoFunction::CoCreateGroupAddress# -ERROR- CreateSubGroup Address: -3",
                            "2 TEteCoFunction::CoLinkObjectToSubGroup# -ERROR- spAssociation->put_Send"));
}

TEST_F(Change, ValueIsTakenOrItsRangeIsShown)
{
    const standin::TBoxWatcher user;
    auto& parameter = host.device.parameters[1];
    parameter.hrTaken = DOM_S_CHILDVISIBILITYCHANGED;

    EXPECT_EQ(facade.CoSetDeviceParameterValueLong(parameter.Id(), 100, false, false), S_OK);
    EXPECT_THAT(Remarks(),
                ElementsAre("0 TEteCoFunction::CoSetDeviceParameterValueLong# HRESULT = DOM_S_CHILDVISIBILITYCHANGED"));
    EXPECT_EQ(facade.CoSetDeviceParameterValueLong(parameter.Id(), -5, false, false), DOM_E_VALUE_OUT_OF_RANGE);

    ASSERT_EQ(read.DeviceParameter(parameter.Id()), S_OK);
    EXPECT_EQ(read.record.LongAt(18), 100);
    EXPECT_THAT(
        user.Boxes(),
        ElementsAre(testing::FieldsAre(
            "TEteCoFunction::CoSetDeviceParameterValueLong",
            "Error: spDeviceParameter->put_Value(varTmp)\n DOM_E_VALUE_OUT_OF_RANGE: Value is out of range.\nValue:-5",
            "")));
}

TEST_F(Change, LinkAndUnlinkAreSeenByTheFollowingReads)
{
    ASSERT_THAT(read.LinksOf(object.Id()), ElementsAre(host.association.Id()));

    ASSERT_EQ(Link(object.Id(), host.freeGroupAddress.Id()), S_OK);
    EXPECT_THAT(read.LinksOf(object.Id()), ElementsAre(host.association.Id(), lNewId));
    ASSERT_EQ(read.DeviceObject(object.Id()), S_OK);
    EXPECT_EQ(read.record.TextAt(16), "1/1/1 1/1/2");

    ASSERT_EQ(facade.CoUnlinkObjectFromSubGroup(object.Id(), host.groupAddress.Id(), false), S_OK);
    EXPECT_THAT(read.LinksOf(object.Id()), ElementsAre(lNewId));
    EXPECT_EQ(read.Link(host.association.Id()), S_FALSE);
}

TEST_F(Change, UnlinkWithoutBothIdsDeletesNothing)
{
    host.calls.Fail("GetLegacyId", E_FAIL, &host.association);

    EXPECT_EQ(facade.CoUnlinkObjectFromSubGroup(host.device.objects[1].Id(), 0, false), S_FALSE);
    EXPECT_EQ(facade.CoUnlinkObjectFromSubGroup(-1, host.freeGroupAddress.Id(), false), S_FALSE);
    EXPECT_EQ(host.calls.Count("Delete"), 0u);
}

TEST_F(Change, LinkSetsTheSendFlagUnlessItIsLeftToTheHost)
{
    // The host lets the first link of an object send, and no later one.
    const std::tuple<size_t, SHORT, int> cases[] = {{0, -1, 0}, {0, 2, 1}, {1, -1, 1}, {1, 0, 0}};
    for (const auto& [nObject, snSendFlag, nSends] : cases) {
        const LONG lObjectId = host.device.objects[nObject].Id();
        ASSERT_EQ(Link(lObjectId, host.freeGroupAddress.Id(), snSendFlag), S_OK);
        ASSERT_EQ(read.Link(lNewId), S_OK);
        EXPECT_EQ(read.record.WordAt(14), nSends) << "object " << nObject << ", flag " << snSendFlag;
        ASSERT_EQ(facade.CoUnlinkObjectFromSubGroup(lObjectId, host.freeGroupAddress.Id(), false), S_OK);
    }
}

TEST_F(Change, NewGroupAddressIsSeenWithItsLevelsAndCanBeLinked)
{
    ASSERT_EQ(read.SubGroup(host.groupAddress.Id()), S_OK);

    ASSERT_EQ(Create(5, 6, 7, "Tür öffnen"), S_OK);
    const LONG lSubGroupId = lNewId;
    ASSERT_EQ(read.SubGroup(lSubGroupId), S_OK);
    EXPECT_EQ(read.record.TextAt(12), "Tür öffnen");
    EXPECT_EQ(read.record.LongAt(112), 7);
    ASSERT_EQ(read.MiddleGroup(read.record.LongAt(2)), S_OK);
    EXPECT_EQ(read.record.TextAt(10), "Neue Mittelgruppe");
    EXPECT_EQ(read.record.LongAt(110), 6);
    ASSERT_EQ(read.MainGroup(read.record.LongAt(6)), S_OK);
    EXPECT_EQ(read.record.TextAt(10), "Neue Hauptgruppe");
    EXPECT_EQ(read.record.LongAt(110), 5);

    EXPECT_EQ(Create(5, 6, 7), S_OK);
    EXPECT_EQ(lNewId, lSubGroupId);
    EXPECT_EQ(Link(object.Id(), lSubGroupId), S_OK);
}

TEST_F(Change, CreationAddsOnlyTheLevelsThatAreMissing)
{
    EXPECT_EQ(Create(1, 1, 2, "Anderer Name"), S_OK);
    EXPECT_EQ(lNewId, host.freeGroupAddress.Id());
    EXPECT_EQ(host.calls.Count("Add"), 0u);

    auto& laterTwin = host.project.AddMainGroup(1);
    EXPECT_EQ(Create(1, 1, 2), S_OK);
    ASSERT_EQ(laterTwin.middleGroups.size(), 1u);
    EXPECT_EQ(laterTwin.middleGroups[0].groupAddresses[0].Id(), lNewId);
    EXPECT_EQ(laterTwin.middleGroups[0].groupAddresses[0].name, L"Neue Untergruppe");
    EXPECT_EQ(host.calls.Count("IMainGroups::Add"), 0u);
}

TEST_F(Change, GroupWithoutAnAddressIsNotTakenForAddressZero)
{
    host.groupAddress.address = standin::VariantOf(VT_NULL);
    host.freeGroupAddress.address = standin::VariantOf(VT_EMPTY);

    EXPECT_EQ(Create(1, 1, 0), S_OK);
    ASSERT_EQ(host.middleGroup.groupAddresses.size(), 3u);
    EXPECT_EQ(host.middleGroup.groupAddresses[2].Id(), lNewId);
}

TEST_F(Change, OnlyAnIntegerIsAnAddress)
{
    const struct {
        CComVariant address;
        SHORT snAddress;
        bool fTaken;
    } cases[] = {
        {VariantOf(VT_I2, 10), 10, true},
        {VariantOf(VT_UI1, 0x7700 + 11), 11, true},
        {VariantOf(VT_I1, 0xFF), -1, true},
        {VariantOf(VT_UI2, 0xFFFE), -2, true},
        {VariantOf(VT_I4, 0x10000 + 13), 13, true},
        {VariantOf(VT_UINT, 14), 14, true},
        {VariantOf(VT_I8, 0x1'0000'0000 + 15), 15, true},
        {VariantOf(VT_UI8, 16), 16, true},
        {standin::VariantOfDouble(3.0), 0, false},
        {VariantOf(VT_BOOL, 17), 17, false},
        {VariantOf(VT_DECIMAL, 18), 18, false},
        {VariantOf(VT_I2 | VT_BYREF, 19), 19, false},
        {standin::VariantOfText(L"20"), 20, false},
    };
    // Each group stands where no case asks, so that a group address added for one case is found by no other.
    std::vector<standin::TGroupAddress*> groups;
    for (const auto& given : cases) {
        groups.push_back(&host.middleGroup.AddGroupAddress(static_cast<SHORT>(100 + groups.size())));
        groups.back()->address = given.address;
    }
    for (size_t n = 0; n < std::size(cases); ++n) {
        SCOPED_TRACE(cases[n].address.vt);
        lNewId = 0;
        Create(1, 1, cases[n].snAddress);
        EXPECT_EQ(lNewId == groups[n]->Id(), cases[n].fTaken);
    }
}

TEST_F(Change, MainGroupsAreFetchedAgainOnlyAfterOneWasAdded)
{
    const auto fetchesOfARead = [&] {
        host.calls.Clear();
        EXPECT_EQ(read.MainGroup(-1, DAL_FIRST), S_OK);
        return host.calls.Count("get_MainGroups");
    };
    EXPECT_EQ(fetchesOfARead(), 1u);
    EXPECT_EQ(Create(1, 5, 1), S_OK);
    EXPECT_EQ(fetchesOfARead(), 0u);
    EXPECT_EQ(Create(5, 99, 1), DOM_E_VALUE_OUT_OF_RANGE);
    EXPECT_EQ(fetchesOfARead(), 1u);
}

TEST_F(Change, ObjectNameIsCutFrom49CharactersOn)
{
    const AnsiString name = TextOfLength("Licht", 48);
    EXPECT_EQ(facade.CoSetObjectName(0, object.Id(), name), S_OK);
    EXPECT_EQ(object.name, ToWide(name));
    EXPECT_EQ(facade.CoSetObjectName(0, object.Id(), name + "x"), S_OK);
    EXPECT_EQ(object.name, ToWide(name.substr(0, 46)) + L"...");
}
