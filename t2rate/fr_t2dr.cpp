/*
 * Builds the DVB-T2 parameter frame and recalculates whenever a parameter changes. The t2rate
 * helpers turn lists, check boxes and radio buttons into parameter codes; GetParams gathers them,
 * and Calculate asks t2rate::Calculate for the rows, the best frame length and the rates. The
 * result goes into FRows and two TSpinEdit controls, whose change handlers pick a row or recompute
 * the rates for a block count, then report through OnRowChanged. OnCalculated tells the owner that
 * FRows is new. SortTabOrder orders the tab chain by screen position, and TSpinEdit is a spin box
 * whose value exists only as its text.
 */
#include "t2rate/fr_t2dr.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>
#include <QVBoxLayout>
#include <algorithm>
#include <climits>

#include "platform/Locale.h"
#include "platform/gui/HandlerGuard.h"
#include "platform/gui/Look.h"

// ---------------------------------------------------------------------------
// TSpinEdit

TSpinEdit::TSpinEdit(QWidget* parent) : QAbstractSpinBox(parent) {
  // The base class keeps no value of its own; this class reads the text.
  setKeyboardTracking(false);
  // The text is the value and starts at 0. Every text change, whether typed or made by SetValue,
  // calls OnChange.
  lineEdit()->setText(QStringLiteral("0"));
  connect(lineEdit(), &QLineEdit::textChanged, this, [this] {
    if (OnChange) OnChange();
  });
}

// Text that does not parse as an int, such as an empty field or a lone sign, reads as the minimum.
int TSpinEdit::Value() const {
  bool ok = false;
  const int v = lineEdit()->text().trimmed().toInt(&ok);
  return ok ? v : min_;
}

// Clamps to min_..max_ only when the two bounds differ; with equal bounds, such as ShowResult's
// -1..-1, any value passes. For the range 55..200, 300 gives 200 and 10 gives 55. The final clamp
// keeps the long long within int range.
int TSpinEdit::CheckValue(long long v) const {
  if (max_ != min_) {
    if (v < min_)
      v = min_;
    else if (v > max_)
      v = max_;
  }
  return static_cast<int>(std::clamp<long long>(v, INT_MIN, INT_MAX));
}

// Writes the text only when it differs, so setting the value already shown raises no OnChange.
// This is what stops the loop when a change handler sets the same value again.
void TSpinEdit::SetValue(int v) {
  const QString text = QString::number(CheckValue(v));
  if (lineEdit()->text() != text) lineEdit()->setText(text);
}

// Steps in long long so a large value cannot overflow before clamping. For example, 60 with
// increment 2 and one step down gives 58.
void TSpinEdit::stepBy(int steps) {
  SetValue(CheckValue(static_cast<long long>(Value()) + static_cast<long long>(steps) * increment_));
}

// Both arrows stay enabled at the bounds, and CheckValue holds the value there.
QAbstractSpinBox::StepEnabled TSpinEdit::stepEnabled() const {
  return isReadOnly() ? StepNone : (StepUpEnabled | StepDownEnabled);
}

// Accepts up to 11 characters of digits with an optional leading sign, which is enough for any int
// including its minus. Any other character is refused as it is typed; the range is checked later,
// on focus out.
QValidator::State TSpinEdit::validate(QString& input, int& /*pos*/) const {
  if (input.size() > 11) return QValidator::Invalid;
  for (int i = 0; i < input.size(); ++i) {
    const QChar c = input[i];
    if (c.isDigit() || (i == 0 && (c == u'-' || c == u'+'))) continue;
    return QValidator::Invalid;
  }
  return QValidator::Acceptable;
}

// A typed value outside the range is written back clamped when the field loses focus, and that
// rewrite raises OnChange.
void TSpinEdit::focusOutEvent(QFocusEvent* event) {
  QAbstractSpinBox::focusOutEvent(event);
  const int v = Value();
  if (CheckValue(v) != v) SetValue(v);
}

// Wide enough for a signed five-digit value plus a space, with the style adding room for the
// arrows and frame.
QSize TSpinEdit::sizeHint() const {
  ensurePolished();
  QStyleOptionSpinBox opt;
  initStyleOption(&opt);
  const QSize text(fontMetrics().horizontalAdvance(QStringLiteral("-88888 ")) + 2, lineEdit()->sizeHint().height());
  return style()->sizeFromContents(QStyle::CT_SpinBox, &opt, text, this);
}

