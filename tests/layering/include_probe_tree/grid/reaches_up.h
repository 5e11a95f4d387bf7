#pragma once

// A core file of the grid level that reaches above it twice.
#include <register/teacher_register.h>
#include "common/result.h"
#include "platform/qt_paths.h"
