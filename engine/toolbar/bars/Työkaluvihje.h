#pragma once
// The program's one balloon-tooltip object. The windows' tooltip set-up
// creates its window and registers their controls; until then setting a
// control's tip does nothing.
#include "engine/shell/windows/cTooltip.h"

cTooltip& Työkaluvihje();
