#pragma once

#include <string>
#include <string_view>

namespace kelvane::grid {

// The tooltip of a cell whose register row has a share: this, the share, two
// blanks. The main window's recount and the arrangement engine's both write it.
inline constexpr std::u16string_view kShareTooltipLead = u"  ژمارهى پشك :  ";

// Replaces tooltip's text with the share's tooltip, keeping its storage.
inline void writeShareTooltip(std::u16string& tooltip, std::u16string_view share) {
  tooltip.assign(kShareTooltipLead).append(share).append(u"  ");
}

}  // namespace kelvane::grid
