// The "DVB-T2" page: the parameter frame on the left, the table of rates by
// frame length on the right with the best rows marked. The page reads the
// calculator's settings when the main window is first shown and writes
// them when it closes.
#pragma once

#include <QModelIndex>
#include <QPersistentModelIndex>
#include <QStyleOptionViewItem>
#include <QTreeView>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <vector>

class TT2Dr_Frame;

// The data of one table node, one node per calculator row.
struct TRateNodeData {
  int32_t NetRate = 0;   // low 32 bits of the row's net rate
  int32_t RowIndex = 0;  // index of the row in the calculator's FRows
  int32_t Symbols = 0;
  int32_t Blocks = 0;
  int32_t Reserved = 0;
  bool IsBest = false;   // the row's gross rate is the calculation's best
};

// A flat list of TRateNodeData nodes. Texts and paint settings come from
// the owner's handlers, as with a virtual tree.
class TRateTree : public QTreeView {
 public:
  using GetTextHandler = std::function<QString(const TRateNodeData& data, int column)>;
  using PaintTextHandler = std::function<void(QStyleOptionViewItem& option, const TRateNodeData& data)>;

  explicit TRateTree(QWidget* parent = nullptr);

  GetTextHandler OnGetText;
  PaintTextHandler OnPaintText;

  // Replaces every node.
  void SetNodes(std::vector<TRateNodeData> nodes);
  // Deletes the node, and with siblings every following node.
  void DeleteNodes(const QModelIndex& node, bool siblings);
  TRateNodeData* GetNodeData(const QModelIndex& node);
  QModelIndex GetFirst() const;
  QModelIndex GetNextSibling(const QModelIndex& node) const;
  QModelIndex FocusedNode() const { return currentIndex(); }
  int NodeCount() const;
  // Makes the node the focused and only selected one, with or without
  // scrolling it into view.
  void FocusNode(const QModelIndex& node, bool scroll);

 protected:
  void showEvent(QShowEvent* event) override;
  // A row reached with the keyboard counts as a click on it.
  void keyPressEvent(QKeyEvent* event) override;

 private:
  class Model;
  class Delegate;
  Model* model_;
  // Centred again when the view is shown: while hidden it has no final size.
  QPersistentModelIndex centre_;
};

class TT2_Frame : public QWidget {
 public:
  explicit TT2_Frame(QWidget* parent = nullptr);

  TT2Dr_Frame* T2Dr_Frame1;
  TRateTree* DR_VST;

  void Init();
  // Writes the settings, frees the calculator's rows and empties the table.
  // A settings file that cannot be written is reported; Done still completes.
  void Done();
  void LoadSettings();
  // Throws std::runtime_error when the settings file cannot be written.
  void SaveSettings();
  void FillTable();
  void ClearNodes(const QModelIndex& Node, bool Siblings);
  void DrFrameCalculated(QObject* Sender);
  void DrFrameRowChanged(QObject* Sender);

  QString DR_VSTGetText(const TRateNodeData& Data, int Column) const;
  void DR_VSTPaintText(QStyleOptionViewItem& Option, const TRateNodeData& Data) const;
  void DR_VSTClick(QObject* Sender);
};
