// The "TS File" page in the main window on the offscreen platform: generated
// transport streams analysed through AnalyzeFile, the file dialog and drops,
// with the panels, the group boxes, the rate fields and the clipboard checked.
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <cstdlib>
#include <memory>
#include <optional>

#include "app/main.h"
#include "platform/Locale.h"
#include "platform/gui/Dialogs.h"
#include "platform/gui/ElidedLabel.h"
#include "support/Stall.h"
#include "support/TsWriter.h"
#include "tsanalysis/fr_ts.h"

using testsupport::kStallMs;
using tswriter::Bytes;

namespace {

// The same id is used in the PAT and in the NIT's entry, so the page finds the NIT entry for its
// own stream.
constexpr uint16_t kTsId = 0x0441;
constexpr uint16_t kPcrPid = 0x0100;

// PAT, an optional NIT actual with one entry for our stream, and two PCRs
// 100 packets and 10 ms apart: 15,040,000 bit/s with 188-byte packets.
Bytes Stream(int packetSize, const std::optional<Bytes>& nitDescriptors) {
  // The PCRs are 900 units apart (90000 to 90900), and the second PCR packet is the 100th after
  // the first. That gives 100 × 188 × 8 = 150,400 bits in 10 ms, or 15,040,000 bit/s. With
  // 204-byte packets it gives 100 × 204 × 8 / 0.01 = 16,320,000.
  tswriter::TsWriter w(packetSize);
  // Program 0 points at PID 0x0010, the PID the NIT section is written on, and program 1 at
  // 0x0101.
  w.Section(0x0000, tswriter::Pat(kTsId, {{0, 0x0010}, {1, 0x0101}}));
  // Without descriptors no NIT is written, which gives the "no NIT" rows.
  if (nitDescriptors) w.Section(0x0010, tswriter::Nit(0x40, 1, {{kTsId, 1, *nitDescriptors}}));
  w.Pcr(kPcrPid, 90000);
  w.Null(99);
  w.Pcr(kPcrPid, 90900);
  w.Null(5);
  return w.Data();
}

Bytes DvbT() { return tswriter::TerrestrialDescriptor({}); }  // 8 MHz, 64QAM, 2/3, 1/4
Bytes DvbS() { return tswriter::SatelliteDescriptor({}); }   // QPSK, 3/4, 27,500 ksym/s
Bytes DvbS2() {
  tswriter::Satellite s;
  s.S2 = true;
  s.Modulation = 2;  // 8PSK
  s.FecInner = 2;    // 2/3
  return tswriter::SatelliteDescriptor(s);
}
Bytes DvbC() { return tswriter::CableDescriptor({}); }  // 256-QAM, 6,900 ksym/s

// What the page shows: the file label, the three state panels, the shown
// NIT box with its panels' texts, and both rate fields.
struct Shown {
  // Box lists every visible group box, joined by commas. BoxTexts holds the panel texts of the
  // last visible box only.
  QString File, Packet, Standard, Nit, Box, BoxTexts, PcrEdit, NitEdit;
  // The defaulted comparison lets QCOMPARE check a whole page state in one step.
  bool operator==(const Shown&) const = default;
};

QString Texts(std::initializer_list<const QLabel*> panels) {
  QStringList texts;
  for (const QLabel* p : panels) texts << p->text();
  return texts.join('|');
}

Shown ShownOn(const TTS_Frame& f) {
  Shown s{f.File_Label->text(), f.Tsl_Panel->text(), f.Std_Panel->text(), f.NIT_Panel->text(), "", "",
          f.PCR_Edit->text(), f.Nit_Edit->text()};
  QStringList boxes;
  // Every box is checked, so a page showing two boxes gives a Box such as "DVB-T,DVB-C", and the
  // comparison fails.
  if (!f.DVBT_GB->isHidden()) {
    boxes << "DVB-T";
    s.BoxTexts = Texts({f.DvbtMod_Panel, f.DvbtGuard_Panel, f.DVBTCr_Panel, f.DvbtBw_Panel});
  }
  if (!f.Dvbs_GB->isHidden()) {
    boxes << "DVB-S";
    s.BoxTexts = Texts({f.DvbsMod_Panel, f.DvbsSymb_Panel, f.DVBsCr_Panel});
  }
  if (!f.DVBC_GB->isHidden()) {
    boxes << "DVB-C";
    s.BoxTexts = Texts({f.DvbcMod_Panel, f.DvbcSymb_Panel});
  }
  s.Box = boxes.join(',');
  return s;
}

// Joins every field with " / " so a failed QCOMPARE prints the whole page state. QTest::toString
// returns a new[]-allocated string that QTest frees.
char* Describe(const Shown& s) {
  return QTest::toString(QStringList{s.File, s.Packet, s.Standard, s.Nit, s.Box, s.BoxTexts, s.PcrEdit, s.NitEdit}
                             .join(" / "));
}

}  // namespace

