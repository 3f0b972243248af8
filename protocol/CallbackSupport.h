// What every field callback shares: the guard that turns any failure inside
// a callback into a False answer. Value texts are read with
// platform::ParseHex32 (platform/HexText.h), 32-bit results wrapped with
// platform::Wrap32 (platform/Numeric.h).
#pragma once

#include "platform/HexText.h"
#include "platform/Numeric.h"

namespace callbacks {

// Runs body() and answers its result; any exception becomes False.
template <typename Body>
inline bool Guard(Body&& body) noexcept {
  try {
    return body();
  } catch (...) {
    return false;
  }
}

}  // namespace callbacks
