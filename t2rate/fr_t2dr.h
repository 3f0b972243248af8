// The DVB-T2 parameter frame: the controls for the T2 frame and PLP
// parameters, the rate read-outs and the data-symbol and FEC-block spin
// edits. The getters read codes from the controls; Calculate hands them to
// the core calculation and shows its result.
#pragma once

#include <QAbstractSpinBox>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <vector>

#include "t2rate/T2Calc.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLayout;
class QLineEdit;
class QRadioButton;

using TNotifyEvent = std::function<void(QObject* Sender)>;

// A spin edit whose value is its text: text that is not a number reads as
// the minimum. Setting the value clamps it into [minimum, maximum] unless
// the two are equal; every change of the text, from code or from the user,
// raises OnChange. A typed value outside the range stands until the edit
// loses the focus.
class TSpinEdit : public QAbstractSpinBox {
 public:
  explicit TSpinEdit(QWidget* parent = nullptr);

  int MinValue() const { return min_; }
  int MaxValue() const { return max_; }
  int Increment() const { return increment_; }
  void SetMinValue(int v) { min_ = v; }
  void SetMaxValue(int v) { max_ = v; }
  void SetIncrement(int v) { increment_ = v; }
  int Value() const;
  void SetValue(int v);

  std::function<void()> OnChange;

  void stepBy(int steps) override;
  QSize sizeHint() const override;

 protected:
  StepEnabled stepEnabled() const override;
  QValidator::State validate(QString& input, int& pos) const override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  int CheckValue(long long v) const;

  int min_ = 0;
  int max_ = 0;
  int increment_ = 1;
};

// Gives the focusable controls under Container a tab order by top, then
// left, descending into the containers among them in that same order.
void SortTabOrder(QWidget* Container);

class TT2Dr_Frame : public QWidget {
 public:
  explicit TT2Dr_Frame(QWidget* parent = nullptr);

  QGroupBox* GroupBox1;
  QLabel* Label2;
  QComboBox* BW_ComboBox;
  QCheckBox* Ext_CB;
  QLabel* Label1;
  QComboBox* PP_ComboBox;
  QLabel* Label3;
  QComboBox* TM_ComboBox;
  QLabel* Label4;
  QComboBox* Guard_ComboBox;
  QWidget* Panel1;
  QCheckBox* TrPapr_CB;
  QRadioButton* Siso_RB;
  QRadioButton* Miso_RB;
  QCheckBox* Lite_CB;
  QGroupBox* GroupBox2;
  QLabel* Label5;
  QComboBox* Carrier_ComboBox;
  QLabel* Label6;
  QComboBox* CR_ComboBox;
  QLabel* Label7;
  QComboBox* Fec_ComboBox;
  QCheckBox* Hem_CB;
  QGroupBox* GroupBox4;
  QLabel* Label12;
  TSpinEdit* LF_SpinEdit;
  QLabel* LF_Label;
  QLabel* Label13;
  TSpinEdit* Fec_SpinEdit;
  QLabel* FEC_Label;
  QGroupBox* GroupBox3;
  QLabel* Label8;
  QLineEdit* Netto_Edit;
  QLabel* Label9;
  QLabel* Label10;
  QLineEdit* Brutto_Edit;
  QLabel* Label11;

  // Raised after a change of either spin edit has been applied.
  TNotifyEvent OnRowChanged;
  // Raised at the end of Calculate: after a valid calculation and after an
  // inadmissible cell combination, not after the other invalid outcomes.
  TNotifyEvent OnCalculated;

  int64_t FNetBitRate = 0;  // the net rate shown; -1 while invalid
  int64_t FGrossRate = 0;   // of the best frame length or the last block-count change
  int64_t FNetRate = 0;
  int64_t FMinSymbols = 0;
  int64_t FMaxBlocks = 0;
  std::vector<t2rate::TT2RateRow> FRows;  // longest frame first

  uint8_t GetFFT() const;
  uint8_t GetGuard() const;
  uint8_t GetCodeRate() const;
  uint8_t GetMod() const;
  uint8_t GetPP() const;
  uint8_t GetFEC() const;
  int32_t GetBW() const;
  float GetBWMHz() const;
  bool GetPAPR() const;
  bool GetMISO() const;
  bool GetEXT() const;
  bool GetHEM() const;
  bool GetLite() const;
  int32_t GetBlocks() const;
  int32_t GetLF() const;
  // All parameters as the getters read them.
  t2rate::TT2Params GetParams() const;

  // A code or bandwidth of 0 is ignored; every other value calculates.
  void SetFFT(uint8_t v);
  void SetGuard(uint8_t v);
  void SetCodeRate(uint8_t v);
  void SetMod(uint8_t v);
  void SetPP(uint8_t v);
  void SetFEC(uint8_t v);
  void SetBW(int32_t kHz);
  void SetPAPR(bool v);
  void SetMISO(bool v);
  void SetEXT(bool v);
  void SetHEM(bool v);
  void SetLite(bool v);

  void Init();
  void Done();
  void Calculate();
  void CalcRates(int32_t Blocks, double FrameTime);
  void ShowResult(bool Valid);
  int FindRow(int32_t Symbols) const;
  void ApplyRow(int Index);
  int64_t GetNetBitRate() const { return FNetBitRate; }
  void ClearRows();

  void BW_ComboBoxChange(QObject* Sender);
  void PP_ComboBoxChange(QObject* Sender);
  void TM_ComboBoxChange(QObject* Sender);
  void Guard_ComboBoxChange(QObject* Sender);
  void Carrier_ComboBoxChange(QObject* Sender);
  void CR_ComboBoxChange(QObject* Sender);
  void Ext_CBClick(QObject* Sender);
  void TrPapr_CBClick(QObject* Sender);
  void Siso_RBClick(QObject* Sender);
  void Miso_RBClick(QObject* Sender);
  void Lite_CBClick(QObject* Sender);
  void Hem_CBClick(QObject* Sender);
  void LF_SpinEditChange(QObject* Sender);
  void Fec_SpinEditChange(QObject* Sender);

 private:
  // The constructor's steps: each builds one group of controls.
  QLayout* BuildChannelRow();
  void BuildOptionPanel();
  void BuildPlpBox();
  void BuildFrameBox();
  void BuildRateBox();
  void SetDesignState();
  void WireHandlers();

  void SetCode(QComboBox* box, uint8_t v);
  void ShowRates(int64_t Gross, int64_t Net);
  void RaiseRowChanged();

  t2rate::TT2Calculation calc_;  // reused storage for the next calculation's rows
};
