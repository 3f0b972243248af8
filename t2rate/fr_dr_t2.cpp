/*
 * Builds the DVB-T2 page from a parameter frame and a flat rate table, and keeps the two in step.
 * TRateTree shows TRateNodeData rows through its own table model and delegate, and asks the page
 * for each cell's text and paint settings. After each calculation the frame calls
 * DrFrameCalculated, which rebuilds the nodes from the frame's FRows and centres the last best
 * row. When a spin edit picks another row, DrFrameRowChanged moves the focus to the matching node.
 * A click or keyboard move in the table goes back to the frame through ApplyRow.
 */
#include "t2rate/fr_dr_t2.h"

#include <QAbstractTableModel>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QStyledItemDelegate>
#include <exception>

#include "platform/IniFile.h"
#include "platform/Locale.h"
#include "platform/SettingsPath.h"
#include "platform/gui/HandlerGuard.h"
#include "platform/gui/Look.h"
#include "t2rate/fr_t2dr.h"

namespace {

using look::kCream;
using look::kLightRed;
using look::kMaroon;
using look::kNavy;
constexpr char kSection[] = "T2DR";

// Best rows get 10-point bold and other rows 9-point regular. The delegate's row height and
// DR_VSTPaintText both use this font, so the two stay consistent.
QFont RowFont(bool best) {
  QFont font(QStringLiteral("Courier New"));
  font.setStyleHint(QFont::TypeWriter);
  font.setPointSize(best ? 10 : 9);
  font.setBold(best);
  return font;
}

}  // namespace

// ---------------------------------------------------------------------------
// TRateTree

class TRateTree::Model : public QAbstractTableModel {
 public:
  // A flat model with one row per node, three columns and no children. The tree is its parent and
  // owns it.
  explicit Model(TRateTree* tree) : QAbstractTableModel(tree), tree_(tree) {}

  int rowCount(const QModelIndex& parent) const override {
    return parent.isValid() ? 0 : static_cast<int>(nodes_.size());
  }
  int columnCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : 3; }

  // Only display text is served, and only while the tree has an OnGetText handler. Node rejects an
  // index whose row no longer exists, so such an index yields an empty value.
  QVariant data(const QModelIndex& index, int role) const override {
    if (role != Qt::DisplayRole || !tree_->OnGetText) return {};
    const TRateNodeData* node = Node(index);
    if (node == nullptr) return {};
    return tree_->OnGetText(*node, index.column());
  }

  QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    static const char* const kTitles[] = {"Data Rate", "Symbols", "Blocks"};
    return section >= 0 && section < 3 ? QString::fromLatin1(kTitles[section]) : QVariant();
  }

  Qt::ItemFlags flags(const QModelIndex& index) const override {
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren : Qt::NoItemFlags;
  }

  TRateNodeData* Node(const QModelIndex& index) {
    return const_cast<TRateNodeData*>(static_cast<const Model*>(this)->Node(index));
  }
  // Returns null for an invalid index, an index from another model, or a row outside 0..size-1.
  // Every caller relies on this check instead of making its own.
  const TRateNodeData* Node(const QModelIndex& index) const {
    if (!index.isValid() || index.model() != this || index.row() < 0 ||
        static_cast<size_t>(index.row()) >= nodes_.size())
      return nullptr;
    return &nodes_[static_cast<size_t>(index.row())];
  }

  // Uses a model reset rather than row inserts, so the view drops its current index and selection.
  // FillTable then sets them again through FocusNode.
  void SetNodes(std::vector<TRateNodeData> nodes) {
    beginResetModel();
    nodes_ = std::move(nodes);
    endResetModel();
  }

  // Removes rows first through last inclusive; for example, first 2 and last 4 remove three nodes.
  // Callers pass a range whose first row Node has already accepted.
  void Remove(int first, int last) {
    beginRemoveRows(QModelIndex(), first, last);
    nodes_.erase(nodes_.begin() + first, nodes_.begin() + last + 1);
    endRemoveRows();
  }

  int Count() const { return static_cast<int>(nodes_.size()); }

 private:
  TRateTree* tree_;
  std::vector<TRateNodeData> nodes_;
};

