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
  // S with "0" in front when it has fewer than two characters.
  static std::string PadTwoDigits(const std::string& S);
  // S filled with leading "0" to MinLen characters, with Sep between groups
  // of Group characters counted from the right (none when Group <= 0).
  static std::string GroupDigits(const std::string& S, int MinLen, int Group, char Sep);
  // Empty for an empty S, else GroupDigits(S, 0, Group, Sep).
  static std::string FormatGroupedNumber(const std::string& S, int Group, char Sep);
  // "year/month/day" of a Modified Julian Date given as hex digits (EN 300 468
  // Annex C, no range check); empty for an empty or non-hex text.
  static std::string MjdToDateText(const std::string& HexMjd) noexcept;
  // Data byte of two Hamming 8/4 code bytes in transmission order: the first
  // byte gives the low nibble; an uncorrectable byte gives the nibble 0xF.
  static uint8_t HammingByte(const uint8_t (&P)[2]) noexcept;
  // 8-bit text of a Windows code page as UTF-16; empty when the code page is
  // not served.
  static std::u16string AnsiToWide(const std::string& S, int CodePage);
  // Every byte 0x8A (the DVB CR/LF control code) becomes CR LF.
  static std::string ReplaceDvbNewlines(const std::string& S);
  // A DVB-coded string (hex digits, EN 300 468 Annex A table selection) as
  // UTF-16; empty when the table is not served. False on a byte that is not hex.
  // Of the control codes 0x80-0x9F (0xE080-0xE09F in two-byte tables and
  // UTF-8) only the line break stays, as CR LF or LF; the others are left out.
  static bool DecodeDvbText(const std::string& HexText, std::u16string& W);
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
