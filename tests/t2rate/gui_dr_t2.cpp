// The "DVB-T2" page with its table and settings file on the offscreen platform.
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <algorithm>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>
#include <memory>

#include "platform/IniFile.h"
#include "platform/Locale.h"
#include "platform/SettingsPath.h"
#include "platform/gui/Dialogs.h"
#include "support/Stall.h"
#include "t2rate/fr_dr_t2.h"
#include "t2rate/fr_t2dr.h"

namespace {

using testsupport::kStallMs;

// Sets a fixed full parameter set; the tests that start from it rely on its table having a
// 65-symbol row at index 1 followed by a 63-symbol row.
void FirstExample(TT2Dr_Frame& f) {
  f.SetFFT(6);
  f.SetGuard(7);
  f.SetPP(7);
  f.SetEXT(true);
  f.SetMod(4);
  f.SetCodeRate(6);
  f.SetFEC(2);
  f.SetBW(8000);
  f.SetHEM(false);
}

// QVERIFY returns from this helper only, so a failed open is recorded but the calling test carries
// on.
void WriteFile(const QString& path, const QByteArray& content) {
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  file.write(content);
}

// The bytes of a literal, embedded zeros included.
template <size_t N>
QByteArray Bytes(const char (&text)[N]) {
  // N - 1 drops the literal's terminating zero; passing the length keeps embedded zero bytes that
  // a plain C-string constructor would stop at.
  return QByteArray(text, static_cast<qsizetype>(N - 1));
}

// What a test does to the calculator, or checks on it.
using Setup = std::function<void(TT2Dr_Frame&)>;
using Check = Setup;

}  // namespace

// Registers Setup with the meta-type system so it can be a QTest data column; Check is the same
// type, so this covers both.
Q_DECLARE_METATYPE(Setup)

class T2PageTest : public QObject {
  Q_OBJECT

 private:
  // The temporary folder holds the settings file and is removed with the test object.
  QTemporaryDir dir_;
  std::unique_ptr<TT2_Frame> page_;
  // Collects each error message as "caption: text" through the handler installed in initTestCase.
  QStringList errors_;

  QString IniPath() const { return dir_.filePath(QStringLiteral("zelk.ini")); }
  TT2Dr_Frame& Calc() { return *page_->T2Dr_Frame1; }
  TRateTree& Table() { return *page_->DR_VST; }

  // A new start: a fresh page, shown and initialised as the main window does.
  void Start() {
    page_ = std::make_unique<TT2_Frame>();
    page_->resize(760, 480);
    page_->show();
    QVERIFY(QTest::qWaitForWindowExposed(page_.get(), kStallMs));
    // Init runs after the window is exposed here; bestRowCentredWhenShownAfterInit uses the
    // reverse order on purpose.
    page_->Init();
  }
  // A close: the page writes its settings.
  void Close() {
    // Done runs while the page is still alive, so the settings are written before the page is
    // destroyed.
    page_->Done();
    page_.reset();
  }
  int FocusedRow() const { return page_->DR_VST->FocusedNode().row(); }
  // Walks the top-level rows in order and returns the row of the first one with that symbol count,
  // or -1 if none has it.
  int RowWithSymbols(int symbols) {
    for (QModelIndex n = Table().GetFirst(); n.isValid(); n = Table().GetNextSibling(n))
      if (Table().GetNodeData(n)->Symbols == symbols) return n.row();
    return -1;
  }
  // Calls the page's paint hook directly with only the selected state set, so the test can read
  // the font and palette the hook chose.
  QStyleOptionViewItem Painted(int row, bool selected) {
    QStyleOptionViewItem option;
    option.state = selected ? QStyle::State_Selected : QStyle::State_None;
    page_->DR_VSTPaintText(option, *Table().GetNodeData(Table().model()->index(row, 0)));
    return option;
  }

