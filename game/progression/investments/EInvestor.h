#pragma once

namespace Velmor {

/// The face that the investor makes beside a line of dialog.
enum class EInvestor { HAPPY, NEUTRAL, GRUMPY, LAUGH };

} // namespace Velmor
