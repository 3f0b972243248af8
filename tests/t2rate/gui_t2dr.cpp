// The DVB-T2 parameter frame driven through its controls on the offscreen platform.
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QRadioButton>
#include <QtTest>
#include <functional>
#include <memory>

#include "platform/Locale.h"
#include "support/Stall.h"
#include "t2rate/fr_t2dr.h"

namespace {

using testsupport::kStallMs;

// 8 MHz, 32K extended, 1/128, PP7, SISO, 256-QAM, 2/3, 64K, no TR-PAPR, no HEM.
void FirstExample(TT2Dr_Frame& f) {
  // Lite is cleared before the FFT and FEC are set: liteSelections shows that while Lite is on,
  // GetFFT and GetFEC read 0 for the 32K and 64K choices, so they would not take.
  f.SetLite(false);
  f.SetFFT(6);
  f.SetGuard(7);
  f.SetPP(7);
  f.SetEXT(true);
  f.SetMISO(false);
  f.SetPAPR(false);
  f.SetMod(4);
  f.SetCodeRate(6);
  f.SetFEC(2);
  f.SetBW(8000);
  // HEM is cleared here because Init leaves it on, as initAppliesTheCalculatorDefaults checks.
  f.SetHEM(false);
}

// selectAll comes first so that the typed keys replace the whole text. keyClicks sends one key per
// character, so the edit sees every step on the way: "6" and then "66", or "2", "20" and "200".
void TypeInto(TSpinEdit* spin, const QString& text) {
  spin->selectAll();
  QTest::keyClicks(spin, text);
}

}  // namespace

class T2DrFrameTest : public QObject {
  Q_OBJECT

 private:
  // A new frame is built for each test in init and dropped in cleanup, so no test sees another's
  // selections.
  std::unique_ptr<TT2Dr_Frame> frame_;
  // The number of OnCalculated calls. rowChanged_ below counts OnRowChanged calls.
  int calculated_ = 0;
  int rowChanged_ = 0;

  TT2Dr_Frame& F() { return *frame_; }
  // The counters are zeroed after the setters run, so a test counts only the callbacks that its
  // own steps cause.
  void Example() {
    FirstExample(*frame_);
    calculated_ = rowChanged_ = 0;
  }

 private slots:
  // Expected texts such as "40,017,246" and "1,7 MHz" depend on these pinned separators and not on
  // the machine's locale. cleanupTestCase unpins them.
  void initTestCase() { platform::PinNumberSeparators(".", ","); }
  void cleanupTestCase() { platform::UnpinNumberSeparators(); }

  void init() {
    frame_ = std::make_unique<TT2Dr_Frame>();
    // The frame is shown and exposed before Init, so that the geometry checks read real sizes. A
    // frame initialised while hidden is covered in tabOrderRunsInReadingOrder.
    frame_->show();
    QVERIFY(QTest::qWaitForWindowExposed(frame_.get(), kStallMs));
    frame_->Init();
    calculated_ = rowChanged_ = 0;
    // The callbacks are attached after Init, so the calculation for the defaults is not counted.
    // The lambda also checks that the frame passes itself as sender.
    frame_->OnCalculated = [this](QObject* sender) {
      QCOMPARE(sender, frame_.get());
      ++calculated_;
    };
    frame_->OnRowChanged = [this](QObject*) { ++rowChanged_; };
  }
  void cleanup() { frame_.reset(); }

  // The Frame box's controls keep their places whatever range the labels
  // show, and each range stays readable in full.
  void frameBoxControlsStayInPlace() {
    const std::vector<QWidget*> controls = {F().Label12, F().LF_SpinEdit, F().LF_Label,
                                            F().Label13, F().Fec_SpinEdit, F().FEC_Label};
    // Posted events are handled and the layout is activated before the geometries are read, so a
    // new label text has taken effect.
    const auto places = [&] {
      QApplication::sendPostedEvents();
      F().GroupBox4->layout()->activate();
      std::vector<QRect> rects;
      for (QWidget* w : controls) rects.push_back(w->geometry());
      return rects;
    };
    const std::vector<QRect> first = places();
    // The empty text, the widest text "[7..2621]" and the negative range from
    // lastRowWithANegativeBlockCount are all covered.
    for (const QString range : {"", "[3..67]", "[7..275]", "[7..2621]", "[1..-1]", "[1..229]"}) {
      F().LF_Label->setText(range);
      F().FEC_Label->setText(range);
      QCOMPARE(places(), first);
      // The full text of each range must fit in its label's contents width.
      for (QLabel* label : {F().LF_Label, F().FEC_Label})
        QVERIFY2(label->fontMetrics().horizontalAdvance(range) <= label->contentsRect().width(), qPrintable(range));
    }
    // The FEC-block column starts right of the widest data-symbol range.
    QVERIFY(F().LF_Label->geometry().right() < F().Fec_SpinEdit->x());
    QVERIFY(F().LF_SpinEdit->geometry().right() < F().LF_Label->x());
  }

