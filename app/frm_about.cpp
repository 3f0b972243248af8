/*
 * Builds the fixed-size modal About box by hand with absolute geometry, from the logo down to the
 * OK button, and routes the buttons' clicks to the form's handler methods, each inside the handler
 * guard. The two link labels have no click or hover signals, so the form filters their events.
 * Entering or leaving a label recolours it, and a left-button release over it hands the label's
 * text to the desktop. The licence button checks that its file exists before opening it the same
 * way.
 */
#include "app/frm_about.h"

#include <QEvent>
#include <QFileInfo>
#include <QMouseEvent>
#include <QShowEvent>

#include "platform/gui/Dialogs.h"
#include "platform/gui/HandlerGuard.h"
#include "platform/gui/Look.h"
#include "platform/gui/ToolIcons.h"

// Set by program startup to the one instance. While it is null, the main window's About button
// does nothing.
TAbout_Form* About_Form = nullptr;

namespace {

using look::kCream;
using look::kNavy;
using look::SetTextColor;

QLabel* MakeLinkLabel(QWidget* parent, const QString& text, int top) {
  auto* label = new QLabel(text, parent);
  // Callers stack the two labels 17 pixels apart, at 196 and 213, each one line of 15 pixels.
  label->setGeometry(8, top, 322, 15);
  label->setAlignment(Qt::AlignCenter);
  label->setCursor(Qt::PointingHandCursor);
  QFont f = label->font();
  f.setBold(true);
  f.setUnderline(true);
  label->setFont(f);
  SetTextColor(label, kNavy);
  return label;
}

}  // namespace

TAbout_Form::TAbout_Form(QWidget* parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("About"));
  // Only title, system menu and close hints are given, so there are no minimise or maximise
  // buttons on the fixed-size box.
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  setFixedSize(347, 279);
  setModal(true);

  BuildLogo();
  BuildTitle();
  BuildCredits();
  BuildLinks();
  BuildOkButton();

  // Each click runs inside GuardHandler with this form as owner, so an error in the handler is
  // dealt with there rather than passing back into Qt's event code.
  connect(License_Btn, &QPushButton::clicked, this, [this] { platform::GuardHandler(this, [this] { License_BtnClick(); }); });
  connect(BitBtn1, &QPushButton::clicked, this, [this] { platform::GuardHandler(this, [this] { BitBtn1Click(); }); });
}

// A silver square over a black one: a shadowed frame for the logo.
void TAbout_Form::BuildLogo() {
  // Shape2 is created first, so the later silver Shape1, two pixels up and to the left, is drawn
  // over it and leaves a black edge on the right and bottom.
  Shape2 = new QFrame(this);
  Shape2->setGeometry(10, 10, 48, 48);
  Shape2->setStyleSheet(QStringLiteral("background: black;"));
  Shape1 = new QFrame(this);
  Shape1->setGeometry(8, 8, 48, 48);
  Shape1->setStyleSheet(QStringLiteral("background: silver; border: 1px solid black;"));
  LogoImage = new QLabel(this);
  // The 32-pixel logo is centred in the 48-pixel square: 8 + (48 - 32) / 2 = 16.
  LogoImage->setGeometry(16, 16, 32, 32);
  LogoImage->setPixmap(icons::LogoPixmap());
}

// The title twice, a cream copy under a navy one, for a shadow; the version below.
void TAbout_Form::BuildTitle() {
  QFont title = look::VerdanaFont(true);
  title.setPixelSize(19);
  // Label2 is created first, so Label1, two pixels left and one up, covers it and the darker cream
  // copy shows as a shadow to the lower right.
  Label2 = new QLabel(QStringLiteral("Zelk Calculator"), this);
  Label2->setGeometry(69, 7, 264, 24);
  Label2->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  Label2->setFont(title);
  SetTextColor(Label2, kCream.darker(115));
  Label1 = new QLabel(QStringLiteral("Zelk Calculator"), this);
  Label1->setGeometry(67, 6, 264, 24);
  Label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  Label1->setFont(title);
  SetTextColor(Label1, kNavy);

  VersionLabel = new QLabel(QStringLiteral("version 1.0"), this);
  VersionLabel->setFont(QFont(QStringLiteral("Tahoma"), 8));
  VersionLabel->setAlignment(Qt::AlignRight | Qt::AlignTop);
  VersionLabel->setGeometry(130, 30, 200, 16);
}

