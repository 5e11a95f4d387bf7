// Compiled as a file of the register level: its own level and the levels
// below it are in reach, and so is the header the upward probe cannot reach.
#include "common/message_boxes.h"
#include "common/result.h"
#include "grid/cell_index.h"
#include "register/teacher_register.h"

int main() { return 0; }
