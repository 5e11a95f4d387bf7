/*
 * Converts a pixel height to twips by multiplying by kTwipsPerPixel.
 */
#include "platform/qt_display_probe.h"

#include "common/twips.h"

namespace kelvane {

int QtDisplayProbe::heightInTwips(int pixels) const { return pixels * kTwipsPerPixel; }

}  // namespace kelvane