// ---------------------------------------------------------------------------
// SortTabOrder

namespace {

// Tab focus is one bit of the focus policy, so StrongFocus and WheelFocus count as well.
bool TakesTabFocus(const QWidget* w) { return (w->focusPolicy() & Qt::TabFocus) != 0; }

// A control that takes part in the tab order: focusable itself, or holding
// such controls.
bool IsWindowed(const QWidget* w) {
  // Top-level windows never join a container's chain.
  if (w->isWindow()) return false;
  if (TakesTabFocus(w)) return true;
  for (const QObject* child : w->children())
    if (const auto* cw = qobject_cast<const QWidget*>(child); cw != nullptr && IsWindowed(cw)) return true;
  return false;
}

// Positions the container's children now, also while it is hidden, so that
// their tops and lefts are those of the laid-out frame.
void LayOutNow(QWidget* container) {
  QLayout* layout = container->layout();
  if (layout == nullptr) return;
  // activate computes the sizes, and setGeometry, with at least the minimum size, places the
  // children. Without this, a hidden widget's children would not be positioned yet.
  layout->activate();
  QRect r = container->contentsRect();
  r.setSize(r.size().expandedTo(layout->minimumSize()));
  layout->setGeometry(r);
}

// Sorts the container's tab-taking children by top, then left. It descends into children that hold
// focusable controls but take no focus themselves, so their controls enter the chain at the
// container's place. For example, children at (y 10, x 50), (y 30, x 0) and (y 10, x 0) come out
// as (10,0), (10,50), (30,0).
void CollectInReadingOrder(QWidget* container, std::vector<QWidget*>& chain) {
  LayOutNow(container);
  std::vector<QWidget*> list;
  for (QObject* child : container->children()) {
    auto* w = qobject_cast<QWidget*>(child);
    if (w == nullptr || !IsWindowed(w)) continue;
    // By top, then left, without tolerance; equal positions keep child order.
    const auto after = std::find_if(list.begin(), list.end(), [w](const QWidget* listed) {
      return listed->y() > w->y() || (listed->y() == w->y() && listed->x() > w->x());
    });
    list.insert(after, w);
  }
  for (QWidget* w : list) {
    if (TakesTabFocus(w))
      chain.push_back(w);
    else
      CollectInReadingOrder(w, chain);
  }
}

}  // namespace

// Links each control to the next, from first to last. A chain of zero or one control changes
// nothing.
void SortTabOrder(QWidget* Container) {
  std::vector<QWidget*> chain;
  CollectInReadingOrder(Container, chain);
  for (size_t i = 1; i < chain.size(); ++i) QWidget::setTabOrder(chain[i - 1], chain[i]);
}

// ---------------------------------------------------------------------------
// TT2Dr_Frame

namespace {

using look::kBlack;
using look::kMaroon;
using look::kNavy;

QFont Verdana(bool bold = false) { return look::VerdanaFont(bold); }

// Captions are navy, while plain labels, lists, spin edits and buttons are black.
QLabel* Caption(const QString& text, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setFont(Verdana());
  look::SetAllTextColors(label, kNavy);
  return label;
}

QLabel* PlainLabel(const QString& text, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setFont(Verdana());
  look::SetAllTextColors(label, kBlack);
  return label;
}

QGroupBox* Group(const QString& title, QWidget* parent, bool bold = false) {
  auto* box = new QGroupBox(title, parent);
  box->setFont(Verdana(bold));
  // The title only; the controls inside set their own colours.
  look::SetTextColor(box, kMaroon);
  return box;
}

TSpinEdit* Spin(QWidget* parent) {
  auto* spin = new TSpinEdit(parent);
  spin->setFont(Verdana());
  look::SetAllTextColors(spin, kBlack);
  return spin;
}

QComboBox* List(const QStringList& items, QWidget* parent) {
  auto* box = new QComboBox(parent);
  box->addItems(items);
  box->setFont(Verdana());
  look::SetAllTextColors(box, kBlack);
  return box;
}

template <class Button>
Button* Check(const QString& text, QWidget* parent, bool bold = false) {
  auto* button = new Button(text, parent);
  button->setFont(Verdana(bold));
  look::SetAllTextColors(button, kBlack);
  return button;
}

// The placeholder text is replaced by the first result. The minimum width is measured in the bold
// font, so the bold net edit and the regular gross edit are equally wide and fit a grouped
// nine-digit rate.
QLineEdit* ReadOnlyEdit(QWidget* parent, bool bold) {
  auto* edit = new QLineEdit(QStringLiteral("999.999.999"), parent);
  edit->setReadOnly(true);
  edit->setFont(Verdana(bold));
  look::SetAllTextColors(edit, kBlack);
  edit->setMinimumWidth(QFontMetrics(Verdana(true)).horizontalAdvance(QStringLiteral("999.999.999")) + 16);
  return edit;
}

// For example, Range(1, 12) gives "[1..12]".
QString Range(long long min, long long max) { return QStringLiteral("[%1..%2]").arg(min).arg(max); }

QString Grouped(int64_t v) { return QString::fromStdString(platform::FormatGroupedInteger(v)); }

}  // namespace

