#pragma once

// A window may use every core level.
#include "grid/cell_index.h"
#include "startup/startup_sequence.h"