// Hands each cell's paint settings to the tree's OnPaintText; no focus rectangle.
class TRateTree::Delegate : public QStyledItemDelegate {
 public:
  Delegate(TRateTree* tree, Model* model) : QStyledItemDelegate(tree), tree_(tree), model_(model) {}

  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    // Every row is as high as a best row, whose font is the larger one.
    size.setHeight(std::max(size.height(), QFontMetrics(RowFont(true)).height() + 4));
    return size;
  }

 protected:
  // Dropping State_HasFocus keeps the style from drawing a focus rectangle around the current
  // cell. The page's handler then sets the font and colours for each node.
  void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
    QStyledItemDelegate::initStyleOption(option, index);
    option->state &= ~QStyle::State_HasFocus;
    const TRateNodeData* node = model_->Node(index);
    if (node != nullptr && tree_->OnPaintText) tree_->OnPaintText(*option, *node);
  }

 private:
  TRateTree* tree_;
  Model* model_;
};

// The model and delegate are children of the view and are destroyed with it. Rows are selected
// whole and are never edited.
TRateTree::TRateTree(QWidget* parent) : QTreeView(parent) {
  model_ = new Model(this);
  setModel(model_);
  setItemDelegate(new Delegate(this, model_));
  setRootIsDecorated(false);
  setItemsExpandable(false);
  setUniformRowHeights(true);
  setAllColumnsShowFocus(true);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setFrameShape(QFrame::StyledPanel);

  QPalette p = palette();
  p.setColor(QPalette::Base, kCream);
  // Navy selection whether the list has the focus or not.
  p.setColor(QPalette::Active, QPalette::Highlight, kNavy);
  p.setColor(QPalette::Inactive, QPalette::Highlight, kNavy);
  setPalette(p);

  // Header columns can be dragged into another order. The fixed widths fit the grouped rate and
  // the two counts.
  QHeaderView* head = header();
  head->setFont(look::VerdanaFont());
  QPalette hp = head->palette();
  hp.setColor(QPalette::ButtonText, kNavy);
  hp.setColor(QPalette::WindowText, kNavy);
  head->setPalette(hp);
  head->setSectionsMovable(true);
  head->setStretchLastSection(false);
  head->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  head->resizeSection(0, 110);
  head->resizeSection(1, 70);
  head->resizeSection(2, 70);
}

void TRateTree::SetNodes(std::vector<TRateNodeData> nodes) { model_->SetNodes(std::move(nodes)); }

// A node that is not in the model is ignored. This covers an empty table, where GetFirst gives an
// invalid index. With siblings set, starting at row 3 of 10 removes rows 3 to 9.
void TRateTree::DeleteNodes(const QModelIndex& node, bool siblings) {
  if (model_->Node(node) == nullptr) return;
  model_->Remove(node.row(), siblings ? model_->Count() - 1 : node.row());
}

TRateNodeData* TRateTree::GetNodeData(const QModelIndex& node) { return model_->Node(node); }

// Returns an invalid index when the table is empty, which ends the loops that walk the rows with
// GetNextSibling.
QModelIndex TRateTree::GetFirst() const { return model_->index(0, 0); }

QModelIndex TRateTree::GetNextSibling(const QModelIndex& node) const {
  // Moving past the last row gives an invalid index, which ends the walk.
  return node.isValid() ? model_->index(node.row() + 1, 0) : QModelIndex();
}

int TRateTree::NodeCount() const { return model_->Count(); }

