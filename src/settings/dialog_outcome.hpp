#pragma once

namespace azelo {

// What a dialog does after its OK procedure: stay open for correction or close.
enum class DialogOutcome { StayOpen, Close };

}  // namespace azelo
