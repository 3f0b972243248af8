/*
 * Definition-set hooks of TDPD.
 */
#include "protocol/ProtocolData.h"

bool TDPD::GetProtocolText(std::string& S) noexcept {
  try {
    S.clear();
    for (char c : FProtocolText)
      if (static_cast<unsigned char>(c) >= 32) S += c;
    return true;
  } catch (...) {
    return false;
  }
}

bool TDPD::DefinitionsSelected() noexcept { return true; }

bool TDPD::DefinitionsAccepted() noexcept { return true; }
