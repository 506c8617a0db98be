#pragma once

// The schedule computations are the kit's (ui/components/schedule/zv_schedule_kit.h); the schedule states include them by this name.
#include "ui/components/schedule/zv_schedule_kit.h"
