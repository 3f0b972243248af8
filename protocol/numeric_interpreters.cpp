// Numeric interpreters: a field value as a decimal number, a number with a
// unit, a fixed text or the value text itself, and the members that only keep
// a value for the callbacks of later fields. Byte counts below are those of
// the section layouts: a loop length is section_length less the header bytes
// after it, less the loops before it, less the 4 bytes of the CRC_32.
#include <cstdint>
#include <string>

#include "platform/Locale.h"
#include "protocol/CallbackSupport.h"
#include "protocol/ProtocolData.h"
#include "protocol/interpreter_families.h"

using platform::Wrap32;

// Members that keep a value for later fields. Each text is "(" + v + ")";
// the state changes only once the value has converted.

bool TDPD::SectionLengthText(const std::string& Value, std::string& Text) noexcept {
  // v is written by the conversion and read only after it succeeds. If the conversion fails, the
  // early return leaves FSectionLength at its previous value, so every loop length derived from it
  // keeps its earlier basis.
  uint32_t v;
  // The overload with an out-parameter is used wherever a member needs the number. The
  // two-argument overload is used where the value is only shown.
  if (!interpreters::FormatDecimalInParens(Value, Text, v)) return false;
  // FSectionLength is the basis for the subtractions in PlatformDescLoopLengthText,
  // SDTInfosTsIdText, PaddingColumnsText, EITInfosServiceIdText, TransmissionLoopLengthText and
  // ProgramInfoLengthText. This field therefore has to be interpreted before any of them in the
  // same section, or they compute from a stale length.
  FSectionLength = static_cast<int32_t>(v);
  return true;
}

// This sets the budget that LinkageType08DataText, LinkageType08DataNetworkIdText and
// InitialServiceIdText then count down. It is a plain store, so each linkage descriptor starts
// from its own length rather than from whatever the previous descriptor left.
bool TDPD::LinkageDescDescriptorLenText(const std::string& Value, std::string& Text) noexcept {
  uint32_t v;
  if (!interpreters::FormatDecimalInParens(Value, Text, v)) return false;
  // The cast to int32_t lets the later subtractions go below zero in signed arithmetic instead of
  // wrapping as an unsigned value would.
  FLinkageRemaining = static_cast<int32_t>(v);
  return true;
}

// INT: 9 header bytes, the 2-byte loop length, the platform loop and the CRC.
bool TDPD::PlatformDescLoopLengthText(const std::string& Value, std::string& Text) noexcept {
  // v is the platform loop length. It is needed here because that loop's bytes are subtracted
  // before the target and operational loops start.
  uint32_t v;
  if (!interpreters::FormatDecimalInParens(Value, Text, v)) return false;
  // Worked example: section_length 100 and a platform loop of 20 give 100 - 20 - 15 = 65 bytes for
  // the target and operational loops. The sum is formed in int64_t, so the uint32_t v does not
  // pull the int32_t field into unsigned 32-bit arithmetic. A loop length larger than the section
  // yields a negative int64_t before Wrap32 narrows it, not a huge positive one.
  FIntLoopRemaining = Wrap32(int64_t{FSectionLength} - v - 15);
  return true;
}

// Each target and operational loop takes its length and its 2-byte length field.
bool TDPD::TargetDescLoopLenText(const std::string& Value, std::string& Text) noexcept {
  // This shares FIntLoopRemaining with OperationalDescLoopLenText. Both must run after
  // PlatformDescLoopLengthText has set the starting budget for the section.
  uint32_t v;
  if (!interpreters::FormatDecimalInParens(Value, Text, v)) return false;
  // Continuing the example, 65 remaining and a target loop of 10 leave 65 - 10 - 2 = 53. The
  // budget is reduced only when the value converted, so a failed field does not consume bytes.
  FIntLoopRemaining = Wrap32(int64_t{FIntLoopRemaining} - v - 2);
  return true;
}

// This is the same accounting as TargetDescLoopLenText. Any change to the per-loop overhead has to
// be made in both, because they feed the one FIntLoopRemaining.
bool TDPD::OperationalDescLoopLenText(const std::string& Value, std::string& Text) noexcept {
  uint32_t v;
  if (!interpreters::FormatDecimalInParens(Value, Text, v)) return false;
  // With 53 left after a target loop, an operational loop of 20 leaves 53 - 20 - 2 = 31 for the
  // loops that follow.
  FIntLoopRemaining = Wrap32(int64_t{FIntLoopRemaining} - v - 2);
  return true;
}

// SDT: 8 header bytes from ts_id on, and the CRC.
bool TDPD::SDTInfosTsIdText(const std::string& Value, std::string& Text) noexcept {
  // The ts_id value itself is not needed, so the two-argument overload is enough. The field only
  // marks the point at which the service loop length can be fixed.
  if (!interpreters::FormatDecimalInParens(Value, Text)) return false;
  // Here 12 is the 8 header bytes plus the 4-byte CRC. With section_length 200, the service loop
  // gets 200 - 12 = 188 bytes.
  FSdtServiceLoopLength = Wrap32(int64_t{FSectionLength} - 12);
  return true;
}

// MPE-FEC: 5 header bytes, 4 bytes of real-time parameters, and the CRC.
bool TDPD::PaddingColumnsText(const std::string& Value, std::string& Text) noexcept {
  // The padding_columns value is shown but not kept. Its successful conversion is what triggers
  // the RS data length computation.
  if (!interpreters::FormatDecimalInParens(Value, Text)) return false;
  // Here 13 = 5 + 4 + 4. A section_length of 500 leaves 500 - 13 = 487 bytes for the data that
  // follows.
  FMpeFecRsDataLength = Wrap32(int64_t{FSectionLength} - 13);
  return true;
}

// This starts the AC-3 budget that BsidText, MainIdText and AsvcText reduce one byte at a time.
bool TDPD::AC3DescDescriptorLenText(const std::string& Value, std::string& Text) noexcept {
  uint32_t v;
  if (!interpreters::FormatDecimalInParens(Value, Text, v)) return false;
  // This is a plain store, so a new AC-3 descriptor does not inherit what the previous one left.
  FAc3Remaining = static_cast<int32_t>(v);
  return true;
}

// network_id and initial_service_id take 2 bytes each of a linkage type 8 body.
bool TDPD::LinkageType08DataNetworkIdText(const std::string& Value, std::string& Text) noexcept {
  // This reduces the budget left by LinkageType08DataText. The value itself is not kept, and a
  // failed conversion leaves the budget as it was.
  if (!interpreters::FormatDecimalInParens(Value, Text)) return false;
  // For example, with a descriptor length of 13: opening the body leaves 13 - 8 = 5, and this
  // network_id leaves 5 - 2 = 3.
  FLinkageRemaining = Wrap32(int64_t{FLinkageRemaining} - 2);
  return true;
}

// This has the same shape as LinkageType08DataNetworkIdText and draws on the same
// FLinkageRemaining.
bool TDPD::InitialServiceIdText(const std::string& Value, std::string& Text) noexcept {
  if (!interpreters::FormatDecimalInParens(Value, Text)) return false;
  // Continuing from 3 after network_id, initial_service_id leaves 3 - 2 = 1 byte in the linkage
  // body.
  FLinkageRemaining = Wrap32(int64_t{FLinkageRemaining} - 2);
  return true;
}

// bsid, main_id and asvc take one byte each of the AC-3 descriptor.
bool TDPD::BsidText(const std::string& Value, std::string& Text) noexcept {
  // This subtracts only when the conversion succeeds, so a failing bsid leaves FAc3Remaining
  // unchanged for the fields after it.
  if (!interpreters::FormatDecimalInParens(Value, Text)) return false;
  // With an AC-3 descriptor length of 3, bsid leaves 2, main_id leaves 1 and asvc leaves 0.
  FAc3Remaining = Wrap32(int64_t{FAc3Remaining} - 1);
  return true;
}

// This has the same one-byte accounting as BsidText and depends on AC3DescDescriptorLenText having
// run first.
bool TDPD::MainIdText(const std::string& Value, std::string& Text) noexcept {
  if (!interpreters::FormatDecimalInParens(Value, Text)) return false;
  FAc3Remaining = Wrap32(int64_t{FAc3Remaining} - 1);
  return true;
}

// asvc is the third one-byte field counted down here. All three must be changed together if their
// size ever differs.
bool TDPD::AsvcText(const std::string& Value, std::string& Text) noexcept {
  if (!interpreters::FormatDecimalInParens(Value, Text)) return false;
  FAc3Remaining = Wrap32(int64_t{FAc3Remaining} - 1);
  return true;
}

// Chooses the table of the component_type that follows.
bool TDPD::StreamContentText(const std::string& Value, std::string& Text) noexcept {
  // v is kept because the component_type interpretation depends on it. The two-argument overload
  // would lose the number.
  uint32_t v;
  if (!interpreters::FormatDecimalInParens(Value, Text, v)) return false;
  // This is overwritten on every call, so component_type reads the stream_content of the
  // descriptor being parsed, provided stream_content is interpreted first.
  FStreamContent = static_cast<int32_t>(v);
  return true;
}

// EIT: 11 header bytes from service_id to last_table_id, and the CRC.
bool TDPD::EITInfosServiceIdText(const std::string& Value, std::string& Text) noexcept {
  // The service_id value is shown only. Its arrival fixes the event loop length, which needs
  // nothing but FSectionLength.
  if (!interpreters::FormatDecimalInParens(Value, Text)) return false;
  // Here 15 = 11 + 4. A section_length of 300 leaves 300 - 15 = 285 bytes of events.
  FEitEventLoopLength = Wrap32(int64_t{FSectionLength} - 15);
  return true;
}

// SIT: 7 header bytes up to this length, the descriptor loop, and the CRC.
bool TDPD::TransmissionLoopLengthText(const std::string& Value, std::string& Text) noexcept {
  // v is the transmission loop length. Unlike SDT and EIT, the SIT service loop length depends on
  // a field value as well as on section_length.
  uint32_t v;
  if (!interpreters::FormatDecimalInParens(Value, Text, v)) return false;
  // Here 11 = 7 + 4. Section_length 120 with a transmission loop of 30 gives 120 - 30 - 11 = 79
  // bytes of service loop.
  FSitServiceLoopLength = Wrap32(int64_t{FSectionLength} - v - 11);
  return true;
}

// The PTS and DTS take 5 bytes each of the header; the rest is stuffing.
bool TDPD::PesHeaderLengthText(const std::string& Value, std::string& Text) noexcept {
  // A single conversion feeds two members. Both see the same header_data_length.
  uint32_t v;
  if (!interpreters::FormatDecimalInParens(Value, Text, v)) return false;
  // FPesHeaderRemaining is the copy that PresentationTimeStampText and DecodingTimeStampText
  // reduce by 5 each.
  FPesHeaderRemaining = static_cast<int32_t>(v);
  // FPesHeaderDataLength keeps the original value. The difference between the two members is the
  // bytes already taken. For example, 13 with a PTS and a DTS ends at remaining 3, the stuffing.
  FPesHeaderDataLength = static_cast<int32_t>(v);
  return true;
}

// Numbers with a unit.

bool TDPD::IPv6DatagramDataPayloadLenText(const std::string& Value, std::string& Text) noexcept {
  // This passes a factor of 1 where the smoothing rates pass 400, since this length already counts
  // bytes.
  return interpreters::FormatDecimalWithUnit(Value, Text, 1, " bytes");
}

