// Compiled as a file of the grid level: the register level is above it.
#include "common/result.h"
#include "register/teacher_register.h"

int main() { return 0; }
