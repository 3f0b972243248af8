/*
 * Builds and runs the TS-file page. The constructor lays out the file row, the Standard, TS-Packet
 * and NIT read-outs, three stacked NIT boxes and the rate fields. A file reaches AnalyzeFile
 * either through the open button or by being dropped on File_Panel. Drops are enabled by Init,
 * which installs the frame as the panel's event filter, so drag events pass through eventFilter
 * into AppMessage. AnalyzeFile loads the file, detects its packet size and runs TExtractPIDs. It
 * then shows the delivery system from TsInfo and the PCR and NIT rates, and stores both rates in
 * FPcrBitRate and FNitBitRate.
 */
#include "tsanalysis/fr_ts.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>

#include "platform/CodePage.h"
#include "platform/Locale.h"
#include "platform/Numeric.h"
#include "platform/gui/Dialogs.h"
#include "platform/gui/DropFiles.h"
#include "platform/gui/HandlerGuard.h"
#include "platform/gui/Look.h"
#include "platform/gui/ToolIcons.h"
#include "tsanalysis/AnalysisGlobals.h"
#include "tsanalysis/ExtractPIDs.h"
#include "tsanalysis/NitBitRate.h"
#include "tsanalysis/TsFileLoad.h"

namespace {

// Drops are taken as copies, never as moves: a file manager removes the
// source of an accepted move.
bool AcceptAsCopy(QDropEvent* event) {
  // A source that offers no copy is refused. Setting CopyAction before accept makes the accepted
  // action a copy even when the source proposed a move.
  if (!(event->possibleActions() & Qt::CopyAction)) return false;
  event->setDropAction(Qt::CopyAction);
  event->accept();
  return true;
}

using look::kCream;
using look::kMaroon;
using look::kNavy;

// The analysis keeps its texts in the ANSI code page.
QString FromAnsi(const std::string& text) {
  std::u16string wide;
  // When the code page cannot decode the bytes, the text is read as Latin-1, so something is still
  // shown.
  if (!platform::DecodeCodePage(platform::kAnsiCodePage, text, wide)) return QString::fromLatin1(text);
  return QString::fromStdU16String(wide);
}

QString GroupedRate(long long rate) { return QString::fromStdString(platform::FormatGroupedInteger(rate)); }

// A rate as a whole number; Round picks the rounding (halves away from zero, or to even).
template <class Round>
long long WholeRate(double rate, Round round) {
  // Non-finite rates, and magnitudes at or beyond the long long range (about 9.22e18), give 0
  // rather than an out-of-range conversion.
  if (!std::isfinite(rate) || std::fabs(rate) >= 9.2e18) return 0;
  return round(rate);
}

QFont VerdanaFont(bool bold) { return look::VerdanaFont(bold, 8); }

QLabel* MakeLabel(const QString& text) {
  auto* label = new QLabel(text);
  label->setFont(VerdanaFont(false));
  look::SetTextColor(label, kNavy);
  return label;
}

// A lowered panel that shows one value on cream.
QLabel* MakePanel(int width) {
  auto* panel = new QLabel;
  panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  panel->setAutoFillBackground(true);
  // Plain text, whatever the box around it uses for its caption.
  QFont plain = QGuiApplication::font();
  plain.setFamily(plain.family());
  plain.setBold(false);
  panel->setFont(plain);
  QPalette p = panel->palette();
  p.setColor(QPalette::Window, kCream);
  p.setColor(QPalette::WindowText, Qt::black);
  panel->setPalette(p);
  panel->setAlignment(Qt::AlignCenter);
  panel->setMinimumHeight(18);
  // A width of 0 or less leaves the panel's width to its layout.
  if (width > 0) panel->setFixedWidth(width);
  return panel;
}

QGroupBox* MakeGroupBox(const QString& title, QWidget* parent) {
  auto* box = new QGroupBox(title, parent);
  box->setFont(VerdanaFont(true));
  look::SetTextColor(box, kMaroon);
  return box;
}

QLineEdit* MakeRateEdit() {
  auto* edit = new QLineEdit;
  edit->setReadOnly(true);
  edit->setFixedWidth(97);
  QFont f;
  f.setBold(true);
  edit->setFont(f);
  edit->setAlignment(Qt::AlignRight);
  return edit;
}

// A "NIT Info" box: one column per label and panel pair.
QGroupBox* MakeNitBox(QWidget* parent, std::initializer_list<std::pair<QLabel**, QLabel**>> pairs,
                      std::initializer_list<QString> captions) {
  QGroupBox* box = MakeGroupBox(QStringLiteral("NIT Info"), parent);
  auto* grid = new QGridLayout(box);
  grid->setHorizontalSpacing(7);
  grid->setVerticalSpacing(2);
  int column = 0;
  auto caption = captions.begin();
  // Pairs and captions are walked in step, so captions needs at least as many entries as pairs.
  // The first column gets a 130-wide panel and the others get 100.
  for (const auto& [label, panel] : pairs) {
    *label = MakeLabel(*caption++);
    *panel = MakePanel(column == 0 ? 130 : 100);
    grid->addWidget(*label, 0, column);
    grid->addWidget(*panel, 1, column);
    ++column;
  }
  // Stretch in the column after the last pair keeps the pairs packed to the left.
  grid->setColumnStretch(column, 1);
  // Each box starts hidden until ShowDeliverySystem shows the one that matches the file's delivery
  // system.
  box->hide();
  return box;
}

}  // namespace

