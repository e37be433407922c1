#include "standin/host/SampleHost.h"

namespace standin {
namespace {

TProgram& AddDimmer(THost& host)
{
    constexpr SHORT nOneBit = 0, nFourBits = 3, nOneByte = 7;

    TProgram& program = host.AddProgram(L"Dimmen 1fach");
    TParameter& mode = program.AddParameter(L"Betriebsart", 1, 0, 2);
    TParameter& brightness = program.AddParameter(L"Einschalthelligkeit", 80, 0, 100);
    TParameter& delay = program.AddParameter(L"Verzögerung", 5);
    delay.pParent = &mode;
    delay.parentValue = VariantOf(VT_I4, 1);
    program.AddObject(L"Schalten", mode, nOneBit).function = L"Ein / Aus";
    program.AddObject(L"Dimmen", mode, nFourBits).function = L"Heller / Dunkler";
    program.AddObject(L"Rückmeldung", brightness, nOneByte).function = L"Helligkeitswert";
    return program;
}

void Describe(TProject& project)
{
    project.number = L"2004-17";
    project.contractNumber = L"V-0815";
    project.beginDate = 38340; // 19 December 2004
    project.endDate = project.beginDate + 90;
}

void Describe(TDevice& device, std::wstring_view description)
{
    device.text1 = L"Dimmaktor";
    device.text2 = L"DA 100";
    device.description = description;
}

} // namespace

TSampleHost::TSampleHost() : program(AddDimmer(*this))
{
    Describe(project);
    Describe(device, L"Dimmer Küche");
    Describe(neighbour, L"Dimmer Flur");
    Describe(foreignDevice, L"Dimmer Büro");
    area.AddLine(2, L"Wohnzimmer");
    project.AddArea(2, L"Obergeschoß").AddLine(1, L"Schlafräume");
    mainGroup.AddMiddleGroup(2, L"Flur").AddGroupAddress(1, L"Flurlicht schalten");
    project.AddMainGroup(2, L"Rollläden").AddMiddleGroup(0, L"Zentral").AddGroupAddress(1, L"Alle öffnen");
    neighbour.objects[0].Link(groupAddress);
}

} // namespace standin
