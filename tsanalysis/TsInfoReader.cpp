#include "tsanalysis/TsInfoReader.h"

#include <charconv>
#include <stdexcept>

#include "platform/HexText.h"
#include "platform/Numeric.h"

namespace {

bool IsDecimal(const std::string& S) {
  if (S.empty()) return false;
  for (char c : S)
    if (c < '0' || c > '9') return false;
  return true;
}

// The decimal value of a text of digits; false for anything else or beyond 32 bits.
bool ReadDecimal(const std::string& S, int32_t& V) {
  if (!IsDecimal(S)) return false;
  const auto [ptr, ec] = std::from_chars(S.data(), S.data() + S.size(), V);
  return ec == std::errc() && ptr == S.data() + S.size();
}

int32_t ReadHex(const std::string& S) {
  int32_t v = 0;
  if (!platform::ParseHex32Signed(S, v)) throw std::invalid_argument("NIT_PID is not a hex number");
  return v;
}

// Text up to its first blank.
std::string UpToBlank(const std::string& S) { return S.substr(0, S.find(' ')); }

// Kilosymbols per second from the BCD digits of a symbol_rate (100 symbol/s
// units), halves to even; false when the text is not decimal.
bool KiloSymbols(const std::string& Text, std::string& Out) {
  int32_t v = 0;
  if (!ReadDecimal(Text, v)) return false;
  // v / 10 is exact at every half, so rounding the quotient is exact too.
  Out = std::to_string(platform::RoundHalfEven(v / 10.0L));
  return true;
}

// The first T2 delivery-system descriptor among the descriptor loop's
// extension descriptors, wherever it stands.
TXmlElement FindT2Descriptor(const TXmlElement& D) {
  for (TXmlElement x = D.Child("Extended_descriptor"); x; x = x.NextSibling()) {
    if (x.Name() != "Extended_descriptor") continue;
    if (TXmlElement t2 = x.Child("T2_delivery_system_descriptor")) return t2;
  }
  return {};
}

// Satellite and cable: modulation, symbol rate and code rate; the type is
// already set. Only a satellite descriptor has modulation_system (1: DVB-S2).
bool ReadSymbolRateSystem(const TXmlElement& Desc, bool Satellite, TTsInfo& Info) {
  const TXmlElement x = Desc.Child("descriptor_data");
  if (!x) return false;
  const TXmlElement modulation = x.Child("modulation");
  const TXmlElement system = x.Child("modulation_system");
  const TXmlElement symbolRate = x.Child("symbol_rate");
  const TXmlElement fec = x.Child("FEC_inner");
  if (!modulation || !symbolRate || !fec || (Satellite && !system)) return false;
  std::string kilo;
  if (!KiloSymbols(symbolRate.Text(), kilo)) return false;
  Info.SymbolRate = kilo;
  Info.CodeRate = UpToBlank(fec.Attribute("dr"));
  Info.Modulation = modulation.Attribute("dr");
  int32_t s2 = 0;
  if (Satellite && ReadDecimal(system.Text(), s2) && s2 == 1) Info.DeliveryType = dtDvbS2;
  return true;
}

}  // namespace

void ReadPatInfo(const TXmlElement& Root, int32_t& NitPid, std::string& TsId) {
  const TXmlElement pat = Root.Child("DVB-SI_Message").Child("PAT_Infos");
  for (TXmlElement n = pat.Child("pid_mapping"); n && n.Name() == "pid_mapping"; n = n.NextSibling()) {
    const TXmlElement program = n.Child("program_no");
    const TXmlElement nitPid = n.Child("NIT_PID");
    if (program && nitPid && program.Text() == "0000") NitPid = ReadHex(nitPid.Text());
  }
  if (const TXmlElement id = pat.Child("ts_stream_id")) TsId = id.Text();
}

bool ReadNitInfo(const TXmlElement& Root, const std::string& TsId, TTsInfo& Info) {
  const TXmlElement loop = Root.Child("DVB-SI_Message").Child("NIT_Infos").Child("ts_loop");
  if (!loop) return false;
  Info.NitFound = true;
  // Without the PAT's id there is no own transport stream to look for.
  if (TsId.empty()) return false;
  TXmlElement entry = loop.Child("TS_loop_entry");
  while (entry) {
    const TXmlElement id = entry.Child("ts_id");
    if (id && id.Text() == TsId) break;
    entry = entry.NextSibling();
  }
  if (!entry) return false;
  const TXmlElement d = entry.Child("descriptor");
  if (!d) return false;

  const TXmlElement t2 = FindT2Descriptor(d);
  if (const TXmlElement terrestrial = d.Child("terrestrial_delivery_system_desc"); terrestrial && !t2) {
    Info.DeliveryType = dtDvbT;
    const TXmlElement x = terrestrial.Child("descriptor_data");
    const TXmlElement bandwidth = x.Child("bandwidth");
    const TXmlElement constellation = x.Child("constellation");
    const TXmlElement codeRate = x.Child("code_rate_HP_stream");
    const TXmlElement guard = x.Child("guard_interval");
    if (!bandwidth || !constellation || !codeRate || !guard) return false;
    Info.Modulation = constellation.Attribute("dr");
    Info.CodeRate = codeRate.Attribute("dr");
    Info.GuardInterval = guard.Attribute("dr");
    Info.Bandwidth = bandwidth.Attribute("dr");
    return true;
  }
  if (const TXmlElement satellite = d.Child("satellite_delivery_system_desc")) {
    Info.DeliveryType = dtDvbS;
    return ReadSymbolRateSystem(satellite, true, Info);
  }
  if (const TXmlElement cable = d.Child("cable_delivery_system_desc")) {
    Info.DeliveryType = dtDvbC;
    return ReadSymbolRateSystem(cable, false, Info);
  }
  if (t2) {
    Info.DeliveryType = dtDvbT2;
    const TXmlElement x = t2.Child("descriptor_data");
    return x.Child("SISO_MISO") && x.Child("bandwidth") && x.Child("guard_interval") && x.Child("transmission_mode");
  }
  return false;
}
