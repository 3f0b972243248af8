// The one wall-clock bound of the window tests. It catches a stall, never
// slowness: a window shows in well under a second, yet a busy machine, or a
// process held to a sliver of one core under the sanitizers, takes seconds.
// How fast something is shows in make bench or in a test's printed report.
#pragma once

namespace testsupport {

// Longer than anything a window test waits for unless it hangs, with room for
// a machine twenty times slower than usual under the sanitizers; Qt's own
// 5 s for a window to show leaves too little.
inline constexpr int kStallMs = 30000;

}  // namespace testsupport