// GroupBox1 must exist first because every builder parents its controls to it. SetDesignState runs
// before WireHandlers, so the toggled signals from setting the design state reach no handler and
// nothing is calculated yet.
TT2Dr_Frame::TT2Dr_Frame(QWidget* parent) : QWidget(parent) {
  setFont(Verdana());
  GroupBox1 = Group(QStringLiteral("DVB-T2"), this, true);
  QLayout* top = BuildChannelRow();
  BuildOptionPanel();
  BuildPlpBox();
  BuildFrameBox();
  BuildRateBox();

  auto* outer = new QVBoxLayout(GroupBox1);
  outer->addLayout(top);
  outer->addWidget(Panel1);
  outer->addWidget(GroupBox2);
  outer->addWidget(GroupBox4);
  outer->addWidget(GroupBox3);
  outer->addStretch(1);

  auto* own = new QVBoxLayout(this);
  own->setContentsMargins(0, 0, 0, 0);
  own->addWidget(GroupBox1);

  SetDesignState();
  WireHandlers();
}

// Bandwidth, pilot pattern, FFT size and guard interval: captions over lists.
QLayout* TT2Dr_Frame::BuildChannelRow() {
  Label2 = Caption(QStringLiteral("Bandwidth"), GroupBox1);
  BW_ComboBox = List({QStringLiteral("1,7 MHz"), QStringLiteral("5 MHz"), QStringLiteral("6 MHz"),
                      QStringLiteral("7 MHz"), QStringLiteral("8 MHz"), QStringLiteral("10 MHz")},
                     GroupBox1);
  Ext_CB = Check<QCheckBox>(QStringLiteral("ext."), GroupBox1);
  Label1 = Caption(QStringLiteral("Pilot Pattern"), GroupBox1);
  PP_ComboBox = List({QStringLiteral("PP1"), QStringLiteral("PP2"), QStringLiteral("PP3"), QStringLiteral("PP4"),
                      QStringLiteral("PP5"), QStringLiteral("PP6"), QStringLiteral("PP7"), QStringLiteral("PP8")},
                     GroupBox1);
  Label3 = Caption(QStringLiteral("FFT"), GroupBox1);
  TM_ComboBox = List({QStringLiteral("1 k"), QStringLiteral("2 k"), QStringLiteral("4 k"), QStringLiteral("8 k"),
                      QStringLiteral("16 k"), QStringLiteral("32 k")},
                     GroupBox1);
  Label4 = Caption(QStringLiteral("Guard"), GroupBox1);
  Guard_ComboBox = List({QStringLiteral("1/4"), QStringLiteral("19/128"), QStringLiteral("1/8"),
                         QStringLiteral("19/256"), QStringLiteral("1/16"), QStringLiteral("1/32"),
                         QStringLiteral("1/128")},
                        GroupBox1);

  // Layout in reading order. The check boxes beside the lists sit centred on
  // them, a little lower, so that the tab order takes the lists first.
  auto* top = new QGridLayout;
  // The caption spans the list and the ext. check box beside it.
  top->addWidget(Label2, 0, 0, 1, 2);
  top->addWidget(BW_ComboBox, 1, 0);
  top->addWidget(Ext_CB, 1, 1);
  top->addWidget(Label1, 0, 2);
  top->addWidget(PP_ComboBox, 1, 2);
  top->addWidget(Label3, 0, 3);
  top->addWidget(TM_ComboBox, 1, 3);
  top->addWidget(Label4, 0, 4);
  top->addWidget(Guard_ComboBox, 1, 4);
  // Column 5 takes the spare width, which keeps the controls packed to the left.
  top->setColumnStretch(5, 1);
  top->setVerticalSpacing(1);
  return top;
}