 private slots:
  void initTestCase() {
    QVERIFY(dir_.isValid());
    // Fixed separators make expected texts such as "29,927,237" independent of the host locale.
    platform::PinNumberSeparators(".", ",");
    // Error boxes are replaced by a recorder, so no modal dialog blocks the offscreen run.
    platform::SetErrorMessageHandler(
        [this](QWidget*, const QString& caption, const QString& text) { errors_ << caption + ": " + text; });
  }
  void cleanupTestCase() {
    platform::UnpinNumberSeparators();
    // Both overrides are reset so nothing later calls into this test object.
    platform::SetErrorMessageHandler({});
  }
  void init() {
    // Each test starts with no settings file, and the global settings name points into the
    // temporary folder.
    QFile::remove(IniPath());
    IniFileName = IniPath().toStdString();
    errors_.clear();
  }
  void cleanup() {
    page_.reset();
    const QByteArray test = QTest::currentTestFunction();
    // Only the two tests named here expect error messages; in any other test a recorded message
    // fails the cleanup.
    QVERIFY2(errors_.isEmpty() || test == "unwritableSettingsFile" || test == "refusedSaveKeepsTheFile",
             qPrintable(errors_.join('\n')));
  }

  void startWithoutSettingsFile() {
    Start();
    // These are the default settings' results: 67 data symbols with 229 FEC blocks.
    QCOMPARE(Calc().Netto_Edit->text(), QStringLiteral("29,927,237"));
    QCOMPARE(Calc().Brutto_Edit->text(), QStringLiteral("60,361,210"));
    QCOMPARE(Calc().GetLF(), 67);
    QCOMPARE(Calc().GetBlocks(), 229);
    QCOMPARE(Calc().GetNetBitRate(), 29927237);
    // The default table has 33 rows, and the best one comes first, focused and selected.
    QCOMPARE(Table().NodeCount(), 33);
    QCOMPARE(FocusedRow(), 0);
    QVERIFY(Table().selectionModel()->isRowSelected(0, QModelIndex()));
    const TRateNodeData* first = Table().GetNodeData(Table().GetFirst());
    QVERIFY(first->IsBest);
    QCOMPARE(first->Symbols, 67);
    QCOMPARE(first->Blocks, 229);
    QCOMPARE(first->RowIndex, 0);
    QCOMPARE(Table().model()->index(0, 0).data().toString(), QStringLiteral("29,927,237"));
    QCOMPARE(Table().model()->index(0, 1).data().toString(), QStringLiteral("67"));
    QCOMPARE(Table().model()->index(0, 2).data().toString(), QStringLiteral("229"));
    QCOMPARE(Table().model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Data Rate"));
    QVERIFY(!Table().GetNodeData(Table().model()->index(1, 0))->IsBest);
    // The best row: bold maroon at 10 points, light red when selected; others navy, 9 points, white.
    const QStyleOptionViewItem best = Painted(0, true);
    QVERIFY(best.font.bold());
    QCOMPARE(best.font.pointSize(), 10);
    QCOMPARE(best.palette.color(QPalette::HighlightedText), QColor(255, 193, 193));
    QCOMPARE(Painted(0, false).palette.color(QPalette::Text), QColor(128, 0, 0));
    const QStyleOptionViewItem plain = Painted(1, false);
    QVERIFY(!plain.font.bold());
    QCOMPARE(plain.font.pointSize(), 9);
    QCOMPARE(plain.palette.color(QPalette::Text), QColor(0, 0, 128));
    QCOMPARE(Painted(1, true).palette.color(QPalette::HighlightedText), QColor(Qt::white));
  }

  // Each row gives a setup applied before a close, the key=value pairs the written file must hold,
  // and a check run after the next start.
  void settingsRoundTrip_data() {
    QTest::addColumn<Setup>("setup");
    QTest::addColumn<QString>("stored");  // key=value pairs that must be in the file
    QTest::addColumn<Check>("check");     // the state after the next start
    QTest::newRow("all twelve keys")
        << Setup([](TT2Dr_Frame& f) {
             f.SetLite(true);
             f.SetFFT(4);
             f.SetGuard(3);
             f.SetCodeRate(2);
             f.SetMod(2);
             f.SetPP(2);
             f.SetFEC(1);
             f.SetPAPR(true);
             f.SetMISO(true);
             f.SetEXT(false);
             f.SetBW(7000);
             f.SetHEM(true);
           })
        << QStringLiteral("FFT=4 Guard=3 CodeRate=2 Mod=2 PP=2 FEC=1 PAPR=1 MISO=1 EXT=0 BW=7000 HEM=1 Lite=1")
        << Check([](TT2Dr_Frame& f) {
             QCOMPARE(f.TM_ComboBox->currentText(), QStringLiteral("8 k"));
             QCOMPARE(f.Guard_ComboBox->currentText(), QStringLiteral("1/8"));
             QCOMPARE(f.CR_ComboBox->currentText(), QStringLiteral("1/3"));
             QCOMPARE(f.Carrier_ComboBox->currentText(), QStringLiteral("16 QAM"));
             QCOMPARE(f.PP_ComboBox->currentText(), QStringLiteral("PP2"));
             QCOMPARE(f.Fec_ComboBox->currentText(), QStringLiteral("16k"));
             QVERIFY(f.GetPAPR() && f.GetMISO() && !f.GetEXT() && f.GetHEM() && f.GetLite());
             QCOMPARE(f.GetBW(), 7000);
             QVERIFY(f.GetNetBitRate() > 0);
           });
    QTest::newRow("unchecked boxes stay unchecked")
        << Setup([](TT2Dr_Frame& f) {
             f.SetEXT(false);
             f.SetPP(1);
           })
        << QStringLiteral("EXT=0 HEM=0 PAPR=0 MISO=0 Lite=0 PP=1")
        << Check([](TT2Dr_Frame& f) {
             QVERIFY(!f.GetEXT() && !f.GetHEM() && !f.GetPAPR() && !f.GetMISO() && !f.GetLite());
             QCOMPARE(f.GetPP(), 1);
           });
    // From the default 32 k, turning on T2 Lite stores FFT 0 and FEC 0 and no valid block count or
    // frame length, so the restarted page shows 32 k with a rate of -1.
    QTest::newRow("T2 Lite with 32 k stores FFT 0")
        << Setup([](TT2Dr_Frame& f) { f.SetLite(true); }) << QStringLiteral("FFT=0 FEC=0 Lite=1 Blocks=-1 LF=-1")
        << Check([](TT2Dr_Frame& f) {
             QCOMPARE(f.TM_ComboBox->currentText(), QStringLiteral("32 k"));
             QVERIFY(f.GetLite());
             QCOMPARE(f.Netto_Edit->text(), QStringLiteral("-1"));
           });
    QTest::newRow("T2 Lite with 64k stores FEC 0")
        << Setup([](TT2Dr_Frame& f) {
             f.SetFFT(5);
             f.SetLite(true);
           })
        << QStringLiteral("FFT=5 FEC=0 Lite=1") << Check([](TT2Dr_Frame& f) {
             QCOMPARE(f.Fec_ComboBox->currentText(), QStringLiteral("16k"));
             QVERIFY(f.GetLite());
             QVERIFY(f.GetNetBitRate() > 0);
           });
    // Code rate 1 without T2 Lite is stored as 0, which reads back as the "1/2" entry.
    QTest::newRow("code rate 1/4 without T2 Lite stores 0")
        << Setup([](TT2Dr_Frame& f) { f.SetCodeRate(1); }) << QStringLiteral("CodeRate=0")
        << Check([](TT2Dr_Frame& f) { QCOMPARE(f.CR_ComboBox->currentText(), QStringLiteral("1/2")); });
    QTest::newRow("a chosen row and block count are written")
        << Setup([](TT2Dr_Frame& f) {
             // FindRow(65) picks the 65-symbol row and ApplyRow applies it before the block count
             // is lowered to 200.
             FirstExample(f);
             f.ApplyRow(f.FindRow(65));
             f.Fec_SpinEdit->SetValue(200);
           })
        << QStringLiteral("Blocks=200 LF=65")
        << Check([](TT2Dr_Frame& f) {  // but not read: the best frame length with all its blocks
             QCOMPARE(f.GetLF(), 67);
             QCOMPARE(f.GetBlocks(), 229);
           });
  }
  void settingsRoundTrip() {
    QFETCH(Setup, setup);
    QFETCH(QString, stored);
    QFETCH(Check, check);
    Start();
    setup(Calc());
    Close();
    // The file is read only after Close, since that is when the page writes it.
    platform::TIniFile ini(IniPath().toStdString());
    for (const QString& pair : stored.split(' ')) {
      const QStringList kv = pair.split('=');
      // The sentinel -12345 makes a missing key fail the compare instead of matching a default.
      QCOMPARE(ini.ReadInteger("T2DR", kv[0].toStdString(), -12345), kv[1].toInt());
    }
    // All fourteen keys must be present in every case, including Blocks and LF beyond the twelve
    // settings.
    for (const char* key : {"FFT", "Guard", "CodeRate", "Mod", "PP", "FEC", "PAPR", "MISO", "EXT", "BW", "HEM",
                            "Lite", "Blocks", "LF"})
      QVERIFY2(ini.ReadInteger("T2DR", key, -12345) != -12345, key);
    // The second start reads back the file the first one wrote.
    Start();
    check(Calc());
  }

  void storedCodes_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<Check>("check");
    // An out-of-range 262 still gives FFT code 6 and the default rate.
    QTest::newRow("FFT 262 reads as 32K") << QByteArray("[T2DR]\nFFT=262\n") << Check([](TT2Dr_Frame& f) {
      QCOMPARE(f.GetFFT(), 6);
      QCOMPARE(f.Netto_Edit->text(), QStringLiteral("29,927,237"));
    });
    // Code 7 matches no list item, so the combo box shows nothing and the rate is -1.
    QTest::newRow("FFT 7 selects nothing") << QByteArray("[T2DR]\nFFT=7\n") << Check([](TT2Dr_Frame& f) {
      QCOMPARE(f.TM_ComboBox->currentIndex(), -1);
      QCOMPARE(f.Netto_Edit->text(), QStringLiteral("-1"));
      QCOMPARE(f.GetNetBitRate(), -1);
    });
    // 4000 is not a listed bandwidth, so the default 8 MHz stays and the rate is the default one.
    QTest::newRow("BW 4000 keeps 8 MHz") << QByteArray("[T2DR]\nBW=4000\n") << Check([](TT2Dr_Frame& f) {
      QCOMPARE(f.BW_ComboBox->currentText(), QStringLiteral("8 MHz"));
      QCOMPARE(f.GetNetBitRate(), 29927237);
    });
    // Binary bytes, an unclosed section header and non-numeric values are all ignored, leaving the
    // default settings.
    QTest::newRow("corrupt file reads as defaults")
        << Bytes("\x00\xff\xfe garbage\n[T2DR\nFFT=abc\nBW=\xff\n[T2DR]\nGuard=1/4\nHEM=yes\n")
        << Check([](TT2Dr_Frame& f) {
             QCOMPARE(f.GetNetBitRate(), 29927237);
             QVERIFY(!f.GetHEM());
           });
  }
  void storedCodes() {
    QFETCH(QByteArray, file);
    QFETCH(Check, check);
    WriteFile(IniPath(), file);
    Start();
    check(Calc());
  }