TTS_Frame::TTS_Frame(QWidget* parent) : QWidget(parent) {
  GroupBox1 = new QGroupBox(this);
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  outer->addWidget(GroupBox1);

  // The build steps create Label1, GroupBox3 and the other members that the column below adds, so
  // they must run first.
  QLayout* fileRow = BuildFileRow();
  QLayout* states = BuildStatePanels();
  QWidget* nitArea = BuildNitBoxes();
  BuildRateBox();

  auto* column = new QVBoxLayout(GroupBox1);
  column->setSpacing(4);
  column->addWidget(Label1);
  column->addLayout(fileRow);
  column->addSpacing(6);
  column->addLayout(states);
  column->addSpacing(6);
  column->addWidget(nitArea);
  column->addWidget(GroupBox3);
  column->addStretch(1);

  // File_TB exists only after BuildFileRow, so the connection is made last.
  connect(File_TB, &QToolButton::clicked, this, [this] { platform::GuardHandler(this, [this] { File_TBClick(); }); });
}

// The "TS-File" caption, the field with the file's path and the open button.
QLayout* TTS_Frame::BuildFileRow() {
  Label1 = MakeLabel(QStringLiteral("TS-File"));
  File_Panel = new QFrame;
  File_Panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  File_Panel->setAutoFillBackground(true);
  QPalette cream = File_Panel->palette();
  cream.setColor(QPalette::Window, kCream);
  File_Panel->setPalette(cream);
  File_Panel->setFixedHeight(25);
  File_Label = new TElidedLabel(File_Panel);
  File_Label->setTextInteractionFlags(Qt::TextSelectableByMouse);
  // A long path must not widen the page.
  File_Label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  auto* fileLayout = new QHBoxLayout(File_Panel);
  fileLayout->setContentsMargins(4, 0, 4, 0);
  fileLayout->addWidget(File_Label);
  File_TB = new QToolButton;
  File_TB->setAutoRaise(true);
  File_TB->setIcon(icons::OpenFileIcon());
  File_TB->setFixedSize(23, 22);
  auto* fileRow = new QHBoxLayout;
  fileRow->addWidget(File_Panel, 1);
  fileRow->addSpacing(8);
  fileRow->addWidget(File_TB);
  return fileRow;
}

