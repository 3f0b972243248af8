/*
 * Checks the flag and code interpreter members of TDPD through Call, which hands a member a value
 * as text and returns either its description or kFailed. One-bit members share a table of texts
 * for 0 and 1. Wider fields name one code and give a per-member fallback text for their
 * neighbours. The last test feeds every member values that cannot be converted. A fresh TDPD is
 * built for each call, so no state carries from one case to the next.
 */
#include <gtest/gtest.h>

#include <string>

#include "protocol/ProtocolData.h"
#include "support/InterpreterCall.h"

namespace {

using namespace interpretertest;

// One interpreter member and the exact texts expected for a cleared bit (text0) and a set bit
// (text1).
struct OneBit {
  Member member;
  const char* text0;
  const char* text1;
};
// Shared by OneBitFlags and UnconvertibleValuesFail, so a member added here is checked by both
// tests.
const OneBit kOneBitMembers[] = {
      {M(OriginTypeText), "NIT", "SDT"},
      {M(ForeignAvailabilityText),
       "number can only be called from inside the country specified by the country_prefix",
       "number can be called from outside of the country specified by the country_prefix"},
      {M(OtherFrequencyFlagText),
       "no other frequency is in use",
       "one or more other frequencies are in use"},
      {M(PriorityText), "low", "high"},
      {M(TimesliceIndText), "time slicing used", "time slicing not used"},
      {M(MpeFecIndText), "MPE-FEC associated", "MPE-FEC not used"},
      {M(ComponentTypeFlagText), "no component type", "component type available"},
      {M(BsidFlagText), "no bsid", "bsid available"},
      {M(MainidFlagText), "no mainid", "mainid available"},
      {M(AsvcFlagText), "no asvc", "asvc available"},
      {M(WestEastFlagText), "west", "east"},
      {M(FieldParityText), "second field (even)", "first fileld (odd)"},
      {M(CountryAvailabilityFlagText),
       "following country codes specify the countries in which the reception of the service is not intended",
       "following country codes specify the countries in which the reception of the service is intended"},
      {M(LocalTimeOffsetPolarityText),
       "positive - the local time is advanced to UTC",
       "negative - the local time is behind UTC"},
      {M(AvailabilityFlagText),
       "service is unavailable on the cell(s) identified by the cell_id(s) in the following loop and available on the other cell(s)",
       "service is available on the cell(s) identified by the cell_id(s) in the following loop and not available on the other cell(s)"},
      {M(TransitionFlagText),
       "transition is due to a change of the selection only",
       "transition is due to a change of the originating source"},
      {M(MoreFragmentsText), "last fragment", "more fragments"},
      {M(MipTsPriorityText), "Low Priority TS", "Non-hierarchical or High Priority TS"},
      {M(SatelliteModulationSystemText), "DVB-S", "DVB-S2"},
      {M(MikeyVerifyFlagText), "no response expected", "response expected"},
      {M(T2TfsFlagText), "no time_frequency_slicing", "time_frequency_slicing"},
};

TEST(FlagInterpreters, OneBitFlags) {
  for (const OneBit& c : kOneBitMembers) {
    TDPD p;
    EXPECT_EQ(Call(p, c.member.fn, "0"), c.text0) << c.member.name;
    // "00" and "01" show that a leading zero does not change the reading.
    EXPECT_EQ(Call(p, c.member.fn, "00"), c.text0) << c.member.name;
    EXPECT_EQ(Call(p, c.member.fn, "1"), c.text1) << c.member.name;
    EXPECT_EQ(Call(p, c.member.fn, "01"), c.text1) << c.member.name;
  }
}

// The decoder never hands a one-bit member more than 1; such a value reads
// as set, except for verify_flag, which names only 1.
TEST(FlagInterpreters, OneBitFlagsAboveOne) {
  // Priority and T2 TFS give their set text for 2 and FFFFFFFF, while verify_flag falls back to
  // its unset text for the same values.
  const TextCase cases[] = {
      {M(PriorityText), "2", "high"},
      {M(PriorityText), "FFFFFFFF", "high"},
      {M(T2TfsFlagText), "2", "time_frequency_slicing"},
      {M(MikeyVerifyFlagText), "2", "no response expected"},
      {M(MikeyVerifyFlagText), "FFFFFFFF", "no response expected"},
  };
  ExpectTexts(cases);
}

// Each member here names exactly one code, and codes on both sides of it get a fallback text that
// differs by member: "reserved", "DVB reserved", "undefined" or "unknown".
TEST(FlagInterpreters, WiderFieldsNameOneCode) {
  const TextCase cases[] = {
      {M(ActionTypeText), "01", "location of IP/MAC streams in DVB networks"},
      {M(ActionTypeText), "00", "reserved"},
      {M(ActionTypeText), "02", "reserved"},
      {M(SbSizeText), "1", "1536"},
      {M(SbSizeText), "0", "DVB reserved"},  // a blank, not the leak rate's underscore
      {M(SbSizeText), "2", "DVB reserved"},
      {M(SbSizeText), "3", "DVB reserved"},
      {M(AdaptationFieldDataIdText), "01", "announcement switching data field"},
      {M(AdaptationFieldDataIdText), "00", "reserved"},
      {M(AdaptationFieldDataIdText), "02", "reserved"},
      {M(AdaptationFieldDataIdText), "03", "reserved"},  // two flags set
      {M(MikeyPrfFuncText), "00", "MIKEY-1"},
      {M(MikeyPrfFuncText), "01", "undefined"},
      {M(MikeyPrfFuncText), "7F", "undefined"},
      {M(StkmExtensionTypeText), "05", "OMA BCAST STKM/LTKM MIKEY General Extension"},
      {M(StkmExtensionTypeText), "00", "unknown"},
      {M(StkmExtensionTypeText), "06", "unknown"},
      {M(T2CellIdText), "0000", "no CellID assigned"},
      {M(T2CellIdText), "0001", ""},  // empty text, still True
      {M(T2CellIdText), "FFFF", ""},
      {M(T2CellIdText), "FFFFFFFF", ""},
  };
  // T2CellId names only zero. Any other value, up to FFFFFFFF, gives an empty string, which the
  // test expects instead of kFailed.
  ExpectTexts(cases);
}

// Every one-bit and wider member must give kFailed for an empty string, a letter outside the hex
// digits, and an eighteen-digit string.
TEST(FlagInterpreters, UnconvertibleValuesFail) {
  const Member wider[] = {
      M(ActionTypeText), M(SbSizeText), M(AdaptationFieldDataIdText),
      M(MikeyPrfFuncText), M(StkmExtensionTypeText), M(T2CellIdText),
  };
  const char* const bad[] = {"", "Q", "000000000123456789"};
  for (const OneBit& c : kOneBitMembers) {
    for (const char* value : bad) {
      // Each attempt starts from a default TDPD, so one failed call cannot affect the next.
      TDPD p;
      EXPECT_EQ(Call(p, c.member.fn, value), kFailed) << c.member.name << " '" << value << "'";
    }
  }
  for (const Member& m : wider) {
    for (const char* value : bad) {
      TDPD p;
      EXPECT_EQ(Call(p, m.fn, value), kFailed) << m.name << " '" << value << "'";
    }
  }
}

}  // namespace
