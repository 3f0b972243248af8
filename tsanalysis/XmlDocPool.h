// TXmlDocPool: reusable XML documents, so that the analysis does not build a
// DOM document for every section. Every operation takes the pool's own lock.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "tsanalysis/XmlDocument.h"

struct TXmlDocPoolEntry {
  std::unique_ptr<TXmlDocument> Doc;  // null when it could not be created
  bool InUse = false;
  int32_t Index = 0;  // list position when added
};

class TXmlDocPool {
 public:
  static constexpr int32_t MaxDocuments = 200;

  // InitialCount documents, clamped to 1..MaxDocuments.
  explicit TXmlDocPool(int32_t InitialCount);
  ~TXmlDocPool();
  TXmlDocPool(const TXmlDocPool&) = delete;
  TXmlDocPool& operator=(const TXmlDocPool&) = delete;

  // Appends one free document.
  bool AddDocument() noexcept;
  // The first free document, now handed out; the pool grows by one when all
  // are busy; null once MaxDocuments are handed out.
  TXmlDocument* AcquireDocument() noexcept;
  // Takes Doc back, cleared and inactive, if it is handed out; else nothing.
  void ReleaseDocument(TXmlDocument* Doc) noexcept;

  int32_t Count() const;

 private:
  mutable std::recursive_mutex FLock;
  std::vector<std::unique_ptr<TXmlDocPoolEntry>> FList;
};

// The pool the analysis borrows from; the main window creates it with 10
// documents when it is created and frees it when it closes.
extern std::unique_ptr<TXmlDocPool> DocPool;
void CreateDocPool(int32_t InitialCount);
void FreeDocPool() noexcept;

// AcquireDocument of DocPool; null when there is no pool.
TXmlDocument* GetXmlDoc() noexcept;
// ReleaseDocument of DocPool.
void ReleaseXmlDoc(TXmlDocument* Doc) noexcept;
