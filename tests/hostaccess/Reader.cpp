#include "tests/hostaccess/Reader.h"

namespace {

using TConverter = TDazUToCdiConverter;

template <class TObject, class... TParameters, class... TArgs>
LONG Answer(TConverter& converter, HRESULT (TConverter::*get)(CComPtr<TObject>&, TParameters...), TArgs&&... args)
{
    CComPtr<TObject> spFound;
    const HRESULT hr = (converter.*get)(spFound, args...);
    return hr == S_OK ? dynamic_cast<standin::TObject&>(*spFound.Get()).Id() : hr;
}

template <class... TObjects>
TRequest Walking(const char* szName, TKind eKind, LONG lParentId, const TObjects&... objects)
{
    return {szName, eKind, std::nullopt, lParentId, {objects.Id()..., S_FALSE}};
}

TRequest Finding(const char* szName, TKind eKind, const standin::TObject& object, bool fFound = true)
{
    return {szName, eKind, object.Id(), -1, {fFound ? object.Id() : S_FALSE}};
}

} // namespace

TReader::TReader(TShared& shared, standin::TDevice& device, const CDazuLogging* pLog, bool fLog)
    : TDazUToCdiConverter(pLog, fLog, device.Ptr(), shared.idManager, shared.commObjManagers,
                          shared.spDevParameterCollection)
{
}

LONG TReader::Read(TKind eKind, int nAccess, LONG lId, LONG lParentId)
{
    switch (eKind) {
    case Project: return Answer(*this, &TConverter::GetProject, lId, nAccess);
    case Area: return Answer(*this, &TConverter::GetArea, lId, lParentId, nAccess);
    case Line: return Answer(*this, &TConverter::GetLine, lId, lParentId, nAccess);
    case Device: return Answer(*this, &TConverter::GetDeviceFromId, lId);
    case MainGroup: return Answer(*this, &TConverter::GetMainGroup, lId, lParentId, nAccess);
    case MiddleGroup: return Answer(*this, &TConverter::GetMiddleGroup, lId, lParentId, nAccess);
    case SubGroup: return Answer(*this, &TConverter::GetSubGroup, lId, lParentId, nAccess);
    case DeviceObject: return Answer(*this, &TConverter::GetDeviceCommunicationObject, lId, nAccess);
    case ProgramObject: return Answer(*this, &TConverter::GetCommunicationObject, lId, lParentId, nAccess);
    case DeviceParameter:
        return Answer(*this, &TConverter::GetDeviceParameter, tagRecDeviceParameter(), lId, lParentId, nAccess);
    case Parameter: return Answer(*this, &TConverter::GetParameter, tagRecUIParameter(), lId, -1, -1, nAccess);
    case LinkOfObject: return Answer(*this, &TConverter::GetAssociation, lId, -1, lParentId, nAccess);
    case LinkOfSubGroup: return Answer(*this, &TConverter::GetAssociation, lId, lParentId, -1, nAccess);
    default: return Answer(*this, &TConverter::GetAssociation, -1, lId, lParentId, nAccess);
    }
}

TAnswers TReader::Walk(TKind eKind, LONG lParentId)
{
    constexpr size_t nEndless = 1000;
    TAnswers answers{First(eKind, lParentId)};
    while (IsObject(answers.back()) && answers.size() < nEndless)
        answers.push_back(Next(eKind, lParentId));
    return answers;
}

bool IsObject(LONG lAnswer)
{
    return lAnswer > S_FALSE;
}

TAnswers TRequest::Ask(TReader& reader) const
{
    return lId ? TAnswers{reader.One(eKind, *lId, lParentId)} : reader.Walk(eKind, lParentId);
}