namespace QTest {
// This specialization is what QCOMPARE calls to print a Shown on a mismatch.
template <>
char* toString(const Shown& s) { return Describe(s); }
}  // namespace QTest

// Needed so QTest::addColumn<Shown> and QFETCH can carry a Shown through the data tables.
Q_DECLARE_METATYPE(Shown)

class TsFrameTest : public QObject {
  Q_OBJECT

 private:
  // Holds the written streams and, through XDG_CONFIG_HOME, the settings. It is removed when the
  // test object ends.
  QTemporaryDir dir_;
  std::unique_ptr<TZelk_MainForm> form_;
  // Filled by the error-message handler set in initTestCase, in place of a modal message box; each
  // entry is "caption: text".
  QStringList errors_;
  // Returned by the open-file handler in place of a real dialog; an empty string stands for a
  // cancelled dialog.
  QString dialogAnswer_;

  TTS_Frame& Page() { return *form_->TS_Frame1; }

  // Returns an empty string when the file cannot be written, which is why callers check the path
  // before using it.
  QString Write(const QString& name, const Bytes& data) {
    const QString path = dir_.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return QString();
    file.write(reinterpret_cast<const char*>(data.data()), static_cast<qint64>(data.size()));
    return path;
  }

  // Drags the URLs over the file panel and drops them; true when the drag was accepted.
  bool Drop(const QList<QUrl>& urls) {
    QMimeData mime;
    mime.setUrls(urls);
    const QPoint at = Page().File_Panel->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(Page().File_Panel, &enter);
    // A rejected drag-enter sends no drop, so a false result means the page never saw the URLs.
    if (!enter.isAccepted()) return false;
    // A drop raises the window, which the offscreen platform answers with a warning.
    if (QGuiApplication::platformName() == "offscreen")
      QTest::ignoreMessage(QtWarningMsg, "This plugin does not support raise()");
    QDropEvent drop(QPointF(at), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(Page().File_Panel, &drop);
    return true;
  }

  QString Copied(QToolButton* button) {
    // Setting "stale" first means a button that copies nothing leaves "stale", not a value from an
    // earlier test.
    QGuiApplication::clipboard()->setText("stale");
    QTest::mouseClick(button, Qt::LeftButton);
    return QGuiApplication::clipboard()->text();
  }

 private slots:
  // Settings go to the temporary folder, and the number separators are pinned so the expected
  // texts with comma grouping hold in any locale. Both handlers replace modal dialogs that would
  // block an offscreen test.
  void initTestCase() {
    QVERIFY(dir_.isValid());
    qputenv("XDG_CONFIG_HOME", dir_.path().toLocal8Bit());
    platform::PinNumberSeparators(".", ",");
    platform::SetErrorMessageHandler([this](QWidget*, const QString& caption, const QString& text) {
      errors_ << caption + ": " + text;
    });
    platform::SetOpenFileNameHandler([this](QWidget*, const QString&, const QString&) { return dialogAnswer_; });
  }

  void cleanupTestCase() {
    platform::SetErrorMessageHandler(nullptr);
    platform::SetOpenFileNameHandler(nullptr);
    platform::UnpinNumberSeparators();
  }

  // Each test gets a fresh window. Node 0 of the navigation has to bring up the TS tab, or every
  // later check would read the wrong page.
  void init() {
    errors_.clear();
    form_ = std::make_unique<TZelk_MainForm>();
    form_->show();
    QVERIFY(QTest::qWaitForWindowExposed(form_.get(), kStallMs));
    form_->SelectNavNode(0);
    QCOMPARE(form_->PageControl1->currentWidget(), form_->TS_TabSheet);
  }

  void cleanup() { form_.reset(); }

  void analysesGeneratedFiles_data() {
    QTest::addColumn<int>("packetSize");
    QTest::addColumn<std::optional<Bytes>>("nit");
    QTest::addColumn<Shown>("shown");
    QTest::addColumn<QString>("pcrCopy");
    QTest::addColumn<QString>("nitCopy");
    struct Case {
      const char* name;
      int packetSize;
      std::optional<Bytes> nit;
      Shown shown;
      const char* pcrCopy;
      const char* nitCopy;
    };
    // The NIT rate depends only on the descriptor, so DVB-C gives 50,870,588 with both 188- and
    // 204-byte packets, while the PCR rate follows the packet size. Any T2 descriptor wins over
    // DVB-T and shows no box and a NIT rate of 0.
    const Case cases[] = {
        {"DVB-T", 188, DvbT(),
         {"", "188 bytes", "DVB-T", "OK", "DVB-T", "64QAM|1/4|2/3|8 MHz", "15,040,000", "19,905,883"},
         "15040000", "19905883"},
        // The code-rate panel is filled though this window hides it.
        {"DVB-S", 188, DvbS(),
         {"", "188 bytes", "DVB-S", "OK", "DVB-S", "QPSK|27500|3/4", "15,040,000", "38,014,706"},
         "15040000", "38014706"},
        // 53,070,949.93... bit/s: shown and copied rounded.
        {"DVB-S2 with a fractional rate", 188, DvbS2(),
         {"", "188 bytes", "DVB-S2", "OK", "DVB-S", "8PSK|27500|2/3", "15,040,000", "53,070,950"},
         "15040000", "53070950"},
        {"DVB-C", 188, DvbC(),
         {"", "188 bytes", "DVB-C", "OK", "DVB-C", "256-QAM|6900", "15,040,000", "50,870,588"},
         "15040000", "50870588"},
        {"DVB-C with 204-byte packets", 204, DvbC(),
         {"", "204 bytes", "DVB-C", "OK", "DVB-C", "256-QAM|6900", "16,320,000", "50,870,588"},
         "16320000", "50870588"},
        {"DVB-T2: no box, no NIT rate", 188, tswriter::T2Descriptor(),
         {"", "188 bytes", "DVB-T2", "OK", "", "", "15,040,000", "0"}, "15040000", "0"},
        {"DVB-T beside a T2 descriptor counts as DVB-T2", 188, tswriter::Concat({DvbT(), tswriter::T2Descriptor()}),
         {"", "188 bytes", "DVB-T2", "OK", "", "", "15,040,000", "0"}, "15040000", "0"},
        {"no NIT", 188, std::nullopt, {"", "188 bytes", "n/a", "n/a", "", "", "15,040,000", "0"}, "15040000", "0"},
    };
    for (const Case& c : cases) {
      for (bool drop : {false, true}) {
        Shown shown = c.shown;
        if (drop) shown.File = "<file>";
        QTest::addRow("%s, %s", c.name, drop ? "dropped" : "AnalyzeFile")
            << c.packetSize << c.nit << shown << c.pcrCopy << c.nitCopy;
      }
    }
  }

  void analysesGeneratedFiles() {
    QFETCH(int, packetSize);
    QFETCH(std::optional<Bytes>, nit);
    QFETCH(Shown, shown);
    QFETCH(QString, pcrCopy);
    QFETCH(QString, nitCopy);
    const QString path = Write("stream.ts", Stream(packetSize, nit));
    QVERIFY(!path.isEmpty());
    // An empty File marks the AnalyzeFile run; otherwise the stream is dropped and the label is
    // expected to show the path.
    if (shown.File.isEmpty()) {
      Page().AnalyzeFile(path);
    } else {
      shown.File = path;
      QVERIFY(Drop({QUrl::fromLocalFile(path)}));
    }
    QCOMPARE(ShownOn(Page()), shown);
    QCOMPARE(Copied(form_->CopyPcr_TB), pcrCopy);
    QCOMPARE(Copied(form_->CopyNit_TB), nitCopy);
    QCOMPARE(errors_, QStringList());
  }

  // Five sync bytes are enough for the 188-byte size. With no PCR and no NIT, both rates read 0
  // and the standard "n/a".
  void fiveSyncBytesMakeATransportStream() {
    tswriter::TsWriter w;
    w.Null(5);
    Page().AnalyzeFile(Write("five.ts", w.Data()));
    QCOMPARE(ShownOn(Page()), (Shown{"", "188 bytes", "n/a", "n/a", "", "", "0", "0"}));
    QCOMPARE(errors_, QStringList());
  }

  void wrongFormatKeepsTheLastResults_data() {
    QTest::addColumn<Bytes>("data");
    tswriter::TsWriter four;
    // DetectTsPacketSize needs five sync bytes, so 752 bytes, one packet short, is rejected like
    // an empty file.
    four.Null(4);  // 752 bytes: one sync byte short
    QTest::newRow("empty file") << Bytes{};
    QTest::newRow("four packets") << four.Data();
    QTest::newRow("no sync bytes") << Bytes(5000, 0x00);
  }

  // After a good DVB-C drop, a wrong file reports one error, empties the file label and sets the
  // PCR field to "-1". Every other field keeps its last result.
  void wrongFormatKeepsTheLastResults() {
    QFETCH(Bytes, data);
    const QString good = Write("good.ts", Stream(188, DvbC()));
    QVERIFY(Drop({QUrl::fromLocalFile(good)}));
    Shown before = ShownOn(Page());
    QCOMPARE(before.Standard, QString("DVB-C"));

    QVERIFY(Drop({QUrl::fromLocalFile(Write("wrong.ts", data))}));
    QCOMPARE(errors_, QStringList{"Error: Wrong TS file format!"});
    before.File = "";
    before.PcrEdit = "-1";
    QCOMPARE(ShownOn(Page()), before);
    // The copy buttons still give the last completed analysis.
    QCOMPARE(Copied(form_->CopyPcr_TB), QString("15040000"));
    QCOMPARE(Copied(form_->CopyNit_TB), QString("50870588"));
  }

  void droppedNamesThatAreNoFile_data() {
    QTest::addColumn<QUrl>("url");
    QTest::newRow("missing file") << QUrl::fromLocalFile("/nonexistent/zelk/stream.ts");
    QTest::newRow("folder") << QUrl::fromLocalFile(QDir::tempPath());
    QTest::newRow("web address") << QUrl("https://www.example.org/stream.ts");
  }

  // Each name is dropped after a good DVB-T analysis. It must report "File could not be opened"
  // and leave the whole page as it was.
  void droppedNamesThatAreNoFile() {
    QFETCH(QUrl, url);
    Page().AnalyzeFile(Write("good.ts", Stream(188, DvbT())));
    const Shown before = ShownOn(Page());
    QVERIFY(Drop({url}));
    QCOMPARE(errors_, QStringList{"Error: File could not be opened"});
    QCOMPARE(ShownOn(Page()), before);
  }

  // Only the first URL is analysed; the missing third file raises no error, so the rest are never
  // opened.
  void onlyTheFirstOfThreeDroppedFilesCounts() {
    const QString first = Write("first.ts", Stream(188, DvbC()));
    const QString second = Write("second.ts", Stream(188, DvbT()));
    QVERIFY(Drop({QUrl::fromLocalFile(first), QUrl::fromLocalFile(second), QUrl::fromLocalFile("/nonexistent.ts")}));
    QCOMPARE(ShownOn(Page()), (Shown{first, "188 bytes", "DVB-C", "OK", "DVB-C", "256-QAM|6900", "15,040,000",
                                    "50,870,588"}));
    QCOMPARE(errors_, QStringList());
  }

  // A file manager removes the source of an accepted move.
  void dropsAreTakenAsCopies() {
    const QString path = Write("kept.ts", Stream(188, DvbC()));
    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile(path)});
    const QPoint at = Page().File_Panel->rect().center();

