/*
 * A flat list view that behaves like a single-level tree. A private list model keeps each node's
 * record in a vector, and the view adds, finds and walks nodes by row. The owner's OnGetText and
 * OnPaintText handlers are read each time an item is drawn, so they can be set after construction.
 * Keyboard moves, Enter and Space are turned into the view's clicked signal, so one handler serves
 * both mouse and keyboard.
 */
#include "app/NavTree.h"

#include <QKeyEvent>
#include <QStyledItemDelegate>
#include <algorithm>

// A node's row is its position in nodes, so an index keeps pointing at the same record as long as
// records are only appended, as Append does.
class TNavTree::Model : public QAbstractListModel {
 public:
  Model(TNavTree* tree) : QAbstractListModel(tree), tree_(tree) {}

  int rowCount(const QModelIndex& parent) const override {
    // Any valid parent gets zero rows, so the view never treats an item as a branch.
    return parent.isValid() ? 0 : static_cast<int>(nodes.size());
  }

  QVariant data(const QModelIndex& index, int role) const override {
    // Other roles stay empty, so font and colours come only from the delegate's paint handler.
    // Text is also empty until OnGetText is set.
    if (role != Qt::DisplayRole || !index.isValid() || !tree_->OnGetText) return QVariant();
    // The list has no columns: ask for column -1 as a header-less tree does.
    return tree_->OnGetText(index, -1);
  }

  QModelIndex Append(const TNavNodeData& data) {
    const int row = static_cast<int>(nodes.size());
    // The row is the old size, for example 1 for the second node. The begin and end calls around
    // the push let the view add just that row.
    beginInsertRows(QModelIndex(), row, row);
    nodes.push_back(data);
    endInsertRows();
    return index(row, 0);
  }

  std::vector<TNavNodeData> nodes;

 private:
  TNavTree* tree_;
};

namespace {

class PaintTextDelegate : public QStyledItemDelegate {
 public:
  PaintTextDelegate(TNavTree* tree) : QStyledItemDelegate(tree), tree_(tree) {}

  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    // The owner's font with two pixels above and below, however small the list's own font.
    QStyleOptionViewItem painted = option;
    initStyleOption(&painted, index);
    // For example, a painted font 13 pixels high gives a row at least 17 pixels high.
    size.setHeight(std::max(size.height(), QFontMetrics(painted.font).height() + 4));
    return size;
  }

 protected:
  void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
    QStyledItemDelegate::initStyleOption(option, index);
    option->state &= ~QStyle::State_HasFocus;  // no focus rectangle
    // The handler runs after the base class fills the option, so its font and palette override the
    // list's own.
    if (tree_->OnPaintText) tree_->OnPaintText(*option, index);
  }

 private:
  TNavTree* tree_;
};

}  // namespace

TNavTree::TNavTree(QWidget* parent) : QListView(parent), model_(new Model(this)) {
  setModel(model_);
  setItemDelegate(new PaintTextDelegate(this));
  setSelectionMode(QAbstractItemView::SingleSelection);
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  // Every row takes the first row's height, which sizeHint derives from the painted font.
  setUniformItemSizes(true);
}

QModelIndex TNavTree::AddChild(const TNavNodeData& data) { return model_->Append(data); }

TNavNodeData* TNavTree::GetNodeData(const QModelIndex& node) {
  // An index from another model, or a row past the vector, yields null.
  if (!node.isValid() || node.model() != model_) return nullptr;
  const auto row = static_cast<size_t>(node.row());
  return row < model_->nodes.size() ? &model_->nodes[row] : nullptr;
}

QModelIndex TNavTree::GetFirst() const { return model_->index(0, 0); }

QModelIndex TNavTree::GetNextSibling(const QModelIndex& node) const {
  // Past the last row, index() is invalid, which ends a walk started at GetFirst. On an empty list
  // GetFirst is already invalid.
  return node.isValid() ? model_->index(node.row() + 1, 0) : QModelIndex();
}

void TNavTree::keyPressEvent(QKeyEvent* event) {
  // A persistent index follows its row if rows change while the base class handles the key.
  const QPersistentModelIndex before = currentIndex();
  const int key = event->key();
  QListView::keyPressEvent(event);
  const QModelIndex now = currentIndex();
  const bool choose = key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space;
  // A move emits clicked for the new node, and Enter, Return or Space emit it again for the same
  // node. A key that moves nothing, such as Down on the last row, emits nothing.
  if (now.isValid() && (now != before || choose)) emit clicked(now);
}

QItemSelectionModel::SelectionFlags TNavTree::selectionCommand(const QModelIndex& index, const QEvent*) const {
  // A click on empty space leaves the selection alone. Any node clicked becomes the only selected
  // row, so Ctrl or Shift cannot deselect or extend it.
  if (!index.isValid()) return QItemSelectionModel::NoUpdate;
  return QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows;
}

int TNavTree::NodeCount() const { return static_cast<int>(model_->nodes.size()); }
