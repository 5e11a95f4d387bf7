/*
 * Pulls in a Qt header beside a common one; building it is the check, and main does nothing.
 */
#include <QString>

#include "common/result.h"

int main() { return 0; }
