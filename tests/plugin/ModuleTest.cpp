// The built module as COM sees it: loading, registration, class objects and the frame of its objects.

#include "platform/classlib/Files.h"
#include "platform/com/Automation.h"
#include "platform/com/ComObject.h"
#include "platform/host/DeviceParameterDialog.h"
#include "plugin/Identifiers.h"
#include "standin/host/BoxWatcher.h"
#include "standin/host/Installation.h"
#include "standin/host/Log.h"
#include "standin/host/Plugin.h"

#include <gmock/gmock.h>
#include <shellapi.h>

using namespace std::string_literals;
using testing::ElementsAre;

namespace {

/// The optimised module, seen from the folder in which the tests run.
constexpr char PRODUCT_DLL[] = R"(..\..\tavoZed3.dll)";

constexpr char DIALOG[] = "tavoZed3.tavoEditParameterUI";
constexpr char DRIVER[] = "tavoZed3.tavoHawk";
constexpr char DATA_HANDLER[] = "tavoZed3.tavoDataHandler";

// An empty name reads the default value of the key, which is where COM keeps descriptions, class
// ids and server paths.
AnsiString ClassesValue(const AnsiString& key, const char* szName = "")
{
    return TRegistry::Open(HKEY_CLASSES_ROOT, key, KEY_READ).ReadString(szName);
}

// Waits for regsvr32 to end and gives its exit code, where 0 means success. The code is preset to
// an error, so that a program that could not be started or awaited does not pass for a success.
DWORD RunRegsvr32(const AnsiString& arguments)
{
    SHELLEXECUTEINFOA info{};
    info.cbSize = sizeof info;
    // Without this flag the shell returns no process handle, and there would be nothing to wait
    // for or to ask for the exit code.
    info.fMask = SEE_MASK_NOCLOSEPROCESS;
    info.lpFile = "regsvr32.exe";
    info.lpParameters = arguments.c_str();
    DWORD dwExitCode = ERROR_FILE_NOT_FOUND;
    if (ShellExecuteExA(&info) && WaitForSingleObject(info.hProcess, INFINITE) == WAIT_OBJECT_0)
        GetExitCodeProcess(info.hProcess, &dwExitCode);
    CloseHandle(info.hProcess);
    return dwExitCode;
}

// Follows the first implemented interface of the class to its type description. Any step that
// fails gives the null GUID, which then fails the comparison in the test.
GUID DefaultInterfaceOf(ITypeLib* pLibrary, const CLSID& clsid)
{
    CComPtr<ITypeInfo> spClass, spInterface;
    HREFTYPE hInterface = 0;
    TYPEATTR* pAttributes = nullptr;
    if (FAILED(pLibrary->GetTypeInfoOfGuid(clsid, &spClass)) || FAILED(spClass->GetRefTypeOfImplType(0, &hInterface)) ||
        FAILED(spClass->GetRefTypeInfo(hInterface, &spInterface)) || FAILED(spInterface->GetTypeAttr(&pAttributes)))
        return {};
    // The attributes belong to the type info, so the GUID is copied out before they are given
    // back.
    const GUID iid = pAttributes->guid;
    spInterface->ReleaseTypeAttr(pAttributes);
    return iid;
}

// Walks the import table of a module that is already loaded. The handle is the base address of the
// image, so the relative addresses in the headers can be added to it directly. The table ends at
// the descriptor whose name is zero.
std::vector<AnsiString> ImportsOf(HMODULE hModule)
{
    const auto* pBase = reinterpret_cast<const char*>(hModule);
    const auto* pHeaders =
        reinterpret_cast<const IMAGE_NT_HEADERS*>(pBase + reinterpret_cast<const IMAGE_DOS_HEADER*>(pBase)->e_lfanew);
    const DWORD dwImports = pHeaders->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT].VirtualAddress;
    std::vector<AnsiString> names;
    // The copied name is lowered in place, because the spelling in the import table may vary in
    // case while the list in the test is in lower case.
    for (auto* pImport = reinterpret_cast<const IMAGE_IMPORT_DESCRIPTOR*>(pBase + dwImports); pImport->Name; ++pImport)
        CharLowerA(names.emplace_back(pBase + pImport->Name).data());
    return names;
}

struct TPlainObject : TComObject<IUnknown> {
    // COM has no call that only reads the count, so one reference is added and dropped again; what
    // is left is the number held by others, 1 for an object that only its creator holds.
    ULONG References()
    {
        AddRef();
        return Release();
    }
};