// TR-PAPR, SISO or MISO, and T2 Lite in one row.
void TT2Dr_Frame::BuildOptionPanel() {
  Panel1 = new QWidget(GroupBox1);
  Panel1->setFont(Verdana());
  TrPapr_CB = Check<QCheckBox>(QStringLiteral("TR-PAPR"), Panel1);
  // SISO and MISO share Panel1, so Qt's auto-exclusivity keeps at most one of them checked.
  Siso_RB = Check<QRadioButton>(QStringLiteral("SISO"), Panel1);
  Miso_RB = Check<QRadioButton>(QStringLiteral("MISO"), Panel1);
  Lite_CB = Check<QCheckBox>(QStringLiteral("T2 Lite"), Panel1, true);

  auto* panel = new QHBoxLayout(Panel1);
  panel->setContentsMargins(0, 0, 0, 0);
  panel->addWidget(TrPapr_CB, 0, Qt::AlignTop);
  panel->addWidget(Siso_RB, 0, Qt::AlignTop);
  panel->addWidget(Miso_RB, 0, Qt::AlignTop);
  panel->addStretch(1);
  // The stretch pushes the bold T2 Lite box to the right.
  panel->addWidget(Lite_CB, 0, Qt::AlignTop);
}

void TT2Dr_Frame::BuildPlpBox() {
  GroupBox2 = Group(QStringLiteral("PLP"), GroupBox1);
  Label5 = Caption(QStringLiteral("Modulation"), GroupBox2);
  Carrier_ComboBox = List({QStringLiteral("QPSK"), QStringLiteral("16 QAM"), QStringLiteral("64 QAM"),
                           QStringLiteral("256 QAM")},
                          GroupBox2);
  Label6 = Caption(QStringLiteral("Code Rate"), GroupBox2);
  CR_ComboBox = List({QStringLiteral("1/4"), QStringLiteral("1/3"), QStringLiteral("2/5"), QStringLiteral("1/2"),
                      QStringLiteral("3/5"), QStringLiteral("2/3"), QStringLiteral("3/4"), QStringLiteral("4/5"),
                      QStringLiteral("5/6")},
                     GroupBox2);
  Label7 = Caption(QStringLiteral("LDPC"), GroupBox2);
  Fec_ComboBox = List({QStringLiteral("16k"), QStringLiteral("64k")}, GroupBox2);
  Hem_CB = Check<QCheckBox>(QStringLiteral("HEM"), GroupBox2);

  auto* plp = new QGridLayout(GroupBox2);
  plp->addWidget(Label5, 0, 0);
  plp->addWidget(Carrier_ComboBox, 1, 0);
  plp->addWidget(Label6, 0, 1);
  plp->addWidget(CR_ComboBox, 1, 1);
  plp->addWidget(Label7, 0, 2);
  plp->addWidget(Fec_ComboBox, 1, 2);
  plp->addWidget(Hem_CB, 1, 3);
  plp->setColumnStretch(4, 1);
  plp->setVerticalSpacing(1);
}

// The data-symbol and FEC-block spin edits with their ranges.
void TT2Dr_Frame::BuildFrameBox() {
  GroupBox4 = Group(QStringLiteral("Frame"), GroupBox1);
  Label12 = Caption(QStringLiteral("Data Symbols"), GroupBox4);
  LF_SpinEdit = Spin(GroupBox4);
  LF_Label = PlainLabel(QStringLiteral("[55..200]"), GroupBox4);
  Label13 = Caption(QStringLiteral("FEC Blocks"), GroupBox4);
  Fec_SpinEdit = Spin(GroupBox4);
  FEC_Label = PlainLabel(QStringLiteral("[55..200]"), GroupBox4);
  // The ranges take a fixed width with room for four digits a side, so that
  // a new range never moves the FEC-block column.
  const int rangeWidth = LF_Label->fontMetrics().horizontalAdvance(QStringLiteral("[8888..8888]")) + 2;
  LF_Label->setFixedWidth(rangeWidth);
  FEC_Label->setFixedWidth(rangeWidth);

  auto* frame = new QGridLayout(GroupBox4);
  frame->addWidget(Label12, 0, 0, 1, 2);
  frame->addWidget(LF_SpinEdit, 1, 0, Qt::AlignTop);
  frame->addWidget(LF_Label, 1, 1);
  frame->addWidget(Label13, 0, 2, 1, 2);
  frame->addWidget(Fec_SpinEdit, 1, 2, Qt::AlignTop);
  frame->addWidget(FEC_Label, 1, 3);
  frame->setColumnStretch(4, 1);
  frame->setVerticalSpacing(1);
}