bool TDPD::UDPHeaderPayloadLenText(const std::string& Value, std::string& Text) noexcept {
  // This uses the same factor and unit as the IPv6 payload length. The two can only diverge by
  // editing one of them.
  return interpreters::FormatDecimalWithUnit(Value, Text, 1, " bytes");
}

// The smoothing rates count units of 400 bit/s.
bool TDPD::PeakRateText(const std::string& Value, std::string& Text) noexcept {
  // For example, a field value of 25 stands for 25 × 400 = 10000 bit/s.
  return interpreters::FormatDecimalWithUnit(Value, Text, 400, " bit/s");
}

bool TDPD::MinimumSmoothingRateText(const std::string& Value, std::string& Text) noexcept {
  // This uses the same 400 bit/s scale as PeakRateText, so a change of scale has to be made in
  // both.
  return interpreters::FormatDecimalWithUnit(Value, Text, 400, " bit/s");
}

// The buffer size counts bytes directly. Unlike the two rates above it passes 1, and its unit is
// the singular " byte".
bool TDPD::MaximumSmoothingBufferText(const std::string& Value, std::string& Text) noexcept {
  return interpreters::FormatDecimalWithUnit(Value, Text, 1, " byte");
}

// Single interpreters.

namespace {

// Converts Value and runs make(v), which fills Text; False when it does not convert.
template <typename Make>
bool WithValue(const std::string& Value, Make&& make) noexcept {
  // The lambda runs under callbacks::Guard, and the bool it produces becomes WithValue's result.
  return callbacks::Guard([&] {
    uint32_t v;
    // WithValue reads Value as hexadecimal through platform::ParseHex32. When that fails, make is
    // never called, so neither Text nor any member it would set is changed.
    if (!platform::ParseHex32(Value, v)) return false;
    // make returns nothing, so once the value has parsed the result is true however make chose to
    // fill Text.
    make(v);
    return true;
  });
}

// Hands over a fixed text whatever the value text holds.
bool FixedText(std::string& Text, const char* text) noexcept {
  // Like WithValue this runs under callbacks::Guard, but nothing is parsed, so the value text
  // cannot make it fail.
  return callbacks::Guard([&] {
    // Text is replaced, not appended to. Passing "" empties whatever the caller had in it.
    Text = text;
    return true;
  });
}

}  // namespace

// PMT: 9 header bytes from program_no to this length, the descriptor loop, the CRC.
bool TDPD::ProgramInfoLengthText(const std::string& Value, std::string& Text) noexcept {
  // This goes through WithValue, so the PMT length is parsed as hex. The text is left empty
  // instead of showing "(v)".
  return WithValue(Value, [&](uint32_t v) {
    Text.clear();
    // Here 13 = 9 + 4. Section_length 150 with program_info_length 12 gives 150 - 12 - 13 = 125
    // bytes of elementary-stream entries. This reads FSectionLength, which PmtEsInfoLengthText
    // then reduces in place.
    FPmtEsLoopLength = Wrap32(int64_t{FSectionLength} - v - 13);
  });
}

// Each elementary-stream entry takes its 5-byte header and its descriptors.
bool TDPD::PmtEsInfoLengthText(const std::string& Value, std::string& Text) noexcept {
  // Text is cleared, so the field shows no interpretation, but the length still drives the count
  // below.
  return WithValue(Value, [&](uint32_t v) {
    Text.clear();
    // This subtracts from FSectionLength itself, so after it runs, FSectionLength holds a running
    // remainder instead of the section_length. For example, 60 with an entry of 6 descriptor bytes
    // gives 60 - 6 - 5 = 49.
    FSectionLength = Wrap32(int64_t{FSectionLength} - v - 5);
  });
}

// header_len counts 32-bit words.
bool TDPD::IPv4HeaderLengthText(const std::string& Value, std::string& Text) noexcept {
  // The multiplication is done in uint64_t, so even the largest 32-bit value cannot overflow.
  // Header_len 5 shows "20 Byte" and 15 shows "60 Byte".
  return WithValue(Value, [&](uint32_t v) { Text = interpreters::DecimalText(uint64_t{v} * 4) + " Byte"; });
}

bool TDPD::SrcPortText(const std::string& Value, std::string& Text) noexcept {
  // The port is shown as a bare decimal, without the parentheses used by the plain numbers below.
  return WithValue(Value, [&](uint32_t v) { Text = interpreters::DecimalText(v); });
}

bool TDPD::DstPortText(const std::string& Value, std::string& Text) noexcept {
  // This is formatted the same way as SrcPortText. Both take the hex path of WithValue.
  return WithValue(Value, [&](uint32_t v) { Text = interpreters::DecimalText(v); });
}

bool TDPD::OuiDataLengthText(const std::string& Value, std::string& Text) noexcept {
  // Text is cleared. FOuiDataRemaining starts the budget that each SelectorLengthText then
  // reduces.
  return WithValue(Value, [&](uint32_t v) {
    Text.clear();
    FOuiDataRemaining = static_cast<int32_t>(v);
  });
}

// Each OUI entry takes the 3-byte OUI, this length byte and its selector bytes.
bool TDPD::SelectorLengthText(const std::string& Value, std::string& Text) noexcept {
  return WithValue(Value, [&](uint32_t v) {
    // Text gets the raw value text, not a decimal form, so the selector length shows exactly as
    // parsed.
    Text = Value;
    // Starting at 20, an entry with a selector length of 3 leaves 20 - 3 - 4 = 13. A second entry
    // of 5 then leaves 13 - 5 - 4 = 4.
    FOuiDataRemaining = Wrap32(int64_t{FOuiDataRemaining} - v - 4);
  });
}

// The payload's byte count, from its hex text (two digits per byte).
bool TDPD::PayloadText(const std::string& Value, std::string& Text) noexcept {
  // Nothing is parsed: only the length of the text is used, so any value text, hex or not, gives
  // true.
  return callbacks::Guard([&] {
    // Ten hex digits give "(5 bytes)". An odd count rounds down, so 7 characters give "(3 bytes)",
    // and an empty value gives "(0 bytes)".
    Text = "(" + interpreters::DecimalText(Value.size() / 2) + " bytes)";
    return true;
  });
}

// The mask text is copied unchanged. There is no conversion, so no parse failure path exists here.
bool TDPD::IPv4SlashMaskText(const std::string& Value, std::string& Text) noexcept {
  return callbacks::Guard([&] {
    Text = Value;
    return true;
  });
}

// Like IPv4SlashMaskText, this shows the address text exactly as it arrives.
bool TDPD::AddressText(const std::string& Value, std::string& Text) noexcept {
  return callbacks::Guard([&] {
    Text = Value;
    return true;
  });
}

// delta_t counts 10 ms.
bool TDPD::DeltaTText(const std::string& Value, std::string& Text) noexcept {
  // The value is parsed as hex through WithValue. Only the zero case departs from the scaled form.
  return WithValue(Value, [&](uint32_t v) {
    // Zero means no further burst. Otherwise the value is multiplied in uint64_t, so 25 shows "250
    // ms" and the largest value cannot wrap.
    Text = v == 0 ? std::string("no more bursts") : interpreters::DecimalText(uint64_t{v} * 10) + " ms";
  });
}

// max_burst_duration counts 20 ms from 20 ms up.
bool TDPD::MaxBurstDurationText(const std::string& Value, std::string& Text) noexcept {
  // The offset of one is added before scaling, so 0 shows "20 ms" and 3 shows "(3 + 1) × 20 = 80
  // ms". The uint64_t type keeps the maximum value from wrapping.
  return WithValue(Value, [&](uint32_t v) { Text = interpreters::DecimalText((uint64_t{v} + 1) * 20) + " ms"; });
}

// Opening the linkage type 8 body: ts_id to linkage_type (7 bytes) and the
// byte of hand_over_type and origin_type.
bool TDPD::LinkageType08DataText(const std::string& Value, std::string& Text) noexcept {
  (void)Value;
  // FixedText with "" empties Text. When it fails, the budget below is left alone.
  if (!FixedText(Text, "")) return false;
  // This takes the 8 bytes before network_id, so LinkageType08DataNetworkIdText and
  // InitialServiceIdText start from what is left. For example, 13 becomes 5.
  FLinkageRemaining = Wrap32(int64_t{FLinkageRemaining} - 8);
  return true;
}

// The cell counts are coded one less.
bool TDPD::HorizontalCellsText(const std::string& Value, std::string& Text) noexcept {
  // The value is shown one higher than coded: 0 gives "1 cell(s)" and 15 gives "16 cell(s)". The
  // uint64_t addition cannot wrap at the 32-bit maximum.
  return WithValue(Value, [&](uint32_t v) { Text = interpreters::DecimalText(uint64_t{v} + 1) + " cell(s)"; });
}

bool TDPD::VerticalCellsText(const std::string& Value, std::string& Text) noexcept {
  // This uses the same coding as HorizontalCellsText. The two must change together if the offset
  // ever does.
  return WithValue(Value, [&](uint32_t v) { Text = interpreters::DecimalText(uint64_t{v} + 1) + " cell(s)"; });
}

bool TDPD::CountryRegionIdText(const std::string& Value, std::string& Text) noexcept {
  // There are three ranges. 0 gives the no-extension text, 1 to 60 give "time zone n", and
  // anything above 60 gives "reserved". For example, 5 gives "time zone 5" and 61 gives
  // "reserved".
  return WithValue(Value, [&](uint32_t v) {
    if (v == 0) Text = "no time zone extension used";
    else if (v <= 60) Text = "time zone " + interpreters::DecimalText(v);
    else Text = "reserved";
  });
}

// Text is cleared and the offset is kept for later fields. The converted value is stored without
// scaling.
bool TDPD::FragmentOffsetText(const std::string& Value, std::string& Text) noexcept {
  return WithValue(Value, [&](uint32_t v) {
    Text.clear();
    FFragmentOffset = static_cast<int32_t>(v);
  });
}

// Both MIP times count 100 ns; the seconds take the user's decimal separator.
bool TDPD::MipSyncTimeStampText(const std::string& Value, std::string& Text) noexcept {
  // The separator is fetched on every call, so a change in the user's locale shows on the next
  // time stamp without a restart.
  return WithValue(Value, [&](uint32_t v) {
    Text = "(" + interpreters::SecondsText(v, platform::GetNumberSeparators().DecimalAnsi) + " s)";
  });
}

// This uses the same helper and separator lookup as MipSyncTimeStampText, so both MIP times are
// shown alike.
bool TDPD::MipMaxDelayText(const std::string& Value, std::string& Text) noexcept {
  return WithValue(Value, [&](uint32_t v) {
    Text = "(" + interpreters::SecondsText(v, platform::GetNumberSeparators().DecimalAnsi) + " s)";
  });
}

// A length of 0 (an unbounded video packet) keeps the previous packet's length.
bool TDPD::PesPacketLengthText(const std::string& Value, std::string& Text) noexcept {
  // Returning early from the lambda still makes WithValue return true, because the value did
  // parse.
  return WithValue(Value, [&](uint32_t v) {
    // A zero length skips the store, so FPesPacketLength keeps the length of the previous packet.
    if (v == 0) {
      Text = "not specified";
      return;
    }
    // For example, 184 shows "(184)" and becomes the stored packet length.
    Text = "(" + interpreters::DecimalText(v) + ")";
    // This is stored only for nonzero lengths. Code reading it after an unbounded packet sees the
    // last bounded length.
    FPesPacketLength = static_cast<int32_t>(v);
  });
}

