// TDPD: the one object whose methods a definition set binds into its field
// callback slots and hooks. Its fields carry values from one field's callback
// to later fields' callbacks; they start at zero and are never reset.
#pragma once

#include <cstdint>
#include <string>

class TDPD {
 public:
  // Definition-set hooks.
  bool GetProtocolText(std::string& S) noexcept;
  bool DefinitionsSelected() noexcept;
  bool DefinitionsAccepted() noexcept;

  // Field callbacks, one declaration per member; each family's members are
  // defined in the source file named after the family.
#include "protocol/interpreters.inc"
#include "protocol/length_converters.inc"
#include "protocol/selection_predicates.inc"
#include "protocol/repeat_count_converters.inc"

  // Text helpers of the interpreters (protocol/text_helpers.cpp).
  // -- begin text helpers --
  // -- end text helpers --

  // State values, in the order later callbacks read them.
  std::string FProtocolText;
  int32_t FSectionLength = 0;
  int32_t FOuiDataRemaining = 0;
  int32_t FTableId = 0;
  int32_t FPmtEsLoopLength = 0;
  int32_t FSdtServiceLoopLength = 0;
  int32_t FMpeDatagramLength = 0;
  int32_t FMpeFecRsDataLength = 0;
  int32_t FEitEventLoopLength = 0;
  int32_t FSitServiceLoopLength = 0;
  int32_t FIntLoopRemaining = 0;
  int32_t FLinkageRemaining = 0;
  int32_t FAc3Remaining = 0;
  int32_t FStreamContent = 0;
  int32_t FContentNibbleLevel1 = 0;
  int32_t FFragmentOffset = 0;
  int32_t FTimestampBits = 0;
  int32_t FPesHeaderRemaining = 0;
  uint8_t FMagazinePacketAddress[2] = {0, 0};
  int32_t FPesPacketLength = 0;
  int32_t FPesHeaderDataLength = 0;
  int32_t FTopFieldDataLength = 0;
  int32_t FBottomFieldDataLength = 0;
  int64_t FPts = 0;
  int64_t FDts = 0;
};