  void initAppliesTheCalculatorDefaults() {
    QCOMPARE(F().TM_ComboBox->currentText(), QStringLiteral("32 k"));
    QCOMPARE(F().Guard_ComboBox->currentText(), QStringLiteral("1/128"));
    QCOMPARE(F().CR_ComboBox->currentText(), QStringLiteral("1/2"));
    QCOMPARE(F().Carrier_ComboBox->currentText(), QStringLiteral("256 QAM"));
    QCOMPARE(F().PP_ComboBox->currentText(), QStringLiteral("PP7"));
    QCOMPARE(F().Fec_ComboBox->currentText(), QStringLiteral("16k"));
    QCOMPARE(F().BW_ComboBox->currentText(), QStringLiteral("8 MHz"));
    QVERIFY(!F().GetPAPR());
    QVERIFY(F().Siso_RB->isChecked());
    QVERIFY(F().GetEXT());
    QVERIFY(F().GetHEM());
    QVERIFY(!F().GetLite());
    QVERIFY(F().GetNetBitRate() > 0);
  }

  // Shown, and initialised while still hidden as on a page not yet shown.
  void tabOrderRunsInReadingOrder() {
    // This frame is never shown. Its focus chain must come out the same as the shown one's.
    TT2Dr_Frame hidden;
    hidden.Init();
    for (TT2Dr_Frame* f : {frame_.get(), &hidden}) {
      const std::vector<QWidget*> expected = {
          f->BW_ComboBox,  f->PP_ComboBox,      f->TM_ComboBox, f->Guard_ComboBox, f->Ext_CB,
          f->TrPapr_CB,    f->Siso_RB,          f->Miso_RB,     f->Lite_CB,        f->Carrier_ComboBox,
          f->CR_ComboBox,  f->Fec_ComboBox,     f->Hem_CB,      f->LF_SpinEdit,    f->Fec_SpinEdit,
          f->Netto_Edit,   f->Brutto_Edit,
      };
      std::vector<QWidget*> walked;
      // The walk starts at the first expected widget and follows nextInFocusChain. It keeps each
      // expected widget the first time it is seen, and the 200-step bound ends it if the chain is
      // a cycle that skips some of them.
      QWidget* w = expected.front();
      for (int steps = 0; steps < 200 && walked.size() < expected.size(); ++steps, w = w->nextInFocusChain())
        if (std::find(expected.begin(), expected.end(), w) != expected.end() &&
            std::find(walked.begin(), walked.end(), w) == walked.end())
          walked.push_back(w);
      // If fewer widgets were walked than expected, the first missing position fails.
      for (size_t i = 0; i < expected.size(); ++i)
        QVERIFY2(i < walked.size() && walked[i] == expected[i], qPrintable(QStringLiteral("position %1").arg(i)));
    }
  }

  void firstExampleShowsTheBestRow() {
    Example();
    QCOMPARE(F().Netto_Edit->text(), QStringLiteral("40,017,246"));
    QCOMPARE(F().Brutto_Edit->text(), QStringLiteral("60,361,210"));
    QCOMPARE(F().GetNetBitRate(), 40017246);
    // 33 rows is the number of odd symbol counts from 3 to 67 in steps of 2: (67 - 3) / 2 + 1 =
    // 33.
    QCOMPARE(F().FRows.size(), size_t{33});
    QCOMPARE(F().LF_SpinEdit->MinValue(), 3);
    QCOMPARE(F().LF_SpinEdit->MaxValue(), 67);
    QCOMPARE(F().LF_SpinEdit->Increment(), 2);
    // The best row is the longest frame, and the block count is set to that row's maximum of 229.
    QCOMPARE(F().GetLF(), 67);
    QCOMPARE(F().LF_Label->text(), QStringLiteral("[3..67]"));
    QCOMPARE(F().Fec_SpinEdit->MinValue(), 1);
    QCOMPARE(F().Fec_SpinEdit->MaxValue(), 229);
    QCOMPARE(F().GetBlocks(), 229);
    QCOMPARE(F().FEC_Label->text(), QStringLiteral("[1..229]"));
  }

