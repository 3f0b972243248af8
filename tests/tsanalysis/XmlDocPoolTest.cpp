/*
 * Checks TXmlDocPool and the XML wrapper it hands out. A pool starts with a clamped number of
 * documents (at least 1, at most 200). Acquiring hands back a released document before any other,
 * and grows the pool by one document at a time only while every document is out. Releasing ignores
 * pointers the pool does not hold as handed out, and empties the document it takes back. The
 * global GetXmlDoc/ReleaseXmlDoc pair works on a pool made by CreateDocPool. TXmlDocument walks
 * elements by name, and a rejected load leaves it inactive.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "tsanalysis/XmlDocPool.h"

namespace {

TEST(TXmlDocPool, InitialCountIsClamped) {
  struct Case {
    int32_t asked;
    int32_t held;
  };
  // Counts below 1 are raised to 1 and counts above 200 are lowered to 200; counts inside the
  // range are kept as asked.
  for (const Case c : {Case{0, 1}, Case{-3, 1}, Case{1, 1}, Case{10, 10}, Case{200, 200}, Case{500, 200}}) {
    TXmlDocPool pool(c.asked);
    EXPECT_EQ(pool.Count(), c.held) << c.asked;
  }
}

TEST(TXmlDocPool, ReleasedDocumentIsHandedOutAgainFirst) {
  TXmlDocPool pool(10);
  TXmlDocument* a = pool.AcquireDocument();
  ASSERT_NE(a, nullptr);
  pool.ReleaseDocument(a);
  // The just-released document comes back first. A second acquisition then gets a different
  // document without growing the pool past 10.
  EXPECT_EQ(pool.AcquireDocument(), a);
  TXmlDocument* b = pool.AcquireDocument();
  EXPECT_NE(b, a);
  EXPECT_EQ(pool.Count(), 10);
}

TEST(TXmlDocPool, GrowsByOneWhenAllAreBusyUpTo200) {
  TXmlDocPool pool(10);
  std::set<TXmlDocument*> handedOut;
  for (int i = 0; i < 10; ++i) handedOut.insert(pool.AcquireDocument());
  EXPECT_EQ(pool.Count(), 10);
  // All ten documents are out, so the eleventh acquisition creates a new document instead of
  // returning nullptr.
  TXmlDocument* eleventh = pool.AcquireDocument();
  ASSERT_NE(eleventh, nullptr);
  EXPECT_FALSE(handedOut.count(eleventh));
  EXPECT_EQ(pool.Count(), 11);
  // The loop runs from 11 to MaxDocuments - 1, and 11 documents are already out. The expected
  // count of 200 therefore pins MaxDocuments at 200.
  for (int i = 11; i < TXmlDocPool::MaxDocuments; ++i) ASSERT_NE(pool.AcquireDocument(), nullptr);
  EXPECT_EQ(pool.Count(), 200);
  // At the cap an acquisition yields nullptr and creates nothing, so callers must handle a null
  // document.
  EXPECT_EQ(pool.AcquireDocument(), nullptr);
  EXPECT_EQ(pool.Count(), 200);
  pool.ReleaseDocument(eleventh);
  EXPECT_EQ(pool.AcquireDocument(), eleventh);
}

TEST(TXmlDocPool, ReleaseIgnoresWhatItDoesNotHoldAsHandedOut) {
  TXmlDocPool pool(2);
  TXmlDocument stranger;
  TXmlDocument* a = pool.AcquireDocument();
  // Neither a foreign document nor nullptr is taken into the pool. So b is the pool's second
  // document, not the stranger.
  pool.ReleaseDocument(&stranger);
  pool.ReleaseDocument(nullptr);
  TXmlDocument* b = pool.AcquireDocument();
  EXPECT_NE(b, a);
  pool.ReleaseDocument(a);
  // The second release of a is ignored, so a is listed as free only once.
  pool.ReleaseDocument(a);
  EXPECT_EQ(pool.AcquireDocument(), a);
  // a is out once only: the next acquisition has to grow the pool.
  TXmlDocument* c = pool.AcquireDocument();
  EXPECT_NE(c, a);
  EXPECT_NE(c, b);
  EXPECT_EQ(pool.Count(), 3);
}

TEST(TXmlDocPool, ReleasedDocumentHoldsNothing) {
  TXmlDocPool pool(1);
  TXmlDocument* doc = pool.AcquireDocument();
  ASSERT_TRUE(doc->LoadXml("<Kol_Request><DVB-SI_Message/></Kol_Request>"));
  EXPECT_TRUE(doc->Active());
  pool.ReleaseDocument(doc);
  ASSERT_EQ(pool.AcquireDocument(), doc);
  // Releasing unloads the document, so a borrower never sees the previous user's tree.
  EXPECT_FALSE(doc->Active());
  EXPECT_FALSE(doc->DocumentElement());
}

TEST(GetXmlDoc, BorrowsFromTheGlobalPool) {
  // Frees any pool left by another test, so that GetXmlDoc without a pool is checked to yield
  // nullptr.
  FreeDocPool();
  EXPECT_EQ(GetXmlDoc(), nullptr);
  CreateDocPool(10);
  TXmlDocument* doc = GetXmlDoc();
  ASSERT_NE(doc, nullptr);
  ReleaseXmlDoc(doc);
  EXPECT_EQ(GetXmlDoc(), doc);
  FreeDocPool();
  ReleaseXmlDoc(doc);  // after the pool is gone: nothing to do
}

TEST(TXmlDocument, WalksByElementNames) {
  TXmlDocument doc;
  // The dr attribute's &#32; references decode to spaces. The comment between the first a and b is
  // skipped by NextSibling.
  ASSERT_TRUE(doc.LoadXml("<Kol_Request>\r\n<DVB-SI_Message>\r\n<a pos=\"0.0\" dr=\"3/4&#32;conv.&#32;code&#32;rate\">0A</a>"
                          "\r\n<!-- note -->\r\n<b>01</b>\r\n<a>02</a>\r\n</DVB-SI_Message>\r\n</Kol_Request>\r\n"));
  const TXmlElement msg = doc.DocumentElement().Child("DVB-SI_Message");
  ASSERT_TRUE(msg);
  const TXmlElement a = msg.Child("a");
  EXPECT_EQ(a.Name(), "a");
  EXPECT_EQ(a.Text(), "0A");
  EXPECT_EQ(a.Attribute("dr"), "3/4 conv. code rate");
  EXPECT_EQ(a.Attribute("none"), "");
  EXPECT_EQ(a.NextSibling().Name(), "b");
  EXPECT_EQ(a.NextSibling().NextSibling().Text(), "02");
  EXPECT_FALSE(a.NextSibling().NextSibling().NextSibling());
  EXPECT_FALSE(msg.Child("missing"));
  // A missing element comes back as an empty element. Child, Text and the boolean test all work on
  // it, so lookups can be chained without null checks.
  EXPECT_FALSE(msg.Child("missing").Child("a"));
  EXPECT_EQ(msg.Child("missing").Text(), "");
}

TEST(TXmlDocument, RejectedTextLeavesItInactive) {
  TXmlDocument doc;
  // Each bad text is loaded right after a good one. So the check covers a failed load clearing a
  // document that was active, not one that was empty from the start.
  for (const char* bad : {"", "<a><b></a>", "not xml", "<a>&#0;</a"}) {
    ASSERT_TRUE(doc.LoadXml("<ok/>"));
    EXPECT_FALSE(doc.LoadXml(bad)) << bad;
    EXPECT_FALSE(doc.Active()) << bad;
    EXPECT_FALSE(doc.DocumentElement()) << bad;
  }
}

}  // namespace
