// The main window on the offscreen platform: start state, page switching,
// the copy buttons, the About and Exit buttons and the settings path.
#include <QClipboard>
#include <QElapsedTimer>
#include <QComboBox>
#include <QFile>
#include <QGuiApplication>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <memory>
#include <stdexcept>
#include <string>

#include "app/frm_about.h"
#include "app/main.h"
#include "platform/Locale.h"
#include "platform/SettingsPath.h"
#include "platform/gui/Dialogs.h"
#include "support/ScopedEnv.h"
#include "support/Stall.h"
#include "t2rate/fr_dr_t2.h"
#include "t2rate/fr_t2dr.h"
#include "tsanalysis/NitLookupLists.h"
#include "tsanalysis/XmlDocPool.h"
#include "tsanalysis/fr_ts.h"

namespace {

using testsupport::kStallMs;
using testsupport::ScopedEnv;

// Clicks a node of the navigation list; row -1 clicks the empty area below the nodes.
void ClickNode(TZelk_MainForm& form, int row) {
  // Item views take mouse events on their viewport. For row -1 the index is invalid, so the click
  // goes 5 px above the viewport's bottom edge instead.
  QWidget* area = form.Main_VST->viewport();
  const QModelIndex node = form.Main_VST->model()->index(row, 0);
  const QPoint at = row < 0 ? QPoint(10, area->height() - 5) : form.Main_VST->visualRect(node).center();
  QTest::mouseClick(area, Qt::LeftButton, {}, at);
}

// The captions of the page control's visible tabs, in order.
QStringList VisibleTabs(const QTabWidget* pages) {
  // Hidden tabs are skipped, so the list shows which pages the page control currently offers.
  QStringList tabs;
  for (int i = 0; i < pages->count(); ++i)
    if (pages->isTabVisible(i)) tabs << pages->tabText(i);
  return tabs;
}

}  // namespace

class MainFormTest : public QObject {
  Q_OBJECT

 private:
  // Serves as XDG_CONFIG_HOME for the whole test case, so every settings file the forms write
  // lands in this folder.
  QTemporaryDir config_;
  // Held by pointer so that its lifetime ends in cleanupTestCase rather than with the test object.
  std::unique_ptr<ScopedEnv> xdg_;
  QStringList errors_;

  // Returns nullptr when the window is not exposed within kStallMs; each caller checks it with
  // QVERIFY, and the form is destroyed when the pointer leaves scope.
  std::unique_ptr<TZelk_MainForm> ShownForm() {
    auto form = std::make_unique<TZelk_MainForm>();
    form->show();
    if (!QTest::qWaitForWindowExposed(form.get(), kStallMs)) return nullptr;
    return form;
  }

 private slots:
  void initTestCase() {
    QVERIFY(config_.isValid());
    // Set before any form is created, because the settings path is formed at creation.
    xdg_ = std::make_unique<ScopedEnv>("XDG_CONFIG_HOME", config_.path().toLocal8Bit().constData());
    // Pins the number separators so that number text in the forms does not depend on the machine's
    // locale.
    platform::PinNumberSeparators(".", ",");
    platform::SetErrorMessageHandler([this](QWidget*, const QString& caption, const QString& text) {
      errors_ << caption + ": " + text;
    });
  }

  void cleanupTestCase() {
    platform::SetErrorMessageHandler(nullptr);
    platform::UnpinNumberSeparators();
    xdg_.reset();
  }

  void init() { errors_.clear(); }

  // Creation to a shown window, T2 calculation included: reported, and bounded
  // only against a stall, a window never shown or a start of a minute.
  void showsQuickly() {
    QElapsedTimer clock;
    clock.start();
    auto form = ShownForm();
    QVERIFY(form);
    const qint64 ms = clock.elapsed();
    qInfo("main window shown %lld ms after its creation", static_cast<long long>(ms));
    // The only bound is kStallMs; the measured time is reported but not held to a tighter limit.
    QVERIFY(ms < kStallMs);
  }