// Members are destroyed in reverse order, so the plugin goes first, while the log and the
// installation that it uses still exist. Keep it last.
struct Module : testing::Test {
    standin::TInstallation installation;
    standin::TLog log;
    standin::TPlugin plugin;
};

} // namespace

TEST(Product, LoadsAndUnloadsWithNothingButWindows)
{
    const HMODULE hModule = LoadLibraryA(PRODUCT_DLL);
    ASSERT_NE(hModule, nullptr);
    // A subset check: a library may drop out of the imports, but a new one, such as a compiler
    // runtime, fails the test.
    EXPECT_THAT(ImportsOf(hModule),
                testing::IsSubsetOf({"advapi32.dll", "gdi32.dll", "kernel32.dll", "msvcrt.dll", "ole32.dll",
                                     "oleaut32.dll", "shell32.dll", "shlwapi.dll", "user32.dll", "version.dll"}));
    for (const char* szExport : {"DllCanUnloadNow", "DllGetClassObject", "DllRegisterServer", "DllUnregisterServer",
                                 "MorvEnumWindowsProc", "ShowZed3EnumWindowsProc"})
        EXPECT_NE(GetProcAddress(hModule, szExport), nullptr) << szExport;
    FreeLibrary(hModule);
    // A handle found here would mean that something still holds the module after the only load of
    // this test has been given back.
    EXPECT_EQ(GetModuleHandleA("tavoZed3.dll"), nullptr);
}

TEST(Product, IsRegisteredAndUnregisteredByRegsvr32WithoutAnIniFile)
{
    const struct {
        AnsiString progId;
        const char* szDescription;
        const char* szThreadModel;
    } classes[] = {{DIALOG, "Dialog-Aufruf für tavo CdiEditParameter()", "Apartment"},
                   {DRIVER, "Download-Treiber für tavo-Geräte", "Free"},
                   {DATA_HANDLER, "Data Handler der tavo CDI-Emulation", "Free"}};

    // The /s switch suppresses the result box, which would otherwise keep regsvr32 open and the
    // wait without limit from ending.
    ASSERT_EQ(RunRegsvr32("/s "s + PRODUCT_DLL), 0u);
    std::vector<AnsiString> keys;
    for (const auto& c : classes) {
        // The class id is looked up through the ProgID rather than taken from the header, so the
        // link between both keys is tested as well.
        const AnsiString key = "CLSID\\" + ClassesValue(c.progId + "\\CLSID");
        EXPECT_EQ(ClassesValue(c.progId), c.szDescription);
        EXPECT_EQ(ClassesValue(key), c.szDescription);
        EXPECT_TRUE(FileExists(ClassesValue(key + "\\InprocServer32")));
        EXPECT_EQ(ClassesValue(key + "\\InprocServer32", "ThreadingModel"), c.szThreadModel);
        EXPECT_EQ(ClassesValue(key + "\\ProgID"), c.progId);
        EXPECT_EQ(ClassesValue(key + "\\Version"), "1.0");
        EXPECT_EQ(ClassesValue("TypeLib\\" + ClassesValue(key + "\\Typelib") + "\\1.0"), "tavoZed3 Bibliothek");
        // Remembered now, because the class id can no longer be looked up once the ProgID has been
        // removed.
        keys.insert(keys.end(), {key, c.progId});
    }

    ASSERT_EQ(RunRegsvr32("/s /u "s + PRODUCT_DLL), 0u);
    // A null handle means that the key could not be opened: both the class key and the ProgID key
    // have to be gone.
    for (const AnsiString& key : keys)
        EXPECT_EQ(TRegistry::Open(HKEY_CLASSES_ROOT, key, KEY_READ).Handle(), nullptr) << key;
}

TEST(Product, IsRegisteredUnderItsShortPathWhenThatHoldsABlank)
{
    const standin::TInstallation installation;
    // The blank in the folder name is the point of this copy; the path from which the module is
    // loaded contains it, the registered one must not.
    const AnsiString path = installation.Root() + R"(\Common\MORV Dodadu\tavoZed3.dll)";
    ASSERT_TRUE(CopyFileA(PRODUCT_DLL, path.c_str(), FALSE));
    const standin::TPlugin plugin(path);

    const AnsiString server = ClassesValue("CLSID\\" + ClassesValue(DIALOG + "\\CLSID"s) + "\\InprocServer32");
    EXPECT_THAT(server, testing::Not(testing::HasSubstr(" ")));
    CComPtr<IDeviceParameterDialog> spDialog;
    // The changed path must still lead to the module, so an object is made as well.
    EXPECT_EQ(plugin.Create(DIALOG, spDialog), S_OK);
}

