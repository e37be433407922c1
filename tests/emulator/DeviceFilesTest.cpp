/*
 * Checks how device files are found and copied. An import searches a source tree for a file named
 * after the device and puts it into the work directory; an export takes the path that the client
 * names and copies that file into the host's directory. Because offered files contain their own
 * relative path, reading the copy tells which candidate was chosen.
 */
#include "platform/classlib/Exception.h"
#include "platform/classlib/Files.h"
#include "tests/emulator/EmulatorFixture.h"

using namespace testing;
using namespace standin;

namespace {

class DeviceFiles : public TEmulatorFixture {
protected:
    DeviceFiles() { host.device.SetId(1234); }

    /// Each file holds its own path.
    void Offer(std::initializer_list<AnsiString> paths) const
    {
        for (const AnsiString& path : paths)
            WriteWholeFile(source + "\\" + path, path);
    }

    // An import that did not happen reads as empty text, which the tests use to show that nothing
    // was copied.
    AnsiString Imported(const AnsiString& name) const { return ReadWholeFile(installation.WorkDir() + "\\" + name); }

    /// An export whose client names this file.
    TCdiReturn Export(const AnsiString& path, const AnsiString& directory)
    {
        client.Play(TClientScript().Send(1102, ExportAnswer(path)));
        SAFEARRAY* pNames = nullptr;
        const TCdiReturn eResult = Emulator().ExportDevice(&pNames, ToWide(directory));
        // The array of names has to come back exactly when the export succeeds, so callers can
        // rely on null after a cancelled one.
        EXPECT_EQ(TSafeArray(pNames) != nullptr, eResult == CDI_OK);
        return eResult;
    }

    const AnsiString source = installation.Root() + "\\Import";
};

} // namespace

TEST_F(DeviceFiles, ImportTakesTheFirstFileNamedAfterTheDevice)
{
    const auto emulator = Emulator();
    EXPECT_EQ(emulator.CopyImportFiles(source), S_FALSE);

    // None of these matches: the first has more than one extension, the second merely begins with
    // the id, and in the third the id names a directory.
    Offer({"1234.tar.gz", "12345.dat", "1234\\other.dat"});
    EXPECT_EQ(emulator.CopyImportFiles(source), S_FALSE);

    // Both files match, and the one in the subdirectory is taken. The older file in the work
    // directory must be overwritten.
    Offer({"1234.vd1", "0\\deep\\1234.vd1"});
    WriteWholeFile(installation.WorkDir() + "\\1234.vd1", "an older import");
    EXPECT_EQ(emulator.CopyImportFiles(source), S_OK);
    EXPECT_EQ(Imported("1234.vd1"), "0\\deep\\1234.vd1");
}

TEST_F(DeviceFiles, ImportPrefersTheLastReadableIdParameter)
{
    Offer({"1234.dat", "77", "78.dat"});
    const auto emulator = Emulator();
    const auto nameIdParameter = [&](size_t nIndex, const wchar_t* szName, const CComVariant& value) {
        host.device.parameters[nIndex].definition.name = szName;
        host.device.parameters[nIndex].value = value;
    };

    nameIdParameter(0, L"deviceid", CComVariant(77L));
    // The text cannot be read as a number, so the 77 found before it stays in force and the
    // pattern never becomes part of a search.
    nameIdParameter(1, L"DeviceId", VariantOfText(L"..\\*"));
    EXPECT_EQ(emulator.CopyImportFiles(source), S_OK);
    EXPECT_EQ(Imported("77"), "77");

    // Later parameters win over earlier ones, and the name is compared without regard to case. A
    // parameter whose name cannot be read is passed over, so 78 is still found.
    nameIdParameter(2, L"DEVICEID", CComVariant(78L));
    host.calls.Fail("get_Name", E_FAIL, &host.device.parameters[0].definition);
    EXPECT_EQ(emulator.CopyImportFiles(source), S_OK);
    EXPECT_EQ(Imported("78.dat"), "78.dat");
    // The device's own id had a matching file all along, but a readable parameter takes its place.
    EXPECT_EQ(Imported("1234.dat"), "");
}

TEST_F(DeviceFiles, ImportCopiesNothingWhenTheHostFails)
{
    const std::pair<const char*, AnsiString> calls[] = {
        {"get_DeviceParameters", "m_ServerBlock.spDevice->get_DeviceParameters"},
        {"get_Count", "spDevParameterCollection->get_Count"},
        {"get_Item", "spDevParameterCollection->get_Item"},
        {"get_Parameter", "spDeviceParameter->get_Item"},
    };
    Offer({"1234.dat"});
    SwitchLogOn();
    const auto emulator = Emulator();
    for (const auto& [szCall, text] : calls) {
        log.Clear();
        // Healing first keeps the previous round's fault from striking before the one under test.
        host.calls.Heal();
        host.calls.Fail(szCall, E_ABORT);
        EXPECT_EQ(emulator.CopyImportFiles(source), E_ABORT);
        EXPECT_THAT(log.Lines(), ElementsAre("2 TCdiEmulator::CopyImportFiles# -ERROR- " + text));
    }
    EXPECT_EQ(Imported("1234.dat"), "");
}

TEST_F(DeviceFiles, ImportIsCancelledWhenItsFileCannotBeCopied)
{
    Offer({"1234.dat"});
    const AnsiString target = installation.WorkDir() + "\\1234.dat";
    // A directory that bears the target's name makes the copy fail.
    CreateDirectoryA(target.c_str(), nullptr);

    // The inner function throws and names the target; ImportDevice turns that into a cancel and
    // does not call the client.
    EXPECT_THAT([&] { Emulator().CopyImportFiles(source); }, ThrowsMessage<Exception>(EndsWith(" (" + target + ")")));
    EXPECT_EQ(Emulator().ImportDevice(ToWide(source)), CDI_CANCEL);
    EXPECT_THAT(client.Entries(), IsEmpty());
}

TEST_F(DeviceFiles, ExportStaysInsideItsDirectory)
{
    const AnsiString directory = installation.Root() + "\\Export\\Devices";
    WriteWholeFile(directory + "\\device.dat", "an older export");
    WriteWholeFile(installation.Root() + "\\device.dat", "the device");

    // The path climbs from bin to the work directory and from there to the root, so it means
    // device.dat in the root. Only the last name is kept for the target, which therefore stays
    // inside the given directory.
    EXPECT_EQ(Export(installation.WorkDir() + "\\bin/../../device.dat", directory), CDI_OK);
    EXPECT_EQ(ReadWholeFile(directory + "\\device.dat"), "the device");

    // Without a directory, or without a file name from the client, there is nothing to copy and
    // the export is cancelled.
    EXPECT_EQ(Export(installation.Root() + "\\device.dat", ""), CDI_CANCEL);
    EXPECT_EQ(Export("", directory), CDI_CANCEL);
}