  void startsOnTheDvbT2Page() {
    auto form = ShownForm();
    QVERIFY(form);
    QCOMPARE(form->Main_VST->NodeCount(), 2);
    QCOMPARE(form->Main_VST->model()->index(0, 0).data().toString(), QString("TS File"));
    QCOMPARE(form->Main_VST->model()->index(1, 0).data().toString(), QString("DVB-T2"));
    QCOMPARE(form->Main_VST->FocusedNode().row(), 1);
    QVERIFY(form->Main_VST->selectionModel()->isSelected(form->Main_VST->FocusedNode()));
    QCOMPARE(form->PageControl1->currentWidget(), form->T2_TabSheet);
    QCOMPARE(VisibleTabs(form->PageControl1), QStringList{"DVB-T2"});
    QVERIFY(form->T2_TabSheet->isVisible());
    QVERIFY(!form->TS_TabSheet->isVisible());
    // isHidden reads the widget's own hidden flag, while isVisible also needs every ancestor
    // shown; the NIT button is explicitly hidden here.
    QVERIFY(form->CopyNit_TB->isHidden());
    QVERIFY(form->CopyPcr_TB->isVisible());
    QCOMPARE(form->CopyPcr_TB->toolTip(), QString("Copy Netto Bit-Rate to Clipboard"));
    QCOMPARE(form->windowTitle(), QString("Orvanta - Zelk Calculator"));
    QCOMPARE(form->width(), 825);
    // Created with the window: the document pool and the lookup lists.
    QVERIFY(DocPool != nullptr);
    // The pool is created with the window and holds 10 documents at start.
    QCOMPARE(DocPool->Count(), 10);
    QVERIFY(BandwidthList.Count() > 0 && Dvbs2DflList.Count() > 0);
    // The TS page's copy shows no DVB-S code rate; the DVB-C box never does.
    QVERIFY(form->TS_Frame1->DVBsCr_Panel->isHidden() && form->TS_Frame1->Label12->isHidden());
    QVERIFY(form->TS_Frame1->DVBcCr_Panel->isHidden() && form->TS_Frame1->Label7->isHidden());
    QVERIFY(errors_.isEmpty());
  }

  // Each row lists the node clicks in order, the one tab expected afterwards, whether the NIT copy
  // button shows, and the PCR button's tool tip.
  void nodeClicksSwitchPages_data() {
    QTest::addColumn<QList<int>>("clicks");
    QTest::addColumn<QString>("tab");
    QTest::addColumn<bool>("nitButton");
    QTest::addColumn<QString>("pcrHint");
    const QString pcr = "Copy PCR Bit-Rate to Clipboard";
    const QString net = "Copy Netto Bit-Rate to Clipboard";
    QTest::newRow("TS File") << QList<int>{0} << "TS File" << true << pcr;
    QTest::newRow("TS File twice changes nothing") << QList<int>{0, 0} << "TS File" << true << pcr;
    QTest::newRow("DVB-T2 while shown changes nothing") << QList<int>{1} << "DVB-T2" << false << net;
    QTest::newRow("back to DVB-T2") << QList<int>{0, 1} << "DVB-T2" << false << net;
    QTest::newRow("there and back and there") << QList<int>{0, 1, 0} << "TS File" << true << pcr;
    // A click on the empty area after TS File leaves both the page and the list's current node
    // unchanged.
    QTest::newRow("empty area keeps the page") << QList<int>{0, -1} << "TS File" << true << pcr;
  }

  void nodeClicksSwitchPages() {
    QFETCH(QList<int>, clicks);
    QFETCH(QString, tab);
    QFETCH(bool, nitButton);
    QFETCH(QString, pcrHint);
    auto form = ShownForm();
    QVERIFY(form);
    for (int row : clicks) ClickNode(*form, row);
    QCOMPARE(VisibleTabs(form->PageControl1), QStringList{tab});
    QWidget* page = tab == "TS File" ? form->TS_TabSheet : form->T2_TabSheet;
    QCOMPARE(form->PageControl1->currentWidget(), page);
    QVERIFY(page->isVisible());
    QCOMPARE(form->CopyNit_TB->isVisible(), nitButton);
    QCOMPARE(form->CopyPcr_TB->toolTip(), pcrHint);
    // The list's current, selected node follows the page: row 0 for TS File, row 1 for DVB-T2.
    QCOMPARE(form->Main_VST->FocusedNode().row(), tab == "TS File" ? 0 : 1);
    QVERIFY(form->Main_VST->selectionModel()->isSelected(form->Main_VST->FocusedNode()));
  }

  // The page follows the list whatever moves its highlight: arrow keys act as
  // a click on the node they reach, Enter and Space as a click on the current one.
  void navigationKeysSwitchPages_data() {
    QTest::addColumn<bool>("tsPageFirst");
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<QString>("tab");
    QTest::newRow("Up") << false << QList<int>{Qt::Key_Up} << "TS File";
    QTest::newRow("Up past the first node") << false << QList<int>{Qt::Key_Up, Qt::Key_Up} << "TS File";
    QTest::newRow("Up and Down") << false << QList<int>{Qt::Key_Up, Qt::Key_Down} << "DVB-T2";
    QTest::newRow("Home") << false << QList<int>{Qt::Key_Home} << "TS File";
    QTest::newRow("End from the first node") << true << QList<int>{Qt::Key_Up, Qt::Key_End} << "DVB-T2";
    QTest::newRow("Enter on the current node") << true << QList<int>{Qt::Key_Return} << "DVB-T2";
    QTest::newRow("Space on the current node") << true << QList<int>{Qt::Key_Space} << "DVB-T2";
  }

