// The navigation list of the main window: a flat list view whose nodes each
// carry a TNavNodeData record. Texts and paint settings come from the owner's
// handlers, as with a virtual tree.
#pragma once

#include <QAbstractListModel>
#include <QItemSelectionModel>
#include <QListView>
#include <QString>
#include <QStyleOptionViewItem>
#include <cstdint>
#include <functional>
#include <vector>

struct TNavNodeData {
  int32_t Kind = 0;
  QString Caption;
  QWidget* Page = nullptr;  // the page the node shows
};

class TNavTree : public QListView {
 public:
  using GetTextHandler = std::function<QString(const QModelIndex& node, int column)>;
  using PaintTextHandler = std::function<void(QStyleOptionViewItem& option, const QModelIndex& node)>;

  explicit TNavTree(QWidget* parent = nullptr);

  GetTextHandler OnGetText;
  PaintTextHandler OnPaintText;

  // Adds a top-level node with this data and returns it.
  QModelIndex AddChild(const TNavNodeData& data);
  // The node's record, or null for an invalid node.
  TNavNodeData* GetNodeData(const QModelIndex& node);
  QModelIndex GetFirst() const;
  QModelIndex GetNextSibling(const QModelIndex& node) const;
  QModelIndex FocusedNode() const { return currentIndex(); }
  int NodeCount() const;

 protected:
  // A node reached with the keyboard, or Enter or Space on the current one,
  // counts as a click on it, so that the shown page follows the list.
  void keyPressEvent(QKeyEvent* event) override;
  // A node stays selected until another one is chosen.
  QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                       const QEvent* event) const override;

 private:
  class Model;
  Model* model_;
};