void TT2Dr_Frame::BuildRateBox() {
  GroupBox3 = Group(QStringLiteral("Bit-Rate"), GroupBox1);
  Label8 = Caption(QStringLiteral("Netto"), GroupBox3);
  Netto_Edit = ReadOnlyEdit(GroupBox3, true);
  Label9 = PlainLabel(QStringLiteral("Bit/s"), GroupBox3);
  Label10 = Caption(QStringLiteral("Brutto"), GroupBox3);
  Brutto_Edit = ReadOnlyEdit(GroupBox3, false);
  Label11 = PlainLabel(QStringLiteral("Bit/s"), GroupBox3);

  auto* rates = new QGridLayout(GroupBox3);
  rates->addWidget(Label8, 0, 0, 1, 2);
  rates->addWidget(Netto_Edit, 1, 0, Qt::AlignTop);
  rates->addWidget(Label9, 1, 1);
  rates->addWidget(Label10, 0, 2, 1, 2);
  rates->addWidget(Brutto_Edit, 1, 2, Qt::AlignTop);
  rates->addWidget(Label11, 1, 3);
  rates->setColumnStretch(4, 1);
  rates->setVerticalSpacing(1);
}

// Design state; Init and the page's settings replace it.
void TT2Dr_Frame::SetDesignState() {
  BW_ComboBox->setCurrentIndex(4);
  Ext_CB->setChecked(true);
  PP_ComboBox->setCurrentIndex(6);
  TM_ComboBox->setCurrentIndex(5);
  Guard_ComboBox->setCurrentIndex(6);
  Siso_RB->setChecked(true);
  Carrier_ComboBox->setCurrentIndex(0);
  // Index -1 leaves the code rate unselected until Init sets one.
  CR_ComboBox->setCurrentIndex(-1);
  Fec_ComboBox->setCurrentIndex(1);
}

// Lists raise their change only when the user picks an item; check boxes
// also when code changes their state; a radio button when it gets checked.
void TT2Dr_Frame::WireHandlers() {
  const auto onPick = [this](QComboBox* box, void (TT2Dr_Frame::*handler)(QObject*)) {
    connect(box, &QComboBox::activated, this,
            [this, box, handler] { platform::GuardHandler(this, [&] { (this->*handler)(box); }); });
  };
  onPick(BW_ComboBox, &TT2Dr_Frame::BW_ComboBoxChange);
  onPick(PP_ComboBox, &TT2Dr_Frame::PP_ComboBoxChange);
  onPick(TM_ComboBox, &TT2Dr_Frame::TM_ComboBoxChange);
  onPick(Guard_ComboBox, &TT2Dr_Frame::Guard_ComboBoxChange);
  onPick(Carrier_ComboBox, &TT2Dr_Frame::Carrier_ComboBoxChange);
  onPick(CR_ComboBox, &TT2Dr_Frame::CR_ComboBoxChange);
  // The LDPC list shares the code-rate handler, since both handlers only recalculate.
  onPick(Fec_ComboBox, &TT2Dr_Frame::CR_ComboBoxChange);
  // toggled also fires on unchecking. For the radio buttons, checkedOnly stops one switch from
  // calculating twice, once for the button losing the check and once for the button gaining it.
  const auto onClick = [this](QAbstractButton* button, void (TT2Dr_Frame::*handler)(QObject*), bool checkedOnly) {
    connect(button, &QAbstractButton::toggled, this, [this, button, handler, checkedOnly](bool checked) {
      if (checkedOnly && !checked) return;
      platform::GuardHandler(this, [&] { (this->*handler)(button); });
    });
  };
  onClick(Ext_CB, &TT2Dr_Frame::Ext_CBClick, false);
  onClick(TrPapr_CB, &TT2Dr_Frame::TrPapr_CBClick, false);
  onClick(Lite_CB, &TT2Dr_Frame::Lite_CBClick, false);
  onClick(Hem_CB, &TT2Dr_Frame::Hem_CBClick, false);
  onClick(Siso_RB, &TT2Dr_Frame::Siso_RBClick, true);
  onClick(Miso_RB, &TT2Dr_Frame::Miso_RBClick, true);
  LF_SpinEdit->OnChange = [this] { platform::GuardHandler(this, [&] { LF_SpinEditChange(LF_SpinEdit); }); };
  Fec_SpinEdit->OnChange = [this] { platform::GuardHandler(this, [&] { Fec_SpinEditChange(Fec_SpinEdit); }); };
}

