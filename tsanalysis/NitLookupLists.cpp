/*
 * Defines the nine lists and fills them with rows that pair a display text with a factor or, for
 * Dvbs2DflList, an integer. BuildNitLookupLists clears each list before adding, so a second call
 * leaves the same rows, not duplicates. IndexOf is the only search: it compares texts of equal
 * length byte by byte after folding ASCII capitals, so "qpsk" finds "QPSK" but "16QAM" does not
 * find "16-QAM".
 */
#include "tsanalysis/NitLookupLists.h"

#include <initializer_list>
#include <utility>

TNitLookupList BandwidthList;
TNitLookupList DvbtModList;
TNitLookupList DvbsModList;
TNitLookupList Dvbs2ModList;
TNitLookupList DvbcModList;
TNitLookupList DvbtCodeRateList;
TNitLookupList DvbsCodeRateList;
TNitLookupList Dvbs2DflList;
TNitLookupList GuardFactorList;

// A factor row leaves Integer at 0 and an integer row leaves Factor at 0, so reading the other
// field of a row gives 0.
void TNitLookupList::AddFactor(std::string Text, float Value) { FRows.push_back({std::move(Text), Value, 0}); }

void TNitLookupList::AddInteger(std::string Text, int32_t Value) { FRows.push_back({std::move(Text), 0.0f, Value}); }

int32_t TNitLookupList::IndexOf(std::string_view Key) const noexcept {
  // Folds only ASCII A to Z; every other byte, non-ASCII ones included, must match exactly.
  const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
  for (size_t i = 0; i < FRows.size(); ++i) {
    const std::string& t = FRows[i].Text;
    // Lengths are compared first, so the character loop never indexes Key past its end.
    if (t.size() != Key.size()) continue;
    size_t k = 0;
    while (k < t.size() && lower(t[k]) == lower(Key[k])) ++k;
    // The first matching row wins; when texts repeat, the later rows are never found.
    if (k == t.size()) return static_cast<int32_t>(i);
  }
  return -1;
}

namespace {

struct FactorRow {
  const char* Text;
  float Value;
};

void Fill(TNitLookupList& List, std::initializer_list<FactorRow> Rows) {
  List.Clear();
  for (const FactorRow& r : Rows) List.AddFactor(r.Text, r.Value);
}

// The inner code rates of DVB-T and DVB-S.
constexpr FactorRow CodeRates[] = {{"1/2", 0.5f},         {"3/5", 0.6f},   {"2/3", 2.0f / 3.0f},
                                   {"3/4", 0.75f},        {"4/5", 0.8f},   {"5/6", 5.0f / 6.0f},
                                   {"7/8", 0.875f},       {"8/9", 8.0f / 9.0f}, {"9/10", 0.9f}};

}  // namespace

void BuildNitLookupLists() {
  Fill(BandwidthList, {{"5 MHz", 5.0f}, {"6 MHz", 6.0f}, {"7 MHz", 7.0f}, {"8 MHz", 8.0f}});
  Fill(DvbtModList, {{"QPSK", 2.0f}, {"16QAM", 4.0f}, {"64QAM", 6.0f}});
  Fill(DvbsModList, {{"QPSK", 2.0f}, {"8PSK", 3.0f}, {"16-QAM", 4.0f}});
  Fill(Dvbs2ModList, {{"QPSK", 2.0f}, {"8PSK", 3.0f}, {"16-APSK", 4.0f}, {"32-APSK", 5.0f}});
  Fill(DvbcModList, {{"16-QAM", 4.0f}, {"32-QAM", 5.0f}, {"64-QAM", 6.0f}, {"128-QAM", 7.0f}, {"256-QAM", 8.0f}});
  DvbtCodeRateList.Clear();
  DvbsCodeRateList.Clear();
  // The DVB-T and DVB-S code-rate lists get identical rows in the same order from this one table.
  for (const FactorRow& r : CodeRates) {
    DvbtCodeRateList.AddFactor(r.Text, r.Value);
    DvbsCodeRateList.AddFactor(r.Text, r.Value);
  }
  // BCH information bits of a normal FEC frame less the 80-bit base-band header.
  Dvbs2DflList.Clear();
  for (const auto& [text, bits] : {std::pair{"1/2", 32128}, {"3/5", 38608}, {"2/3", 42960}, {"3/4", 48328},
                                   {"4/5", 51568}, {"5/6", 53760}, {"8/9", 57392}, {"9/10", 58112}})
    Dvbs2DflList.AddInteger(text, bits);
  // Kept as these decimals, not as 4/5, 8/9, 16/17 and 32/33.
  Fill(GuardFactorList, {{"1/4", 0.8f}, {"1/8", 0.8888f}, {"1/16", 0.9412f}, {"1/32", 0.9696f}});
}