  void spinEditsChooseARowAndFewerBlocks() {
    Example();
    // Key_Down steps by the increment of 2. The shorter frame holds fewer FEC blocks, so the block
    // range drops to 222.
    QTest::keyClick(F().LF_SpinEdit, Qt::Key_Down);  // 67 - 2
    QCOMPARE(F().GetLF(), 65);
    QCOMPARE(F().Netto_Edit->text(), QStringLiteral("39,968,484"));
    QCOMPARE(F().Brutto_Edit->text(), QStringLiteral("60,287,658"));
    QCOMPARE(F().FEC_Label->text(), QStringLiteral("[1..222]"));
    QVERIFY(rowChanged_ > 0);

    rowChanged_ = 0;
    // A smaller block count changes both rates and signals a row change, but editing the spin
    // boxes never calls OnCalculated.
    TypeInto(F().Fec_SpinEdit, QStringLiteral("200"));
    QCOMPARE(F().Netto_Edit->text(), QStringLiteral("36,007,644"));
    QCOMPARE(F().Brutto_Edit->text(), QStringLiteral("54,313,205"));
    QCOMPARE(F().GetNetBitRate(), 36007644);
    QVERIFY(rowChanged_ > 0);
    QCOMPARE(calculated_, 0);

    // Stepping past the range stops at its ends.
    QTest::keyClick(F().LF_SpinEdit, Qt::Key_PageUp);
    // PageUp from 65 is followed by three more Up steps. The value stops at the maximum of 67 and
    // does not pass it.
    for (int i = 0; i < 3; ++i) QTest::keyClick(F().LF_SpinEdit, Qt::Key_Up);
    QCOMPARE(F().GetLF(), 67);
  }

  void typedCountsOutsideTheRange() {
    Example();
    // A larger count than the frame holds is used until the edit loses the focus.
    TypeInto(F().Fec_SpinEdit, QStringLiteral("300"));
    QCOMPARE(F().GetBlocks(), 300);
    QVERIFY(F().GetNetBitRate() > 40017246);
    // The FocusOut event is sent straight to the edit. The count is clamped back to 229 and the
    // rate returns to the best row's.
    QFocusEvent out(QEvent::FocusOut);
    QApplication::sendEvent(F().Fec_SpinEdit, &out);
    QCOMPARE(F().GetBlocks(), 229);
    QCOMPARE(F().GetNetBitRate(), 40017246);
    // Text that is not a number reads as the minimum.
    F().Fec_SpinEdit->selectAll();
    // An empty text reads as the minimum of 1.
    QTest::keyClick(F().Fec_SpinEdit, Qt::Key_Delete);
    QCOMPARE(F().Fec_SpinEdit->text(), QString());
    QCOMPARE(F().GetBlocks(), 1);
    // Symbol counts without a row ("6", then "66") do nothing.
    const QString net = F().Netto_Edit->text();
    rowChanged_ = 0;
    // Both "6" and "66" are even, and 32K has no row for an even count, so the rates stay the same
    // and no row change is signalled.
    TypeInto(F().LF_SpinEdit, QStringLiteral("66"));
    QCOMPARE(F().Netto_Edit->text(), net);
    QCOMPARE(rowChanged_, 0);
  }

  void evenThirtyTwoKCountHasNoRow() {
    Example();
    // At 7 MHz the symbol range shrinks to 3..59, and the frame again picks the longest.
    F().SetBW(7000);
    QCOMPARE(F().LF_Label->text(), QStringLiteral("[3..59]"));
    QCOMPARE(F().GetLF(), 59);  // the longest frame is best
    const QString net = F().Netto_Edit->text();
    rowChanged_ = 0;
    // SetValue(58) stores the even count, yet the rates do not change and no row change is
    // signalled.
    F().LF_SpinEdit->SetValue(58);
    QCOMPARE(F().GetLF(), 58);
    QCOMPARE(F().Netto_Edit->text(), net);
    QCOMPARE(rowChanged_, 0);
  }

