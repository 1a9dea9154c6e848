// Compiled by the layering tests only, never linked: a header of the desktop program, which
// the program's own code reaches and the code below it must not.
#include "app/ChartWindowKind.h"
