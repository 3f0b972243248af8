/*
 * Turns a TTsInfo's delivery-system texts into a bit rate. Each branch of CalcNitBitRate looks its
 * texts up in the lists that BuildNitLookupLists fills, then multiplies the factors of the found
 * rows in extended precision. Every branch but DVB-S2 rounds the product half to even. Any text
 * with no row gives 0 before the symbol rate is read, so the symbol-rate readers throw only in a
 * branch whose lookups all succeeded. Before the lists are built, every lookup fails and the
 * result is 0.
 */
#include "tsanalysis/NitBitRate.h"

#include <charconv>
#include <cmath>
#include <stdexcept>

#include "platform/Numeric.h"
#include "tsanalysis/NitLookupLists.h"

namespace {

// Extended precision (64-bit mantissa), the precision the formulas are defined in.
using Extended = long double;

// Accepts an optional leading '+', which std::from_chars alone rejects; an empty text, a non-digit
// or anything left over throws, and "27500" gives 27500.
int32_t SymbolRateInteger(const std::string& Text) {
  int32_t v = 0;
  const char* end = Text.data() + Text.size();
  const char* first = Text.data() + (!Text.empty() && Text[0] == '+' ? 1 : 0);
  const auto [ptr, ec] = std::from_chars(first, end, v);
  if (Text.empty() || ec != std::errc() || ptr != end) throw std::invalid_argument("symbol rate is not a number");
  return v;
}

// Unlike SymbolRateInteger, this takes a fraction such as "27500.5" but no leading '+'.
Extended SymbolRateFloat(const std::string& Text) {
  double v = 0;
  const char* end = Text.data() + Text.size();
  const auto [ptr, ec] = std::from_chars(Text.data(), end, v);
  if (Text.empty() || ec != std::errc() || ptr != end) throw std::invalid_argument("symbol rate is not a number");
  return v;
}

// Symbols per second as the 32-bit product the formulas use (wrapping, as
// 32-bit arithmetic does, for a text beyond any real symbol rate).
Extended Symbols(const std::string& Text) {
  return platform::Wrap32(static_cast<int64_t>(SymbolRateInteger(Text)) * 1000);
}

// Nearest integer, halves to the even neighbour; 0 beyond +-9.2e18 and for NaN.
double RoundEven(Extended V) {
  const int64_t r = platform::RoundHalfEven(V);
  if (!(std::fabs(static_cast<Extended>(r)) < 9.2e18L)) return 0.0;
  return static_cast<double>(r);
}

// Widens the row's single-precision factor, so 2/3 enters as the float nearest to it rather than
// the exact ratio; Row throws for an index outside the list.
Extended Factor(const TNitLookupList& List, int32_t Index) { return List.Row(Index).Factor; }

}  // namespace

double CalcNitBitRate(const TTsInfo& Info) {
  switch (Info.DeliveryType) {
    case dtDvbT: {
      const int32_t b = BandwidthList.IndexOf(Info.Bandwidth);
      const int32_t m = DvbtModList.IndexOf(Info.Modulation);
      const int32_t r = DvbtCodeRateList.IndexOf(Info.CodeRate);
      const int32_t g = GuardFactorList.IndexOf(Info.GuardInterval);
      // Any lookup that found no row gives 0.
      if (b < 0 || m < 0 || r < 0 || g < 0) return 0.0;
      // With 8 MHz, 64QAM, 2/3 and 1/4, x is 6750000, y is 40500000, z is about 24.88e6 and the
      // result is about 19.91e6 bit/s.
      const Extended x = Factor(BandwidthList, b) * 6750000.0L / 8.0L;
      const Extended y = Factor(DvbtModList, m) * x;
      const Extended z = Factor(DvbtCodeRateList, r) * y * 188.0L / 204.0L;
      return RoundEven(Factor(GuardFactorList, g) * z);
    }
    case dtDvbS: {
      const int32_t m = DvbsModList.IndexOf(Info.Modulation);
      const int32_t r = DvbsCodeRateList.IndexOf(Info.CodeRate);
      if (m < 0 || r < 0) return 0.0;
      const Extended x = Symbols(Info.SymbolRate) * Factor(DvbsModList, m);
      return RoundEven(Factor(DvbsCodeRateList, r) * x * 188.0L / 204.0L);
    }
    case dtDvbS2: {  // data bits per FEC frame over the frame's symbols with its header
      const int32_t m = Dvbs2ModList.IndexOf(Info.Modulation);
      const int32_t k = Dvbs2DflList.IndexOf(Info.CodeRate);
      if (m < 0 || k < 0) return 0.0;
      // QPSK at 3/4 and "27500" gives 27500000 * 0.97436 * 48328 / (32400 + 90), about 39.86e6;
      // the quotient is returned unrounded.
      const Extended q = SymbolRateFloat(Info.SymbolRate) * 1000.0L * static_cast<Extended>(0.97436) *
                         static_cast<Extended>(Dvbs2DflList.Row(k).Integer);
      return static_cast<double>(q / (64800.0L / Factor(Dvbs2ModList, m) + 90.0L));
    }
    case dtDvbC: {
      const int32_t m = DvbcModList.IndexOf(Info.Modulation);
      if (m < 0) return 0.0;
      // 256-QAM at "6900" gives 6900000 * 8 * 188 / 204, about 50870588.2, so 50870588.
      return RoundEven(Symbols(Info.SymbolRate) * Factor(DvbcModList, m) * 188.0L / 204.0L);
    }
    default:
      return 0.0;
  }
}