TEST(Product, DeclaresItsClassesInItsTypeLibrary)
{
    CComPtr<ITypeLib> spLibrary;
    // REGKIND_NONE loads the library without registering it, so the test leaves the registry
    // alone.
    ASSERT_EQ(LoadTypeLibEx(ToWide(PRODUCT_DLL).c_str(), REGKIND_NONE, &spLibrary), S_OK);
    EXPECT_EQ(spLibrary->GetTypeInfoCount(), 6u);
    EXPECT_EQ(DefaultInterfaceOf(spLibrary.Get(), CLSID_tavoEditParameterUI), __uuidof(IDeviceParameterDialog));
    EXPECT_EQ(DefaultInterfaceOf(spLibrary.Get(), CLSID_tavoHawk), __uuidof(ItavoHawk));
    EXPECT_EQ(DefaultInterfaceOf(spLibrary.Get(), CLSID_tavoDataHandler), __uuidof(ItavoDataHandler));

    CComPtr<ITypeInfo> spHawk;
    CComBSTR help;
    ASSERT_EQ(spLibrary->GetTypeInfoOfGuid(__uuidof(ItavoHawk), &spHawk), S_OK);
    // MEMBERID_NIL asks for the description of the interface itself, not of one of its members.
    spHawk->GetDocumentation(MEMBERID_NIL, nullptr, &help, nullptr, nullptr);
    EXPECT_EQ(help.Ansi(), "Schnittstelle für tavoHawk Objekt");
}

TEST(Product, TracesItsArbiterAsItsIniFileSays)
{
    // With tracing on, the lines follow one driver through the arbiter: it is set up with all
    // three flags FALSE, creating the driver turns fHawk to TRUE, and releasing it turns fHawk
    // back to FALSE. With tracing off, no arbiter line may appear.
    const struct {
        const char* szOn;
        std::vector<AnsiString> lines;
    } switches[] = {
        {"1",
         {"0 TInUse::TInUse# - Entry", "0 TInUse::TInUse# - fHawk=FALSE fUI=FALSE fData=FALSE",
          "0 TInUse::TInUse# - Exit", "0 TInUse::CheckHawk# - Entry",
          "0 TInUse::CheckHawk# - fHawk=TRUE fUI=FALSE fData=FALSE Return=TRUE", "0 TInUse::FreeHawk# - Entry",
          "0 TInUse::FreeHawk# - fHawk=FALSE fUI=FALSE fData=FALSE Return=FALSE"}},
        {"0", {}},
    };
    for (const auto& row : switches) {
        const standin::TInstallation installation;
        // Has to come before the module is loaded, because the arbiter already traces its own
        // construction.
        installation.Set("Log", "fOn", row.szOn);
        standin::TLog log;
        {
            // Each row loads the module anew, and with it a new arbiter.
            const standin::TPlugin plugin;
            CComPtr<IUnknown> spDriver;
            EXPECT_EQ(plugin.Create(DRIVER, spDriver), S_OK);
        }
        // Read only after the inner block has ended, as the FreeHawk lines are written when the
        // driver is released there.
        auto lines = log.Lines();
        std::erase_if(lines, [](const AnsiString& line) { return line.find("TInUse::") == AnsiString::npos; });
        EXPECT_EQ(lines, row.lines) << "fOn=" << row.szOn;
    }
}

