// Definition set 1, field rows: DVB subtitling and teletext PES data.
// This file is data. One row per field, in decode order; structures ascend by
// id. A row gives the structure, field id, name, width (0: open-ended, or set
// by a length rule) and type, and where they apply: value set or sub-structure,
// length field and converter, selector field and predicate (Alternative: chosen
// by the tag of its sub-structure; a Select without selector on an ID Constant
// is its tag test), interpreter, repeat field and converter, HideRaw, help.
#include "protocol/definitions/DefinitionRows.h"

#include "protocol/ProtocolData.h"

// Returns a view of one constant table, so every call yields the same rows and cannot allocate or
// fail. Structures link to each other only through ids. A row of Type ftStructure names its child
// structure in Sub. LengthField, SelectField and RepeatField name a field id that may belong to an
// enclosing structure. For example, 1811 segment_length sits in 333, yet the length rules of rows
// in 334, 335 and 336 read it. A reader of these rows therefore needs the value of 1811 still at
// hand when it reaches those nested structures.
std::span<const TFieldRow> SubtitlingTeletextFields() noexcept {
  // Being static constexpr, the array is built at compile time with no runtime initialisation, and
  // it lives for the whole program. In 333, id 1812 segment_data follows ids 1813 to 1817, so row
  // position, not id, fixes where a field is read. As a worked size, 333 reads a fixed header of
  // 8+8+16+16 = 48 bits (6 bytes) before its selected body. The fixed part of 335 is 80 bits (10
  // bytes) before object_definitions. Struct 331 totals 2+1+5+8+16+320 = 352 bits (44 bytes), and
  // no row here names 331 as a Sub.
  static constexpr TFieldRow Rows[] = {
    // 330 PES_Subtitle_Data
    {.Struct = 330, .Id = 1798, .Name = "stream_id", .Bits = 8, .Type = ftBinary},
    {.Struct = 330, .Id = 1799, .Name = "subtitling_segments", .Type = ftStructure, .Sub = 332, .LengthField = 1798, .Length = &TDPD::SubtitlingSegmentsBitLength},
    {.Struct = 330, .Id = 1800, .Name = "subtitling_end_field_marker", .Bits = 8, .Type = ftBinary},
    // 331 PES_Magazine_Data_Field
    {.Struct = 331, .Id = 1801, .Name = "reserved", .Bits = 2, .Type = ftBinary},
    {.Struct = 331, .Id = 1802, .Name = "parity", .Bits = 1, .Type = ftBinary},
    {.Struct = 331, .Id = 1803, .Name = "line_offset", .Bits = 5, .Type = ftBinary},
    {.Struct = 331, .Id = 1804, .Name = "framing_code", .Bits = 8, .Type = ftBinary},
    {.Struct = 331, .Id = 1805, .Name = "magazine_packet_address", .Bits = 16, .Type = ftBinary, .Interpret = &TDPD::MagazinePacketAddressText},
    {.Struct = 331, .Id = 1806, .Name = "data", .Bits = 320, .Type = ftBinary},
    // 332 PES_Subtitling_Segments
    {.Struct = 332, .Id = 1807, .Name = "subtitling_segment", .Type = ftStructure, .Sub = 333, .Alternative = true, .RepeatField = 1798, .Repeat = &TDPD::SubtitlingSegmentRepeatCount},
    // 333 PES_Subtitle_Subtitling_Segment
    {.Struct = 333, .Id = 1808, .Name = "sync_byte", .Bits = 8, .Type = ftIdConstant, .Select = &TDPD::SyncByteSelect},
    {.Struct = 333, .Id = 1809, .Name = "segment_type", .Bits = 8, .Type = ftBinary, .Interpret = &TDPD::SubtitlingSegmentTypeText},
    {.Struct = 333, .Id = 1810, .Name = "page_id", .Bits = 16, .Type = ftBinary},
    {.Struct = 333, .Id = 1811, .Name = "segment_length", .Bits = 16, .Type = ftBinary},
    {.Struct = 333, .Id = 1813, .Name = "page_composition_segment", .Type = ftStructure, .Sub = 334, .LengthField = 1811, .Length = &TDPD::PageCompositionSegmentBitLength, .SelectField = 1809, .Select = &TDPD::PageCompositionSegmentSelect},
    {.Struct = 333, .Id = 1814, .Name = "region_composition_segment", .Type = ftStructure, .Sub = 335, .LengthField = 1811, .Length = &TDPD::RegionCompositionSegmentBitLength, .SelectField = 1809, .Select = &TDPD::RegionCompositionSegmentSelect},
    {.Struct = 333, .Id = 1815, .Name = "CLUT_definition_segment", .Type = ftStructure, .Sub = 336, .LengthField = 1811, .Length = &TDPD::CLUTDefinitionSegmentBitLength, .SelectField = 1809, .Select = &TDPD::CLUTDefinitionSegmentSelect},
    {.Struct = 333, .Id = 1816, .Name = "object_data_segment", .Type = ftStructure, .Sub = 337, .LengthField = 1811, .Length = &TDPD::ObjectDataSegmentBitLength, .SelectField = 1809, .Select = &TDPD::ObjectDataSegmentSelect},
    {.Struct = 333, .Id = 1817, .Name = "display_definition_segment", .Type = ftStructure, .Sub = 338, .LengthField = 1811, .Length = &TDPD::DisplayDefinitionSegmentBitLength, .SelectField = 1809, .Select = &TDPD::DisplayDefinitionSegmentSelect},
    {.Struct = 333, .Id = 1812, .Name = "segment_data", .Type = ftBinary, .LengthField = 1811, .Length = &TDPD::SegmentDataBitLength, .SelectField = 1809, .Select = &TDPD::SegmentDataSelect},
    // 334 PES_Subtitle_Page_Composition_Segment
    {.Struct = 334, .Id = 1818, .Name = "page_time_out", .Bits = 8, .Type = ftBinary},
    {.Struct = 334, .Id = 1819, .Name = "page_version_number", .Bits = 4, .Type = ftBinary},
    {.Struct = 334, .Id = 1820, .Name = "page_state", .Bits = 2, .Type = ftBinary},
    {.Struct = 334, .Id = 1821, .Name = "reserved", .Bits = 2, .Type = ftBinary},
    {.Struct = 334, .Id = 1822, .Name = "region_definitions", .Type = ftStructure, .Sub = 339, .LengthField = 1811, .Length = &TDPD::RegionDefinitionsBitLength},
    // 335 PES_Subtitle_Region_Composition_Segment
    {.Struct = 335, .Id = 1823, .Name = "region_id", .Bits = 8, .Type = ftBinary},
    {.Struct = 335, .Id = 1824, .Name = "region_version_no", .Bits = 4, .Type = ftBinary},
    {.Struct = 335, .Id = 1825, .Name = "region_fill_flag", .Bits = 1, .Type = ftBinary},
    {.Struct = 335, .Id = 1826, .Name = "reserved_1", .Bits = 3, .Type = ftBinary},
    {.Struct = 335, .Id = 1827, .Name = "region_width", .Bits = 16, .Type = ftBinary},
    {.Struct = 335, .Id = 1828, .Name = "region_height", .Bits = 16, .Type = ftBinary},
    {.Struct = 335, .Id = 1829, .Name = "region_level_of_compatibility", .Bits = 3, .Type = ftBinary},
    {.Struct = 335, .Id = 1830, .Name = "region_depth", .Bits = 3, .Type = ftBinary},
    {.Struct = 335, .Id = 1831, .Name = "reserved_2", .Bits = 2, .Type = ftBinary},
    {.Struct = 335, .Id = 1832, .Name = "CLUT_id", .Bits = 8, .Type = ftBinary},
    {.Struct = 335, .Id = 1833, .Name = "region_8bit_pixel_code", .Bits = 8, .Type = ftBinary},
    {.Struct = 335, .Id = 1834, .Name = "region_4bit_pixel_code", .Bits = 4, .Type = ftBinary},
    {.Struct = 335, .Id = 1835, .Name = "region_2bit_pixel_code", .Bits = 2, .Type = ftBinary},
    {.Struct = 335, .Id = 1836, .Name = "reserve_3", .Bits = 2, .Type = ftBinary},
    {.Struct = 335, .Id = 1837, .Name = "object_definitions", .Type = ftStructure, .Sub = 340, .LengthField = 1811, .Length = &TDPD::ObjectDefinitionsBitLength},
    // 336 PES_Subtitle_CLUT_Definition_Segment
    {.Struct = 336, .Id = 1838, .Name = "CLUT_id", .Bits = 8, .Type = ftBinary},
    {.Struct = 336, .Id = 1839, .Name = "CLUT_version_number", .Bits = 4, .Type = ftBinary},
    {.Struct = 336, .Id = 1840, .Name = "reserved", .Bits = 4, .Type = ftBinary},
    {.Struct = 336, .Id = 1841, .Name = "CLUT_entries", .Type = ftStructure, .Sub = 341, .LengthField = 1811, .Length = &TDPD::CLUTEntriesBitLength},
    // 337 PES_Subtitle_Object_Data_Segment
    {.Struct = 337, .Id = 1842, .Name = "object_id", .Bits = 16, .Type = ftBinary},
    {.Struct = 337, .Id = 1843, .Name = "object_version_no", .Bits = 4, .Type = ftBinary},
    {.Struct = 337, .Id = 1844, .Name = "object_coding_method", .Bits = 2, .Type = ftBinary, .Interpret = &TDPD::ObjectCodingMethodText},
    {.Struct = 337, .Id = 1845, .Name = "non_modifying_color_flag", .Bits = 1, .Type = ftBinary},
    {.Struct = 337, .Id = 1846, .Name = "reserved", .Bits = 1, .Type = ftBinary},
    {.Struct = 337, .Id = 1847, .Name = "object_pixel_data", .Type = ftStructure, .Sub = 342, .SelectField = 1844, .Select = &TDPD::ObjectPixelDataSelect},
    {.Struct = 337, .Id = 1848, .Name = "object_string_data", .Type = ftStructure, .Sub = 343, .SelectField = 1844, .Select = &TDPD::ObjectStringDataSelect},
    // 338 PES_Subtitle_Display_Definition_Segment
    {.Struct = 338, .Id = 1849, .Name = "dds_version_no", .Bits = 4, .Type = ftBinary},
    {.Struct = 338, .Id = 1850, .Name = "display_window_flag", .Bits = 1, .Type = ftBinary},
    {.Struct = 338, .Id = 1851, .Name = "reserved", .Bits = 3, .Type = ftBinary},
    {.Struct = 338, .Id = 1852, .Name = "display_width", .Bits = 16, .Type = ftBinary, .Interpret = &TDPD::DisplayWidthText},
    {.Struct = 338, .Id = 1853, .Name = "display_height", .Bits = 16, .Type = ftBinary, .Interpret = &TDPD::DisplayHeightText},
    {.Struct = 338, .Id = 1854, .Name = "display_window", .Type = ftStructure, .Sub = 344, .SelectField = 1850, .Select = &TDPD::DisplayWindowSelect},
    // 339 PES_Subtitle_Region_Definitions
    {.Struct = 339, .Id = 1855, .Name = "region_definition", .Type = ftStructure, .Sub = 345, .RepeatField = 1820, .Repeat = &TDPD::RegionDefinitionRepeatCount},
    // 340 PES_Subtitle_Object_Definitions
    {.Struct = 340, .Id = 1856, .Name = "object_definition", .Type = ftStructure, .Sub = 346, .RepeatField = 1842, .Repeat = &TDPD::ObjectDefinitionRepeatCount},
    // 341 PES_Subtitle_CLUT_entries
    {.Struct = 341, .Id = 1857, .Name = "CLUT_entry", .Type = ftStructure, .Sub = 347, .RepeatField = 1838, .Repeat = &TDPD::CLUTEntryRepeatCount},
    // 342 PES_Subtitle_Object_Coding_Pixel
    {.Struct = 342, .Id = 1858, .Name = "top_field_data_len", .Bits = 16, .Type = ftBinary, .Interpret = &TDPD::TopFieldDataLengthText},
    {.Struct = 342, .Id = 1859, .Name = "bottom_field_data_len", .Bits = 16, .Type = ftBinary, .Interpret = &TDPD::BottomFieldDataLengthText},
    {.Struct = 342, .Id = 1860, .Name = "top_pixel_data", .Type = ftBinary, .LengthField = 1858, .Length = &TDPD::TopPixelDataBitLength},
    {.Struct = 342, .Id = 1861, .Name = "bottom_pixel_data", .Type = ftBinary, .LengthField = 1859, .Length = &TDPD::BottomPixelDataBitLength},
    {.Struct = 342, .Id = 1862, .Name = "stuffing", .Bits = 8, .Type = ftBinary, .SelectField = 1858, .Select = &TDPD::ObjectCodingStuffingSelect},
    // 343 PES_Subtitle_Object_Coding_String
    {.Struct = 343, .Id = 1863, .Name = "number_of_codes", .Bits = 8, .Type = ftBinary},
    {.Struct = 343, .Id = 1864, .Name = "character_codes", .Type = ftBinary, .LengthField = 1863, .Length = &TDPD::CharacterCodesBitLength},
    // 344 PES_Subtitle_Display_Window_Def
    {.Struct = 344, .Id = 1865, .Name = "horz_pos_min", .Bits = 16, .Type = ftBinary, .Interpret = &TDPD::HorzPosMinText},
    {.Struct = 344, .Id = 1866, .Name = "horz_pos_max", .Bits = 16, .Type = ftBinary, .Interpret = &TDPD::HorzPosMaxText},
    {.Struct = 344, .Id = 1867, .Name = "vert_pos_min", .Bits = 16, .Type = ftBinary, .Interpret = &TDPD::VertPosMinText},
    {.Struct = 344, .Id = 1868, .Name = "vert_pos_max", .Bits = 16, .Type = ftBinary, .Interpret = &TDPD::VertPosMaxText},
    // 345 PES_Subtitle_Region_Def
    {.Struct = 345, .Id = 1869, .Name = "region_id", .Bits = 8, .Type = ftBinary},
    {.Struct = 345, .Id = 1870, .Name = "reserved", .Bits = 8, .Type = ftBinary},
    {.Struct = 345, .Id = 1871, .Name = "region_horz_addr", .Bits = 16, .Type = ftBinary},
    {.Struct = 345, .Id = 1872, .Name = "region_vert_addr", .Bits = 16, .Type = ftBinary},
    // 346 PES_Subtitle_Object_Def
    {.Struct = 346, .Id = 1873, .Name = "object_id", .Bits = 16, .Type = ftBinary},
    {.Struct = 346, .Id = 1874, .Name = "object_type", .Bits = 2, .Type = ftBinary},
    {.Struct = 346, .Id = 1875, .Name = "object_provider_flag", .Bits = 2, .Type = ftBinary},
    {.Struct = 346, .Id = 1876, .Name = "object_horz_position", .Bits = 12, .Type = ftBinary},
    {.Struct = 346, .Id = 1877, .Name = "reserved", .Bits = 4, .Type = ftBinary},
    {.Struct = 346, .Id = 1878, .Name = "object_vert_position", .Bits = 12, .Type = ftBinary},
    {.Struct = 346, .Id = 1879, .Name = "pixel_code", .Type = ftStructure, .Sub = 348, .SelectField = 1874, .Select = &TDPD::PixelCodeSelect},
    // 347 PES_Subtitle_CLUT_entry
    {.Struct = 347, .Id = 1880, .Name = "CLUT_entry_id", .Bits = 8, .Type = ftBinary},
    {.Struct = 347, .Id = 1881, .Name = "2bit_entry_CLUT_flag", .Bits = 1, .Type = ftBinary},
    {.Struct = 347, .Id = 1882, .Name = "4bit_entry_CLUT_flag", .Bits = 1, .Type = ftBinary},
    {.Struct = 347, .Id = 1883, .Name = "8bit_entry_CLUT_flag", .Bits = 1, .Type = ftBinary},
    {.Struct = 347, .Id = 1884, .Name = "reserved", .Bits = 4, .Type = ftBinary},
    {.Struct = 347, .Id = 1885, .Name = "full_range_flag", .Bits = 1, .Type = ftBinary},
    {.Struct = 347, .Id = 1886, .Name = "full_range", .Type = ftStructure, .Sub = 349, .SelectField = 1885, .Select = &TDPD::FullRangeSelect},
    {.Struct = 347, .Id = 1887, .Name = "smal_range", .Type = ftStructure, .Sub = 350, .SelectField = 1885, .Select = &TDPD::SmalRangeSelect},
    // 348 PES_Subtitle_Pixel_Code
    {.Struct = 348, .Id = 1888, .Name = "foreground_pixel_code", .Bits = 8, .Type = ftBinary},
    {.Struct = 348, .Id = 1889, .Name = "background_pixel_code", .Bits = 8, .Type = ftBinary},
    // 349 PES_Subtitle_CLUT_entry_full_range
    {.Struct = 349, .Id = 1890, .Name = "Y-value", .Bits = 8, .Type = ftBinary},
    {.Struct = 349, .Id = 1891, .Name = "Cr-value", .Bits = 8, .Type = ftBinary},
    {.Struct = 349, .Id = 1892, .Name = "Cb-value", .Bits = 8, .Type = ftBinary},
    {.Struct = 349, .Id = 1893, .Name = "T-value", .Bits = 8, .Type = ftBinary},
    // 350 PES_Subtitle_CLUT_entry_small_range
    {.Struct = 350, .Id = 1894, .Name = "Y-value", .Bits = 6, .Type = ftBinary},
    {.Struct = 350, .Id = 1895, .Name = "Cr-value", .Bits = 4, .Type = ftBinary},
    {.Struct = 350, .Id = 1896, .Name = "Cb-value", .Bits = 4, .Type = ftBinary},
    {.Struct = 350, .Id = 1897, .Name = "T-value", .Bits = 2, .Type = ftBinary},
  };
  // The array converts to a span of all its rows, with the count taken from the initialisers, so
  // adding a row needs no other change. Since Rows is static, the span stays valid after return.
  // As a traced size, a 347 CLUT entry reads 8+1+1+1+4+1 = 16 bits. It then adds full_range (349,
  // 32 bits) or smal_range (350, 6+4+4+2 = 16 bits), as FullRangeSelect and SmalRangeSelect decide
  // on 1885. That makes 48 or 32 bits when exactly one is chosen. A 346 object definition is 48
  // bits, plus a 16-bit pixel_code when PixelCodeSelect on object_type picks it.
  return Rows;
}