// The value is ignored, so the text is the same even when the marker bits in the stream differ
// from the expected ones.
bool TDPD::PesHeaderMarkerText(const std::string& Value, std::string& Text) noexcept {
  (void)Value;
  // The result is FixedText's result. No check of Value happens here.
  return FixedText(Text, "[must be 02]");
}

bool TDPD::PtsMarkerText(const std::string& Value, std::string& Text) noexcept {
  (void)Value;
  // This behaves the same as PesHeaderMarkerText: the PTS marker text is fixed and the value is
  // not compared.
  return FixedText(Text, "Must be 03");
}

bool TDPD::DtsMarkerText(const std::string& Value, std::string& Text) noexcept {
  (void)Value;
  // This is the DTS counterpart of PtsMarkerText, with its own expected marker text.
  return FixedText(Text, "Must be 01");
}

// Opening a PTS or DTS structure: each takes 5 bytes of the PES header.
bool TDPD::PresentationTimeStampText(const std::string& Value, std::string& Text) noexcept {
  (void)Value;
  // Text is emptied. When FixedText fails, the PES header budget is not reduced.
  if (!FixedText(Text, "")) return false;
  // With header_data_length 10, the PTS leaves 10 - 5 = 5 and a following DTS leaves 0.
  FPesHeaderRemaining = Wrap32(int64_t{FPesHeaderRemaining} - 5);
  return true;
}

bool TDPD::DecodingTimeStampText(const std::string& Value, std::string& Text) noexcept {
  (void)Value;
  // This has the same shape as PresentationTimeStampText. Both draw on FPesHeaderRemaining set by
  // PesHeaderLengthText.
  if (!FixedText(Text, "")) return false;
  // From 5 after a PTS, the DTS leaves 0. From 13 it would leave 3 of stuffing.
  FPesHeaderRemaining = Wrap32(int64_t{FPesHeaderRemaining} - 5);
  return true;
}

// Text is cleared. The parsed length is kept for the field data that follows.
bool TDPD::TopFieldDataLengthText(const std::string& Value, std::string& Text) noexcept {
  return WithValue(Value, [&](uint32_t v) {
    Text.clear();
    // This is a plain store, so each new top field length replaces the previous one.
    FTopFieldDataLength = static_cast<int32_t>(v);
  });
}

// This matches TopFieldDataLengthText for the bottom field, with its own member.
bool TDPD::BottomFieldDataLengthText(const std::string& Value, std::string& Text) noexcept {
  return WithValue(Value, [&](uint32_t v) {
    Text.clear();
    // This is a plain store of the bottom field length. It is independent of the top field value.
    FBottomFieldDataLength = static_cast<int32_t>(v);
  });
}

// Plain numbers: "(" + v + ")", by the structure that holds the field.

// PAT_Infos
bool TDPD::TsStreamIdText(const std::string& Value, std::string& Text) noexcept {
  // Both the result and Text come wholly from FormatDecimalInParens. A false from it is passed
  // back unchanged, and no member is set.
  return interpreters::FormatDecimalInParens(Value, Text);
}
// The name VerionNoText is used as it stands. It formats like the other version numbers.
bool TDPD::VerionNoText(const std::string& Value, std::string& Text) noexcept {
  return interpreters::FormatDecimalInParens(Value, Text);
}
bool TDPD::PATInfosSectionNoText(const std::string& Value, std::string& Text) noexcept {
  // This formats only. PAT section numbers feed no budget in this code.
  return interpreters::FormatDecimalInParens(Value, Text);
}
bool TDPD::PATInfosLastSectionNoText(const std::string& Value, std::string& Text) noexcept {
  return interpreters::FormatDecimalInParens(Value, Text);
}

// NIT_Infos
bool TDPD::NITInfosNetworkIdText(const std::string& Value, std::string& Text) noexcept {
  // The NIT fields format only. None of them touches FSectionLength or any loop budget.
  return interpreters::FormatDecimalInParens(Value, Text);
}
bool TDPD::NITInfosVersionNoText(const std::string& Value, std::string& Text) noexcept {
  return interpreters::FormatDecimalInParens(Value, Text);
}
bool TDPD::NITInfosSectionNoText(const std::string& Value, std::string& Text) noexcept {
  return interpreters::FormatDecimalInParens(Value, Text);
}
bool TDPD::NITInfosLastSectionNoText(const std::string& Value, std::string& Text) noexcept {
  return interpreters::FormatDecimalInParens(Value, Text);
}
// This shows the network descriptors length without storing it, unlike the INT loop lengths above.
bool TDPD::NetworkDescLenText(const std::string& Value, std::string& Text) noexcept {
  return interpreters::FormatDecimalInParens(Value, Text);
}
// The TS loop length is shown but not kept, so no count of TS loop bytes is made from it here.
bool TDPD::TsLoopLenText(const std::string& Value, std::string& Text) noexcept {
  return interpreters::FormatDecimalInParens(Value, Text);
}

// Linkage_Desc
bool TDPD::LinkageDescDescriptorTagText(const std::string& Value, std::string& Text) noexcept {
  // Only the tag is formatted. The linkage length goes through LinkageDescDescriptorLenText, which
  // also stores it.
  return interpreters::FormatDecimalInParens(Value, Text);
}

// Cell_List_Desc
bool TDPD::CellListDescDescriptorTagText(const std::string& Value, std::string& Text) noexcept {
  return interpreters::FormatDecimalInParens(Value, Text);
}
// The cell list length is formatted only and starts no budget.
bool TDPD::CellListDescDescriptorLenText(const std::string& Value, std::string& Text) noexcept {
  return interpreters::FormatDecimalInParens(Value, Text);
}

// Terrestrial_Delivery_System_Desc
bool TDPD::TerrestrialDeliverySystemDescDescriptorTagText(const std::string& Value, std::string& Text) noexcept {
  // The terrestrial delivery tag and length are shown as decimals. Neither is kept.
  return interpreters::FormatDecimalInParens(Value, Text);
}
bool TDPD::TerrestrialDeliverySystemDescDescriptorLenText(const std::string& Value, std::string& Text) noexcept {
  return interpreters::FormatDecimalInParens(Value, Text);
}

// Cell_Frequency_Link_Desc
bool TDPD::CellFrequencyLinkDescDescriptorTagText(const std::string& Value, std::string& Text) noexcept {
  // The cell frequency link tag is formatted the same way as the other descriptor tags.
  return interpreters::FormatDecimalInParens(Value, Text);
}
bool TDPD::CellFrequencyLinkDescDescriptorLenText(const std::string& Value, std::string& Text) noexcept {
  return interpreters::FormatDecimalInParens(Value, Text);
}

// Subcell_Info_Loop
bool TDPD::SubcellInfoLoopCellIdExtensionText(const std::string& Value, std::string& Text) noexcept {
  // The cell_id_extension is shown in decimal. The subcell loop keeps no count here.
  return interpreters::FormatDecimalInParens(Value, Text);
}

// Data_Broadcast_ID_Desc
bool TDPD::DataBroadcastIDDescDescriptorTagText(const std::string& Value, std::string& Text) noexcept {
  // The data broadcast id tag and length are formatted only.
  return interpreters::FormatDecimalInParens(Value, Text);
}
bool TDPD::DataBroadcastIDDescDescriptorLenText(const std::string& Value, std::string& Text) noexcept {
  return interpreters::FormatDecimalInParens(Value, Text);
}

// Network_Name_Desc
bool TDPD::NetworkNameDescDescriptorTagText(const std::string& Value, std::string& Text) noexcept {
  // The network name tag and length give "(v)" text and set nothing.
  return interpreters::FormatDecimalInParens(Value, Text);
}
bool TDPD::NetworkNameDescDescriptorLenText(const std::string& Value, std::string& Text) noexcept {
  return interpreters::FormatDecimalInParens(Value, Text);
}

// Stream_ID_Desc
bool TDPD::StreamIDDescDescriptorTagText(const std::string& Value, std::string& Text) noexcept {
  // The stream identifier fields, including component_tag, format only.
  return interpreters::FormatDecimalInParens(Value, Text);
}
bool TDPD::StreamIDDescDescriptorLenText(const std::string& Value, std::string& Text) noexcept {
  return interpreters::FormatDecimalInParens(Value, Text);
}
bool TDPD::StreamIDDescComponentTagText(const std::string& Value, std::string& Text) noexcept {
  return interpreters::FormatDecimalInParens(Value, Text);
}

// INT_Infos
bool TDPD::PlatformIdHashText(const std::string& Value, std::string& Text) noexcept {
  // The platform id hash is shown as a decimal. Nothing derives from it.
  return interpreters::FormatDecimalInParens(Value, Text);
}
bool TDPD::INTInfosVersionNoText(const std::string& Value, std::string& Text) noexcept {
  // The INT version number is formatted. Only PlatformDescLoopLengthText derives a member in the
  // INT section.
  return interpreters::FormatDecimalInParens(Value, Text);
}
bool TDPD::INTInfosSectionNoText(const std::string& Value, std::string& Text) noexcept {
  return interpreters::FormatDecimalInParens(Value, Text);
}
bool TDPD::INTInfosLastSectionNoText(const std::string& Value, std::string& Text) noexcept {
  return interpreters::FormatDecimalInParens(Value, Text);
}
// platform_id is shown in decimal and is not stored.
bool TDPD::PlatformIdText(const std::string& Value, std::string& Text) noexcept {
  return interpreters::FormatDecimalInParens(Value, Text);
}

// TS_Loop
bool TDPD::TSLoopTsIdText(const std::string& Value, std::string& Text) noexcept {
  // TS loop identifiers are formatted only.
  return interpreters::FormatDecimalInParens(Value, Text);
}
bool TDPD::TSLoopOriginalNetworkIdText(const std::string& Value, std::string& Text) noexcept {
  return interpreters::FormatDecimalInParens(Value, Text);
}
// The descriptor length is shown but does not reduce FIntLoopRemaining or any other budget.
bool TDPD::TsDescLengthText(const std::string& Value, std::string& Text) noexcept {
  return interpreters::FormatDecimalInParens(Value, Text);
}

// IPMAC_Platform_Provider_Name_Desc
bool TDPD::IPMACPlatformProviderNameDescDescriptorTagText(const std::string& Value, std::string& Text) noexcept {
  // The provider name descriptor tag and length are formatted only.
  return interpreters::FormatDecimalInParens(Value, Text);
}
bool TDPD::IPMACPlatformProviderNameDescDescriptorLenText(const std::string& Value, std::string& Text) noexcept {
  return interpreters::FormatDecimalInParens(Value, Text);
}

// IPMAC_Platform_Name_Desc
bool TDPD::IPMACPlatformNameDescDescriptorTagText(const std::string& Value, std::string& Text) noexcept {
  // The platform name descriptor fields give "(v)" text and nothing more.
  return interpreters::FormatDecimalInParens(Value, Text);
}
bool TDPD::IPMACPlatformNameDescDescriptorLenText(const std::string& Value, std::string& Text) noexcept {
  return interpreters::FormatDecimalInParens(Value, Text);
}

