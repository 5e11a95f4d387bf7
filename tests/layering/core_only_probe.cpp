/*
 * Includes only common-level headers; building it is the check, and main does nothing.
 */
#include "common/message_boxes.h"
#include "common/result.h"

int main() { return 0; }
