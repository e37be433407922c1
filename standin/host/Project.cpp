#include "standin/host/Project.h"

namespace standin {

TLine& TArea::AddLine(SHORT nAddress, std::wstring_view lineName)
{
    return lines.Append(*this, lines, nAddress, lineName);
}

TProject::TProject(TModel& model, IDomRoot& hostRoot, IProjects& projects, std::wstring_view projectName)
    : TNode(model),
      root(hostRoot),
      siblings(projects),
      name(projectName),
      mainGroups(model, std::bind_front(&TProject::AddMainGroup, this))
{
}

TArea& TProject::AddArea(SHORT nAddress, std::wstring_view areaName)
{
    return areas.Append(*this, areas, nAddress, areaName);
}

TMainGroup& TProject::AddMainGroup(SHORT nAddress, std::wstring_view groupName)
{
    return mainGroups.Append(nAddress, groupName);
}

TDevice& TProject::AddDevice(TProgram& program)
{
    return devices.Append(tagDeviceHome{root, *this, devices}, program);
}

TDevice& TProject::AddDevice(TProgram& program, TLine& line, WORD wPhysicalAddress)
{
    TDevice& device = AddDevice(program);
    device.pLine = &line;
    device.address = VariantOf(VT_I2, LOBYTE(wPhysicalAddress));
    device.physicalAddress = VariantOf(VT_UI2, wPhysicalAddress);
    return device;
}

} // namespace standin