// The licence button above the credits.
void TAbout_Form::BuildCredits() {
  Panel1 = new QFrame(this);
  Panel1->setGeometry(8, 63, 324, 23);
  // The button's geometry is relative to Panel1: x 1 inside a panel at x 8 puts it at x 9 in the
  // dialog.
  License_Btn = new QPushButton(QStringLiteral("License"), Panel1);
  License_Btn->setGeometry(1, 0, 322, 23);

  Panel2 = new QLabel(this);
  Panel2->setGeometry(8, 90, 329, 81);
  Panel2->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  // Without auto-fill, the label would not paint the cream Window colour behind its text.
  Panel2->setAutoFillBackground(true);
  QPalette cream = Panel2->palette();
  cream.setColor(QPalette::Window, kCream);
  Panel2->setPalette(cream);
  Panel2->setAlignment(Qt::AlignCenter);
  Panel2->setWordWrap(true);
  Panel2->setText(QStringLiteral(
      "Transport-stream analysis and DVB-T2 data-rate calculation.\n"
      "Built with Qt and pugixml."));

  Bevel2 = new QFrame(this);
  Bevel2->setGeometry(8, 183, 322, 2);
  Bevel2->setFrameStyle(QFrame::HLine | QFrame::Sunken);
}

void TAbout_Form::BuildLinks() {
  // The label's text is the link target itself, because the click handlers pass the text to the
  // desktop.
  MailLabel = MakeLinkLabel(this, QStringLiteral("mailto:zelk@example.org"), 196);
  URLLabel = MakeLinkLabel(this, QStringLiteral("https://www.example.org/zelk"), 213);
  // The form sees each label's events before the label does, and this is how enter, leave and
  // release reach the handlers.
  MailLabel->installEventFilter(this);
  URLLabel->installEventFilter(this);
}

void TAbout_Form::BuildOkButton() {
  BitBtn1 = new QPushButton(QStringLiteral("OK"), this);
  BitBtn1->setGeometry(16, 237, 313, 27);
  QFont bold = BitBtn1->font();
  bold.setBold(true);
  BitBtn1->setFont(bold);
  // As the default button, OK is pressed by Enter from anywhere in the dialog.
  BitBtn1->setDefault(true);
}

// Each opening starts on OK, so that Enter closes the box.
void TAbout_Form::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Focus is set after the base class shows the dialog, so it lands on a widget that is already
  // visible.
  BitBtn1->setFocus();
}

bool TAbout_Form::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  // A click is a left-button release over the label.
  bool release = false;
  // The object is confirmed to be a widget before the cast below, which needs its rect.
  if (type == QEvent::MouseButtonRelease && watched->isWidgetType()) {
    const auto* mouse = static_cast<QMouseEvent*>(event);
    // A release after dragging off the label falls outside its rect and is not a click, as with an
    // ordinary button.
    release = mouse->button() == Qt::LeftButton &&
              static_cast<QWidget*>(watched)->rect().contains(mouse->position().toPoint());
  }
  // Every other event passes straight to the base filter untouched.
  if (type != QEvent::Enter && type != QEvent::Leave && !release) return QDialog::eventFilter(watched, event);
  // Events from objects other than the two labels run nothing here.
  platform::GuardHandler(this, [&] {
    if (watched == MailLabel) {
      if (type == QEvent::Enter) MailLabelMouseEnter();
      else if (type == QEvent::Leave) MailLabelMouseLeave();
      else MailLabelClick();
    } else if (watched == URLLabel) {
      if (type == QEvent::Enter) URLLabelMouseEnter();
      else if (type == QEvent::Leave) URLLabelMouseLeave();
      else URLLabelClick();
    }
  });
  // The base filter's answer is returned for handled events too, so the labels still receive
  // enter, leave and release themselves.
  return QDialog::eventFilter(watched, event);
}

void TAbout_Form::BitBtn1Click() { accept(); }

// Blue while the pointer is over a link, back to navy on leaving, which is the colour
// MakeLinkLabel starts with.
void TAbout_Form::MailLabelMouseEnter() { SetTextColor(MailLabel, Qt::blue); }
void TAbout_Form::MailLabelMouseLeave() { SetTextColor(MailLabel, kNavy); }
void TAbout_Form::URLLabelMouseEnter() { SetTextColor(URLLabel, Qt::blue); }
void TAbout_Form::URLLabelMouseLeave() { SetTextColor(URLLabel, kNavy); }

// The shown text is the target: the desktop hands it to the mail program or browser.
void TAbout_Form::MailLabelClick() { platform::OpenWithDesktop(MailLabel->text()); }
void TAbout_Form::URLLabelClick() { platform::OpenWithDesktop(URLLabel->text()); }

// Relative to the current directory, wherever the program file lies. A missing
// file is reported here: the desktop would open nothing, or an empty editor.
void TAbout_Form::License_BtnClick() {
  const QString licence = QStringLiteral("license.txt");
  // isFile is false both when no such file exists and when a directory has that name.
  if (!QFileInfo(licence).isFile()) {
    platform::ShowErrorMessage(this, QStringLiteral("Error"), QStringLiteral("File license.txt not found"));
    return;
  }
  platform::OpenWithDesktop(licence);
}