  // After a start from an unreadable file, the close writes well-formed defaults: FFT 6 with 229
  // blocks.
  void corruptFileIsRewrittenAtClose() {
    WriteFile(IniPath(), Bytes("\x01\x02\x03\n[T2DR]\nFFT=abc\n"));
    Start();
    Close();
    platform::TIniFile ini(IniPath().toStdString());
    QCOMPARE(ini.ReadInteger("T2DR", "FFT", -1), 6);
    QCOMPARE(ini.ReadInteger("T2DR", "Blocks", -1), 229);
  }

  void rowClickAndLowerBlockCount() {
    Start();
    FirstExample(Calc());
    const int row = RowWithSymbols(65);
    QCOMPARE(row, 1);
    // A click on the symbol column of row 1 applies that row as the user would.
    const QRect rect = Table().visualRect(Table().model()->index(row, 1));
    QTest::mouseClick(Table().viewport(), Qt::LeftButton, {}, rect.center());
    QCOMPARE(Calc().Netto_Edit->text(), QStringLiteral("39,968,484"));
    QCOMPARE(Calc().Brutto_Edit->text(), QStringLiteral("60,287,658"));
    // The 65-symbol row allows at most 222 blocks.
    QCOMPARE(Calc().FEC_Label->text(), QStringLiteral("[1..222]"));
    QCOMPARE(Calc().GetLF(), 65);
    QCOMPARE(FocusedRow(), row);
    QCOMPARE(Table().NodeCount(), 33);  // a row choice leaves the table as it is

    // Lowering the blocks from 222 to 200 scales both rates by about 200/222: 39,968,484 x 200 /
    // 222 is about 36,007,643, and the page shows 36,007,644.
    Calc().Fec_SpinEdit->SetValue(200);
    QCOMPARE(Calc().Netto_Edit->text(), QStringLiteral("36,007,644"));
    QCOMPARE(Calc().Brutto_Edit->text(), QStringLiteral("54,313,205"));
    QCOMPARE(Calc().GetNetBitRate(), 36007644);
    QCOMPARE(FocusedRow(), row);  // no row has that rate

    // The data-symbol spin edit moves the focus to the row it shows.
    Calc().LF_SpinEdit->SetValue(61);
    QCOMPARE(FocusedRow(), RowWithSymbols(61));
  }

