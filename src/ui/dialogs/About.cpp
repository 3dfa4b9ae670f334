#include "ui/dialogs/About.h"

#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "ui/settings/KelCalcData.h"

namespace {
const char kProduct[] = "KelVextal Pro";
}

QString TAboutForm::ReleaseDateText() {
  return QStringLiteral("14 June 2024");
}

QString TAboutForm::ConfigurationFolder() {
  if (TKelCalcDM* dm = KelCalcDM()) return dm->ConfigFolder();
  return DecideConfigLocation(TKelConfigSources::FromSystem()).Folder;
}

TAboutForm::TAboutForm(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("AboutForm"));
  setWindowTitle(QStringLiteral("Info About %1 " KEL_VERSION_TEXT).arg(QLatin1String(kProduct)));
  setProperty("helpContext", 1070);

  Tabs = new QTabWidget(this);
  Tabs->setObjectName(QStringLiteral("AboutTabs"));

  auto* about = new QWidget;
  auto* a = new QVBoxLayout(about);
  ProductLabel = new QLabel(QLatin1String(kProduct));
  QFont big = ProductLabel->font();
  big.setPointSize(big.pointSize() + 6);
  big.setBold(true);
  ProductLabel->setFont(big);
  ReleaseLabel = new QLabel(QStringLiteral(KEL_VERSION_TEXT " - released on ") + ReleaseDateText());
  CopyrightLabel =
      new QLabel(QStringLiteral("Copyright \u00A9 2004-2024 The KelVextal Pro developers"));
  auto* configCaption = new QLabel(QStringLiteral("Configuration Data is stored at:"));
  ConfigFolderLabel = new QLabel(ConfigurationFolder());
  ConfigFolderLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
  QFont bold = ConfigFolderLabel->font();
  bold.setBold(true);
  ConfigFolderLabel->setFont(bold);
  a->addWidget(ProductLabel);
  a->addWidget(ReleaseLabel);
  a->addSpacing(8);
  a->addWidget(CopyrightLabel);
  a->addSpacing(12);
  a->addWidget(configCaption);
  a->addWidget(ConfigFolderLabel);
  a->addStretch();
  Tabs->addTab(about, QStringLiteral("About"));

  auto* credits = new QWidget;
  auto* c = new QVBoxLayout(credits);
  auto* text = new QLabel(
      QStringLiteral("<p>Written in C++20 on the Qt&nbsp;6 toolkit (LGPL).</p>"
                     "<p>Built with GCC, CMake and Ninja; tested with GoogleTest and measured with "
                     "Google Benchmark.</p>"
                     "<p>Thanks to everyone who reported a fault or asked for a feature.</p>"));
  text->setWordWrap(true);
  c->addWidget(text);
  c->addStretch();
  Tabs->addTab(credits, QStringLiteral("Credits"));

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
  buttons->button(QDialogButtonBox::Ok)->setDefault(true);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Tabs);
  layout->addWidget(buttons);
  setMinimumWidth(420);
}

void TAboutForm::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
      accept();
      return;
    default:
      QDialog::keyPressEvent(event);
  }
}

void TAboutForm::showEvent(QShowEvent* event) {
  if (!fActivated) {
    fActivated = true;
    Tabs->setCurrentIndex(0);
  }
  QDialog::showEvent(event);
}
