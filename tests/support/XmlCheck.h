// Strict well-formedness check of a decoded-section document: pugixml parses
// it, and on top every element name is an XML name, every "&" starts a
// reference to a character XML allows, and no control character other than
// TAB, CR and LF appears (pugixml lets all three slip through).
#pragma once

#include <pugixml.hpp>

#include <cstdint>
#include <string>

namespace testsupport {

inline bool IsXmlNameStart(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c == ':' || c >= 0x80;
}
inline bool IsXmlNameChar(unsigned char c) {
  return IsXmlNameStart(c) || (c >= '0' && c <= '9') || c == '-' || c == '.';
}

inline bool IsXmlChar(uint32_t c) {
  return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD) ||
         (c >= 0x10000 && c <= 0x10FFFF);
}

// "" when the text is a well-formed document, else what is wrong with it.
inline std::string XmlProblem(const std::string& doc) {
  for (size_t i = 0; i < doc.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(doc[i]);
    if (c < 32 && c != '\t' && c != '\r' && c != '\n') return "control character at " + std::to_string(i);
    if (c == '&') {
      static const char* const kEntities[] = {"&amp;", "&lt;", "&gt;", "&quot;", "&apos;"};
      bool ok = false;
      for (const char* e : kEntities)
        if (doc.compare(i, std::char_traits<char>::length(e), e) == 0) ok = true;
      if (!ok && i + 2 < doc.size() && doc[i + 1] == '#') {
        size_t j = i + 2;
        const bool hex = doc[j] == 'x';
        if (hex) ++j;
        uint64_t v = 0;
        const size_t start = j;
        for (; j < doc.size(); ++j) {
          const char d = doc[j];
          int n = -1;
          if (d >= '0' && d <= '9') n = d - '0';
          else if (hex && d >= 'a' && d <= 'f') n = d - 'a' + 10;
          else if (hex && d >= 'A' && d <= 'F') n = d - 'A' + 10;
          if (n < 0) break;
          v = v * (hex ? 16 : 10) + static_cast<uint64_t>(n);
          if (v > 0x10FFFF) v = 0x110000;
        }
        ok = j > start && j < doc.size() && doc[j] == ';' && IsXmlChar(static_cast<uint32_t>(v));
      }
      if (!ok) return "bad reference at " + std::to_string(i) + ": " + doc.substr(i, 12);
    }
    if (c == '<') {
      size_t j = i + 1;
      if (j < doc.size() && doc[j] == '/') ++j;
      if (j >= doc.size() || !IsXmlNameStart(static_cast<unsigned char>(doc[j])))
        return "bad element name at " + std::to_string(i) + ": " + doc.substr(i, 20);
      while (j < doc.size() && IsXmlNameChar(static_cast<unsigned char>(doc[j]))) ++j;
    }
  }
  pugi::xml_document x;
  const pugi::xml_parse_result r = x.load_buffer(doc.data(), doc.size(), pugi::parse_default, pugi::encoding_latin1);
  if (!r) return std::string("pugixml: ") + r.description() + " at " + std::to_string(r.offset);
  if (std::string(x.document_element().name()) != "Kol_Request") return "document element is not Kol_Request";
  return {};
}

}  // namespace testsupport