  void navigationKeysSwitchPages() {
    QFETCH(bool, tsPageFirst);
    QFETCH(QList<int>, keys);
    QFETCH(QString, tab);
    auto form = ShownForm();
    QVERIFY(form);
    // The DVB-T2 node stays current while the TS page is shown.
    if (tsPageFirst) form->ShowPage(0);
    for (int key : keys) QTest::keyClick(form->Main_VST, Qt::Key(key));
    QCOMPARE(VisibleTabs(form->PageControl1), QStringList{tab});
    QCOMPARE(form->PageControl1->currentWidget(), tab == "TS File" ? form->TS_TabSheet : form->T2_TabSheet);
    // Node captions equal the tab captions, so the current node's text must match the shown tab.
    QCOMPARE(form->Main_VST->model()->index(form->Main_VST->FocusedNode().row(), 0).data().toString(), tab);
    QVERIFY(form->Main_VST->selectionModel()->isSelected(form->Main_VST->FocusedNode()));
    QCOMPARE(form->CopyNit_TB->isVisible(), tab == "TS File");
  }

  // Each node is as high as the font its texts are painted in needs.
  void navigationRowsFitTheirFont() {
    auto form = ShownForm();
    QVERIFY(form);
    for (int row = 0; row < form->Main_VST->NodeCount(); ++row) {
      const QModelIndex node = form->Main_VST->model()->index(row, 0);
      QStyleOptionViewItem option;
      // Fills option.font with the font the row's text is painted in; the row must be at least
      // that font's height plus 2 px, and wide enough for its caption.
      form->Main_VSTPaintText(option, node);
      const QFontMetrics metrics(option.font);
      const QRect rect = form->Main_VST->visualRect(node);
      QVERIFY2(rect.height() >= metrics.height() + 2,
               qPrintable(QString("row %1: %2 px for a %3 px font").arg(row).arg(rect.height()).arg(metrics.height())));
      QVERIFY(rect.width() >= metrics.horizontalAdvance(node.data().toString()));
    }
  }

  void tsPageBeforeAnalysisCopiesZero() {
    auto form = ShownForm();
    QVERIFY(form);
    ClickNode(*form, 0);
    // The edits show -1 before any analysis, yet each copy button below puts 0 on the clipboard.
    QCOMPARE(form->TS_Frame1->PCR_Edit->text(), QString("-1"));
    QCOMPARE(form->TS_Frame1->Nit_Edit->text(), QString("-1"));
    for (QToolButton* button : {form->CopyPcr_TB, form->CopyNit_TB}) {
      // Seeding "stale" proves that the click itself wrote the clipboard.
      QGuiApplication::clipboard()->setText("stale");
      QTest::mouseClick(button, Qt::LeftButton);
      QCOMPARE(QGuiApplication::clipboard()->text(), QString("0"));
    }
  }

  void copyButtonsCopyTheShownPagesRates() {
    auto form = ShownForm();
    QVERIFY(form);
    ClickNode(*form, 0);
    // The rates are set directly on the frame's fields; the NIT value of -5 shows that a negative
    // rate is copied as it stands.
    form->TS_Frame1->FPcrBitRate = 38014706;
    form->TS_Frame1->FNitBitRate = -5;
    QTest::mouseClick(form->CopyPcr_TB, Qt::LeftButton);
    QCOMPARE(QGuiApplication::clipboard()->text(), QString("38014706"));
    QTest::mouseClick(form->CopyNit_TB, Qt::LeftButton);
    QCOMPARE(QGuiApplication::clipboard()->text(), QString("-5"));
    // On the DVB-T2 page the PCR button copies the calculator's net rate;
    // the NIT button is hidden there and copies nothing.
    ClickNode(*form, 1);
    QTest::mouseClick(form->CopyPcr_TB, Qt::LeftButton);
    QCOMPARE(QGuiApplication::clipboard()->text(), QString("29927237"));  // the calculator's defaults
    // Called directly because the button is hidden on this page and a mouse click would not reach
    // it; it copies the same net rate.
    form->CopyNit_TBClick();
    QCOMPARE(QGuiApplication::clipboard()->text(), QString("29927237"));
    // 32K with guard 1/4 is no valid parameter set.
    QComboBox* guard = form->T2_Frame1->T2Dr_Frame1->Guard_ComboBox;
    QVERIFY(guard->findText("1/4") >= 0);
    guard->setCurrentIndex(guard->findText("1/4"));
    // setCurrentIndex alone raises no activated signal, which Qt emits only for a user's pick, so
    // the emit stands in for one.
    emit guard->activated(guard->currentIndex());  // as a user's pick
    QTest::mouseClick(form->CopyPcr_TB, Qt::LeftButton);
    // -1 is the frame's net rate while the parameter set is invalid.
    QCOMPARE(QGuiApplication::clipboard()->text(), QString("-1"));
  }