  // Arrow keys apply the row they reach as a click does; Left and Right stay on the row.
  void keyboardMovesApplyTheRow() {
    Start();
    FirstExample(Calc());
    QCOMPARE(FocusedRow(), 0);
    // Down moves to row 1 and applies it, giving 65 symbols and its full 222 blocks.
    QTest::keyClick(&Table(), Qt::Key_Down);
    QCOMPARE(FocusedRow(), 1);
    QCOMPARE(Calc().GetLF(), 65);
    QCOMPARE(Calc().Netto_Edit->text(), QStringLiteral("39,968,484"));
    QCOMPARE(Calc().FEC_Label->text(), QStringLiteral("[1..222]"));
    QTest::keyClick(&Table(), Qt::Key_Down);
    QCOMPARE(Calc().GetLF(), 63);
    QCOMPARE(Calc().Netto_Edit->text(), QStringLiteral("39,916,678"));
    Calc().Fec_SpinEdit->SetValue(200);  // a rate of no row
    // Right stays on the row, so the lowered count of 200 is kept.
    QTest::keyClick(&Table(), Qt::Key_Right);
    QCOMPARE(Calc().GetBlocks(), 200);
    // Up applies row 1 again, which restores its 222 blocks.
    QTest::keyClick(&Table(), Qt::Key_Up);
    QCOMPARE(FocusedRow(), 1);
    QCOMPARE(Calc().GetLF(), 65);
    QCOMPARE(Calc().GetBlocks(), 222);
    QCOMPARE(Calc().GetNetBitRate(), 39968484);
    // End reaches the last row, which has 3 symbols.
    QTest::keyClick(&Table(), Qt::Key_End);
    QCOMPARE(Calc().GetLF(), 3);
    QCOMPARE(Calc().Netto_Edit->text(), QStringLiteral("35,136,314"));
  }

