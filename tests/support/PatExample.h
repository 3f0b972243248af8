// The worked PAT example: a section with the NIT on PID 0x0010 and the PMT of
// program 1 on PID 0x0100, and the document it decodes to, every line
// followed by CR LF.
#pragma once

namespace testsupport {

// The section as upper-case hex text, two digits per byte. It reappears unchanged inside
// Kol_RequestInputData, and its last eight digits are the content of the CRC32 element.
inline constexpr const char* kPatInput = "00B0110001C100000000E0100001E1009EA66496";

// The expected decoded document. Each field element gives pos as byte.bit from the section's start
// and datlen as its width in bits, with the field's hex value as content; reserved fields show X
// instead. The positions chain by width: section_syntax_ind at 1.0 with 1 bit, then 1.1, then
// reserved with 2 bits, then section_length at 1.4 with 12 bits, so ts_stream_id starts at 3.0.
// Each textid0 names an entry of Kol_RequestAddInfo with the same tag, listed once in the order of
// first use. dr holds display text, with spaces and parentheses written as numeric character
// references.
inline constexpr const char* kPatDocument =
    "<Kol_Request>\r\n"
    "<DVB-SI_Message>\r\n"
    "<Section_Header>\r\n"
    "<table_id textid0=\"t_1_1_1_0\" pos=\"0.0\" datlen=\"8\" dr=\"PAT\">00</table_id>\r\n"
    "<section_syntax_ind pos=\"1.0\" datlen=\"1\">01</section_syntax_ind>\r\n"
    "<private_ind_or_reserved pos=\"1.1\" datlen=\"1\">00</private_ind_or_reserved>\r\n"
    "<reserved pos=\"1.2\" datlen=\"2\">03</reserved>\r\n"
    "<section_length pos=\"1.4\" datlen=\"12\" dr=\"&#40;17&#41;\">0011</section_length>\r\n"
    "</Section_Header>\r\n"
    "<PAT_Infos textid0=\"t_1_2_21_0\">\r\n"
    "<ts_stream_id pos=\"3.0\" datlen=\"16\" dr=\"&#40;1&#41;\">0001</ts_stream_id>\r\n"
    "<reserved pos=\"5.0\" datlen=\"2\">X</reserved>\r\n"
    "<verion_no pos=\"5.2\" datlen=\"5\" dr=\"&#40;0&#41;\">00</verion_no>\r\n"
    "<current_next_indicator pos=\"5.7\" datlen=\"1\">01</current_next_indicator>\r\n"
    "<section_no pos=\"6.0\" datlen=\"8\" dr=\"&#40;0&#41;\">00</section_no>\r\n"
    "<last_section_no pos=\"7.0\" datlen=\"8\" dr=\"&#40;0&#41;\">00</last_section_no>\r\n"
    "<pid_mapping>\r\n"
    "<program_no textid0=\"t_1_4_14_0\" pos=\"8.0\" datlen=\"16\" dr=\"NIT&#32;PID&#32;specified\">0000</program_no>\r\n"
    "<reserved pos=\"10.0\" datlen=\"3\">X</reserved>\r\n"
    "<NIT_PID textid0=\"t_1_4_23_0\" pos=\"10.3\" datlen=\"13\">0010</NIT_PID>\r\n"
    "</pid_mapping>\r\n"
    "<pid_mapping>\r\n"
    "<program_no textid0=\"t_1_4_14_0\" pos=\"12.0\" datlen=\"16\" dr=\"\">0001</program_no>\r\n"
    "<reserved pos=\"14.0\" datlen=\"3\">X</reserved>\r\n"
    "<PMT_PID textid0=\"t_1_4_17_0\" pos=\"14.3\" datlen=\"13\">0100</PMT_PID>\r\n"
    "</pid_mapping>\r\n"
    "<CRC32 pos=\"16.0\" datlen=\"32\">9EA66496</CRC32>\r\n"
    "</PAT_Infos>\r\n"
    "</DVB-SI_Message>\r\n"
    "<Kol_RequestInputData>\r\n"
    "00B0110001C100000000E0100001E1009EA66496\r\n"
    "</Kol_RequestInputData>\r\n"
    "<Kol_RequestAddInfo>\r\n"
    "<t_1_1_1_0>The&#32;type&#32;of&#32;the&#32;TS&#32;section&#32;and&#32;signalling&#32;message</t_1_1_1_0>\r\n"
    "<t_1_2_21_0>The&#32;Program&#32;Association&#32;Table&#32;&#40;PAT&#41;</t_1_2_21_0>\r\n"
    "<t_1_4_14_0>The&#32;program&#32;number&#32;specifying&#32;a&#32;PMT&#32;for&#32;the&#32;service</t_1_4_14_0>\r\n"
    "<t_1_4_23_0>The&#32;PID&#32;of&#32;the&#32;Network&#32;Information&#32;Table&#32;&#40;NIT&#41;</t_1_4_23_0>\r\n"
    "<t_1_4_17_0>Where&#32;to&#32;find&#32;the&#32;PMT&#32;tables&#32;of&#32;programs</t_1_4_17_0>\r\n"
    "</Kol_RequestAddInfo>\r\n"
    "</Kol_Request>\r\n";

}  // namespace testsupport