TEST_F(Module, StaysLoadedForObjectsAndLocksOnly)
{
    CComPtr<IClassFactory> spFactory, spAgain;
    // An interface id serves as a class id that the module does not know.
    EXPECT_EQ(plugin.GetClassObject(IID_IUnknown, IID_IClassFactory, &spFactory), CLASS_E_CLASSNOTAVAILABLE);
    EXPECT_EQ(plugin.GetClassObject(CLSID_tavoHawk, IID_IClassFactory, nullptr), E_POINTER);
    ASSERT_EQ(plugin.GetClassObject(CLSID_tavoHawk, IID_IClassFactory, &spFactory), S_OK);
    ASSERT_EQ(plugin.GetClassObject(CLSID_tavoHawk, IID_IClassFactory, &spAgain), S_OK);
    // Repeated requests give the same class object. Both pointers are still held at the next
    // check, so a class object alone does not keep the module loaded; a lock or a living object
    // does.
    EXPECT_EQ(spFactory.Get(), spAgain.Get());
    EXPECT_EQ(plugin.CanUnloadNow(), S_OK);

    spFactory->LockServer(TRUE);
    EXPECT_EQ(plugin.CanUnloadNow(), S_FALSE);
    spFactory->LockServer(FALSE);

    CComPtr<IUnknown> spObject;
    // The class does not offer IStream, so creation fails at the interface query. The object made
    // for it must be gone again, or the module could never be unloaded.
    EXPECT_EQ(spFactory->CreateInstance(nullptr, IID_IStream, &spObject), E_NOINTERFACE);
    EXPECT_EQ(plugin.CanUnloadNow(), S_OK);
    EXPECT_EQ(spFactory->CreateInstance(nullptr, IID_IUnknown, &spObject), S_OK);
    EXPECT_EQ(plugin.CanUnloadNow(), S_FALSE);
    spObject = nullptr;
    EXPECT_EQ(plugin.CanUnloadNow(), S_OK);
}

TEST_F(Module, AggregatesAnObjectIntoAnOuterOne)
{
    CComPtr<IClassFactory> spFactory;
    ASSERT_EQ(plugin.GetClassObject(CLSID_tavoEditParameterUI, IID_IClassFactory, &spFactory), S_OK);
    const auto spOuter = MakeComObject<TPlainObject>();
    CComPtr<IUnknown> spInner, spIdentity;
    CComPtr<IDeviceParameterDialog> spDialog;
    // While an object is being aggregated, COM allows only IUnknown to be asked for, since the
    // outer object needs the inner one's own IUnknown to control its life.
    EXPECT_EQ(spFactory->CreateInstance(spOuter.Get(), __uuidof(IDeviceParameterDialog), &spDialog),
              CLASS_E_NOAGGREGATION);
    ASSERT_EQ(spFactory->CreateInstance(spOuter.Get(), IID_IUnknown, &spInner), S_OK);
    // The inner object must not hold a reference to the outer one; the two would keep each other
    // alive.
    EXPECT_EQ(spOuter->References(), 1u);

    ASSERT_EQ(spInner.As(&spDialog), S_OK);
    // References to the inner object's other interfaces count on the outer object, hence 2: the
    // test's own and the one of spDialog.
    EXPECT_EQ(spOuter->References(), 2u);
    spDialog.As(&spIdentity);
    // Asking any interface for IUnknown has to lead to the outer object, so that both appear as
    // one.
    EXPECT_EQ(spIdentity.Get(), spOuter.Get());
    // Released ahead of spInner, for this reference counts on the outer object and does not keep
    // the inner one alive.
    spDialog = nullptr;
    spInner = nullptr;
    EXPECT_EQ(plugin.CanUnloadNow(), S_OK);
}

// The driver and the data handler claim the emulator when they are created, the dialog only when
// it is shown. That is why the dialog can be created beside a holder, but not opened.
TEST_F(Module, LetsOneObjectAtATimeHaveTheEmulator)
{
    CComPtr<IUnknown> spHolder, spRefused;
    CComPtr<IDeviceParameterDialog> spDialog;
    for (const char* szHolder : {DRIVER, DATA_HANDLER}) {
        ASSERT_EQ(plugin.Create(szHolder, spHolder), S_OK);
        ASSERT_EQ(plugin.Create(DIALOG, spDialog), S_OK);
        EXPECT_EQ(spDialog->ShowModal(nullptr), E_ACCESSDENIED);
        spDialog = nullptr;
        // Three attempts in a row, because the end of a refused object must not give back the
        // holder's claim: if it did, the next attempt would succeed.
        for (const char* szRefused : {DRIVER, DATA_HANDLER, DRIVER})
            EXPECT_EQ(plugin.Create(szRefused, spRefused), E_ACCESSDENIED);
        // Ends the claim; otherwise the data handler could not be created in the second round.
        spHolder = nullptr;
    }
    EXPECT_EQ(plugin.CanUnloadNow(), S_OK);
}