  void invalidParametersAndTheTable() {
    Start();
    FirstExample(Calc());
    Calc().SetGuard(1);  // 32K with 1/4: no OnCalculated, the old rows stay
    QCOMPARE(Calc().Netto_Edit->text(), QStringLiteral("-1"));
    QCOMPARE(Table().NodeCount(), 33);
    // Row 2 still belongs to the old table built before the guard change.
    const QRect rect = Table().visualRect(Table().model()->index(2, 0));
    QTest::mouseClick(Table().viewport(), Qt::LeftButton, {}, rect.center());
    QCOMPARE(Calc().Netto_Edit->text(), QStringLiteral("-1"));  // a stale row does nothing
    QCOMPARE(Calc().GetNetBitRate(), -1);

    Calc().SetFFT(1);  // 1K with extended carriers: reported, the table empties
    QCOMPARE(Calc().Netto_Edit->text(), QStringLiteral("-1"));
    QCOMPARE(Table().NodeCount(), 0);
  }

  // The main window initialises the page while another page is shown; the
  // best row must still come out centred once the table is visible.
  void bestRowCentredWhenShownAfterInit() {
    // The 1K settings give a long table, and Init runs before show, as when another page is on
    // screen.
    WriteFile(IniPath(), "[T2DR]\nFFT=1\nGuard=1\nPP=5\nEXT=0\nMod=1\nCodeRate=4\nFEC=1\n");
    page_ = std::make_unique<TT2_Frame>();
    page_->resize(760, 480);
    page_->Init();
    page_->show();
    QVERIFY(QTest::qWaitForWindowExposed(page_.get(), kStallMs));
    // 1777 rows, and the focused best row has 1750 symbols.
    QCOMPARE(Table().NodeCount(), 1777);
    QCOMPARE(Table().GetNodeData(Table().FocusedNode())->Symbols, 1750);
    const QRect rect = Table().visualRect(Table().FocusedNode());
    // The focused row counts as centred when its centre is within one row height of the viewport's
    // middle.
    QVERIFY2(qAbs(rect.center().y() - Table().viewport()->height() / 2) <= rect.height(),
             qPrintable(QStringLiteral("row at %1 of %2").arg(rect.center().y()).arg(Table().viewport()->height())));
  }