// Setting the current index this way emits no clicked signal, so focusing a node from code never
// feeds back into ApplyRow.
void TRateTree::FocusNode(const QModelIndex& node, bool scroll) {
  if (!node.isValid()) return;
  if (scroll) {
    scrollTo(node, QAbstractItemView::PositionAtCenter);
    centre_ = isVisible() ? QPersistentModelIndex() : QPersistentModelIndex(node);
  }
  // The saved auto-scroll setting is restored right afterwards, so only this one focus change
  // skips scrolling.
  const bool autoScroll = hasAutoScroll();
  if (!scroll) setAutoScroll(false);  // the view would otherwise follow the focus
  selectionModel()->setCurrentIndex(node, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  setAutoScroll(autoScroll);
}

// A pending node is centred once, and centre_ is then cleared whether or not a node was pending.
void TRateTree::showEvent(QShowEvent* event) {
  QTreeView::showEvent(event);
  if (centre_.isValid()) scrollTo(centre_, QAbstractItemView::PositionAtCenter);
  centre_ = QPersistentModelIndex();
}

// A key that moves the current row emits clicked, so DR_VSTClick applies the row as a mouse click
// would. A key that keeps the row emits nothing.
void TRateTree::keyPressEvent(QKeyEvent* event) {
  const int before = currentIndex().row();
  QTreeView::keyPressEvent(event);
  // Left and Right change only the column of the same row.
  const QModelIndex now = currentIndex();
  if (now.isValid() && now.row() != before) emit clicked(now);
}

// ---------------------------------------------------------------------------
// TT2_Frame

TT2_Frame::TT2_Frame(QWidget* parent) : QWidget(parent) {
  // The parameter frame keeps its width, and the table takes all spare width through stretch
  // factor 1.
  T2Dr_Frame1 = new TT2Dr_Frame(this);
  T2Dr_Frame1->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
  DR_VST = new TRateTree(this);
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(T2Dr_Frame1);
  layout->addWidget(DR_VST, 1);
}

// Order matters here. The frame's own Init runs before OnCalculated is set, so its default
// calculations fill no table. LoadSettings then calculates once per setter, and the table is
// updated each time.
void TT2_Frame::Init() {
  DR_VST->OnGetText = [this](const TRateNodeData& data, int column) { return DR_VSTGetText(data, column); };
  DR_VST->OnPaintText = [this](QStyleOptionViewItem& option, const TRateNodeData& data) {
    DR_VSTPaintText(option, data);
  };
  // The earlier connection is dropped first, so a second Init does not apply each click twice.
  disconnect(DR_VST, &QAbstractItemView::clicked, this, nullptr);
  connect(DR_VST, &QAbstractItemView::clicked, this,
          [this] { platform::GuardHandler(this, [&] { DR_VSTClick(DR_VST); }); });
  ClearNodes(DR_VST->GetFirst(), true);
  T2Dr_Frame1->Init();
  T2Dr_Frame1->OnCalculated = [this](QObject* sender) { DrFrameCalculated(sender); };
  T2Dr_Frame1->OnRowChanged = [this](QObject* sender) { DrFrameRowChanged(sender); };
  LoadSettings();
  T2Dr_Frame1->Calculate();
}

void TT2_Frame::Done() {
  try {
    SaveSettings();
  } catch (const std::exception& e) {
    platform::ReportUnexpectedError(this, QString::fromUtf8(e.what()));
  } catch (...) {
    platform::ReportUnexpectedError(this, QString());
  }
  T2Dr_Frame1->Done();
  ClearNodes(DR_VST->GetFirst(), true);
}

void TT2_Frame::LoadSettings() {
  const platform::TIniFile ini(IniFileName);
  TT2Dr_Frame* f = T2Dr_Frame1;
  // Of a code only the low 8 bits count; each setter calculates.
  const auto code = [&ini](const char* key, int32_t def) {
    return static_cast<uint8_t>(ini.ReadInteger(kSection, key, def) & 0xFF);
  };
  // Defaults match TT2Dr_Frame::Init. SetCode ignores 0, so a stored code whose low byte is 0,
  // such as 256, leaves the selection unchanged; a stored 262 reads as 6.
  f->SetFFT(code("FFT", 6));
  f->SetGuard(code("Guard", 7));
  f->SetCodeRate(code("CodeRate", 4));
  f->SetMod(code("Mod", 4));
  f->SetPP(code("PP", 7));
  f->SetFEC(code("FEC", 2));
  f->SetPAPR(ini.ReadBool(kSection, "PAPR", false));
  f->SetMISO(ini.ReadBool(kSection, "MISO", false));
  f->SetEXT(ini.ReadBool(kSection, "EXT", true));
  // BW is in kHz. SetBW ignores 0, and an unknown value keeps the selected bandwidth.
  f->SetBW(ini.ReadInteger(kSection, "BW", 8000));
  f->SetHEM(ini.ReadBool(kSection, "HEM", false));
  f->SetLite(ini.ReadBool(kSection, "Lite", false));
}

void TT2_Frame::SaveSettings() {
  if (IniFileName.empty()) return;  // no usable settings folder
  platform::TIniFile ini(IniFileName);
  const TT2Dr_Frame* f = T2Dr_Frame1;
  ini.WriteInteger(kSection, "FFT", f->GetFFT());
  ini.WriteInteger(kSection, "Guard", f->GetGuard());
  ini.WriteInteger(kSection, "CodeRate", f->GetCodeRate());
  ini.WriteInteger(kSection, "Mod", f->GetMod());
  ini.WriteInteger(kSection, "PP", f->GetPP());
  ini.WriteInteger(kSection, "FEC", f->GetFEC());
  ini.WriteBool(kSection, "PAPR", f->GetPAPR());
  ini.WriteBool(kSection, "MISO", f->GetMISO());
  ini.WriteBool(kSection, "EXT", f->GetEXT());
  ini.WriteInteger(kSection, "BW", f->GetBW());
  ini.WriteBool(kSection, "HEM", f->GetHEM());
  ini.WriteBool(kSection, "Lite", f->GetLite());
  // Blocks and LF come from the spin edits' current text.
  ini.WriteInteger(kSection, "Blocks", f->GetBlocks());
  ini.WriteInteger(kSection, "LF", f->GetLF());
  ini.UpdateFile();
}

void TT2_Frame::ClearNodes(const QModelIndex& Node, bool Siblings) { DR_VST->DeleteNodes(Node, Siblings); }

// Rebuilds every node from FRows, so node i always has RowIndex i, and a row is best when its
// gross rate equals FGrossRate. When several rows tie, the last one is focused and centred; ties
// at rows 3 and 7 focus row 7. After an invalid calculation FRows is empty, so the table stays
// empty.
void TT2_Frame::FillTable() {
  ClearNodes(DR_VST->GetFirst(), true);
  const std::vector<t2rate::TT2RateRow>& rows = T2Dr_Frame1->FRows;
  std::vector<TRateNodeData> nodes;
  nodes.reserve(rows.size());
  int lastBest = -1;
  for (size_t i = 0; i < rows.size(); ++i) {
    TRateNodeData node;
    node.Reserved = 0;
    node.NetRate = static_cast<int32_t>(rows[i].NetRate);
    node.Symbols = rows[i].Symbols;
    node.Blocks = rows[i].Blocks;
    node.RowIndex = static_cast<int32_t>(i);
    node.IsBest = rows[i].GrossRate == T2Dr_Frame1->FGrossRate;
    if (node.IsBest) lastBest = static_cast<int>(i);
    nodes.push_back(node);
  }
  DR_VST->SetNodes(std::move(nodes));
  if (lastBest >= 0) DR_VST->FocusNode(DR_VST->model()->index(lastBest, 0), true);
}

// Runs after each valid calculation, and also after one rejected for its cells.
void TT2_Frame::DrFrameCalculated(QObject* /*Sender*/) { FillTable(); }

void TT2_Frame::DrFrameRowChanged(QObject* /*Sender*/) {
  // The first node showing the net rate now shown gets the focus; no scrolling.
  const int64_t net = T2Dr_Frame1->GetNetBitRate();
  for (QModelIndex node = DR_VST->GetFirst(); node.isValid(); node = DR_VST->GetNextSibling(node)) {
    if (static_cast<int64_t>(DR_VST->GetNodeData(node)->NetRate) == net) {
      DR_VST->FocusNode(node, false);
      return;
    }
  }
}

// Column -1 is treated like column 0 and shows the net rate with digit grouping. The other two
// columns show the plain counts.
QString TT2_Frame::DR_VSTGetText(const TRateNodeData& Data, int Column) const {
  switch (Column) {
    case -1:
    case 0: return QString::fromStdString(platform::FormatGroupedInteger(Data.NetRate));
    case 1: return QString::number(Data.Symbols);
    case 2: return QString::number(Data.Blocks);
    default: return QString();
  }
}

// Text and HighlightedText both get the colour, so a selected row keeps its own colour scheme.
// Rows are maroon or navy normally, and light red or white on the navy selection.
void TT2_Frame::DR_VSTPaintText(QStyleOptionViewItem& Option, const TRateNodeData& Data) const {
  const QFont font = RowFont(Data.IsBest);
  QColor color = Data.IsBest ? kMaroon : kNavy;
  if (Option.state & QStyle::State_Selected) color = Data.IsBest ? kLightRed : QColor(Qt::white);
  Option.font = font;
  Option.fontMetrics = QFontMetrics(font);
  Option.palette.setColor(QPalette::Text, color);
  Option.palette.setColor(QPalette::HighlightedText, color);
}

// Reads the current node rather than the clicked index, so keyboard moves and mouse clicks take
// the same path. RowIndex points into FRows, and ApplyRow checks its bounds.
void TT2_Frame::DR_VSTClick(QObject* /*Sender*/) {
  const QModelIndex node = DR_VST->FocusedNode();
  if (const TRateNodeData* data = DR_VST->GetNodeData(node)) T2Dr_Frame1->ApplyRow(data->RowIndex);
}
