#pragma once

#include <string_view>

#include "common/prompter.hpp"
#include "settings/dialog_outcome.hpp"
#include "settings/settings.hpp"

namespace azelo {

// Most characters a print dialog's box is read from.
inline constexpr std::size_t kPrintBoxChars = 7;

// OK of the print-scale dialog: reads the x (box101) and y (box102) scale factors
// (at most 7 characters each, blanks removed; not a number gives 0) into the
// settings with their texts (6 wide, 2 decimals). A factor above 1 is warned about
// through dialog; Cancel on the warning puts the earlier factors back. A factor of
// 0 or less is refused: the earlier factors are put back and the result is
// StayOpen. Otherwise the result is Close.
DialogOutcome AcceptScaleFactors(GraphPrintSettings& s, std::string_view box101,
                                 std::string_view box102, Prompter& dialog);

// OK of the print-origin dialog: reads the x (box101) and y (box102) origin offsets
// in millimetres the same way, with texts 7 wide, 2 decimals. A negative offset is
// refused: the earlier offsets are put back and the result is StayOpen. Otherwise
// the result is Close.
DialogOutcome AcceptPrintOrigin(GraphPrintSettings& s, std::string_view box101,
                                std::string_view box102, Prompter& dialog);

}  // namespace azelo