    // A drag that offers only a move is refused, so no file manager removes the source.
    QDragEnterEvent moveOnly(at, Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(Page().File_Panel, &moveOnly);
    QVERIFY(!moveOnly.isAccepted());

    QDragEnterEvent enter(at, Qt::CopyAction | Qt::MoveAction, &mime, Qt::LeftButton, Qt::ShiftModifier);
    QCoreApplication::sendEvent(Page().File_Panel, &enter);
    QVERIFY(enter.isAccepted());
    // When a copy is offered, the page chooses it even though Shift asks for a move.
    QCOMPARE(enter.dropAction(), Qt::CopyAction);
    if (QGuiApplication::platformName() == "offscreen")
      QTest::ignoreMessage(QtWarningMsg, "This plugin does not support raise()");
    QDropEvent drop(QPointF(at), Qt::CopyAction | Qt::MoveAction, &mime, Qt::LeftButton, Qt::ShiftModifier);
    QCoreApplication::sendEvent(Page().File_Panel, &drop);
    QVERIFY(drop.isAccepted());
    QCOMPARE(drop.dropAction(), Qt::CopyAction);
    QCOMPARE(Page().Std_Panel->text(), QString("DVB-C"));
  }

  void aLongDroppedPathIsTakenWhole() {
    QString folder = dir_.path();
    for (int i = 0; i < 3; ++i) folder += '/' + QString(100, QChar('a' + i));
    QVERIFY(QDir().mkpath(folder));
    const QString name = folder.mid(dir_.path().size() + 1) + "/stream.ts";
    const QString path = Write(name, Stream(188, DvbT()));
    // The path is over 300 characters, to check that a long dropped path reaches the label whole.
    QVERIFY(path.size() > 300);
    QVERIFY(Drop({QUrl::fromLocalFile(path)}));
    QCOMPARE(Page().File_Label->text(), path);
    QCOMPARE(Page().Std_Panel->text(), QString("DVB-T"));
    QCOMPARE(errors_, QStringList());
  }

