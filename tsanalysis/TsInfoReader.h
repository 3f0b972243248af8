// Reading decoded PAT and NIT documents (the decoder's element tree, walked by
// element names) into the NIT PID, the own transport stream id and TTsInfo.
#pragma once

#include <cstdint>
#include <string>

#include "tsanalysis/AnalysisGlobals.h"
#include "tsanalysis/XmlDocument.h"

// From the document element of a decoded PAT: NitPid gets the NIT_PID of the
// last program-0 entry (unchanged when there is none), TsId the ts_stream_id
// text (unchanged when there is none). Throws on a NIT_PID that is not hex.
void ReadPatInfo(const TXmlElement& Root, int32_t& NitPid, std::string& TsId);

// Walks the document element of a decoded NIT actual for the entry of
// transport stream TsId and fills Info from its delivery-system descriptor.
// True when the walk gave a result.
bool ReadNitInfo(const TXmlElement& Root, const std::string& TsId, TTsInfo& Info);