// The Standard, TS-Packet and NIT read-outs side by side.
QLayout* TTS_Frame::BuildStatePanels() {
  Label3 = MakeLabel(QStringLiteral("Standard"));
  Std_Panel = MakePanel(83);
  QFont stdFont;
  stdFont.setBold(true);
  Std_Panel->setFont(stdFont);
  // Std_Panel alone is bold maroon; the other read-outs keep MakePanel's plain black.
  look::SetTextColor(Std_Panel, kMaroon);
  Label2 = MakeLabel(QStringLiteral("TS-Packet"));
  Tsl_Panel = MakePanel(83);
  Label4 = MakeLabel(QStringLiteral("NIT"));
  NIT_Panel = MakePanel(83);
  auto* states = new QGridLayout;
  states->setHorizontalSpacing(7);
  states->setVerticalSpacing(2);
  states->addWidget(Label3, 0, 0);
  states->addWidget(Std_Panel, 1, 0);
  states->addWidget(Label2, 0, 1);
  states->addWidget(Tsl_Panel, 1, 1);
  states->addWidget(Label4, 0, 2);
  states->addWidget(NIT_Panel, 1, 2);
  // Stretch in column 3 keeps the three 83-wide read-outs packed to the left.
  states->setColumnStretch(3, 1);
  return states;
}

// The three NIT boxes share one place; at most one is shown.
QWidget* TTS_Frame::BuildNitBoxes() {
  auto* nitArea = new QWidget;
  DVBT_GB = MakeNitBox(nitArea,
                       {{&Label13, &DvbtMod_Panel}, {&Label14, &DvbtGuard_Panel}, {&Label15, &DVBTCr_Panel},
                        {&Label16, &DvbtBw_Panel}},
                       {QStringLiteral("Modulation"), QStringLiteral("Guard Interval"), QStringLiteral("Code Rate"),
                        QStringLiteral("Bandwidth")});
  Dvbs_GB = MakeNitBox(nitArea,
                       {{&Label10, &DvbsMod_Panel}, {&Label11, &DvbsSymb_Panel}, {&Label12, &DVBsCr_Panel}},
                       {QStringLiteral("Modulation"), QStringLiteral("Symbol Rate"), QStringLiteral("Code Rate")});
  DVBC_GB = MakeNitBox(nitArea,
                       {{&Label5, &DvbcMod_Panel}, {&Label6, &DvbcSymb_Panel}, {&Label7, &DVBcCr_Panel}},
                       {QStringLiteral("Modulation"), QStringLiteral("Symbol Rate"), QStringLiteral("Code Rate")});
  // DVB-C shows modulation and symbol rate only.
  Label7->hide();
  DVBcCr_Panel->hide();
  auto* nitStack = new QGridLayout(nitArea);
  nitStack->setContentsMargins(0, 0, 0, 0);
  int nitHeight = 0;
  // All three boxes share cell (0,0). The area is fixed at the tallest box's height, so showing or
  // hiding a box never moves the rate box below.
  for (QGroupBox* box : {DVBT_GB, Dvbs_GB, DVBC_GB}) {
    nitStack->addWidget(box, 0, 0);
    nitHeight = std::max(nitHeight, box->sizeHint().height());
  }
  nitArea->setFixedHeight(nitHeight);
  return nitArea;
}

// The PCR and NIT rate fields.
void TTS_Frame::BuildRateBox() {
  // Parented to GroupBox1 here; the constructor then places it in the column after the NIT area.
  GroupBox3 = MakeGroupBox(QStringLiteral("Bit-Rate"), GroupBox1);
  Label8 = MakeLabel(QStringLiteral("PCR"));
  PCR_Edit = MakeRateEdit();
  Label9 = MakeLabel(QStringLiteral("Bit/s"));
  Label17 = MakeLabel(QStringLiteral("NIT"));
  Nit_Edit = MakeRateEdit();
  Label18 = MakeLabel(QStringLiteral("Bit/s"));
  auto* rates = new QHBoxLayout(GroupBox3);
  rates->addWidget(Label8);
  rates->addWidget(PCR_Edit);
  rates->addWidget(Label9);
  rates->addSpacing(24);
  rates->addWidget(Label17);
  rates->addWidget(Nit_Edit);
  rates->addWidget(Label18);
  rates->addStretch(1);
}