  // The field keeps the whole path as its text and tooltip but paints its
  // middle left out, so that the file name stays in sight at any width.
  void aLongPathKeepsItsFileNameInSight() {
    QString folder = dir_.path();
    for (int i = 0; i < 3; ++i) folder += '/' + QString(60, QChar('k' + i));
    QVERIFY(QDir().mkpath(folder));
    const QString path = Write(folder.mid(dir_.path().size() + 1) + "/long.ts", Stream(188, DvbT()));
    dialogAnswer_ = path;
    QTest::mouseClick(Page().File_TB, Qt::LeftButton);
    TElidedLabel* field = Page().File_Label;
    QCOMPARE(field->text(), path);
    QCOMPARE(field->toolTip(), path);
    const auto checkShown = [&] {
      const QString shown = field->ShownText();
      // The shortened text keeps the start of the path and the file name, and fits the field's
      // content width.
      QVERIFY2(shown.size() < path.size(), qPrintable(shown));
      QVERIFY2(shown.endsWith("/long.ts") && shown.startsWith(path.left(5)), qPrintable(shown));
      QVERIFY(field->fontMetrics().horizontalAdvance(shown) <= field->contentsRect().width());
    };
    checkShown();
    // Wide enough, the path shows whole; narrower again, it is shortened anew.
    const QSize size = field->size();
    // The extra 20 pixels leave room for the frame and margins, so the whole path fits and is
    // shown unshortened.
    field->resize(field->fontMetrics().horizontalAdvance(path) + 20, size.height());
    QCOMPARE(field->ShownText(), path);
    field->resize(size.width() / 2, size.height());
    checkShown();
    QCOMPARE(field->text(), path);
    // A file of the wrong format empties the field and its tooltip.
    Page().AnalyzeFile(Write("wrong.ts", Bytes(1000, 0x00)));
    QCOMPARE(errors_, QStringList{"Error: Wrong TS file format!"});
    QCOMPARE(field->text(), QString());
    QCOMPARE(field->toolTip(), QString());
  }

