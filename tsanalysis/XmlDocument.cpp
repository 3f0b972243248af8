/*
 * Wraps pugixml for TXmlDocument and TXmlElement. The document owns the parse tree, and each
 * element holds a raw node pointer into that tree. LoadXml parses a UTF-8 buffer, and
 * DocumentElement then gives the root element, from which Child and NextSibling walk the tree by
 * name. Every element accessor checks for a null node first, so an empty element yields "" or
 * another empty element.
 */
#include "tsanalysis/XmlDocument.h"

#include <pugixml.hpp>

namespace {
pugi::xml_node Node(pugi::xml_node_struct* N) { return pugi::xml_node(N); }
}  // namespace

std::string TXmlElement::Name() const { return FNode ? Node(FNode).name() : ""; }

std::string TXmlElement::Text() const { return FNode ? Node(FNode).child_value() : ""; }

std::string TXmlElement::Attribute(const char* Name) const {
  return FNode ? Node(FNode).attribute(Name).value() : "";
}

TXmlElement TXmlElement::Child(const char* Name) const noexcept {
  return FNode ? TXmlElement(Node(FNode).child(Name).internal_object()) : TXmlElement();
}

TXmlElement TXmlElement::NextSibling() const noexcept {
  if (!FNode) return {};
  pugi::xml_node n = Node(FNode).next_sibling();
  while (n && n.type() != pugi::node_element) n = n.next_sibling();
  return TXmlElement(n.internal_object());
}

TXmlDocument::TXmlDocument() : FDoc(std::make_unique<pugi::xml_document>()) {}

TXmlDocument::~TXmlDocument() = default;

bool TXmlDocument::LoadXml(std::string_view Text) {
  const pugi::xml_parse_result r = FDoc->load_buffer(Text.data(), Text.size(), pugi::parse_default, pugi::encoding_utf8);
  // A parse that succeeds but has no root element also counts as a failure, and reset leaves the
  // document empty.
  FActive = static_cast<bool>(r) && FDoc->document_element();
  if (!FActive) FDoc->reset();
  return FActive;
}

void TXmlDocument::Clear() noexcept {
  FDoc->reset();
  FActive = false;
}

TXmlElement TXmlDocument::DocumentElement() const noexcept {
  return FActive ? TXmlElement(FDoc->document_element().internal_object()) : TXmlElement();
}
