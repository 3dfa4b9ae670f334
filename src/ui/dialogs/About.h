// The About dialog: product, release, copyright and where the configuration lives, with a
// second page crediting what the program is made with.
#pragma once

#include <QDialog>

class QLabel;
class QTabWidget;

class TAboutForm : public QDialog {
  Q_OBJECT

 public:
  explicit TAboutForm(QWidget* parent = nullptr);

  static QString ReleaseDateText();
  static QString ConfigurationFolder();  // the data module's, else where it would decide

  QTabWidget* Tabs = nullptr;
  QLabel* ProductLabel = nullptr;
  QLabel* ReleaseLabel = nullptr;
  QLabel* CopyrightLabel = nullptr;
  QLabel* ConfigFolderLabel = nullptr;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  bool fActivated = false;
};
