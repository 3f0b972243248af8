// Placeholder until the generated tables land: the header of set 1 only.
#include "protocol/definitions/BuildDaDef.h"

#include "protocol/ProtocolData.h"

bool BuildDaDef(TDPD* Protocol, TDaDef* Def) noexcept {
  Def->Id = 1;
  Def->IdText = "1";
  Def->OnGetProtocolText = {Protocol, &TDPD::GetProtocolText};
  Def->OnSelected = {Protocol, &TDPD::DefinitionsSelected};
  Def->OnAccept = {Protocol, &TDPD::DefinitionsAccepted};
  Def->LastUsed = 50000.0;
  return BuildDaDefPart2(Protocol, Def);
}

bool BuildDaDefPart2(TDPD*, TDaDef*) noexcept { return true; }