// The FFT, code-rate and LDPC codes depend on the T2 Lite box as well as on the list index.
uint8_t TT2Dr_Frame::GetFFT() const { return t2rate::FFTCode(TM_ComboBox->currentIndex(), GetLite()); }
uint8_t TT2Dr_Frame::GetGuard() const {
  return t2rate::ItemCode(Guard_ComboBox->currentIndex(), t2rate::kGuardItems);
}
uint8_t TT2Dr_Frame::GetCodeRate() const { return t2rate::CodeRateCode(CR_ComboBox->currentIndex(), GetLite()); }
uint8_t TT2Dr_Frame::GetMod() const { return t2rate::ItemCode(Carrier_ComboBox->currentIndex(), t2rate::kModItems); }
uint8_t TT2Dr_Frame::GetPP() const { return t2rate::ItemCode(PP_ComboBox->currentIndex(), t2rate::kPPItems); }
uint8_t TT2Dr_Frame::GetFEC() const { return t2rate::FECCode(Fec_ComboBox->currentIndex(), GetLite()); }
int32_t TT2Dr_Frame::GetBW() const { return t2rate::BandwidthOfItem(BW_ComboBox->currentIndex()); }
float TT2Dr_Frame::GetBWMHz() const { return t2rate::BandwidthMHz(GetBW()); }
bool TT2Dr_Frame::GetPAPR() const { return TrPapr_CB->isChecked(); }
bool TT2Dr_Frame::GetMISO() const { return Miso_RB->isChecked(); }
bool TT2Dr_Frame::GetEXT() const { return Ext_CB->isChecked(); }
bool TT2Dr_Frame::GetHEM() const { return Hem_CB->isChecked(); }
bool TT2Dr_Frame::GetLite() const { return Lite_CB->isChecked(); }
int32_t TT2Dr_Frame::GetBlocks() const { return Fec_SpinEdit->Value(); }
int32_t TT2Dr_Frame::GetLF() const { return LF_SpinEdit->Value(); }

t2rate::TT2Params TT2Dr_Frame::GetParams() const {
  t2rate::TT2Params p;
  p.FFT = GetFFT();
  p.Guard = GetGuard();
  p.CodeRate = GetCodeRate();
  p.Mod = GetMod();
  p.PP = GetPP();
  p.FEC = GetFEC();
  p.BW = GetBW();
  p.PAPR = GetPAPR();
  // The calculation takes SISO from Siso_RB; the two buttons exclude each other.
  p.MISO = !Siso_RB->isChecked();
  p.EXT = GetEXT();
  p.HEM = GetHEM();
  p.Lite = GetLite();
  return p;
}

// Code 0 leaves the list and the results untouched and does not calculate.
void TT2Dr_Frame::SetCode(QComboBox* box, uint8_t v) {
  if (v == 0) return;
  // Selecting from code raises no change; a code beyond the list selects nothing.
  box->setCurrentIndex(t2rate::CodeItem(v, box->count()));
  Calculate();
}

void TT2Dr_Frame::SetFFT(uint8_t v) { SetCode(TM_ComboBox, v); }
void TT2Dr_Frame::SetGuard(uint8_t v) { SetCode(Guard_ComboBox, v); }
void TT2Dr_Frame::SetCodeRate(uint8_t v) { SetCode(CR_ComboBox, v); }
void TT2Dr_Frame::SetMod(uint8_t v) { SetCode(Carrier_ComboBox, v); }
void TT2Dr_Frame::SetPP(uint8_t v) { SetCode(PP_ComboBox, v); }
void TT2Dr_Frame::SetFEC(uint8_t v) { SetCode(Fec_ComboBox, v); }

// Takes kHz, for example 8000 for the 8 MHz item. A value of 0 returns without calculating.
void TT2Dr_Frame::SetBW(int32_t kHz) {
  if (kHz == 0) return;
  // Any other value than the six keeps the selection.
  if (const int item = t2rate::BandwidthItem(kHz); item >= 0) BW_ComboBox->setCurrentIndex(item);
  Calculate();
}