// Target_IPv6_Slash_Desc
bool TDPD::TargetIPv6SlashDescDescriptorTagText(const std::string& Value, std::string& Text) noexcept {
  // The IPv6 slash descriptor tag is formatted like the other tags.
  return interpreters::FormatDecimalInParens(Value, Text);
}
bool TDPD::TargetIPv6SlashDescDescriptorLenText(const std::string& Value, std::string& Text) noexcept {
  return interpreters::FormatDecimalInParens(Value, Text);
}

// TimeSlice_And_FEC_Id_Desc
bool TDPD::TimeSliceAndFECIdDescDescriptorTagText(const std::string& Value, std::string& Text) noexcept {
  // The time slice descriptor tag and length are formatted only.
  return interpreters::FormatDecimalInParens(Value, Text);
}
bool TDPD::TimeSliceAndFECIdDescDescriptorLenText(const std::string& Value, std::string& Text) noexcept {
  return interpreters::FormatDecimalInParens(Value, Text);
}

// IPMAC_Stream_Location_Desc
bool TDPD::IPMACStreamLocationDescDescriptorTagText(const std::string& Value, std::string& Text) noexcept {
  // The stream location descriptor tag and length are plain decimals here.
  return interpreters::FormatDecimalInParens(Value, Text);
}
bool TDPD::IPMACStreamLocationDescDescriptorLenText(const std::string& Value, std::string& Text) noexcept {
  return interpreters::FormatDecimalInParens(Value, Text);
}

// SDT_Infos
bool TDPD::SDTInfosVersionNoText(const std::string& Value, std::string& Text) noexcept {
  // The SDT version number is formatted. The service loop length is fixed by SDTInfosTsIdText
  // instead.
  return interpreters::FormatDecimalInParens(Value, Text);
}
bool TDPD::SDTInfosSectionNoText(const std::string& Value, std::string& Text) noexcept {
  return interpreters::FormatDecimalInParens(Value, Text);
}
bool TDPD::SDTInfosLastSectionNoText(const std::string& Value, std::string& Text) noexcept {
  return interpreters::FormatDecimalInParens(Value, Text);
}
// original_network_id is formatted only and does not affect FSdtServiceLoopLength.
bool TDPD::SDTInfosOriginalNetworkIdText(const std::string& Value, std::string& Text) noexcept {
  return interpreters::FormatDecimalInParens(Value, Text);
}

// Service_Info
bool TDPD::ServiceInfoServiceIdText(const std::string& Value, std::string& Text) noexcept {
  // service_id is shown as "(v)" and is not kept.
  return interpreters::FormatDecimalInParens(Value, Text);
}
bool TDPD::ServiceInfoRunningStatusText(const std::string& Value, std::string& Text) noexcept {
  return interpreters::FormatDecimalInParens(Value, Text);
}
// The descriptors loop length is shown but not subtracted from FSdtServiceLoopLength in this code.
bool TDPD::ServiceInfoDescriptorsLoopLenText(const std::string& Value, std::string& Text) noexcept {
  return interpreters::FormatDecimalInParens(Value, Text);
}

// Service_Desc
bool TDPD::ServiceDescDescriptorTagText(const std::string& Value, std::string& Text) noexcept {
  // The service descriptor tag and length are formatted only.
  return interpreters::FormatDecimalInParens(Value, Text);
}
bool TDPD::ServiceDescDescriptorLenText(const std::string& Value, std::string& Text) noexcept {
  return interpreters::FormatDecimalInParens(Value, Text);
}

// Data_Broadcast_Desc
bool TDPD::DataBroadcastDescDescriptorTagText(const std::string& Value, std::string& Text) noexcept {
  // The data broadcast descriptor fields format without side effects on members.
  return interpreters::FormatDecimalInParens(Value, Text);
}
bool TDPD::DataBroadcastDescDescriptorLenText(const std::string& Value, std::string& Text) noexcept {
  return interpreters::FormatDecimalInParens(Value, Text);
}

// Update_Desc
bool TDPD::UpdateDescDescriptorTagText(const std::string& Value, std::string& Text) noexcept {
  // The update descriptor fields are formatted only.
  return interpreters::FormatDecimalInParens(Value, Text);
}
bool TDPD::UpdateDescDescriptorLenText(const std::string& Value, std::string& Text) noexcept {
  return interpreters::FormatDecimalInParens(Value, Text);
}

// SSU_Location_Desc
bool TDPD::SSULocationDescDescriptorTagText(const std::string& Value, std::string& Text) noexcept {
  // The SSU location descriptor tag and length are plain decimals.
  return interpreters::FormatDecimalInParens(Value, Text);
}
bool TDPD::SSULocationDescDescriptorLenText(const std::string& Value, std::string& Text) noexcept {
  return interpreters::FormatDecimalInParens(Value, Text);
}

// ISP_Access_Mode_Desc
bool TDPD::ISPAccessModeDescDescriptorTagText(const std::string& Value, std::string& Text) noexcept {
  // The ISP access mode descriptor fields are formatted only.
  return interpreters::FormatDecimalInParens(Value, Text);
}
bool TDPD::ISPAccessModeDescDescriptorLenText(const std::string& Value, std::string& Text) noexcept {
  return interpreters::FormatDecimalInParens(Value, Text);
}

// Service_List_Desc
bool TDPD::ServiceListDescDescriptorTagText(const std::string& Value, std::string& Text) noexcept {
  // The service list descriptor tag and length give "(v)" text.
  return interpreters::FormatDecimalInParens(Value, Text);
}
bool TDPD::ServiceListDescDescriptorLenText(const std::string& Value, std::string& Text) noexcept {
  return interpreters::FormatDecimalInParens(Value, Text);
}

// Unknown_Desc
bool TDPD::UnknownDescDescriptorTagText(const std::string& Value, std::string& Text) noexcept {
  // An unknown tag still gets the same decimal text as a known one, so unrecognised descriptors
  // show their number.
  return interpreters::FormatDecimalInParens(Value, Text);
}
bool TDPD::UnknownDescDescriptorLenText(const std::string& Value, std::string& Text) noexcept {
  return interpreters::FormatDecimalInParens(Value, Text);
}

// Application_Signalling_Desc
bool TDPD::ApplicationSignallingDescDescriptorTagText(const std::string& Value, std::string& Text) noexcept {
  // The application signalling tag and length are formatted only.
  return interpreters::FormatDecimalInParens(Value, Text);
}
bool TDPD::ApplicationSignallingDescDescriptorLenText(const std::string& Value, std::string& Text) noexcept {
  return interpreters::FormatDecimalInParens(Value, Text);
}

// Application_Info
bool TDPD::ApplicationTypeText(const std::string& Value, std::string& Text) noexcept {
  // application_type is shown in decimal and drives no choice here.
  return interpreters::FormatDecimalInParens(Value, Text);
}
// The AIT version number is formatted only.
bool TDPD::AITVersionNoText(const std::string& Value, std::string& Text) noexcept {
  return interpreters::FormatDecimalInParens(Value, Text);
}

// Serial_Number_Desc
bool TDPD::SerialNumberDescDescriptorTagText(const std::string& Value, std::string& Text) noexcept {
  // The serial number descriptor fields give "(v)" text.
  return interpreters::FormatDecimalInParens(Value, Text);
}
bool TDPD::SerialNumberDescDescriptorLenText(const std::string& Value, std::string& Text) noexcept {
  return interpreters::FormatDecimalInParens(Value, Text);
}

// Target_MAC_Address_Range_Desc
bool TDPD::TargetMACAddressRangeDescDescriptorTagText(const std::string& Value, std::string& Text) noexcept {
  // The MAC address range descriptor tag and length are formatted only.
  return interpreters::FormatDecimalInParens(Value, Text);
}
bool TDPD::TargetMACAddressRangeDescDescriptorLenText(const std::string& Value, std::string& Text) noexcept {
  return interpreters::FormatDecimalInParens(Value, Text);
}

// Target_IP_Slash_Desc
bool TDPD::TargetIPSlashDescDescriptorTagText(const std::string& Value, std::string& Text) noexcept {
  // The IP slash descriptor fields are plain decimals.
  return interpreters::FormatDecimalInParens(Value, Text);
}
bool TDPD::TargetIPSlashDescDescriptorLenText(const std::string& Value, std::string& Text) noexcept {
  return interpreters::FormatDecimalInParens(Value, Text);
}

// Satellite_Delivery_System_Desc
bool TDPD::SatelliteDeliverySystemDescDescriptorTagText(const std::string& Value, std::string& Text) noexcept {
  // The satellite delivery descriptor tag and length are formatted only.
  return interpreters::FormatDecimalInParens(Value, Text);
}
bool TDPD::SatelliteDeliverySystemDescDescriptorLenText(const std::string& Value, std::string& Text) noexcept {
  return interpreters::FormatDecimalInParens(Value, Text);
}

// Telephone_Desc
bool TDPD::TelephoneDescDescriptorTagText(const std::string& Value, std::string& Text) noexcept {
  // The telephone descriptor fields give "(v)" text.
  return interpreters::FormatDecimalInParens(Value, Text);
}
bool TDPD::TelephoneDescDescriptorLenText(const std::string& Value, std::string& Text) noexcept {
  return interpreters::FormatDecimalInParens(Value, Text);
}

// Private_Data_Specifier_Desc
bool TDPD::PrivateDataSpecifierDescDescriptorTagText(const std::string& Value, std::string& Text) noexcept {
  // The private data specifier tag and length are formatted only.
  return interpreters::FormatDecimalInParens(Value, Text);
}
bool TDPD::PrivateDataSpecifierDescDescriptorLenText(const std::string& Value, std::string& Text) noexcept {
  return interpreters::FormatDecimalInParens(Value, Text);
}

// Target_Smartcard_Desc
bool TDPD::TargetSmartcardDescDescriptorTagText(const std::string& Value, std::string& Text) noexcept {
  // The smartcard descriptor tag and length are plain decimals.
  return interpreters::FormatDecimalInParens(Value, Text);
}
bool TDPD::TargetSmartcardDescDescriptorLenText(const std::string& Value, std::string& Text) noexcept {
  return interpreters::FormatDecimalInParens(Value, Text);
}

// Target_MAC_Address_Desc
bool TDPD::TargetMACAddressDescDescriptorTagText(const std::string& Value, std::string& Text) noexcept {
  // The MAC address descriptor fields are formatted only.
  return interpreters::FormatDecimalInParens(Value, Text);
}
bool TDPD::TargetMACAddressDescDescriptorLenText(const std::string& Value, std::string& Text) noexcept {
  return interpreters::FormatDecimalInParens(Value, Text);
}

// Target_IP_Address_Desc
bool TDPD::TargetIPAddressDescDescriptorTagText(const std::string& Value, std::string& Text) noexcept {
  // The IP address descriptor tag and length give "(v)" text.
  return interpreters::FormatDecimalInParens(Value, Text);
}
bool TDPD::TargetIPAddressDescDescriptorLenText(const std::string& Value, std::string& Text) noexcept {
  return interpreters::FormatDecimalInParens(Value, Text);
}

