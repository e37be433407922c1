#pragma once

// The host's object model, as far as the module calls it.
//
// A call answers S_OK, S_FALSE for "none", or a failure. Objects come with a reference and texts as BSTRs, both for
// the caller to give back.
//
// Assumed in these headers: the order of the methods, the widths of the numbers, and whatever is marked so.

#include "platform/host/DeviceModel.h"
#include "platform/host/Dom.h"
#include "platform/host/GroupModel.h"
#include "platform/host/ProgramModel.h"
#include "platform/host/TopologyModel.h"
