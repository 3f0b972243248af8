// The About box: title, version, the licence button, credits and the mail
// and web links, which open through the desktop.
#pragma once

#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

class TAbout_Form : public QDialog {
 public:
  explicit TAbout_Form(QWidget* parent = nullptr);

  QFrame* Shape2;
  QFrame* Shape1;
  QLabel* LogoImage;
  QLabel* Label2;
  QLabel* Label1;
  QLabel* VersionLabel;
  QFrame* Panel1;
  QPushButton* License_Btn;
  QLabel* Panel2;
  QFrame* Bevel2;
  QLabel* MailLabel;
  QLabel* URLLabel;
  QPushButton* BitBtn1;

  void BitBtn1Click();
  void MailLabelMouseEnter();
  void MailLabelMouseLeave();
  void URLLabelMouseEnter();
  void URLLabelMouseLeave();
  void MailLabelClick();
  void URLLabelClick();
  void License_BtnClick();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  // The constructor's steps, top to bottom.
  void BuildLogo();
  void BuildTitle();
  void BuildCredits();
  void BuildLinks();
  void BuildOkButton();
};

// The About box of the running program; shown by the main window's About button.
extern TAbout_Form* About_Form;
