/*
 * Builds the main window in fixed steps (tool bar, navigation list, the two tab pages, layout and
 * wiring), then sets up the document pool, the settings path and the NIT lookup lists. The
 * navigation list acts as the page switcher: each node records its tab sheet, and a click hides
 * every other tab so one page shows at a time. The first show fills the list, initialises both
 * pages and selects the DVB-T2 node. Closing, or destruction without a close, runs FormClose once,
 * guarded by the shown_ and closed_ flags. The copy buttons put the current page's rate on the
 * clipboard.
 */
#include "app/main.h"

#include <QClipboard>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QShowEvent>
#include <QTabBar>
#include <QVBoxLayout>

#include "app/frm_about.h"
#include "platform/SettingsPath.h"
#include "platform/gui/HandlerGuard.h"
#include "platform/gui/Look.h"
#include "platform/gui/ToolIcons.h"
#include "t2rate/fr_dr_t2.h"
#include "t2rate/fr_t2dr.h"
#include "tsanalysis/NitBitRate.h"
#include "tsanalysis/NitLookupLists.h"
#include "tsanalysis/XmlDocPool.h"
#include "tsanalysis/fr_ts.h"

// The constructor sets this only while it is null, and the destructor clears it only if it points
// at that window, so a second window leaves it alone.
TZelk_MainForm* Zelk_MainForm = nullptr;

namespace {

using look::kMaroon;
using look::kNavy;
// ShowPage swaps these two hints on the PCR button, because on the DVB-T2 page that button copies
// the net rate.
const QString kPcrHint = QStringLiteral("Copy PCR Bit-Rate to Clipboard");
const QString kNetHint = QStringLiteral("Copy Netto Bit-Rate to Clipboard");

QToolButton* MakeToolButton(QWidget* parent, const QIcon& icon, const QString& hint) {
  auto* button = new QToolButton(parent);
  button->setAutoRaise(true);
  button->setIcon(icon);
  button->setIconSize(QSize(16, 16));
  button->setFixedSize(23, 22);
  button->setToolTip(hint);
  // Without focus, a click on a tool button leaves keyboard focus in the list or the page.
  button->setFocusPolicy(Qt::NoFocus);
  return button;
}

// A page's tab index: its position among the visible tabs, -1 when hidden.
int VisibleTabIndex(const QTabWidget* pages, int page) {
  if (!pages->isTabVisible(page)) return -1;
  // Counts the visible tabs before the page. For example, with tab 0 hidden and tab 1 visible,
  // page 1 gives 0.
  int index = 0;
  for (int i = 0; i < page; ++i)
    if (pages->isTabVisible(i)) ++index;
  return index;
}

// The rate is written as a plain decimal integer, with no unit or digit grouping.
void CopyRate(long long rate) { QGuiApplication::clipboard()->setText(QString::number(rate)); }

}  // namespace

TZelk_MainForm::TZelk_MainForm(QWidget* parent) : QWidget(parent) {
  if (Zelk_MainForm == nullptr) Zelk_MainForm = this;
  setWindowTitle(QStringLiteral("Orvanta - Zelk Calculator"));
  resize(825, 509);
  // Equal minimum and maximum widths fix the width at 825, while the height stays resizable.
  setMinimumWidth(825);
  setMaximumWidth(825);

  BuildToolBar();
  BuildNavTree();
  BuildPages();
  LayOutWindow();
  WireHandlers();
  // FormCreate runs last, once the pages exist. FormShow, which initialises the pages, waits for
  // the first show event.
  FormCreate();
}

void TZelk_MainForm::BuildToolBar() {
  Top_Panel = new QFrame(this);
  Top_Panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
  Top_Panel->setFixedHeight(32);
  CopyPcr_TB = MakeToolButton(Top_Panel, icons::CopyIcon(QLatin1Char('P')), kPcrHint);
  CopyNit_TB = MakeToolButton(Top_Panel, icons::CopyIcon(QLatin1Char('N')),
                              QStringLiteral("Copy NIT Bit-Rate to Clipboard"));
  About_TB = MakeToolButton(Top_Panel, icons::AboutIcon(), QStringLiteral("About"));
  Exit_TB = MakeToolButton(Top_Panel, icons::ExitIcon(), QStringLiteral("Exit Application"));
  auto* tools = new QHBoxLayout(Top_Panel);
  tools->setContentsMargins(6, 3, 6, 3);
  tools->setSpacing(8);
  tools->addWidget(CopyPcr_TB);
  tools->addWidget(CopyNit_TB);
  tools->addStretch(1);
  tools->addWidget(About_TB);
  tools->addWidget(Exit_TB);
}

void TZelk_MainForm::BuildNavTree() {
  Main_VST = new TNavTree(this);
  Main_VST->setFixedWidth(145);
  QPalette navPalette = Main_VST->palette();
  navPalette.setColor(QPalette::Base, look::kPaleBlue);
  // Set only for the active group, so a selected node is navy only while the window is active.
  navPalette.setColor(QPalette::Active, QPalette::Highlight, kNavy);
  Main_VST->setPalette(navPalette);
}