// setChecked emits toggled when the state changes, and its handler calculates too. A change
// therefore calculates twice, while an unchanged state calculates once.
void TT2Dr_Frame::SetPAPR(bool v) {
  TrPapr_CB->setChecked(v);
  Calculate();
}

void TT2Dr_Frame::SetMISO(bool v) {
  (v ? Miso_RB : Siso_RB)->setChecked(true);
  Calculate();
}

void TT2Dr_Frame::SetEXT(bool v) {
  Ext_CB->setChecked(v);
  Calculate();
}

void TT2Dr_Frame::SetHEM(bool v) {
  Hem_CB->setChecked(v);
  Calculate();
}

void TT2Dr_Frame::SetLite(bool v) {
  Lite_CB->setChecked(v);
  Calculate();
}

// Puts the frame into its default state with one calculation per setter, then sorts the tab order.
// SortTabOrder positions the layouts itself, so this works while the frame is still hidden.
void TT2Dr_Frame::Init() {
  ClearRows();
  SetFFT(6);
  SetGuard(7);
  SetCodeRate(4);
  SetMod(4);
  SetPP(7);
  SetPAPR(false);
  SetMISO(false);
  SetEXT(true);
  SetBW(8000);
  SetHEM(true);
  SetFEC(1);
  SetLite(false);
  SortTabOrder(this);
}

void TT2Dr_Frame::Done() { ClearRows(); }

void TT2Dr_Frame::ClearRows() { FRows.clear(); }

// Each run starts from empty rows and -1 results, so a failure leaves no stale rows behind. After
// a valid result, swap hands the new rows to FRows and the cleared vector to calc_.
void TT2Dr_Frame::Calculate() {
  ClearRows();
  FGrossRate = FNetRate = FMinSymbols = FMaxBlocks = -1;
  t2rate::Calculate(GetParams(), calc_);
  if (!calc_.Valid()) {
    ShowResult(false);
    // Only the inadmissible cell combination reports; the page then empties its table.
    if (calc_.Outcome == t2rate::TT2Outcome::NoCells && OnCalculated) OnCalculated(this);
    return;
  }
  FRows.swap(calc_.Rows);
  FGrossRate = calc_.GrossRate;
  FNetRate = calc_.NetRate;
  FMinSymbols = calc_.MinSymbols;
  FMaxBlocks = calc_.MaxBlocks;

  // Setting a value runs the spin edits' change handlers for the best row;
  // FRows is complete by then.
  LF_SpinEdit->SetMinValue(static_cast<int>(FMinSymbols));
  LF_SpinEdit->SetMaxValue(calc_.MaxSymbols);
  LF_SpinEdit->SetIncrement(calc_.SymbolStep);
  // The value is set after its bounds, so CheckValue uses the new range rather than the previous
  // one.
  LF_SpinEdit->SetValue(calc_.BestSymbols);
  LF_Label->setText(Range(LF_SpinEdit->MinValue(), LF_SpinEdit->MaxValue()));
  Fec_SpinEdit->SetMinValue(1);
  Fec_SpinEdit->SetMaxValue(static_cast<int>(FMaxBlocks));
  Fec_SpinEdit->SetIncrement(1);
  // The block edit starts at the largest count, with range 1..FMaxBlocks; twelve blocks show
  // "[1..12]".
  Fec_SpinEdit->SetValue(static_cast<int>(FMaxBlocks));
  FEC_Label->setText(Range(1, FMaxBlocks));
  ShowResult(true);
  // The owner rebuilds its table from FRows and FGrossRate.
  if (OnCalculated) OnCalculated(this);
}

void TT2Dr_Frame::ShowRates(int64_t Gross, int64_t Net) {
  Brutto_Edit->setText(Grouped(Gross));
  Netto_Edit->setText(Grouped(Net));
}

// A valid result shows the stored rates; otherwise every output shows -1. Equal bounds of -1 turn
// off clamping in CheckValue, and with FRows empty the spin edits' handlers return at once.
void TT2Dr_Frame::ShowResult(bool Valid) {
  if (Valid) {
    ShowRates(FGrossRate, FNetRate);
    FNetBitRate = FNetRate;
    return;
  }
  for (TSpinEdit* spin : {LF_SpinEdit, Fec_SpinEdit}) {
    spin->SetMinValue(-1);
    spin->SetMaxValue(-1);
    spin->SetIncrement(1);
    spin->SetValue(-1);
  }
  Brutto_Edit->setText(QStringLiteral("-1"));
  Netto_Edit->setText(QStringLiteral("-1"));
  LF_Label->clear();
  FEC_Label->clear();
  FNetBitRate = -1;
}

