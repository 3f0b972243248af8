// The About box on the offscreen platform: link colours, what the links and
// the licence button open, closing, and an error inside a handler.
#include <QDir>
#include <QEnterEvent>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <stdexcept>

#include "app/frm_about.h"
#include "platform/gui/Dialogs.h"
#include "support/Stall.h"

namespace {

using testsupport::kStallMs;

// Reads the colour the label's palette gives to WindowText, which is the role the link tests
// compare against navy and blue.
QColor TextColor(const QLabel* label) { return label->palette().color(QPalette::WindowText); }

}  // namespace

// Each test builds its own box; init installs handlers that record what the box opens and what it
// reports, and cleanup removes them again so no handler outlives the test that captured this.
class AboutFormTest : public QObject {
  Q_OBJECT

 private:
  // Targets handed to the desktop handler, in the order the clicks produced them.
  QStringList opened_;
  // Reported errors, each kept as "caption: text".
  QStringList errors_;
  // The box looks for the licence in the current directory.
  QTemporaryDir dir_;
  // Restored in cleanupTestCase, so the process leaves the test case in the directory it started
  // in.
  QString startDir_;

 private slots:
  // Writes license.txt into the temporary folder and makes that folder current, so the licence
  // button finds the file by its bare name.
  void initTestCase() {
    QVERIFY(dir_.isValid());
    QFile licence(dir_.filePath("license.txt"));
    QVERIFY(licence.open(QIODevice::WriteOnly));
    licence.write("licence text\n");
    licence.close();
    startDir_ = QDir::currentPath();
    QVERIFY(QDir::setCurrent(dir_.path()));
  }

  void cleanupTestCase() { QDir::setCurrent(startDir_); }

  void init() {
    opened_.clear();
    errors_.clear();
    // Returning true reports success, so a click that reaches the desktop raises no error box.
    platform::SetOpenWithDesktopHandler([this](const QString& target) {
      opened_ << target;
      return true;
    });
    platform::SetErrorMessageHandler([this](QWidget*, const QString& caption, const QString& text) {
      errors_ << caption + ": " + text;
    });
  }

  void cleanup() {
    platform::SetOpenWithDesktopHandler(nullptr);
    platform::SetErrorMessageHandler(nullptr);
  }

  void layout() {
    TAbout_Form about;
    QCOMPARE(about.windowTitle(), QString("About"));
    QCOMPARE(about.size(), QSize(347, 279));
    QCOMPARE(about.Label1->text(), QString("Zelk Calculator"));
    QCOMPARE(about.VersionLabel->text(), QString("version 1.0"));
    QCOMPARE(about.License_Btn->text(), QString("License"));
    QVERIFY(about.MailLabel->text().startsWith("mailto:"));
    QVERIFY(!about.LogoImage->pixmap().isNull());
  }

  void linksTurnBlueUnderTheMouse_data() {
    QTest::addColumn<bool>("mail");
    QTest::newRow("mail link") << true;
    QTest::newRow("web link") << false;
  }

  void linksTurnBlueUnderTheMouse() {
    QFETCH(bool, mail);
    TAbout_Form about;
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about, kStallMs));
    QLabel* link = mail ? about.MailLabel : about.URLLabel;
    QLabel* other = mail ? about.URLLabel : about.MailLabel;
    const QColor navy(0, 0, 128);
    QCOMPARE(TextColor(link), navy);
    // The enter point (1,1) lies inside the label; only the label under the mouse turns blue,
    // while the other link keeps navy.
    QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    QCoreApplication::sendEvent(link, &enter);
    QCOMPARE(TextColor(link), QColor(Qt::blue));
    QCOMPARE(TextColor(other), navy);
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(link, &leave);
    QCOMPARE(TextColor(link), navy);
  }

  void clicksOpenTheShownTextAndTheLicence() {
    TAbout_Form about;
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about, kStallMs));
    QTest::mouseClick(about.MailLabel, Qt::LeftButton);
    QTest::mouseClick(about.URLLabel, Qt::LeftButton);
    QTest::mouseClick(about.License_Btn, Qt::LeftButton);
    // A right click is no click.
    QTest::mouseClick(about.URLLabel, Qt::RightButton);
    // The order shows the clicks are handled one by one: mail, then web, then the licence by its
    // relative name; the right click adds no entry.
    QCOMPARE(opened_, (QStringList{about.MailLabel->text(), about.URLLabel->text(), "license.txt"}));
    QVERIFY(about.URLLabel->text().startsWith("https://"));
    QVERIFY(errors_.isEmpty());
  }

  void aMissingLicenceIsReported() {
    QTemporaryDir empty;
    QVERIFY(empty.isValid());
    // Switches to an empty folder so the licence file is absent when the button is clicked.
    QVERIFY(QDir::setCurrent(empty.path()));
    TAbout_Form about;
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about, kStallMs));
    QTest::mouseClick(about.License_Btn, Qt::LeftButton);
    // The folder is restored before the checks, because a failing QCOMPARE returns from the test
    // and would leave the empty folder current.
    QVERIFY(QDir::setCurrent(dir_.path()));
    QCOMPARE(errors_, QStringList{"Error: File license.txt not found"});
    QVERIFY(opened_.isEmpty());
    QVERIFY(about.isVisible());
  }

  // OK is the default button and has the focus each time the box opens, so Enter closes it.
  void enterClosesWithOk() {
    TAbout_Form about;
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about, kStallMs));
    QVERIFY(about.BitBtn1->isDefault());
    QCOMPARE(about.focusWidget(), about.BitBtn1);
    QTest::keyClick(&about, Qt::Key_Return);
    QVERIFY(!about.isVisible());
    QCOMPARE(about.result(), int(QDialog::Accepted));
    QVERIFY(opened_.isEmpty());
    // Closed with the focus on License, it opens on OK again.
    about.show();
    // Focus is moved to License before closing, to show that reopening puts it back on OK rather
    // than where it was left.
    about.License_Btn->setFocus();
    about.reject();
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about, kStallMs));
    QCOMPARE(about.focusWidget(), about.BitBtn1);
  }

  void okClosesWithAccepted() {
    TAbout_Form about;
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about, kStallMs));
    QTest::mouseClick(about.BitBtn1, Qt::LeftButton);
    QVERIFY(!about.isVisible());
    QCOMPARE(about.result(), int(QDialog::Accepted));
  }

  void aFailingDesktopIsReportedAndTheBoxStays() {
    // The handler throws. Each failure comes back through the error handler as "Error" plus the
    // exception's message, once per click, and the box stays open.
    platform::SetOpenWithDesktopHandler([](const QString&) -> bool { throw std::runtime_error("no desktop"); });
    TAbout_Form about;
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about, kStallMs));
    QTest::mouseClick(about.License_Btn, Qt::LeftButton);
    QTest::mouseClick(about.MailLabel, Qt::LeftButton);
    QCOMPARE(errors_, (QStringList{"Error: no desktop", "Error: no desktop"}));
    QVERIFY(about.isVisible());
  }
};

// QTEST_MAIN creates the application object and runs the private slots in declaration order.
QTEST_MAIN(AboutFormTest)
#include "gui_about_form.moc"
