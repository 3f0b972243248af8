// Hands the holder its default builder: definition set 1 from the rows of
// this folder. TData() and TDC(1, ...) reach the set through this function.
#include "decoder/Data.h"
#include "protocol/definitions/BuildDaDef.h"

TDefinitionBuilder DefaultDefinitionBuilder() { return TDefinitionBuilder(&BuildDaDef); }
