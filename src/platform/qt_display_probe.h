#pragma once

#include "common/display_probe.h"

namespace kelvane {

// Measures through the views' own mapping of twips to device-independent
// pixels: Qt scales those pixels to the screen, so the layouts keep their
// proportions at any dots per inch and the probe passes as long as the
// mapping stays at 15 twips to the pixel.
class QtDisplayProbe final : public DisplayProbe {
 public:
  int heightInTwips(int pixels) const override;
};

}  // namespace kelvane