// Target_IPv6_Address_Desc
bool TDPD::TargetIPv6AddressDescDescriptorTagText(const std::string& Value, std::string& Text) noexcept {
  // The IPv6 address descriptor fields are formatted only.
  return interpreters::FormatDecimalInParens(Value, Text);
}
bool TDPD::TargetIPv6AddressDescDescriptorLenText(const std::string& Value, std::string& Text) noexcept {
  return interpreters::FormatDecimalInParens(Value, Text);
}

// Target_IP_Source_Slash_Desc
bool TDPD::TargetIPSourceSlashDescDescriptorTagText(const std::string& Value, std::string& Text) noexcept {
  // The source slash descriptor tag and length are plain decimals.
  return interpreters::FormatDecimalInParens(Value, Text);
}
bool TDPD::TargetIPSourceSlashDescDescriptorLenText(const std::string& Value, std::string& Text) noexcept {
  return interpreters::FormatDecimalInParens(Value, Text);
}

// Target_IPv6_Source_Slash_Desc
bool TDPD::TargetIPv6SourceSlashDescDescriptorTagText(const std::string& Value, std::string& Text) noexcept {
  // The IPv6 source slash descriptor fields are formatted only.
  return interpreters::FormatDecimalInParens(Value, Text);
}
bool TDPD::TargetIPv6SourceSlashDescDescriptorLenText(const std::string& Value, std::string& Text) noexcept {
  return interpreters::FormatDecimalInParens(Value, Text);
}

// AC-3_Desc
bool TDPD::AC3DescDescriptorTagText(const std::string& Value, std::string& Text) noexcept {
  // The AC-3 tag is only shown. It is AC3DescDescriptorLenText that starts FAc3Remaining.
  return interpreters::FormatDecimalInParens(Value, Text);
}

// IPMAC_Stream_Location_Desc_Data
bool TDPD::IPMACStreamLocationDescDataNetworkIdText(const std::string& Value, std::string& Text) noexcept {
  // The stream location identifiers, all five, format only.
  return interpreters::FormatDecimalInParens(Value, Text);
}
bool TDPD::IPMACStreamLocationDescDataOriginalNetworkIdText(const std::string& Value, std::string& Text) noexcept {
  return interpreters::FormatDecimalInParens(Value, Text);
}
bool TDPD::IPMACStreamLocationDescDataTsIdText(const std::string& Value, std::string& Text) noexcept {
  return interpreters::FormatDecimalInParens(Value, Text);
}
bool TDPD::IPMACStreamLocationDescDataServiceIdText(const std::string& Value, std::string& Text) noexcept {
  return interpreters::FormatDecimalInParens(Value, Text);
}
bool TDPD::IPMACStreamLocationDescDataComponentTagText(const std::string& Value, std::string& Text) noexcept {
  return interpreters::FormatDecimalInParens(Value, Text);
}

// TimeSlice_And_FEC_Id_Desc_Data
bool TDPD::TimeSliceFECIdText(const std::string& Value, std::string& Text) noexcept {
  // The time slice FEC id is shown in decimal.
  return interpreters::FormatDecimalInParens(Value, Text);
}

// Linkage_Desc_Data
bool TDPD::LinkageDescDataTsIdText(const std::string& Value, std::string& Text) noexcept {
  // The linkage data identifiers are formatted only and do not reduce FLinkageRemaining, unlike
  // the type 8 fields above.
  return interpreters::FormatDecimalInParens(Value, Text);
}
bool TDPD::LinkageDescDataOriginalNetworkIdText(const std::string& Value, std::string& Text) noexcept {
  return interpreters::FormatDecimalInParens(Value, Text);
}
bool TDPD::LinkageDescDataServiceIdText(const std::string& Value, std::string& Text) noexcept {
  return interpreters::FormatDecimalInParens(Value, Text);
}

// Telephone_Desc_Data
bool TDPD::ConnectionTypeText(const std::string& Value, std::string& Text) noexcept {
  // connection_type is shown as "(v)".
  return interpreters::FormatDecimalInParens(Value, Text);
}

// Cell_List_Desc_Data
bool TDPD::CellListDescDataCellIdText(const std::string& Value, std::string& Text) noexcept {
  // The cell list data fields, from cell_id to the subcell loop length, format only.
  return interpreters::FormatDecimalInParens(Value, Text);
}
bool TDPD::CellLatitudeText(const std::string& Value, std::string& Text) noexcept {
  return interpreters::FormatDecimalInParens(Value, Text);
}
bool TDPD::CellLongitudeText(const std::string& Value, std::string& Text) noexcept {
  return interpreters::FormatDecimalInParens(Value, Text);
}
bool TDPD::CellExtendOfLatitudeText(const std::string& Value, std::string& Text) noexcept {
  return interpreters::FormatDecimalInParens(Value, Text);
}
bool TDPD::CellExtendOfLongitudeText(const std::string& Value, std::string& Text) noexcept {
  return interpreters::FormatDecimalInParens(Value, Text);
}
// The subcell loop length is shown without being kept as a budget.
bool TDPD::CellListDescDataSubcellInfoLoopLengthText(const std::string& Value, std::string& Text) noexcept {
  return interpreters::FormatDecimalInParens(Value, Text);
}

// Cell_List_Subcell_Info
bool TDPD::CellListSubcellInfoCellIdExtensionText(const std::string& Value, std::string& Text) noexcept {
  // The subcell cell_id_extension is formatted only.
  return interpreters::FormatDecimalInParens(Value, Text);
}

// Cell_Frequency_Link_Desc_Data
bool TDPD::CellFrequencyLinkDescDataCellIdText(const std::string& Value, std::string& Text) noexcept {
  // The cell frequency link data fields give "(v)" text.
  return interpreters::FormatDecimalInParens(Value, Text);
}
bool TDPD::CellFrequencyLinkDescDataSubcellInfoLoopLengthText(const std::string& Value, std::string& Text) noexcept {
  return interpreters::FormatDecimalInParens(Value, Text);
}

// Service_Desc_Data
bool TDPD::ServicePoviderNameLenText(const std::string& Value, std::string& Text) noexcept {
  // The name ServicePoviderNameLenText is used as it stands. The length is formatted only.
  return interpreters::FormatDecimalInParens(Value, Text);
}

// Data_Broadcast_Desc_Data
bool TDPD::DataBroadcastDescDataSelectorLenText(const std::string& Value, std::string& Text) noexcept {
  // The selector and text lengths of the data broadcast descriptor are shown only.
  return interpreters::FormatDecimalInParens(Value, Text);
}
bool TDPD::DataBroadcastDescDataTextLenText(const std::string& Value, std::string& Text) noexcept {
  return interpreters::FormatDecimalInParens(Value, Text);
}

// User_Defined_Desc
bool TDPD::UserDefinedDescDescriptorTagText(const std::string& Value, std::string& Text) noexcept {
  // The user defined descriptor tag and length are formatted only.
  return interpreters::FormatDecimalInParens(Value, Text);
}
bool TDPD::UserDefinedDescDescriptorLenText(const std::string& Value, std::string& Text) noexcept {
  return interpreters::FormatDecimalInParens(Value, Text);
}

// Target_Smartcard_Desc_Data
bool TDPD::SuperCASystemIdText(const std::string& Value, std::string& Text) noexcept {
  // The super CA system id is a plain decimal here.
  return interpreters::FormatDecimalInParens(Value, Text);
}

// Stuffing_Desc
bool TDPD::StuffingDescDescriptorTagText(const std::string& Value, std::string& Text) noexcept {
  // The stuffing descriptor fields are formatted only.
  return interpreters::FormatDecimalInParens(Value, Text);
}
bool TDPD::StuffingDescDescriptorLenText(const std::string& Value, std::string& Text) noexcept {
  return interpreters::FormatDecimalInParens(Value, Text);
}

// Cable_Delivery_System_Desc
bool TDPD::CableDeliverySystemDescDescriptorTagText(const std::string& Value, std::string& Text) noexcept {
  // The cable delivery descriptor tag and length give "(v)" text.
  return interpreters::FormatDecimalInParens(Value, Text);
}
bool TDPD::CableDeliverySystemDescDescriptorLenText(const std::string& Value, std::string& Text) noexcept {
  return interpreters::FormatDecimalInParens(Value, Text);
}

// VBI_Data_Desc
bool TDPD::VBIDataDescDescriptorTagText(const std::string& Value, std::string& Text) noexcept {
  // The VBI data descriptor fields are formatted only.
  return interpreters::FormatDecimalInParens(Value, Text);
}
bool TDPD::VBIDataDescDescriptorLenText(const std::string& Value, std::string& Text) noexcept {
  return interpreters::FormatDecimalInParens(Value, Text);
}

// VBI_Data_Desc_Data
bool TDPD::DataServiceDescriptorLenText(const std::string& Value, std::string& Text) noexcept {
  // The data service descriptor length is shown but not kept.
  return interpreters::FormatDecimalInParens(Value, Text);
}

// Data_Service_Data
bool TDPD::LineOffsetText(const std::string& Value, std::string& Text) noexcept {
  // line_offset is shown in decimal.
  return interpreters::FormatDecimalInParens(Value, Text);
}

// VBI_Teletext_Desc
bool TDPD::VBITeletextDescDescriptorTagText(const std::string& Value, std::string& Text) noexcept {
  // The VBI teletext descriptor tag and length are formatted only.
  return interpreters::FormatDecimalInParens(Value, Text);
}
bool TDPD::VBITeletextDescDescriptorLenText(const std::string& Value, std::string& Text) noexcept {
  return interpreters::FormatDecimalInParens(Value, Text);
}

// Bouquet_Name_Desc
bool TDPD::BouquetNameDescDescriptorTagText(const std::string& Value, std::string& Text) noexcept {
  // The bouquet name descriptor fields give "(v)" text.
  return interpreters::FormatDecimalInParens(Value, Text);
}
bool TDPD::BouquetNameDescDescriptorLenText(const std::string& Value, std::string& Text) noexcept {
  return interpreters::FormatDecimalInParens(Value, Text);
}

// Country_Availability_Desc
bool TDPD::CountryAvailabilityDescDescriptorTagText(const std::string& Value, std::string& Text) noexcept {
  // The country availability descriptor tag and length are formatted only.
  return interpreters::FormatDecimalInParens(Value, Text);
}
bool TDPD::CountryAvailabilityDescDescriptorLenText(const std::string& Value, std::string& Text) noexcept {
  return interpreters::FormatDecimalInParens(Value, Text);
}

// NVOD_Reference_Desc
bool TDPD::NVODReferenceDescDescriptorTagText(const std::string& Value, std::string& Text) noexcept {
  // The NVOD reference descriptor tag and length are plain decimals.
  return interpreters::FormatDecimalInParens(Value, Text);
}
bool TDPD::NVODReferenceDescDescriptorLenText(const std::string& Value, std::string& Text) noexcept {
  return interpreters::FormatDecimalInParens(Value, Text);
}

// NVOD_Reference_Desc_Data_Struct
bool TDPD::NVODReferenceDescDataStructTransportStreamIdText(const std::string& Value, std::string& Text) noexcept {
  // The NVOD reference identifiers are formatted only.
  return interpreters::FormatDecimalInParens(Value, Text);
}
bool TDPD::NVODReferenceDescDataStructOriginalNetworkIdText(const std::string& Value, std::string& Text) noexcept {
  return interpreters::FormatDecimalInParens(Value, Text);
}
bool TDPD::NVODReferenceDescDataStructServiceIdText(const std::string& Value, std::string& Text) noexcept {
  return interpreters::FormatDecimalInParens(Value, Text);
}

