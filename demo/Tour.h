#pragma once

#include "demo/Stage.h"

namespace demo {

/// An installer's work with the stand-in client: adds a device, edits its parameters, links an object and downloads.
/// Stops at the first step that fails.
bool Tour(TStage& stage);

} // namespace demo