// On failure the outputs show -1, and FGrossRate and FNetRate keep their values.
void TT2Dr_Frame::CalcRates(int32_t Blocks, double FrameTime) {
  t2rate::TT2Rates rates;
  if (!t2rate::CalcRates(GetParams(), Blocks, FrameTime, rates)) {
    ShowResult(false);
    return;
  }
  FGrossRate = rates.GrossRate;
  FNetRate = rates.NetRate;
}

// Returns -1 when no row has that symbol count.
int TT2Dr_Frame::FindRow(int32_t Symbols) const { return t2rate::FindRow(FRows, Symbols); }

void TT2Dr_Frame::ApplyRow(int Index) {
  // An index outside FRows, such as one from a node of an older table, is ignored.
  if (Index < 0 || static_cast<size_t>(Index) >= FRows.size()) return;
  // A copy: the spin edits' handlers run in between.
  const t2rate::TT2RateRow row = FRows[static_cast<size_t>(Index)];
  // If the text changes, LF_SpinEditChange runs ApplyRow again for the same row. That inner
  // SetValue finds the same text and stops the recursion.
  LF_SpinEdit->SetValue(row.Symbols);
  // The maximum is set before the value, so the row's block count is not clamped to the previous
  // maximum. The block change recomputes the rates, and ShowRates below then replaces them with
  // the row's own rates.
  Fec_SpinEdit->SetMaxValue(row.Blocks);
  Fec_SpinEdit->SetValue(row.Blocks);
  FEC_Label->setText(Range(Fec_SpinEdit->MinValue(), Fec_SpinEdit->MaxValue()));
  ShowRates(row.GrossRate, row.NetRate);
  // FNetBitRate holds the net rate now on screen.
  FNetBitRate = row.NetRate;
}

void TT2Dr_Frame::RaiseRowChanged() {
  if (OnRowChanged) OnRowChanged(this);
}

void TT2Dr_Frame::LF_SpinEditChange(QObject* /*Sender*/) {
  // There are no rows before the first valid calculation or after a failed one, for example while
  // ShowResult sets -1.
  if (FRows.empty()) return;
  // A count without a row (typed, or the odd maximum of a 32K range) does nothing.
  const int i = FindRow(LF_SpinEdit->Value());
  if (i < 0) return;
  ApplyRow(i);
  RaiseRowChanged();
}

// Computes the rates for the chosen block count at the frame time of the row that matches the
// current symbol count.
void TT2Dr_Frame::Fec_SpinEditChange(QObject* /*Sender*/) {
  if (FRows.empty()) return;
  const int i = FindRow(LF_SpinEdit->Value());
  if (i < 0) return;
  CalcRates(Fec_SpinEdit->Value(), FRows[static_cast<size_t>(i)].FrameTime);
  ShowRates(FGrossRate, FNetRate);
  FNetBitRate = FNetRate;
  RaiseRowChanged();
}

// Every list, check box and radio button recalculates from all the controls, and none of these
// handlers reads its sender.
void TT2Dr_Frame::BW_ComboBoxChange(QObject* /*Sender*/) { Calculate(); }
void TT2Dr_Frame::PP_ComboBoxChange(QObject* /*Sender*/) { Calculate(); }
void TT2Dr_Frame::TM_ComboBoxChange(QObject* /*Sender*/) { Calculate(); }
void TT2Dr_Frame::Guard_ComboBoxChange(QObject* /*Sender*/) { Calculate(); }
void TT2Dr_Frame::Carrier_ComboBoxChange(QObject* /*Sender*/) { Calculate(); }
void TT2Dr_Frame::CR_ComboBoxChange(QObject* /*Sender*/) { Calculate(); }
void TT2Dr_Frame::Ext_CBClick(QObject* /*Sender*/) { Calculate(); }
void TT2Dr_Frame::TrPapr_CBClick(QObject* /*Sender*/) { Calculate(); }
void TT2Dr_Frame::Siso_RBClick(QObject* /*Sender*/) { Calculate(); }
void TT2Dr_Frame::Miso_RBClick(QObject* /*Sender*/) { Calculate(); }
void TT2Dr_Frame::Lite_CBClick(QObject* /*Sender*/) { Calculate(); }
void TT2Dr_Frame::Hem_CBClick(QObject* /*Sender*/) { Calculate(); }