// Timeshifted_Service_Desc
bool TDPD::TimeshiftedServiceDescDescriptorTagText(const std::string& Value, std::string& Text) noexcept {
  // The time shifted service descriptor fields give "(v)" text.
  return interpreters::FormatDecimalInParens(Value, Text);
}
bool TDPD::TimeshiftedServiceDescDescriptorLenText(const std::string& Value, std::string& Text) noexcept {
  return interpreters::FormatDecimalInParens(Value, Text);
}
bool TDPD::TimeshiftedServiceDescReferenceServiceIdText(const std::string& Value, std::string& Text) noexcept {
  return interpreters::FormatDecimalInParens(Value, Text);
}

// Short_Event_Desc
bool TDPD::ShortEventDescDescriptorTagText(const std::string& Value, std::string& Text) noexcept {
  // The short event descriptor tag and length are formatted only.
  return interpreters::FormatDecimalInParens(Value, Text);
}
bool TDPD::ShortEventDescDescriptorLenText(const std::string& Value, std::string& Text) noexcept {
  return interpreters::FormatDecimalInParens(Value, Text);
}

// Short_Event_Desc_Data
bool TDPD::EventNameLenText(const std::string& Value, std::string& Text) noexcept {
  // The event name and text lengths are shown but not used to count bytes here.
  return interpreters::FormatDecimalInParens(Value, Text);
}
bool TDPD::ShortEventDescDataTextLenText(const std::string& Value, std::string& Text) noexcept {
  return interpreters::FormatDecimalInParens(Value, Text);
}

// Time_Shifted_Event_Desc
bool TDPD::TimeShiftedEventDescDescriptorTagText(const std::string& Value, std::string& Text) noexcept {
  // The time shifted event descriptor fields are formatted only.
  return interpreters::FormatDecimalInParens(Value, Text);
}
bool TDPD::TimeShiftedEventDescDescriptorLenText(const std::string& Value, std::string& Text) noexcept {
  return interpreters::FormatDecimalInParens(Value, Text);
}

// Time_Shifted_Event_Desc_Data
bool TDPD::TimeShiftedEventDescDataReferenceServiceIdText(const std::string& Value, std::string& Text) noexcept {
  // reference_service_id and reference_event_id are plain decimals.
  return interpreters::FormatDecimalInParens(Value, Text);
}
bool TDPD::ReferenceEventIdText(const std::string& Value, std::string& Text) noexcept {
  return interpreters::FormatDecimalInParens(Value, Text);
}

// Extended_Event_Descriptor
bool TDPD::ExtendedEventDescriptorDescriptorTagText(const std::string& Value, std::string& Text) noexcept {
  // The extended event descriptor tag and length give "(v)" text.
  return interpreters::FormatDecimalInParens(Value, Text);
}
bool TDPD::ExtendedEventDescriptorDescriptorLenText(const std::string& Value, std::string& Text) noexcept {
  return interpreters::FormatDecimalInParens(Value, Text);
}

// Extended_Event_Descriptor_Data
bool TDPD::DescNoText(const std::string& Value, std::string& Text) noexcept {
  return interpreters::FormatDecimalInParens(Value, Text);
}
bool TDPD::LastDescNoText(const std::string& Value, std::string& Text) noexcept {
  return interpreters::FormatDecimalInParens(Value, Text);
}
bool TDPD::LengthOfItemsText(const std::string& Value, std::string& Text) noexcept {
  return interpreters::FormatDecimalInParens(Value, Text);
}
bool TDPD::ExtendedEventDescriptorDataTextLenText(const std::string& Value, std::string& Text) noexcept {
  return interpreters::FormatDecimalInParens(Value, Text);
}

// Items_Struct
bool TDPD::ItemDescLenText(const std::string& Value, std::string& Text) noexcept {
  // The item description and item lengths are shown without side effects.
  return interpreters::FormatDecimalInParens(Value, Text);
}
bool TDPD::ItemLenText(const std::string& Value, std::string& Text) noexcept {
  return interpreters::FormatDecimalInParens(Value, Text);
}

// Component_Descriptor
bool TDPD::ComponentDescriptorDescriptorTagText(const std::string& Value, std::string& Text) noexcept {
  // The component descriptor tag and length are formatted only. stream_content alone is stored, by
  // StreamContentText.
  return interpreters::FormatDecimalInParens(Value, Text);
}
bool TDPD::ComponentDescriptorDescriptorLenText(const std::string& Value, std::string& Text) noexcept {
  return interpreters::FormatDecimalInParens(Value, Text);
}

// Component_Descriptor_Data
bool TDPD::ComponentDescriptorDataComponentTagText(const std::string& Value, std::string& Text) noexcept {
  // component_tag is shown in decimal.
  return interpreters::FormatDecimalInParens(Value, Text);
}

// Mosaic_Desc
bool TDPD::MosaicDescDescriptorTagText(const std::string& Value, std::string& Text) noexcept {
  // The mosaic descriptor tag and length are formatted only.
  return interpreters::FormatDecimalInParens(Value, Text);
}
bool TDPD::MosaicDescDescriptorLenText(const std::string& Value, std::string& Text) noexcept {
  return interpreters::FormatDecimalInParens(Value, Text);
}

// Elementary_Cell_Data
bool TDPD::ElementaryCellIdText(const std::string& Value, std::string& Text) noexcept {
  // elementary_cell_id is a plain decimal.
  return interpreters::FormatDecimalInParens(Value, Text);
}

// cell_linkage_info_1
bool TDPD::CellLinkageInfo1BouquetIdText(const std::string& Value, std::string& Text) noexcept {
  // The bouquet id of cell linkage info 1 is formatted only.
  return interpreters::FormatDecimalInParens(Value, Text);
}

// cell_linkage_info_2_3
bool TDPD::CellLinkageInfo23OriginalNetworkIdText(const std::string& Value, std::string& Text) noexcept {
  // The identifiers of cell linkage info 2 and 3 give "(v)" text.
  return interpreters::FormatDecimalInParens(Value, Text);
}
bool TDPD::CellLinkageInfo23TransportStreamIdText(const std::string& Value, std::string& Text) noexcept {
  return interpreters::FormatDecimalInParens(Value, Text);
}
bool TDPD::CellLinkageInfo23ServiceIdText(const std::string& Value, std::string& Text) noexcept {
  return interpreters::FormatDecimalInParens(Value, Text);
}

// cell_linkage_info_4
bool TDPD::CellLinkageInfo4OriginalNetworkIdText(const std::string& Value, std::string& Text) noexcept {
  // The identifiers of cell linkage info 4, including event_id, are formatted only.
  return interpreters::FormatDecimalInParens(Value, Text);
}
bool TDPD::CellLinkageInfo4TransportStreamIdText(const std::string& Value, std::string& Text) noexcept {
  return interpreters::FormatDecimalInParens(Value, Text);
}
bool TDPD::CellLinkageInfo4ServiceIdText(const std::string& Value, std::string& Text) noexcept {
  return interpreters::FormatDecimalInParens(Value, Text);
}
bool TDPD::CellLinkageInfo4EventIdText(const std::string& Value, std::string& Text) noexcept {
  return interpreters::FormatDecimalInParens(Value, Text);
}

// CA_Id_Desc
bool TDPD::CAIdDescDescriptorTagText(const std::string& Value, std::string& Text) noexcept {
  // The CA identifier descriptor fields are plain decimals.
  return interpreters::FormatDecimalInParens(Value, Text);
}
bool TDPD::CAIdDescDescriptorLenText(const std::string& Value, std::string& Text) noexcept {
  return interpreters::FormatDecimalInParens(Value, Text);
}
bool TDPD::CASystemIdText(const std::string& Value, std::string& Text) noexcept {
  return interpreters::FormatDecimalInParens(Value, Text);
}

// Content_Desc
bool TDPD::ContentDescDescriptorTagText(const std::string& Value, std::string& Text) noexcept {
  // The content descriptor tag and length are formatted only.
  return interpreters::FormatDecimalInParens(Value, Text);
}
bool TDPD::ContentDescDescriptorLenText(const std::string& Value, std::string& Text) noexcept {
  return interpreters::FormatDecimalInParens(Value, Text);
}

// Content_Data
bool TDPD::ContentDataUserNibble1Text(const std::string& Value, std::string& Text) noexcept {
  // Both user nibbles are shown in decimal.
  return interpreters::FormatDecimalInParens(Value, Text);
}
bool TDPD::ContentDataUserNibble2Text(const std::string& Value, std::string& Text) noexcept {
  return interpreters::FormatDecimalInParens(Value, Text);
}

// Parental_Rating_Desc
bool TDPD::ParentalRatingDescDescriptorTagText(const std::string& Value, std::string& Text) noexcept {
  // The parental rating descriptor fields are formatted only.
  return interpreters::FormatDecimalInParens(Value, Text);
}
bool TDPD::ParentalRatingDescDescriptorLenText(const std::string& Value, std::string& Text) noexcept {
  return interpreters::FormatDecimalInParens(Value, Text);
}

// Local_Time_Offset_Desc
bool TDPD::LocalTimeOffsetDescDescriptorTagText(const std::string& Value, std::string& Text) noexcept {
  // The local time offset descriptor tag and length give "(v)" text. country_region_id has its own
  // interpreter.
  return interpreters::FormatDecimalInParens(Value, Text);
}
bool TDPD::LocalTimeOffsetDescDescriptorLenText(const std::string& Value, std::string& Text) noexcept {
  return interpreters::FormatDecimalInParens(Value, Text);
}

// Subtitling_Desc
bool TDPD::SubtitlingDescDescriptorTagText(const std::string& Value, std::string& Text) noexcept {
  // The subtitling descriptor fields are formatted only.
  return interpreters::FormatDecimalInParens(Value, Text);
}
bool TDPD::SubtitlingDescDescriptorLenText(const std::string& Value, std::string& Text) noexcept {
  return interpreters::FormatDecimalInParens(Value, Text);
}

// Subtitling_Desc_Data
bool TDPD::SubtitlingTypeText(const std::string& Value, std::string& Text) noexcept {
  // subtitling_type and the page ids are plain decimals.
  return interpreters::FormatDecimalInParens(Value, Text);
}
bool TDPD::CompositionPageIdText(const std::string& Value, std::string& Text) noexcept {
  return interpreters::FormatDecimalInParens(Value, Text);
}
bool TDPD::AncillaryPageIdText(const std::string& Value, std::string& Text) noexcept {
  return interpreters::FormatDecimalInParens(Value, Text);
}

// Multilingual_Network_Name_Desc
bool TDPD::MultilingualNetworkNameDescDescriptorTagText(const std::string& Value, std::string& Text) noexcept {
  // The multilingual network name descriptor tag and length are formatted only.
  return interpreters::FormatDecimalInParens(Value, Text);
}
bool TDPD::MultilingualNetworkNameDescDescriptorLenText(const std::string& Value, std::string& Text) noexcept {
  return interpreters::FormatDecimalInParens(Value, Text);
}

