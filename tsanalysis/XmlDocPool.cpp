/*
 * Holds up to MaxDocuments reusable documents behind one recursive mutex. AcquireDocument marks
 * the first free entry that has a document as in use, adding one entry when none is free;
 * ReleaseDocument clears the document and marks it free again. The global DocPool and its wrappers
 * give the analysis this pool; without a pool GetXmlDoc gives null and ReleaseXmlDoc does nothing.
 */
#include "tsanalysis/XmlDocPool.h"

#include <algorithm>

std::unique_ptr<TXmlDocPool> DocPool;

TXmlDocPool::TXmlDocPool(int32_t InitialCount) {
  // A count of 0 or less still gives one entry, and 500 gives 200.
  const int32_t n = std::max(1, std::min(InitialCount, MaxDocuments));
  for (int32_t i = 0; i < n; ++i) AddDocument();
}

TXmlDocPool::~TXmlDocPool() = default;

bool TXmlDocPool::AddDocument() noexcept {
  // The mutex is recursive because AcquireDocument calls this while it already holds the lock.
  std::lock_guard<std::recursive_mutex> guard(FLock);
  try {
    auto entry = std::make_unique<TXmlDocPoolEntry>();
    entry->Index = static_cast<int32_t>(FList.size());
    try {
      entry->Doc = std::make_unique<TXmlDocument>();
    } catch (...) {
      // Kept without a document; AcquireDocument passes such an entry over.
    }
    FList.push_back(std::move(entry));
  } catch (...) {
  }
  return true;
}

TXmlDocument* TXmlDocPool::AcquireDocument() noexcept {
  std::lock_guard<std::recursive_mutex> guard(FLock);
  for (auto& e : FList) {
    if (!e->InUse && e->Doc) {
      e->InUse = true;
      return e->Doc.get();
    }
  }
  if (static_cast<int32_t>(FList.size()) < MaxDocuments) {
    const size_t before = FList.size();
    AddDocument();
    if (FList.size() > before && FList.back()->Doc) {
      FList.back()->InUse = true;
      return FList.back()->Doc.get();
    }
  }
  return nullptr;
}

void TXmlDocPool::ReleaseDocument(TXmlDocument* Doc) noexcept {
  std::lock_guard<std::recursive_mutex> guard(FLock);
  for (auto& e : FList) {
    // A pointer that was never handed out, or is handed back twice, matches no in-use entry and is
    // ignored.
    if (e->InUse && e->Doc.get() == Doc) {
      e->InUse = false;
      // The document is cleared under the lock, so no other thread can acquire it before the clear
      // is done.
      e->Doc->Clear();
      return;
    }
  }
}

int32_t TXmlDocPool::Count() const {
  std::lock_guard<std::recursive_mutex> guard(FLock);
  return static_cast<int32_t>(FList.size());
}

void CreateDocPool(int32_t InitialCount) { DocPool = std::make_unique<TXmlDocPool>(InitialCount); }

void FreeDocPool() noexcept { DocPool.reset(); }

TXmlDocument* GetXmlDoc() noexcept { return DocPool ? DocPool->AcquireDocument() : nullptr; }

void ReleaseXmlDoc(TXmlDocument* Doc) noexcept {
  if (DocPool && Doc) DocPool->ReleaseDocument(Doc);
}
