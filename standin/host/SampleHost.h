#pragma once

#include "standin/host/Host.h"

namespace standin {

/// A small installation for tests, demo and benchmark. Its program is "Man:76/App:4711/Ver:1".
///
/// project "Wohnhaus Müller"
///     area 1: line 1 with `device` 1.1.5 and `neighbour` 1.1.6; line 2, empty
///     area 2: line 1, empty
///     group addresses 1/1/1, 1/1/2, 1/2/1 and 2/0/1; the first object of both devices is linked to 1/1/1
/// project "Bürogebäude"
///     area 1: line 1 with `foreignDevice` 1.1.1
class TSampleHost : public THost {
public:
    TSampleHost();

    /// Three parameters, the last a child of the first; three objects, two under the first parameter and one under
    /// the second.
    TProgram& program;

    TProject& project = AddProject(L"Wohnhaus Müller");
    TArea& area = project.AddArea(1, L"Erdgeschoß");
    TLine& line = area.AddLine(1, L"Küche und Flur");
    TDevice& device = project.AddDevice(program, line, 0x1105);
    TDevice& neighbour = project.AddDevice(program, line, 0x1106);

    TMainGroup& mainGroup = project.AddMainGroup(1, L"Beleuchtung");
    TMiddleGroup& middleGroup = mainGroup.AddMiddleGroup(1, L"Küche");
    TGroupAddress& groupAddress = middleGroup.AddGroupAddress(1, L"Küchenlicht schalten");
    TGroupAddress& freeGroupAddress = middleGroup.AddGroupAddress(2, L"Küchenlicht dimmen");
    TAssociation& association = device.objects[0].Link(groupAddress);

    TProject& foreignProject = AddProject(L"Bürogebäude");
    TDevice& foreignDevice = foreignProject.AddDevice(program, foreignProject.AddArea(1).AddLine(1), 0x1101);
};

} // namespace standin
