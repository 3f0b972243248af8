// The little of an XML DOM that the analysis needs: load a decoded-section
// document, then walk it by element names. Implemented over pugixml.
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace pugi {
class xml_document;
struct xml_node_struct;
}  // namespace pugi

// An element of a loaded document, or none (false). Valid while its document
// stays loaded.
class TXmlElement {
 public:
  TXmlElement() noexcept = default;
  explicit operator bool() const noexcept { return FNode != nullptr; }

  std::string Name() const;
  // The element's character data ("" for none).
  std::string Text() const;
  // The value of the attribute Name, "" when the element has none.
  std::string Attribute(const char* Name) const;
  // The first child element named Name; none when there is no such child.
  TXmlElement Child(const char* Name) const noexcept;
  // The next sibling element; none after the last.
  TXmlElement NextSibling() const noexcept;

 private:
  friend class TXmlDocument;
  explicit TXmlElement(pugi::xml_node_struct* Node) noexcept : FNode(Node) {}
  pugi::xml_node_struct* FNode = nullptr;
};

class TXmlDocument {
 public:
  TXmlDocument();
  ~TXmlDocument();
  TXmlDocument(const TXmlDocument&) = delete;
  TXmlDocument& operator=(const TXmlDocument&) = delete;

  // Parses Text; false (and inactive) when the parser rejects it.
  bool LoadXml(std::string_view Text);
  // Drops the parsed tree: the document holds nothing and is inactive.
  void Clear() noexcept;
  bool Active() const noexcept { return FActive; }
  // The document element; none while inactive.
  TXmlElement DocumentElement() const noexcept;

 private:
  std::unique_ptr<pugi::xml_document> FDoc;
  bool FActive = false;
};
