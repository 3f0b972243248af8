// The "TS File" page: open or drop a transport-stream file, see its packet
// size, delivery system, NIT parameters and the NIT and PCR bit rates.
#pragma once

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QString>
#include <QToolButton>
#include <QWidget>
#include <cstdint>
#include <functional>

#include "platform/gui/ElidedLabel.h"

struct TTsInfo;

class TTS_Frame : public QWidget {
 public:
  explicit TTS_Frame(QWidget* parent = nullptr);

  // The transport-stream rate that the NIT parameters imply, in bit/s. Set by
  // the page's owner; unset, the page calculates it itself.
  std::function<double(const TTsInfo& TsInfo)> OnCalcNitBitRate;

  // Rates of the last completed analysis in bit/s; 0 before the first.
  int64_t FNitBitRate = 0;
  int64_t FPcrBitRate = 0;

  QGroupBox* GroupBox1;
  QLabel* Label1;
  QFrame* File_Panel;
  TElidedLabel* File_Label;  // the file's path; its tooltip shows it whole
  QToolButton* File_TB;
  QLabel* Label3;
  QLabel* Std_Panel;
  QLabel* Label2;
  QLabel* Tsl_Panel;
  QLabel* Label4;
  QLabel* NIT_Panel;

  QGroupBox* DVBT_GB;
  QLabel* Label13;
  QLabel* DvbtMod_Panel;
  QLabel* Label14;
  QLabel* DvbtGuard_Panel;
  QLabel* Label15;
  QLabel* DVBTCr_Panel;
  QLabel* Label16;
  QLabel* DvbtBw_Panel;

  QGroupBox* Dvbs_GB;
  QLabel* Label10;
  QLabel* DvbsMod_Panel;
  QLabel* Label11;
  QLabel* DvbsSymb_Panel;
  QLabel* Label12;
  QLabel* DVBsCr_Panel;

  QGroupBox* DVBC_GB;
  QLabel* Label5;
  QLabel* DvbcMod_Panel;
  QLabel* Label6;
  QLabel* DvbcSymb_Panel;
  QLabel* Label7;
  QLabel* DVBcCr_Panel;

  QGroupBox* GroupBox3;
  QLabel* Label8;
  QLineEdit* PCR_Edit;
  QLabel* Label9;
  QLabel* Label17;
  QLineEdit* Nit_Edit;
  QLabel* Label18;

  // Resets the fields and starts accepting files dropped on File_Panel.
  void Init();
  void File_TBClick();
  // Sees the events of File_Panel; acts on dropped files. True when handled.
  bool AppMessage(QObject* Watched, QEvent* Event);
  void AnalyzeFile(const QString& FileName);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ShowFileName(const QString& Name);
  double ShowDeliverySystem(const TTsInfo& Info);

  // The constructor's steps: each builds one group of controls.
  QLayout* BuildFileRow();
  QLayout* BuildStatePanels();
  QWidget* BuildNitBoxes();
  void BuildRateBox();
};