void TZelk_MainForm::BuildPages() {
  PageControl1 = new QTabWidget(this);
  PageControl1->tabBar()->setFont(look::VerdanaFont(true));
  QPalette tabPalette = PageControl1->tabBar()->palette();
  tabPalette.setColor(QPalette::WindowText, kNavy);
  tabPalette.setColor(QPalette::ButtonText, kNavy);
  PageControl1->tabBar()->setPalette(tabPalette);
  PageControl1->tabBar()->setStyleSheet(QStringLiteral("QTabBar::tab { min-width: 150px; }"));

  TS_TabSheet = new QWidget;
  TS_Frame1 = new TTS_Frame(TS_TabSheet);
  auto* tsLayout = new QVBoxLayout(TS_TabSheet);
  tsLayout->setContentsMargins(4, 4, 4, 4);
  tsLayout->addWidget(TS_Frame1);
  // The stretch keeps the TS frame at its own height, at the top of the page.
  tsLayout->addStretch(1);
  // This window shows no code rate for DVB-S and DVB-S2.
  TS_Frame1->Label12->hide();
  TS_Frame1->DVBsCr_Panel->hide();
  // The TS page gets the NIT rate through this handler, which reaches the global CalcNitBitRate
  // through the member of that name.
  TS_Frame1->OnCalcNitBitRate = [this](const TTsInfo& info) { return CalcNitBitRate(info); };
  PageControl1->addTab(TS_TabSheet, QStringLiteral("TS File"));

  T2_TabSheet = new QWidget;
  T2_Frame1 = new TT2_Frame(T2_TabSheet);
  auto* t2Layout = new QVBoxLayout(T2_TabSheet);
  t2Layout->setContentsMargins(0, 0, 0, 0);
  t2Layout->addWidget(T2_Frame1);
  PageControl1->addTab(T2_TabSheet, QStringLiteral("DVB-T2"));
}

// The tool bar across the top; below it the navigation list beside the pages.
void TZelk_MainForm::LayOutWindow() {
  auto* body = new QHBoxLayout;
  body->setContentsMargins(0, 0, 0, 0);
  body->setSpacing(0);
  body->addWidget(Main_VST);
  // Stretch 1 gives the pages all width beyond the list's fixed 145 pixels.
  body->addWidget(PageControl1, 1);
  auto* root = new QVBoxLayout(this);
  root->setContentsMargins(0, 0, 0, 0);
  root->setSpacing(0);
  root->addWidget(Top_Panel);
  root->addLayout(body, 1);
}

void TZelk_MainForm::WireHandlers() {
  // The list asks these handlers for each node's caption and font whenever it draws.
  Main_VST->OnGetText = [this](const QModelIndex& node, int column) { return Main_VSTGetText(node, column); };
  Main_VST->OnPaintText = [this](QStyleOptionViewItem& option, const QModelIndex& node) {
    Main_VSTPaintText(option, node);
  };
  // clicked comes from the mouse and, through TNavTree's key handling, from keyboard moves and
  // from Enter or Space.
  connect(Main_VST, &QAbstractItemView::clicked, this, [this] { platform::GuardHandler(this, [this] { Main_VSTClick(); }); });
  connect(CopyPcr_TB, &QToolButton::clicked, this, [this] { platform::GuardHandler(this, [this] { CopyPcr_TBClick(); }); });
  connect(CopyNit_TB, &QToolButton::clicked, this, [this] { platform::GuardHandler(this, [this] { CopyNit_TBClick(); }); });
  connect(About_TB, &QToolButton::clicked, this, [this] { platform::GuardHandler(this, [this] { About_TBClick(); }); });
  connect(Exit_TB, &QToolButton::clicked, this, [this] { platform::GuardHandler(this, [this] { Exit_TBClick(); }); });
}

TZelk_MainForm::~TZelk_MainForm() {
  // A window destroyed without being closed still releases what it holds.
  if (!closed_) platform::GuardHandler(nullptr, [this] { FormClose(); });
  // Cleared only if this window is the registered one.
  if (Zelk_MainForm == this) Zelk_MainForm = nullptr;
}

void TZelk_MainForm::FormCreate() {
  CreateDocPool(10);
  // Empty when there is no usable home folder: the program then runs without a settings file.
  IniFileName = platform::SettingsFilePath();
  BuildNitLookupLists();
}

void TZelk_MainForm::FormShow() {
  FillNavTree();
  // ShowPage(0) leaves only the TS tab visible while the pages initialise. SelectNavNode(1) then
  // walks to the second node, the DVB-T2 page, and shows it.
  ShowPage(0);
  TS_Frame1->Init();
  T2_Frame1->Init();
  Main_VST->setFocus();
  SelectNavNode(1);
}

void TZelk_MainForm::FormClose() {
  closed_ = true;
  FreeDocPool();
  // Only a page that ran Init has settings to write back.
  if (shown_) T2_Frame1->Done();
}

