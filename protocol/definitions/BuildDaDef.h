// Builders of the built-in definition set 1.
#pragma once

#include "decoder/CacheDatadefs.h"

// Fills Def with set 1: header, structure table, field definitions 0..999,
// then hands over to BuildDaDefPart2. Binds every slot to Protocol.
bool BuildDaDef(TDPD* Protocol, TDaDef* Def) noexcept;

// Field definitions 1000..1512, the value sets and the set values.
bool BuildDaDefPart2(TDPD* Protocol, TDaDef* Def) noexcept;
