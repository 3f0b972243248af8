// Helpers of the decoder tests: decode a hex text, cut the element tree out
// of a document, and check that a document is well-formed.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "decoder/DCU.h"
#include "support/XmlCheck.h"
#include "tests/decoder/TestDefinitions.h"

namespace decodertest {

inline std::vector<std::string> Lines(const std::string& doc) {
  std::vector<std::string> lines;
  size_t pos = 0;
  while (pos < doc.size()) {
    size_t end = doc.find("\r\n", pos);
    if (end == std::string::npos) end = doc.size();
    lines.push_back(doc.substr(pos, end - pos));
    pos = end + 2;
  }
  return lines;
}

// The element tree of a document, one line per item, joined by "\n".
inline std::string Tree(const std::string& doc) {
  std::string tree;
  bool in = false;
  for (const auto& line : Lines(doc)) {
    if (line == "<Kol_RequestInputData>") break;
    if (in) tree += line + "\n";
    if (line == "<Kol_Request>") in = true;
  }
  return tree;
}

// The help part, one entry per line, joined by "\n".
inline std::string Help(const std::string& doc) {
  std::string help;
  bool in = false;
  for (const auto& line : Lines(doc)) {
    if (line == "</Kol_RequestAddInfo>") break;
    if (in) help += line + "\n";
    if (line == "<Kol_RequestAddInfo>") in = true;
  }
  return help;
}

// Decodes Hex and checks that the document is well-formed.
inline std::string Decode(TDC& dc, const std::string& Hex) {
  dc.FInputHex = Hex;
  dc.Decode();
  if (!dc.FOutputXml.empty()) {
    EXPECT_EQ(testsupport::XmlProblem(dc.FOutputXml), "") << dc.FOutputXml;
    EXPECT_EQ(dc.FOutputXml.substr(dc.FOutputXml.size() - 2), "\r\n");
  }
  return dc.FOutputXml;
}

// A decoder over a hand-built set with root structure 1.
inline std::unique_ptr<TDC> Decoder(std::function<void(testdefs::TSetWriter&)> Write, int32_t Root = 1) {
  return std::make_unique<TDC>(1, Root, testdefs::Builder(std::move(Write)));
}

}  // namespace decodertest
