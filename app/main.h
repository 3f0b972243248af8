// The main window: the navigation list on the left, the tool bar with the
// copy, About and Exit buttons, and the page area with the "TS File" and
// "DVB-T2" pages, one shown at a time.
#pragma once

#include <QFrame>
#include <QTabWidget>
#include <QToolButton>
#include <QWidget>

#include "app/NavTree.h"

struct TTsInfo;
class TTS_Frame;
class TT2_Frame;

class TZelk_MainForm : public QWidget {
 public:
  explicit TZelk_MainForm(QWidget* parent = nullptr);
  ~TZelk_MainForm() override;

  QFrame* Top_Panel;
  QToolButton* CopyPcr_TB;
  QToolButton* CopyNit_TB;
  QToolButton* About_TB;
  QToolButton* Exit_TB;
  TNavTree* Main_VST;
  QTabWidget* PageControl1;
  QWidget* TS_TabSheet;
  TTS_Frame* TS_Frame1;
  QWidget* T2_TabSheet;
  TT2_Frame* T2_Frame1;

  void FillNavTree();
  void ShowPage(int TabIndex);
  void SelectNavNode(int Index);
  // The transport-stream rate that the NIT parameters imply, in bit/s.
  double CalcNitBitRate(TTsInfo TsInfo) const;

  void FormCreate();
  void FormShow();
  void FormClose();
  void Main_VSTClick();
  QString Main_VSTGetText(const QModelIndex& Node, int Column);
  void Main_VSTPaintText(QStyleOptionViewItem& Option, const QModelIndex& Node);
  void CopyPcr_TBClick();
  void CopyNit_TBClick();
  void About_TBClick();
  void Exit_TBClick();

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  // The constructor's steps, in this order.
  void BuildToolBar();
  void BuildNavTree();
  void BuildPages();
  void LayOutWindow();
  void WireHandlers();

  bool shown_ = false;
  bool closed_ = false;
};

// The one main window of the running program.
extern TZelk_MainForm* Zelk_MainForm;
