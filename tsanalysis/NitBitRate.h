// The transport-stream bit rate that a NIT's delivery-system parameters imply,
// in bit/s of 188-byte packets; TZelk_MainForm::CalcNitBitRate calls this.
#pragma once

#include "tsanalysis/AnalysisGlobals.h"

// 0 for DVB-T2 and no delivery system, and whenever a text finds no row in its
// lookup list. Throws std::invalid_argument when a branch's lookups succeed
// but SymbolRate is not a number (the analysis never leaves it so).
double CalcNitBitRate(const TTsInfo& Info);