  void aboutButtonShowsTheAboutBoxModally() {
    auto form = ShownForm();
    QVERIFY(form);
    TAbout_Form about;
    // Points the global at this box so the About button shows it; the global is cleared before the
    // box is destroyed at scope end.
    About_Form = &about;
    bool wasModal = false;
    // The click on About does not return until the modal box closes, so this zero-delay timer runs
    // inside the box's own event loop. It records the box's modality there and presses OK; without
    // it the test would block.
    QTimer::singleShot(0, &about, [&] {
      wasModal = about.isVisible() && about.isModal();
      QTest::mouseClick(about.BitBtn1, Qt::LeftButton);
    });
    QTest::mouseClick(form->About_TB, Qt::LeftButton);
    About_Form = nullptr;
    QVERIFY(wasModal);
    QVERIFY(!about.isVisible());
    QCOMPARE(about.result(), int(QDialog::Accepted));
    QVERIFY(form->isVisible());
  }

  void closingFreesTheDocumentPool_data() {
    QTest::addColumn<bool>("byExitButton");
    QTest::newRow("Exit button") << true;
    QTest::newRow("window closed") << false;
  }

  void closingFreesTheDocumentPool() {
    QFETCH(bool, byExitButton);
    // Removing the file first means the check below proves that this close wrote it.
    QFile::remove(QString::fromStdString(IniFileName));
    auto form = ShownForm();
    QVERIFY(form);
    QVERIFY(DocPool != nullptr);
    if (byExitButton) QTest::mouseClick(form->Exit_TB, Qt::LeftButton);
    else form->close();
    QVERIFY(!form->isVisible());
    // Either way of closing frees the pool.
    QVERIFY(DocPool == nullptr);
    // The DVB-T2 page wrote its settings back.
    QFile ini(QString::fromStdString(IniFileName));
    QVERIFY(ini.open(QIODevice::ReadOnly));
    QVERIFY(ini.readAll().contains("[T2DR]"));
    QVERIFY(errors_.isEmpty());
  }

  // Paths are below the test's own folder ("<tmp>") so that nothing is written elsewhere.
  void settingsPathFollowsXdgConfigHome_data() {
    QTest::addColumn<QString>("xdg");
    QTest::addColumn<QString>("expected");
    // A trailing slash is not doubled. An unset or relative XDG_CONFIG_HOME falls back to
    // $HOME/.config.
    QTest::newRow("XDG_CONFIG_HOME set") << "<tmp>/cfg" << "<tmp>/cfg/zelk.ini";
    QTest::newRow("XDG_CONFIG_HOME with slash") << "<tmp>/cfg/" << "<tmp>/cfg/zelk.ini";
    QTest::newRow("XDG_CONFIG_HOME unset") << QString() << "<tmp>/home/.config/zelk.ini";
    QTest::newRow("XDG_CONFIG_HOME relative") << "cfg" << "<tmp>/home/.config/zelk.ini";
  }

  void settingsPathFollowsXdgConfigHome() {
    QFETCH(QString, xdg);
    QFETCH(QString, expected);
    const QByteArray xdgBytes = QString(xdg).replace("<tmp>", config_.path()).toLocal8Bit();
    const QByteArray homeBytes = (config_.path() + "/home").toLocal8Bit();
    {
      ScopedEnv xdgEnv("XDG_CONFIG_HOME", xdg.isNull() ? nullptr : xdgBytes.constData());
      // HOME points into the temporary folder, so the fallback path stays below it too.
      ScopedEnv homeEnv("HOME", homeBytes.constData());
      auto form = ShownForm();  // the path is formed at creation
      QVERIFY(form);
      QCOMPARE(QString::fromStdString(IniFileName), expected.replace("<tmp>", config_.path()));
      // Closed inside the block while both variables still point into the temporary folder, so the
      // settings written at close land there.
      form->close();
    }
    // Recomputed after the scoped variables end, so the tests that follow use the test case's
    // settings path.
    IniFileName = platform::SettingsFilePath();
  }
};

// QTEST_MAIN creates the application object and runs the private slots in declaration order.
QTEST_MAIN(MainFormTest)
#include "gui_main_form.moc"