// Multilingual_Network_Name_Desc_Data
bool TDPD::NetworkNameLenText(const std::string& Value, std::string& Text) noexcept {
  // The network name length is shown but not kept.
  return interpreters::FormatDecimalInParens(Value, Text);
}

// Multilingual_Component_Desc
bool TDPD::MultilingualComponentDescDescriptorTagText(const std::string& Value, std::string& Text) noexcept {
  // The multilingual component descriptor fields give "(v)" text.
  return interpreters::FormatDecimalInParens(Value, Text);
}
bool TDPD::MultilingualComponentDescDescriptorLenText(const std::string& Value, std::string& Text) noexcept {
  return interpreters::FormatDecimalInParens(Value, Text);
}
bool TDPD::MultilingualComponentDescComponentTagText(const std::string& Value, std::string& Text) noexcept {
  return interpreters::FormatDecimalInParens(Value, Text);
}

// Multilingual_Component_Desc_Data
bool TDPD::TextDescriptionLenText(const std::string& Value, std::string& Text) noexcept {
  // The text description length is formatted only.
  return interpreters::FormatDecimalInParens(Value, Text);
}

// Multilingual_Service_Name_Desc
bool TDPD::MultilingualServiceNameDescDescriptorTagText(const std::string& Value, std::string& Text) noexcept {
  // The multilingual service name descriptor tag and length are plain decimals.
  return interpreters::FormatDecimalInParens(Value, Text);
}
bool TDPD::MultilingualServiceNameDescDescriptorLenText(const std::string& Value, std::string& Text) noexcept {
  return interpreters::FormatDecimalInParens(Value, Text);
}

// Multilingual_Service_Name_Desc_Data
bool TDPD::ServiceProviderNameLenText(const std::string& Value, std::string& Text) noexcept {
  // Both name lengths are shown without counting bytes here.
  return interpreters::FormatDecimalInParens(Value, Text);
}
bool TDPD::ServiceNameLenText(const std::string& Value, std::string& Text) noexcept {
  return interpreters::FormatDecimalInParens(Value, Text);
}

// Multilingual_Bouquet_Name_Desc
bool TDPD::MultilingualBouquetNameDescDescriptorTagText(const std::string& Value, std::string& Text) noexcept {
  // The multilingual bouquet name descriptor fields are formatted only.
  return interpreters::FormatDecimalInParens(Value, Text);
}
bool TDPD::MultilingualBouquetNameDescDescriptorLenText(const std::string& Value, std::string& Text) noexcept {
  return interpreters::FormatDecimalInParens(Value, Text);
}

// Multilingual_Bouquet_Name_Desc_Data
bool TDPD::BouquetNameLenText(const std::string& Value, std::string& Text) noexcept {
  return interpreters::FormatDecimalInParens(Value, Text);
}

// Service_Move_Desc
bool TDPD::ServiceMoveDescDescriptorTagText(const std::string& Value, std::string& Text) noexcept {
  // The service move descriptor tag and length give "(v)" text.
  return interpreters::FormatDecimalInParens(Value, Text);
}
bool TDPD::ServiceMoveDescDescriptorLenText(const std::string& Value, std::string& Text) noexcept {
  return interpreters::FormatDecimalInParens(Value, Text);
}

// Service_Move_Desc_Data
bool TDPD::NewOriginalNetworkIdText(const std::string& Value, std::string& Text) noexcept {
  // The new identifiers of a moved service are formatted only.
  return interpreters::FormatDecimalInParens(Value, Text);
}
bool TDPD::NewTransportStreamIdText(const std::string& Value, std::string& Text) noexcept {
  return interpreters::FormatDecimalInParens(Value, Text);
}
bool TDPD::NewServiceIdText(const std::string& Value, std::string& Text) noexcept {
  return interpreters::FormatDecimalInParens(Value, Text);
}

// Short_Smoothing_Buffer_Desc
bool TDPD::ShortSmoothingBufferDescDescriptorTagText(const std::string& Value, std::string& Text) noexcept {
  // The short smoothing buffer descriptor fields are plain decimals. The rates themselves use
  // FormatDecimalWithUnit above.
  return interpreters::FormatDecimalInParens(Value, Text);
}
bool TDPD::ShortSmoothingBufferDescDescriptorLenText(const std::string& Value, std::string& Text) noexcept {
  return interpreters::FormatDecimalInParens(Value, Text);
}

// Frequency_List_Desc
bool TDPD::FrequencyListDescDescriptorTagText(const std::string& Value, std::string& Text) noexcept {
  // The frequency list descriptor tag and length are formatted only.
  return interpreters::FormatDecimalInParens(Value, Text);
}
bool TDPD::FrequencyListDescDescriptorLenText(const std::string& Value, std::string& Text) noexcept {
  return interpreters::FormatDecimalInParens(Value, Text);
}

// Frequency_List_Desc_Data
bool TDPD::FrequencyListDescDataCentreFrequencyText(const std::string& Value, std::string& Text) noexcept {
  // The centre frequency is shown as a plain decimal, with no unit or scale applied.
  return interpreters::FormatDecimalInParens(Value, Text);
}

// Partial_Transport_Stream_Desc
bool TDPD::PartialTransportStreamDescDescriptorTagText(const std::string& Value, std::string& Text) noexcept {
  // The partial transport stream descriptor fields give "(v)" text.
  return interpreters::FormatDecimalInParens(Value, Text);
}
bool TDPD::PartialTransportStreamDescDescriptorLenText(const std::string& Value, std::string& Text) noexcept {
  return interpreters::FormatDecimalInParens(Value, Text);
}

// Transport_Stream_Desc
bool TDPD::TransportStreamDescDescriptorTagText(const std::string& Value, std::string& Text) noexcept {
  // The transport stream descriptor tag and length are formatted only.
  return interpreters::FormatDecimalInParens(Value, Text);
}
bool TDPD::TransportStreamDescDescriptorLenText(const std::string& Value, std::string& Text) noexcept {
  return interpreters::FormatDecimalInParens(Value, Text);
}

// DSNG_Desc
bool TDPD::DSNGDescDescriptorTagText(const std::string& Value, std::string& Text) noexcept {
  // The DSNG descriptor fields are plain decimals.
  return interpreters::FormatDecimalInParens(Value, Text);
}
bool TDPD::DSNGDescDescriptorLenText(const std::string& Value, std::string& Text) noexcept {
  return interpreters::FormatDecimalInParens(Value, Text);
}

// PDC_Desc
bool TDPD::PDCDescDescriptorTagText(const std::string& Value, std::string& Text) noexcept {
  // The PDC descriptor tag and length are formatted only.
  return interpreters::FormatDecimalInParens(Value, Text);
}
bool TDPD::PDCDescDescriptorLenText(const std::string& Value, std::string& Text) noexcept {
  return interpreters::FormatDecimalInParens(Value, Text);
}

// Ancillary_Data_Desc
bool TDPD::AncillaryDataDescDescriptorTagText(const std::string& Value, std::string& Text) noexcept {
  // The ancillary data descriptor fields give "(v)" text.
  return interpreters::FormatDecimalInParens(Value, Text);
}
bool TDPD::AncillaryDataDescDescriptorLenText(const std::string& Value, std::string& Text) noexcept {
  return interpreters::FormatDecimalInParens(Value, Text);
}

// Announcement_Support_Desc
bool TDPD::AnnouncementSupportDescDescriptorTagText(const std::string& Value, std::string& Text) noexcept {
  // The announcement support descriptor tag and length are formatted only.
  return interpreters::FormatDecimalInParens(Value, Text);
}
bool TDPD::AnnouncementSupportDescDescriptorLenText(const std::string& Value, std::string& Text) noexcept {
  return interpreters::FormatDecimalInParens(Value, Text);
}

// Reference_type_data
bool TDPD::ReferenceTypeDataOriginalNetworkIdText(const std::string& Value, std::string& Text) noexcept {
  // The reference type data identifiers are plain decimals.
  return interpreters::FormatDecimalInParens(Value, Text);
}
bool TDPD::ReferenceTypeDataTransportStreamIdText(const std::string& Value, std::string& Text) noexcept {
  return interpreters::FormatDecimalInParens(Value, Text);
}
bool TDPD::ReferenceTypeDataServiceIdText(const std::string& Value, std::string& Text) noexcept {
  return interpreters::FormatDecimalInParens(Value, Text);
}
bool TDPD::ReferenceTypeDataComponentTagText(const std::string& Value, std::string& Text) noexcept {
  return interpreters::FormatDecimalInParens(Value, Text);
}

// Adaptation_Field_Data_Desc
bool TDPD::AdaptationFieldDataDescDescriptorTagText(const std::string& Value, std::string& Text) noexcept {
  // The adaptation field data descriptor fields are formatted only.
  return interpreters::FormatDecimalInParens(Value, Text);
}
bool TDPD::AdaptationFieldDataDescDescriptorLenText(const std::string& Value, std::string& Text) noexcept {
  return interpreters::FormatDecimalInParens(Value, Text);
}

// Service_Identifier_Desc
bool TDPD::ServiceIdentifierDescDescriptorTagText(const std::string& Value, std::string& Text) noexcept {
  // The service identifier descriptor tag and length give "(v)" text.
  return interpreters::FormatDecimalInParens(Value, Text);
}
bool TDPD::ServiceIdentifierDescDescriptorLenText(const std::string& Value, std::string& Text) noexcept {
  return interpreters::FormatDecimalInParens(Value, Text);
}

// Service_Availability_Desc
bool TDPD::ServiceAvailabilityDescDescriptorTagText(const std::string& Value, std::string& Text) noexcept {
  // The service availability descriptor fields are formatted only.
  return interpreters::FormatDecimalInParens(Value, Text);
}
bool TDPD::ServiceAvailabilityDescDescriptorLenText(const std::string& Value, std::string& Text) noexcept {
  return interpreters::FormatDecimalInParens(Value, Text);
}

// Service_Availability_Desc_Data
bool TDPD::ServiceAvailabilityDescDataCellIdText(const std::string& Value, std::string& Text) noexcept {
  // The cell_id of service availability is a plain decimal.
  return interpreters::FormatDecimalInParens(Value, Text);
}

// Default_Authority_Desc
bool TDPD::DefaultAuthorityDescDescriptorTagText(const std::string& Value, std::string& Text) noexcept {
  // The default authority descriptor tag and length are formatted only.
  return interpreters::FormatDecimalInParens(Value, Text);
}
bool TDPD::DefaultAuthorityDescDescriptorLenText(const std::string& Value, std::string& Text) noexcept {
  return interpreters::FormatDecimalInParens(Value, Text);
}

// Related_Content_Desc
bool TDPD::RelatedContentDescDescriptorTagText(const std::string& Value, std::string& Text) noexcept {
  // The related content descriptor fields give "(v)" text.
  return interpreters::FormatDecimalInParens(Value, Text);
}
bool TDPD::RelatedContentDescDescriptorLenText(const std::string& Value, std::string& Text) noexcept {
  return interpreters::FormatDecimalInParens(Value, Text);
}

// TVA_ID_Desc
bool TDPD::TVAIDDescDescriptorTagText(const std::string& Value, std::string& Text) noexcept {
  // The TVA id descriptor tag and length are formatted only.
  return interpreters::FormatDecimalInParens(Value, Text);
}
bool TDPD::TVAIDDescDescriptorLenText(const std::string& Value, std::string& Text) noexcept {
  return interpreters::FormatDecimalInParens(Value, Text);
}