  // These settings give two rows with the same gross rate, and both are marked best.
  void equalGrossRatesAreAllBold() {
    Start();
    Calc().SetFFT(4);
    Calc().SetGuard(1);
    Calc().SetPP(2);
    Calc().SetEXT(true);
    Calc().SetMod(2);
    Calc().SetFEC(2);
    Calc().SetCodeRate(4);
    Calc().SetBW(5000);
    std::vector<int> bold;
    for (QModelIndex n = Table().GetFirst(); n.isValid(); n = Table().GetNextSibling(n))
      if (Table().GetNodeData(n)->IsBest) bold.push_back(Table().GetNodeData(n)->Symbols);
    QCOMPARE(bold, (std::vector<int>{134, 121}));
    QCOMPARE(Table().GetNodeData(Table().FocusedNode())->Symbols, 121);  // the later one
  }

  void unwritableSettingsFile() {
    // A plain file named "blocker" makes the folder path of the settings file impossible to open.
    WriteFile(dir_.filePath(QStringLiteral("blocker")), "a file, not a folder");
    IniFileName = dir_.filePath(QStringLiteral("blocker/zelk.ini")).toStdString();
    Start();
    QCOMPARE(Calc().GetNetBitRate(), 29927237);
    // Done is called without a reset, so the page and its table can still be checked after the
    // failed write.
    page_->Done();
    QCOMPARE(errors_.size(), 1);
    // The reason names the step that failed, with the system's text.
    const QString blocker = dir_.filePath(QStringLiteral("blocker"));
    QCOMPARE(errors_[0],
             QStringLiteral("Error: Unable to write to %1/zelk.ini: could not open the folder %1 (Not a directory)")
                 .arg(blocker));
    // The close went on: rows freed, table empty.
    QVERIFY(Calc().FRows.empty());
    // The error did not stop the close: rows are freed and the table is empty.
    QCOMPARE(Table().NodeCount(), 0);
  }

  // A save the next start could not read (past 1 MiB) is refused: the box
  // says so and the file stays as it was.
  void refusedSaveKeepsTheFile() {
    // The file has no [T2DR] section, so any save must add one and would push the file past the
    // limit.
    const QByteArray before = "; " + QByteArray((1 << 20) - 3, 'x') + "\n";  // 1 MiB less 1, no [T2DR]
    WriteFile(IniPath(), before);
    Start();
    Calc().SetFFT(5);
    page_->Done();
    QCOMPARE(errors_, QStringList(QStringLiteral("Error: Unable to write to %1: the settings would make the file larger "
                                                 "than 1 MiB")
                                      .arg(IniPath())));
    QFile file(IniPath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.readAll() == before);
    // The listing shows only the settings file itself, with no temporary file left next to it.
    QCOMPARE(QDir(dir_.path()).entryList({QStringLiteral("zelk.ini*")}), QStringList("zelk.ini"));  // no temporary file
  }

  void noSettingsFileName() {
    // With an empty settings name the page still computes the default rate, and Close writes no
    // file.
    IniFileName.clear();
    Start();
    QCOMPARE(Calc().GetNetBitRate(), 29927237);
    Close();
    QVERIFY(!QFile::exists(IniPath()));
  }

  // The largest case: 1K, guard 1/16, 10 MHz, 2,617 rows, calculated and
  // shown in the table.
  void largestCaseStaysQuick() {
    Start();
    Calc().SetFFT(1);
    Calc().SetEXT(false);
    Calc().SetPP(1);
    Calc().SetBW(10000);
    Calc().SetGuard(5);
    // 1K, guard code 5, PP1 and 10 MHz give 2617 rows.
    QCOMPARE(Calc().FRows.size(), size_t{2617});
    // Reported as the best of three; each run is bounded only against a stall.
    qint64 us = 0;
    for (int run = 0; run < 3; ++run) {
      QElapsedTimer timer;
      timer.start();
      Calc().Calculate();
      const qint64 t = timer.nsecsElapsed() / 1000;
      // The first run seeds the minimum; later runs can only lower it.
      us = run == 0 ? t : std::min(us, t);
      QCOMPARE(Table().NodeCount(), 2617);
      // Each run fails only if it reaches the stall limit, kStallMs converted to microseconds.
      QVERIFY2(t < kStallMs * qint64{1000}, qPrintable(QStringLiteral("%1 us").arg(t)));
    }
    // The best of the three runs is logged, not compared with any bound.
    qInfo("Calculate with the table rebuilt: %lld us", static_cast<long long>(us));
  }
};

// QTEST_MAIN creates the application object and runs every private slot of T2PageTest as a test.
QTEST_MAIN(T2PageTest)
#include "gui_dr_t2.moc"
