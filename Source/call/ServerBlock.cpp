#include "call/ServerBlock.h"

#include "dataservice/CdiFunction.h"
#include "platform/classlib/Form.h"

tagServerBlock::tagServerBlock() = default;
tagServerBlock::~tagServerBlock() = default;