// Content_ID_Desc
bool TDPD::ContentIDDescDescriptorTagText(const std::string& Value, std::string& Text) noexcept {
  // The content id descriptor fields are plain decimals.
  return interpreters::FormatDecimalInParens(Value, Text);
}
bool TDPD::ContentIDDescDescriptorLenText(const std::string& Value, std::string& Text) noexcept {
  return interpreters::FormatDecimalInParens(Value, Text);
}

// ECM_Repetition_Rate_Desc
bool TDPD::ECMRepetitionRateDescDescriptorTagText(const std::string& Value, std::string& Text) noexcept {
  // The ECM repetition rate descriptor tag and length are formatted only.
  return interpreters::FormatDecimalInParens(Value, Text);
}
bool TDPD::ECMRepetitionRateDescDescriptorLenText(const std::string& Value, std::string& Text) noexcept {
  return interpreters::FormatDecimalInParens(Value, Text);
}

// ECM_Repetition_Rate_Desc_Data
bool TDPD::ECMRepetitionRateDescDataCASystemIDText(const std::string& Value, std::string& Text) noexcept {
  // The CA system id and the rate are shown in decimal, with no unit added to the rate.
  return interpreters::FormatDecimalInParens(Value, Text);
}
bool TDPD::ECMRepetitionRateText(const std::string& Value, std::string& Text) noexcept {
  return interpreters::FormatDecimalInParens(Value, Text);
}

// BAT_Infos
bool TDPD::BATInfosBouquetIdText(const std::string& Value, std::string& Text) noexcept {
  // The BAT identifiers are formatted only.
  return interpreters::FormatDecimalInParens(Value, Text);
}
bool TDPD::BATInfosVersionNumberText(const std::string& Value, std::string& Text) noexcept {
  return interpreters::FormatDecimalInParens(Value, Text);
}
// The bouquet descriptors and transport stream loop lengths are shown but set no budget.
bool TDPD::BouquetDescriptorsLenText(const std::string& Value, std::string& Text) noexcept {
  return interpreters::FormatDecimalInParens(Value, Text);
}
bool TDPD::TransportStreamLoopLenText(const std::string& Value, std::string& Text) noexcept {
  return interpreters::FormatDecimalInParens(Value, Text);
}

// Transport_Stream_Data
bool TDPD::TransportDescriptorsLenText(const std::string& Value, std::string& Text) noexcept {
  // The transport descriptors length is formatted only.
  return interpreters::FormatDecimalInParens(Value, Text);
}

// EIT_Infos
bool TDPD::EITInfosVersionNumberText(const std::string& Value, std::string& Text) noexcept {
  // These EIT fields are shown only. FEitEventLoopLength is set by EITInfosServiceIdText alone.
  return interpreters::FormatDecimalInParens(Value, Text);
}
bool TDPD::EITInfosSectionNumberText(const std::string& Value, std::string& Text) noexcept {
  return interpreters::FormatDecimalInParens(Value, Text);
}
bool TDPD::EITInfosTransportStreamIdText(const std::string& Value, std::string& Text) noexcept {
  return interpreters::FormatDecimalInParens(Value, Text);
}
bool TDPD::EITInfosOriginalNetworkIdText(const std::string& Value, std::string& Text) noexcept {
  return interpreters::FormatDecimalInParens(Value, Text);
}
bool TDPD::SegmentLastSectionNumberText(const std::string& Value, std::string& Text) noexcept {
  return interpreters::FormatDecimalInParens(Value, Text);
}
// last_table_id is shown in decimal.
bool TDPD::LastTableIdText(const std::string& Value, std::string& Text) noexcept {
  return interpreters::FormatDecimalInParens(Value, Text);
}

// EIT_Table_Data
bool TDPD::EITTableDataEventIdText(const std::string& Value, std::string& Text) noexcept {
  // event_id and the descriptor loop length of an EIT event are formatted only and do not reduce
  // FEitEventLoopLength.
  return interpreters::FormatDecimalInParens(Value, Text);
}
bool TDPD::DescriptorLoopLenText(const std::string& Value, std::string& Text) noexcept {
  return interpreters::FormatDecimalInParens(Value, Text);
}

// TOT_Infos
bool TDPD::TOTInfosDescriptorsLoopLenText(const std::string& Value, std::string& Text) noexcept {
  // The TOT descriptors loop length is shown but not kept.
  return interpreters::FormatDecimalInParens(Value, Text);
}

// RST_Infos_Data
bool TDPD::RSTInfosDataTransportStreamIdText(const std::string& Value, std::string& Text) noexcept {
  // The RST identifiers are plain decimals.
  return interpreters::FormatDecimalInParens(Value, Text);
}
bool TDPD::RSTInfosDataOriginalNetworkIdText(const std::string& Value, std::string& Text) noexcept {
  return interpreters::FormatDecimalInParens(Value, Text);
}
bool TDPD::RSTInfosDataServiceIdText(const std::string& Value, std::string& Text) noexcept {
  return interpreters::FormatDecimalInParens(Value, Text);
}
bool TDPD::RSTInfosDataEventIdText(const std::string& Value, std::string& Text) noexcept {
  return interpreters::FormatDecimalInParens(Value, Text);
}

// SIT_Infos
bool TDPD::SITInfosVersionNumberText(const std::string& Value, std::string& Text) noexcept {
  // The SIT version and section numbers are formatted only.
  return interpreters::FormatDecimalInParens(Value, Text);
}
bool TDPD::SITInfosSectionNumberText(const std::string& Value, std::string& Text) noexcept {
  return interpreters::FormatDecimalInParens(Value, Text);
}
bool TDPD::LastSectionNumberText(const std::string& Value, std::string& Text) noexcept {
  return interpreters::FormatDecimalInParens(Value, Text);
}

// SIT_Infos_Data
bool TDPD::SITInfosDataServiceIdText(const std::string& Value, std::string& Text) noexcept {
  // The SIT service_id is shown in decimal.
  return interpreters::FormatDecimalInParens(Value, Text);
}
// The service loop length is shown only. FSitServiceLoopLength comes from
// TransmissionLoopLengthText.
bool TDPD::ServiceLoopLengthText(const std::string& Value, std::string& Text) noexcept {
  return interpreters::FormatDecimalInParens(Value, Text);
}

// TSDT_Infos
bool TDPD::TSDTInfosTsIdText(const std::string& Value, std::string& Text) noexcept {
  // Unlike SDTInfosTsIdText, this ts_id derives no loop length.
  return interpreters::FormatDecimalInParens(Value, Text);
}

// Linkage_Type_0B_Data
bool TDPD::PlatformIdDataLenText(const std::string& Value, std::string& Text) noexcept {
  // The platform id data length is formatted only.
  return interpreters::FormatDecimalInParens(Value, Text);
}

// Platform_ID_Entry
bool TDPD::PlatformNameLoopLenText(const std::string& Value, std::string& Text) noexcept {
  // The platform name loop length is shown but not kept.
  return interpreters::FormatDecimalInParens(Value, Text);
}

// EXT BCAST STKM
bool TDPD::EXTBCASTSTKMLengthText(const std::string& Value, std::string& Text) noexcept {
  // The STKM extension length is a plain decimal.
  return interpreters::FormatDecimalInParens(Value, Text);
}

// EXT_MBMS
bool TDPD::EXTMBMSLengthText(const std::string& Value, std::string& Text) noexcept {
  // The MBMS extension length is formatted only.
  return interpreters::FormatDecimalInParens(Value, Text);
}

// structKEMAC
bool TDPD::EncrDataLenText(const std::string& Value, std::string& Text) noexcept {
  // The encrypted data length is shown in decimal.
  return interpreters::FormatDecimalInParens(Value, Text);
}

// structKeyID
bool TDPD::KeyIDLengthText(const std::string& Value, std::string& Text) noexcept {
  // The key id length is formatted only.
  return interpreters::FormatDecimalInParens(Value, Text);
}

// CA_descriptor_data
bool TDPD::CADescriptorDataDescriptorTagText(const std::string& Value, std::string& Text) noexcept {
  // The CA descriptor tag, length and CA PID give "(v)" text.
  return interpreters::FormatDecimalInParens(Value, Text);
}
bool TDPD::DescriptorLengthText(const std::string& Value, std::string& Text) noexcept {
  return interpreters::FormatDecimalInParens(Value, Text);
}
bool TDPD::CADescriptorDataCAPIDText(const std::string& Value, std::string& Text) noexcept {
  return interpreters::FormatDecimalInParens(Value, Text);
}

// PES_Packet
bool TDPD::StreamIDText(const std::string& Value, std::string& Text) noexcept {
  // stream_id is formatted only and selects nothing here.
  return interpreters::FormatDecimalInParens(Value, Text);
}

// PES_Subtitle_Display_Definition_Segment
bool TDPD::DisplayWidthText(const std::string& Value, std::string& Text) noexcept {
  // The display width and height are plain decimals.
  return interpreters::FormatDecimalInParens(Value, Text);
}
bool TDPD::DisplayHeightText(const std::string& Value, std::string& Text) noexcept {
  return interpreters::FormatDecimalInParens(Value, Text);
}

// PES_Subtitle_Display_Window_Def
bool TDPD::HorzPosMinText(const std::string& Value, std::string& Text) noexcept {
  // The window position limits are formatted only.
  return interpreters::FormatDecimalInParens(Value, Text);
}
bool TDPD::HorzPosMaxText(const std::string& Value, std::string& Text) noexcept {
  return interpreters::FormatDecimalInParens(Value, Text);
}
bool TDPD::VertPosMinText(const std::string& Value, std::string& Text) noexcept {
  return interpreters::FormatDecimalInParens(Value, Text);
}
bool TDPD::VertPosMaxText(const std::string& Value, std::string& Text) noexcept {
  return interpreters::FormatDecimalInParens(Value, Text);
}

// mpeg_CA_descriptor_data
bool TDPD::MpegCADescriptorDataCAPIDText(const std::string& Value, std::string& Text) noexcept {
  // The MPEG CA PID is shown in decimal.
  return interpreters::FormatDecimalInParens(Value, Text);
}

// CA_PMT
bool TDPD::ProgramNumberText(const std::string& Value, std::string& Text) noexcept {
  // program_number is formatted only.
  return interpreters::FormatDecimalInParens(Value, Text);
}
// This shows "(v)" and leaves FPmtEsLoopLength alone, unlike ProgramInfoLengthText, which clears
// Text and derives the loop length.
bool TDPD::CAPMTProgramInfoLengthText(const std::string& Value, std::string& Text) noexcept {
  return interpreters::FormatDecimalInParens(Value, Text);
}

// ca_pmt_stream_info
bool TDPD::ElementaryPIDText(const std::string& Value, std::string& Text) noexcept {
  // elementary_PID is a plain decimal.
  return interpreters::FormatDecimalInParens(Value, Text);
}
// This leaves FSectionLength untouched, unlike PmtEsInfoLengthText, which reduces it for each
// entry.
bool TDPD::EsInfoLengthText(const std::string& Value, std::string& Text) noexcept {
  return interpreters::FormatDecimalInParens(Value, Text);
}
