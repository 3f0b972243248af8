// Flag interpreters: a field value named by one comparison. A one-bit flag
// reads every value but 0 as set; only the MIKEY verify_flag names 1 instead.
#include <string>

#include "protocol/ProtocolData.h"
#include "protocol/interpreter_families.h"

using interpreters::FormatFlagText;

// One-bit flags: the text of 0, then the text of a set flag.

bool TDPD::OriginTypeText(const std::string& Value, std::string& Text) noexcept {
  // When Value fails to parse, the helper returns false before Text is assigned. Otherwise 0 gives
  // "NIT", and any other parsed value, not only 1, gives "SDT".
  return FormatFlagText(Value, Text, 0, "NIT", "SDT");
}

bool TDPD::ForeignAvailabilityText(const std::string& Value, std::string& Text) noexcept {
  return FormatFlagText(Value, Text, 0, "number can only be called from inside the country specified by the country_prefix",
                        "number can be called from outside of the country specified by the country_prefix");
}

// Here the named text for 0 is the negative case and every nonzero value is the positive one; the
// same pattern holds for the flag helpers below it.
bool TDPD::OtherFrequencyFlagText(const std::string& Value, std::string& Text) noexcept {
  return FormatFlagText(Value, Text, 0, "no other frequency is in use",
                        "one or more other frequencies are in use");
}

bool TDPD::PriorityText(const std::string& Value, std::string& Text) noexcept {
  return FormatFlagText(Value, Text, 0, "low", "high");
}

bool TDPD::TimesliceIndText(const std::string& Value, std::string& Text) noexcept {
  // The text follows the argument order, not the field name: 0 reads "time slicing used" and any
  // nonzero value reads "time slicing not used".
  return FormatFlagText(Value, Text, 0, "time slicing used", "time slicing not used");
}

bool TDPD::MpeFecIndText(const std::string& Value, std::string& Text) noexcept {
  // As with the helper above, 0 gives "MPE-FEC associated" and any nonzero value gives "MPE-FEC
  // not used".
  return FormatFlagText(Value, Text, 0, "MPE-FEC associated", "MPE-FEC not used");
}

bool TDPD::ComponentTypeFlagText(const std::string& Value, std::string& Text) noexcept {
  return FormatFlagText(Value, Text, 0, "no component type", "component type available");
}

bool TDPD::BsidFlagText(const std::string& Value, std::string& Text) noexcept {
  return FormatFlagText(Value, Text, 0, "no bsid", "bsid available");
}

bool TDPD::MainidFlagText(const std::string& Value, std::string& Text) noexcept {
  return FormatFlagText(Value, Text, 0, "no mainid", "mainid available");
}

bool TDPD::AsvcFlagText(const std::string& Value, std::string& Text) noexcept {
  return FormatFlagText(Value, Text, 0, "no asvc", "asvc available");
}

bool TDPD::WestEastFlagText(const std::string& Value, std::string& Text) noexcept {
  return FormatFlagText(Value, Text, 0, "west", "east");
}

bool TDPD::FieldParityText(const std::string& Value, std::string& Text) noexcept {
  return FormatFlagText(Value, Text, 0, "second field (even)", "first fileld (odd)");
}

bool TDPD::CountryAvailabilityFlagText(const std::string& Value, std::string& Text) noexcept {
  return FormatFlagText(Value, Text, 0, "following country codes specify the countries in which the reception of the service is not intended",
                        "following country codes specify the countries in which the reception of the service is intended");
}

bool TDPD::LocalTimeOffsetPolarityText(const std::string& Value, std::string& Text) noexcept {
  // A value of 0 gives the positive polarity text, and any nonzero value gives the negative one.
  return FormatFlagText(Value, Text, 0, "positive - the local time is advanced to UTC",
                        "negative - the local time is behind UTC");
}

bool TDPD::AvailabilityFlagText(const std::string& Value, std::string& Text) noexcept {
  return FormatFlagText(Value, Text, 0, "service is unavailable on the cell(s) identified by the cell_id(s) in the following loop and available on the other cell(s)",
                        "service is available on the cell(s) identified by the cell_id(s) in the following loop and not available on the other cell(s)");
}

bool TDPD::TransitionFlagText(const std::string& Value, std::string& Text) noexcept {
  return FormatFlagText(Value, Text, 0, "transition is due to a change of the selection only",
                        "transition is due to a change of the originating source");
}

bool TDPD::MoreFragmentsText(const std::string& Value, std::string& Text) noexcept {
  return FormatFlagText(Value, Text, 0, "last fragment", "more fragments");
}

bool TDPD::MipTsPriorityText(const std::string& Value, std::string& Text) noexcept {
  return FormatFlagText(Value, Text, 0, "Low Priority TS", "Non-hierarchical or High Priority TS");
}

bool TDPD::SatelliteModulationSystemText(const std::string& Value, std::string& Text) noexcept {
  return FormatFlagText(Value, Text, 0, "DVB-S", "DVB-S2");
}

bool TDPD::MikeyVerifyFlagText(const std::string& Value, std::string& Text) noexcept {
  // The named code is 1, so 1 gives "response expected". A 0, like any other parsed value, gives
  // "no response expected".
  return FormatFlagText(Value, Text, 1, "response expected", "no response expected");
}

bool TDPD::T2TfsFlagText(const std::string& Value, std::string& Text) noexcept {
  return FormatFlagText(Value, Text, 0, "no time_frequency_slicing", "time_frequency_slicing");
}

// Wider fields of which one code has a name.

bool TDPD::ActionTypeText(const std::string& Value, std::string& Text) noexcept {
  // Only code 1 is named. Both 0 and every code above 1 come back as "reserved".
  return FormatFlagText(Value, Text, 1, "location of IP/MAC streams in DVB networks", "reserved");
}

bool TDPD::SbSizeText(const std::string& Value, std::string& Text) noexcept {
  // Code 1 maps to the fixed label "1536", which is not computed from the value. A 0 or any other
  // code gives "DVB reserved".
  return FormatFlagText(Value, Text, 1, "1536", "DVB reserved");
}

bool TDPD::AdaptationFieldDataIdText(const std::string& Value, std::string& Text) noexcept {
  return FormatFlagText(Value, Text, 1, "announcement switching data field", "reserved");
}

bool TDPD::MikeyPrfFuncText(const std::string& Value, std::string& Text) noexcept {
  // Code 0 names "MIKEY-1", and any other code is "undefined".
  return FormatFlagText(Value, Text, 0, "MIKEY-1", "undefined");
}

bool TDPD::StkmExtensionTypeText(const std::string& Value, std::string& Text) noexcept {
  // Only 5 is named, so codes 0 through 4 read "unknown" just like the codes above 5.
  return FormatFlagText(Value, Text, 5, "OMA BCAST STKM/LTKM MIKEY General Extension", "unknown");
}

bool TDPD::T2CellIdText(const std::string& Value, std::string& Text) noexcept {
  // A nonzero id sets Text to an empty string and returns true. The caller sees success with
  // nothing to show, unlike a parse failure, which returns false.
  return FormatFlagText(Value, Text, 0, "no CellID assigned", "");
}