void TTS_Frame::Init() {
  ShowFileName(QString());
  Tsl_Panel->clear();
  Std_Panel->clear();
  NIT_Panel->clear();
  // "-1" marks a rate not yet measured, while the stored rates go back to 0.
  PCR_Edit->setText(QStringLiteral("-1"));
  Nit_Edit->setText(QStringLiteral("-1"));
  FPcrBitRate = 0;
  FNitBitRate = 0;
  // Until Init runs, drops on File_Panel are not taken, because the constructor installs no
  // filter.
  File_Panel->setAcceptDrops(true);
  File_Panel->installEventFilter(this);
}

void TTS_Frame::File_TBClick() {
  const QString name = platform::GetOpenFileName(this, QString(), QString());
  // An empty name leaves the page unchanged.
  if (name.isEmpty()) return;
  ShowFileName(name);
  AnalyzeFile(name);
}

// A long path is shortened in the middle on screen; the tooltip shows it whole.
void TTS_Frame::ShowFileName(const QString& Name) {
  File_Label->setText(Name);
  File_Label->setToolTip(Name);
}

bool TTS_Frame::eventFilter(QObject* watched, QEvent* event) {
  bool handled = false;
  // AppMessage runs under GuardHandler. When it leaves handled false, the event goes on to
  // QWidget's own filter.
  platform::GuardHandler(this, [&] { handled = AppMessage(watched, event); });
  return handled || QWidget::eventFilter(watched, event);
}

bool TTS_Frame::AppMessage(QObject* Watched, QEvent* Event) {
  // Only File_Panel's events are handled here; every other watched object passes through.
  if (Watched != File_Panel) return false;
  switch (Event->type()) {
    case QEvent::DragEnter:
    // DragMove is treated like DragEnter so the drop stays allowed as the cursor moves. Drags
    // without URLs return false and get default handling.
    case QEvent::DragMove: {
      auto* drag = static_cast<QDragMoveEvent*>(Event);
      if (!platform::HasDroppedUrls(drag->mimeData())) return false;
      // Returns true even when the drag is ignored, so the event is consumed either way.
      if (!AcceptAsCopy(drag)) drag->ignore();
      return true;
    }
    case QEvent::Drop: {
      auto* drop = static_cast<QDropEvent*>(Event);
      // Uses the same conditions as the drag events; a drop without URLs or without a copy action
      // is left to default handling.
      if (!platform::HasDroppedUrls(drop->mimeData()) || !(drop->possibleActions() & Qt::CopyAction)) return false;
      // The drop may come from another window, so this one is raised, and the result or error box
      // appears in front.
      window()->raise();
      window()->activateWindow();
      // Only the first dropped item counts.
      const QString name = platform::FirstDroppedLocalPath(drop->mimeData());
      // An empty path, or one that is not a regular file such as a folder, shows an error and the
      // drop is ignored; nothing on the page changes.
      if (name.isEmpty() || !QFileInfo(name).isFile()) {
        platform::ShowErrorMessage(this, QStringLiteral("Error"), QStringLiteral("File could not be opened"));
        drop->ignore();
        return true;
      }
      // The drop is accepted as a copy before analysis, so the dragged source is left in place.
      AcceptAsCopy(drop);
      ShowFileName(name);
      AnalyzeFile(name);
      return true;
    }
    default:
      return false;
  }
}