  void lastRowWithANegativeBlockCount() {
    // Example is not called here. The frame starts from Init's defaults, with 8 MHz bandwidth
    // among them, and only the listed setters change it.
    F().SetFFT(1);
    F().SetGuard(1);
    F().SetPP(5);
    F().SetEXT(false);
    F().SetMod(1);
    F().SetCodeRate(4);
    F().SetFEC(1);
    F().SetHEM(false);
    QCOMPARE(F().FRows.size(), size_t{1777});
    // The best of the 1777 rows is 1750 symbols with 176 blocks.
    QCOMPARE(F().GetLF(), 1750);
    QCOMPARE(F().GetBlocks(), 176);
    QCOMPARE(F().Netto_Edit->text(), QStringLiteral("4,986,681"));
    // The last row is the shortest frame, 7 symbols. Its rates come out negative and its block
    // maximum is -1, so the label reads "[1..-1]" and the spin box shows 1.
    F().ApplyRow(static_cast<int>(F().FRows.size()) - 1);
    QCOMPARE(F().GetLF(), 7);
    QCOMPARE(F().Netto_Edit->text(), QStringLiteral("-5,172,619"));
    QCOMPARE(F().Brutto_Edit->text(), QStringLiteral("-12,053,571"));
    QCOMPARE(F().GetNetBitRate(), -5172619);
    QCOMPARE(F().Fec_SpinEdit->text(), QStringLiteral("1"));
    QCOMPARE(F().FEC_Label->text(), QStringLiteral("[1..-1]"));
    // A row index beyond the rows changes nothing.
    F().ApplyRow(5000);
    F().ApplyRow(-1);
    QCOMPARE(F().GetNetBitRate(), -5172619);
  }

  void invalidParameterSets_data() {
    QTest::addColumn<int>("which");
    QTest::addColumn<bool>("reported");
    // which selects a lambda in changes. reported says whether OnCalculated is expected to fire,
    // and only the 1K-with-extended case expects it.
    QTest::newRow("32K with guard 1/4") << 0 << false;
    QTest::newRow("code rate 1/4 without T2 Lite") << 1 << false;
    QTest::newRow("1K with extended carriers") << 2 << true;
    QTest::newRow("no FFT item") << 3 << false;
    QTest::newRow("T2 Lite with 32K") << 4 << false;
  }
  void invalidParameterSets() {
    QFETCH(int, which);
    QFETCH(bool, reported);
    Example();
    // Each lambda is applied to the working example, so only its own changes make the set invalid.
    const std::function<void(TT2Dr_Frame&)> changes[] = {
        [](TT2Dr_Frame& f) { f.SetGuard(1); },
        [](TT2Dr_Frame& f) { f.SetCodeRate(1); },
        [](TT2Dr_Frame& f) {
          f.SetGuard(1);
          f.SetFFT(1);
        },
        [](TT2Dr_Frame& f) { f.SetFFT(9); },
        [](TT2Dr_Frame& f) { f.SetLite(true); },
    };
    changes[which](F());
    // An invalid set shows "-1" in both rates, leaves no rows, sets both spin boxes to -1 and
    // clears both range labels.
    QCOMPARE(F().Netto_Edit->text(), QStringLiteral("-1"));
    QCOMPARE(F().Brutto_Edit->text(), QStringLiteral("-1"));
    QCOMPARE(F().GetNetBitRate(), -1);
    QVERIFY(F().FRows.empty());
    for (TSpinEdit* spin : {F().LF_SpinEdit, F().Fec_SpinEdit}) {
      QCOMPARE(spin->MinValue(), -1);
      QCOMPARE(spin->MaxValue(), -1);
      QCOMPARE(spin->Value(), -1);
    }
    QVERIFY(F().LF_Label->text().isEmpty());
    QVERIFY(F().FEC_Label->text().isEmpty());
    QCOMPARE(calculated_ > 0, reported);
    QCOMPARE(F().FGrossRate, -1);
    QCOMPARE(F().FMaxBlocks, -1);
  }