void TZelk_MainForm::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Only the first show runs FormShow, so showing the window again does not append the nodes a
  // second time.
  if (shown_) return;
  shown_ = true;
  platform::GuardHandler(this, [this] { FormShow(); });
}

void TZelk_MainForm::closeEvent(QCloseEvent* event) {
  // With closed_ set, neither a second close event nor the destructor runs FormClose again, so the
  // pool is freed once.
  if (!closed_) platform::GuardHandler(this, [this] { FormClose(); });
  QWidget::closeEvent(event);
}

void TZelk_MainForm::FillNavTree() {
  // Each node stores its tab sheet rather than a tab number. Kind is 0 for both nodes.
  const QModelIndex first = Main_VST->AddChild({0, QStringLiteral("TS File"), PageControl1->widget(0)});
  Main_VST->setCurrentIndex(first);
  Main_VST->AddChild({0, QStringLiteral("DVB-T2"), PageControl1->widget(1)});
}

QString TZelk_MainForm::Main_VSTGetText(const QModelIndex& Node, int Column) {
  // -1 is what the list's model passes; column 0 is accepted as well.
  if (Column != -1 && Column != 0) return QString();
  const TNavNodeData* data = Main_VST->GetNodeData(Node);
  return data ? data->Caption : QString();
}

void TZelk_MainForm::Main_VSTPaintText(QStyleOptionViewItem& Option, const QModelIndex&) {
  // This font also reaches the delegate's sizeHint, which sets the row height from it.
  Option.font = look::VerdanaFont(true, 8);
  // The metrics are rebuilt with the font, so text is measured in the font actually drawn.
  Option.fontMetrics = QFontMetrics(Option.font);
  Option.palette.setColor(QPalette::Text, kMaroon);
  // White text on the navy highlight set in BuildNavTree.
  Option.palette.setColor(QPalette::HighlightedText, Qt::white);
}

void TZelk_MainForm::Main_VSTClick() {
  const TNavNodeData* data = Main_VST->GetNodeData(Main_VST->FocusedNode());
  if (data == nullptr) return;
  // A hidden tab gives -1. For example, with only TS shown, a click on DVB-T2 gives -1.
  // ShowPage(-1) then hides TS, whose visible index is 0, and shows DVB-T2, whose visible index is
  // -1.
  ShowPage(VisibleTabIndex(PageControl1, PageControl1->indexOf(data->Page)));
}

void TZelk_MainForm::ShowPage(int TabIndex) {
  // The loop runs in tab order and recomputes each visible index after the earlier changes, so
  // hiding or showing one tab shifts the indexes of the tabs after it.
  for (int i = 0; i < PageControl1->count(); ++i)
    PageControl1->setTabVisible(i, VisibleTabIndex(PageControl1, i) == TabIndex);
  // The page control is a page switcher: the one page with a tab is current.
  for (int i = 0; i < PageControl1->count(); ++i)
    if (PageControl1->isTabVisible(i)) PageControl1->setCurrentIndex(i);

  // Every page starts with both copy buttons and the PCR hint. The DVB-T2 page then hides the NIT
  // button and relabels the PCR button for the net rate.
  CopyNit_TB->setVisible(true);
  CopyPcr_TB->setToolTip(kPcrHint);
  if (PageControl1->currentWidget() == T2_TabSheet) {
    CopyNit_TB->setVisible(false);
    CopyPcr_TB->setToolTip(kNetHint);
  }
}

void TZelk_MainForm::SelectNavNode(int Index) {
  QModelIndex node = Main_VST->GetFirst();
  // If Index is past the last node, the walk ends on an invalid index. No node is then current,
  // and Main_VSTClick changes no page.
  for (int i = 0; i < Index && node.isValid(); ++i) node = Main_VST->GetNextSibling(node);
  Main_VST->setCurrentIndex(node);
  Main_VST->viewport()->update();
  // setCurrentIndex emits no clicked signal, so the page switch calls the handler directly.
  Main_VSTClick();
}

void TZelk_MainForm::CopyPcr_TBClick() {
  if (PageControl1->currentWidget() == TS_TabSheet) {
    // This is the TS page's last measured PCR rate. On the DVB-T2 page the same button copies the
    // calculator's net rate.
    CopyRate(TS_Frame1->FPcrBitRate);
  } else if (PageControl1->currentWidget() == T2_TabSheet) {
    CopyRate(T2_Frame1->T2Dr_Frame1->GetNetBitRate());
  }
}

void TZelk_MainForm::CopyNit_TBClick() {
  // On the DVB-T2 page this button is hidden, and a click there does nothing.
  if (PageControl1->currentWidget() == TS_TabSheet) CopyRate(TS_Frame1->FNitBitRate);
}

void TZelk_MainForm::About_TBClick() {
  // exec shows the About box modally and returns when it closes.
  if (About_Form != nullptr) About_Form->exec();
}

// close() delivers a close event, so FormClose runs through closeEvent.
void TZelk_MainForm::Exit_TBClick() { close(); }

double TZelk_MainForm::CalcNitBitRate(TTsInfo TsInfo) const { return ::CalcNitBitRate(TsInfo); }
