// A core file of the grid level that stays within its reach.
#include <string>
#include "common/result.h"
#include "grid/cell_index.h"
