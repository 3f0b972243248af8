// The nine lookup lists that turn TTsInfo's display texts into the factors of
// the NIT bit-rate calculation. Built once by the main window; never changed.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Rows of text and a 32-bit value: a single-precision factor in every list but
// Dvbs2DflList, whose values are integers. Rows keep the order they were added.
class TNitLookupList {
 public:
  struct TRow {
    std::string Text;
    float Factor = 0.0f;
    int32_t Integer = 0;
  };

  void AddFactor(std::string Text, float Value);
  void AddInteger(std::string Text, int32_t Value);
  void Clear() noexcept { FRows.clear(); }

  // Position of the first row whose text equals Key without regard to letter
  // case; -1 when none does.
  int32_t IndexOf(std::string_view Key) const noexcept;
  const TRow& Row(int32_t Index) const { return FRows.at(static_cast<size_t>(Index)); }
  int32_t Count() const noexcept { return static_cast<int32_t>(FRows.size()); }

 private:
  std::vector<TRow> FRows;
};

extern TNitLookupList BandwidthList;     // DVB-T bandwidth, MHz
extern TNitLookupList DvbtModList;       // DVB-T constellation, bits per carrier
extern TNitLookupList DvbsModList;       // DVB-S modulation, bits per symbol
extern TNitLookupList Dvbs2ModList;      // DVB-S2 modulation, bits per symbol
extern TNitLookupList DvbcModList;       // DVB-C modulation, bits per symbol
extern TNitLookupList DvbtCodeRateList;  // DVB-T inner code rate
extern TNitLookupList DvbsCodeRateList;  // DVB-S inner code rate
extern TNitLookupList Dvbs2DflList;      // DVB-S2 data bits per normal FEC frame (integers)
extern TNitLookupList GuardFactorList;   // DVB-T share of the symbol time that carries data

// Fills the nine lists (emptying them first), in the order the main window
// builds them.
void BuildNitLookupLists();
