#pragma once

namespace kelvane {

// How tall a picture of the given height in pixels is in twips on this
// display: the windows' layouts are measured at 15 twips to the pixel.
class DisplayProbe {
 public:
  virtual ~DisplayProbe() = default;
  virtual int heightInTwips(int pixels) const = 0;
};

}  // namespace kelvane
