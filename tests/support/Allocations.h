#pragma once

/// How often operator new has been called so far, on any thread of the test program.
long OperatorNewCalls();