TEST_F(Module, MakesNoObjectUntilTheIniFileIsThere)
{
    standin::TBoxWatcher watcher;
    DeleteFileA(installation.ModuleIni().c_str());
    CComPtr<IUnknown> spObject;
    for (const char* szProgId : {DIALOG, DRIVER, DATA_HANDLER})
        EXPECT_EQ(plugin.Create(szProgId, spObject), E_UNEXPECTED);
    // One message for each attempt: the module looks for the file anew each time.
    EXPECT_EQ(watcher.Messages(), std::vector(3, "Ini-File not found:\n " + installation.ModuleIni()));
    EXPECT_EQ(plugin.CanUnloadNow(), S_OK);

    // An empty file is enough, and the module that has refused before now makes objects without
    // being loaded again.
    standin::WriteWholeFile(installation.ModuleIni(), "");
    EXPECT_EQ(plugin.Create(DRIVER, spObject), S_OK);
}

TEST_F(Module, DialogKeepsOneObjectAndOpensOnce)
{
    const auto spFirst = MakeComObject<TPlainObject>();
    const auto spSecond = MakeComObject<TPlainObject>();
    IUnknown* objects[] = {spFirst.Get(), spSecond.Get(), nullptr};
    CComPtr<IDeviceParameterDialog> spDialog;
    ASSERT_EQ(plugin.Create(DIALOG, spDialog), S_OK);

    EXPECT_EQ(spDialog->SetObjects(1, &objects[0]), S_OK);
    // A null array and a null entry are refused alike, and so is more than one object. None of the
    // refusals may disturb the object already set, which the count of 2 below confirms.
    EXPECT_EQ(spDialog->SetObjects(1, nullptr), E_POINTER);
    EXPECT_EQ(spDialog->SetObjects(1, &objects[2]), E_POINTER);
    EXPECT_EQ(spDialog->SetObjects(2, objects), E_ACCESSDENIED);
    EXPECT_EQ(spFirst->References(), 2u);
    EXPECT_EQ(spDialog->SetObjects(1, &objects[1]), S_OK);
    // Setting another object releases the previous one, which leaves only the test's own
    // reference.
    EXPECT_EQ(spFirst->References(), 1u);

    // The plain object offers nothing beyond IUnknown, so the dialog cannot use it. The attempt
    // still uses up the dialog's only opening, and the second call is refused for that reason.
    EXPECT_EQ(spDialog->ShowModal(nullptr), E_NOINTERFACE);
    EXPECT_EQ(spDialog->ShowModal(nullptr), E_ACCESSDENIED);
    spDialog = nullptr;
    EXPECT_EQ(spSecond->References(), 1u);
    // Errors are logged although tracing has not been switched on. The refused second opening
    // leaves no line.
    EXPECT_THAT(log.Lines(), ElementsAre("2 TtavoEditParameterUIImpl::ShowModal# -ERROR- E_NOINTERFACE"));
}

TEST_F(Module, DialogTracesItsLife)
{
    installation.Set("Log", "fOn", "1");
    CComPtr<IDeviceParameterDialog> spDialog;
    ASSERT_EQ(plugin.Create(DIALOG, spDialog), S_OK);
    IUnknown* pNone = nullptr;
    // A count of zero is valid and leaves the dialog without an object, so that ShowModal then
    // gives E_UNEXPECTED.
    EXPECT_EQ(spDialog->SetObjects(0, &pNone), S_OK);
    EXPECT_EQ(spDialog->ShowModal(nullptr), E_UNEXPECTED);
    spDialog = nullptr;

    auto lines = log.Lines();
    std::erase_if(lines, [](const AnsiString& line) { return line.starts_with("0 TInUse::"); });
    EXPECT_THAT(lines,
                ElementsAre("0 TtavoEditParameterUIImpl::FinalConstruct#", "0 TtavoEditParameterUIImpl::SetObjects#",
                            "0 TtavoEditParameterUIImpl::SetObjects# HRESULT = S_OK",
                            "0 TtavoEditParameterUIImpl::ShowModal#",
                            "0 TtavoEditParameterUIImpl::ShowModal# HRESULT = E_UNEXPECTED",
                            "0 TtavoEditParameterUIImpl::~TtavoEditParameterUIImpl#"));
    // With the dialog gone nothing may hold on to the log, even though the module is still loaded.
    EXPECT_EQ(log.References(), 0u);
}