// Shows the delivery system and, when the NIT was found, its parameters;
// gives the rate the NIT implies, 0 without one.
double TTS_Frame::ShowDeliverySystem(const TTsInfo& Info) {
  // All boxes are hidden first, so a box from an earlier file never stays up; DVB-T2 and unknown
  // systems then show none.
  DVBT_GB->hide();
  Dvbs_GB->hide();
  DVBC_GB->hide();
  double nitRate = 0;
  // A handler set by the owner takes precedence over the built-in CalcNitBitRate.
  const auto nitRateOf = [this](const TTsInfo& info) {
    return OnCalcNitBitRate ? OnCalcNitBitRate(info) : CalcNitBitRate(info);
  };
  switch (Info.DeliveryType) {
    case dtDvbS:
    case dtDvbS2:
      Std_Panel->setText(Info.DeliveryType == dtDvbS ? QStringLiteral("DVB-S") : QStringLiteral("DVB-S2"));
      if (Info.NitFound) {
        Dvbs_GB->show();
        DvbsMod_Panel->setText(FromAnsi(Info.Modulation));
        DvbsSymb_Panel->setText(FromAnsi(Info.SymbolRate));
        DVBsCr_Panel->setText(FromAnsi(Info.CodeRate));
        nitRate = nitRateOf(Info);
      }
      break;
    case dtDvbT:
      Std_Panel->setText(QStringLiteral("DVB-T"));
      if (Info.NitFound) {
        DVBT_GB->show();
        DvbtMod_Panel->setText(FromAnsi(Info.Modulation));
        DvbtGuard_Panel->setText(FromAnsi(Info.GuardInterval));
        DVBTCr_Panel->setText(FromAnsi(Info.CodeRate));
        DvbtBw_Panel->setText(FromAnsi(Info.Bandwidth));
        nitRate = nitRateOf(Info);
      }
      break;
    case dtDvbC:
      Std_Panel->setText(QStringLiteral("DVB-C"));
      if (Info.NitFound) {
        DVBC_GB->show();
        DvbcMod_Panel->setText(FromAnsi(Info.Modulation));
        DvbcSymb_Panel->setText(FromAnsi(Info.SymbolRate));
        DVBcCr_Panel->setText(FromAnsi(Info.CodeRate));
        nitRate = nitRateOf(Info);
      }
      break;
    // DVB-T2 shows the standard only. No NIT box appears, and the NIT rate stays 0 even when the
    // NIT was found.
    case dtDvbT2:
      Std_Panel->setText(QStringLiteral("DVB-T2"));
      break;
    default:
      Std_Panel->setText(QStringLiteral("n/a"));
      break;
  }
  return nitRate;
}

void TTS_Frame::AnalyzeFile(const QString& FileName) {
  // Any failure ends the analysis here, silently: what is shown so far stays,
  // the stored rates keep their values, the block and analyser are released.
  try {
    // AnalyzeFile is public, so the path is checked again here whatever the caller did.
    if (!QFileInfo(FileName).isFile()) return;
    // encodeName converts the path to the local 8-bit file-system encoding before it is passed as
    // a std::string.
    std::optional<TTsFileCopy> copy = LoadTsFile(QFile::encodeName(FileName).toStdString());
    if (!copy) return;

    const int32_t packetSize = DetectTsPacketSize(*copy->Block);
    // 0 means no packet size was recognised.
    if (packetSize == 0) {
      // Everything else keeps the last completed analysis.
      platform::ShowErrorMessage(this, QStringLiteral("Error"), QStringLiteral("Wrong TS file format!"));
      ShowFileName(QString());
      PCR_Edit->setText(QStringLiteral("-1"));
      return;
    }
    Tsl_Panel->setText(QString::number(packetSize) + QStringLiteral(" bytes"));

    // The analyser works on copy's block, size and headers, which stay alive for the rest of this
    // scope.
    TExtractPIDs analyser(copy->Block.get(), copy->Size, &copy->Headers);
    analyser.ExtractTsInfo();

    // Called after ExtractTsInfo, so it reads the TsInfo of this file.
    const double nitRate = ShowDeliverySystem(TsInfo);
    NIT_Panel->setText(TsInfo.NitFound ? QStringLiteral("OK") : QStringLiteral("n/a"));

    const int64_t pcrRate = analyser.GetPcrBitRate();
    // Shown with halves away from zero, stored with halves to even.
    PCR_Edit->setText(GroupedRate(pcrRate));
    // llround sends halves away from zero. A NIT rate of 1500.5 shows as 1501, while the stored
    // value, rounded to even, is 1500.
    Nit_Edit->setText(GroupedRate(WholeRate(nitRate, [](double v) { return std::llround(v); })));
    // Both rates are stored last, so a throw anywhere above keeps the stored values from the last
    // completed analysis.
    FPcrBitRate = pcrRate;
    FNitBitRate = WholeRate(nitRate, [](double v) { return platform::RoundHalfEven(v); });
  } catch (...) {
  }
}