  void aFileWithoutNitAfterOneWithNit() {
    Page().AnalyzeFile(Write("with.ts", Stream(188, DvbT())));
    QCOMPARE(ShownOn(Page()).Box, QString("DVB-T"));
    Page().AnalyzeFile(Write("without.ts", Stream(188, std::nullopt)));
    // The NIT results of the earlier file are cleared, including FNitBitRate, instead of being
    // kept beside the new stream's "n/a".
    QCOMPARE(ShownOn(Page()), (Shown{"", "188 bytes", "n/a", "n/a", "", "", "15,040,000", "0"}));
    QCOMPARE(Page().FNitBitRate, 0);
  }

  void theFileDialog_data() {
    QTest::addColumn<QString>("answer");
    QTest::addColumn<Shown>("shown");
    QTest::newRow("a file") << "<file>"
                            << Shown{"<file>", "188 bytes", "DVB-C", "OK", "DVB-C", "256-QAM|6900", "15,040,000",
                                     "50,870,588"};
    // A dialog answer naming a missing file shows the path but empty panels and "-1" rates, and
    // reports no error. A cancelled dialog also leaves every field empty.
    QTest::newRow("no such file") << "/nonexistent/zelk.ts"
                                  << Shown{"/nonexistent/zelk.ts", "", "", "", "", "", "-1", "-1"};
    QTest::newRow("cancelled") << "" << Shown{"", "", "", "", "", "", "-1", "-1"};
  }

  void theFileDialog() {
    QFETCH(QString, answer);
    QFETCH(Shown, shown);
    const QString path = Write("dialog.ts", Stream(188, DvbC()));
    dialogAnswer_ = QString(answer).replace("<file>", path);
    shown.File.replace("<file>", path);
    QTest::mouseClick(Page().File_TB, Qt::LeftButton);
    QCOMPARE(ShownOn(Page()), shown);
    QCOMPARE(errors_, QStringList());
  }

  // Another window is made active first, so a drop has to make the main form active again.
  void aDropRaisesTheWindow() {
    QWidget other;
    other.show();
    QVERIFY(QTest::qWaitForWindowExposed(&other, kStallMs));
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other, kStallMs));
    QVERIFY(Drop({QUrl::fromLocalFile(Write("raise.ts", Stream(188, DvbT())))}));
    QVERIFY(QTest::qWaitForWindowActive(form_.get(), kStallMs));
  }
};

// Builds a main that creates the application object and runs every private slot of TsFrameTest as
// a test.
QTEST_MAIN(TsFrameTest)
#include "gui_ts_frame.moc"