std::vector<TRequest> PrepareRequests(standin::TSampleHost& host, bool fLocator)
{
    host.SetLocator(fLocator);
    auto& project = host.project;
    auto& foreignArea = host.foreignProject.areas[0];
    auto& otherMiddleGroup = project.mainGroups[1].middleGroups[0];
    auto& objects = host.device.objects;
    auto& parameters = host.device.parameters;
    auto& program = host.program;

    auto& otherProgram = host.AddProgram();
    auto& otherParameter = otherProgram.AddParameter(L"");
    auto& otherProgramObject = otherProgram.AddObject(L"", otherParameter);
    auto& otherDevice = project.AddDevice(otherProgram);

    auto& neighbourObject = host.neighbour.objects[0];
    auto& neighbourLink = neighbourObject.associations[0];
    auto& secondLink = objects[0].Link(host.freeGroupAddress);
    auto& secondNeighbourLink = neighbourObject.Link(host.freeGroupAddress);
    auto& hiddenLink = objects[2].Link(host.groupAddress);
    objects[2].fVisible = VARIANT_FALSE;

    // The walks of objects follow the ids, not the host's order.
    auto &object0 = objects[0], &object1 = objects[1], &object2 = objects[2];
    auto &programObject0 = program.objects[0], &programObject1 = program.objects[1];
    std::swap(objects.items[0], objects.items[2]);
    std::swap(program.objects.items[0], program.objects.items[1]);

    const LONG lFree = host.freeGroupAddress.Id();
    return {
        Walking("projects", Project, -1, project, host.foreignProject),
        Walking("areas", Area, project.Id(), host.area, project.areas[1]),
        Walking("areas of another project", Area, host.foreignProject.Id(), foreignArea),
        Walking("areas of no project", Area, host.line.Id()),
        Walking("lines", Line, host.area.Id(), host.line, host.area.lines[1]),
        Walking("lines of another area", Line, project.areas[1].Id(), project.areas[1].lines[0]),
        Walking("lines in another project", Line, foreignArea.Id()),
        Finding("own project", Project, project),
        Finding("other project", Project, host.foreignProject),
        Finding("own area", Area, host.area),
        Finding("other area", Area, project.areas[1]),
        Finding("area of another project", Area, foreignArea, false),
        Finding("own line", Line, host.line),
        Finding("other line", Line, host.area.lines[1]),
        Finding("line of another area", Line, project.areas[1].lines[0], false),

        Finding("own device", Device, host.device),
        Finding("neighbour", Device, host.neighbour),
        Finding("device of another project", Device, host.foreignDevice),
        Finding("no device", Device, host.line, false),

        Walking("main groups", MainGroup, -1, host.mainGroup, project.mainGroups[1]),
        Walking("middle groups", MiddleGroup, host.mainGroup.Id(), host.middleGroup, host.mainGroup.middleGroups[1]),
        Walking("middle groups of no main group", MiddleGroup, host.line.Id()),
        Walking("sub groups", SubGroup, host.middleGroup.Id(), host.groupAddress, host.freeGroupAddress),
        Walking("sub groups of no middle group", SubGroup, host.line.Id()),
        Finding("main group", MainGroup, project.mainGroups[1]),
        Finding("no main group", MainGroup, host.middleGroup, false),
        Finding("middle group", MiddleGroup, otherMiddleGroup),
        Finding("no middle group", MiddleGroup, host.mainGroup, false),
        Finding("sub group", SubGroup, otherMiddleGroup.groupAddresses[0]),
        Finding("no sub group", SubGroup, host.middleGroup, false),

        Walking("objects", DeviceObject, -1, object0, object1, object2),
        Finding("own object", DeviceObject, object1),
        Finding("neighbour's object", DeviceObject, host.neighbour.objects[1]),
        Finding("object in another project", DeviceObject, host.foreignDevice.objects[1], fLocator),

        Walking("objects of a parameter", ProgramObject, program.parameters[0]->Id(), programObject0, programObject1),
        Walking("objects of a parameter without any", ProgramObject, program.parameters[2]->Id()),
        Finding("program's object", ProgramObject, program.objects[2]),
        Finding("another program's object", ProgramObject, otherProgramObject, fLocator),

        Walking("values", DeviceParameter, host.device.Id(), parameters[0], parameters[1], parameters[2]),
        Walking("values, naming a neighbour", DeviceParameter, otherDevice.Id(), parameters[0], parameters[1],
                parameters[2]),
        {"values, naming a stranger", DeviceParameter, std::nullopt, host.foreignDevice.Id(), {E_INVALIDARG}},
        Finding("own value", DeviceParameter, parameters[1]),
        Finding("neighbour's value", DeviceParameter, host.neighbour.parameters[1]),
        Finding("value in another project", DeviceParameter, host.foreignDevice.parameters[1], false),
        Finding("own parameter", Parameter, *program.parameters[1]),
        Finding("another program's parameter", Parameter, otherParameter),
        Finding("no parameter", Parameter, parameters[1], false),

        Walking("links of an own object", LinkOfObject, object0.Id(), host.association, secondLink),
        Walking("links of a hidden object", LinkOfObject, object2.Id()),
        Walking("links of a neighbour's object", LinkOfObject, neighbourObject.Id(), neighbourLink,
                secondNeighbourLink),
        Walking("links of a sub group", LinkOfSubGroup, host.groupAddress.Id(), host.association, neighbourLink,
                hiddenLink),
        Walking("links of nothing", LinkOfObject, 0),
        Finding("own link", LinkOfObject, secondLink),
        Finding("neighbour's link", LinkOfObject, secondNeighbourLink),
        Finding("hidden link", LinkOfObject, hiddenLink, false),
        {"own pair", LinkBetween, lFree, object0.Id(), {secondLink.Id()}},
        {"neighbour's pair", LinkBetween, lFree, neighbourObject.Id(), {secondNeighbourLink.Id()}},
        {"hidden pair", LinkBetween, host.groupAddress.Id(), object2.Id(), {S_FALSE}},
        {"pair without a link", LinkBetween, lFree, object1.Id(), {S_FALSE}},
    };
}