  // T2 Lite removes 32K and 64K and adds the code rates 1/4, 1/3 and 2/5.
  void liteSelections() {
    Example();
    // Turning Lite on empties the FFT and FEC choices, so the rate becomes -1. Turning it off
    // again brings back FFT 6 and the example's rate.
    QTest::mouseClick(F().Lite_CB, Qt::LeftButton);
    QVERIFY(F().GetLite());
    QCOMPARE(F().GetFFT(), 0);
    QCOMPARE(F().GetFEC(), 0);
    QCOMPARE(F().GetNetBitRate(), -1);
    QTest::mouseClick(F().Lite_CB, Qt::LeftButton);
    QCOMPARE(F().GetFFT(), 6);
    QCOMPARE(F().GetNetBitRate(), 40017246);

    // Without Lite, code rate 1 reads back as 0. Once Lite is switched on, GetCodeRate reads 1,
    // and with FFT 5 and FEC 1 the rate becomes positive.
    F().SetCodeRate(1);
    QCOMPARE(F().GetCodeRate(), 0);
    F().SetFFT(5);
    F().SetFEC(1);
    QCOMPARE(F().GetNetBitRate(), -1);
    F().SetLite(true);
    QCOMPARE(F().GetCodeRate(), 1);
    QVERIFY(F().GetNetBitRate() > 0);
  }

  void setters() {
    Example();
    // Zero for FFT and bandwidth triggers no calculation, and the mode combo keeps index 5.
    F().SetFFT(0);
    F().SetBW(0);
    QCOMPARE(calculated_, 0);
    QCOMPARE(F().TM_ComboBox->currentIndex(), 5);
    // 4000 still triggers one calculation but leaves 8000 selected.
    F().SetBW(4000);
    QCOMPARE(calculated_, 1);
    QCOMPARE(F().GetBW(), 8000);
    F().SetBW(1700);
    // The decimal separator comes from the separators pinned in initTestCase.
    QCOMPARE(F().BW_ComboBox->currentText(), QStringLiteral("1,7 MHz"));
    QCOMPARE(F().GetBWMHz(), 1.7f);
    F().SetHEM(true);
    F().SetHEM(false);
    QVERIFY(!F().Hem_CB->isChecked());
    F().SetMISO(true);
    QVERIFY(F().Miso_RB->isChecked() && !F().Siso_RB->isChecked());
    F().SetMISO(false);
    QVERIFY(F().Siso_RB->isChecked() && !F().Miso_RB->isChecked());
    // An FFT value with no item clears the selection, so GetFFT reads 0 and the rate is -1.
    F().SetFFT(9);
    QCOMPARE(F().TM_ComboBox->currentIndex(), -1);
    QCOMPARE(F().GetFFT(), 0);
    QCOMPARE(F().GetNetBitRate(), -1);
  }

  void noModulationCountsAsQpsk() {
    Example();
    F().SetMod(1);
    const int64_t qpsk = F().GetNetBitRate();
    // A modulation with no item clears the combo, GetMod reads 0, and the rate equals the QPSK
    // rate measured just before.
    F().SetMod(5);
    QCOMPARE(F().Carrier_ComboBox->currentIndex(), -1);
    QCOMPARE(F().GetMod(), 0);
    QCOMPARE(F().GetNetBitRate(), qpsk);
  }

  void userChoicesCalculate() {
    Example();
    F().BW_ComboBox->setFocus();
    // Key_Up moves to the item before, and a change made by the user calculates exactly once.
    QTest::keyClick(F().BW_ComboBox, Qt::Key_Up);  // 8 MHz -> 7 MHz
    QCOMPARE(F().GetBW(), 7000);
    QCOMPARE(calculated_, 1);
    QCOMPARE(F().LF_Label->text(), QStringLiteral("[3..59]"));
    // Toggling HEM by mouse triggers at least one more calculation.
    QTest::mouseClick(F().Hem_CB, Qt::LeftButton);
    QVERIFY(F().GetHEM());
    QVERIFY(calculated_ >= 2);
    calculated_ = 0;
    QTest::mouseClick(F().Miso_RB, Qt::LeftButton);
    QVERIFY(F().GetMISO());
    QCOMPARE(calculated_, 1);  // the radio button that gets checked calculates, the other not
  }
};

QTEST_MAIN(T2DrFrameTest)
#include "gui_t2dr.moc"
