// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/KelKitColorComboBox.h"

#include <QColorDialog>
#include <QWheelEvent>

#include "ui/platform/KelKitColorsQt.h"

std::function<int(QColorDialog&)> TKelColorComboBox::DialogHook;

QList<QColor>& KelCustomColors() {
  static QList<QColor> colours(QColorDialog::customCount(), QColor(Qt::white));
  return colours;
}

namespace {
// The colour dialog keeps one list of custom colours for every program of the toolkit and
// saves it when a dialog closes. Ours are this run's only: while our dialog is open it shows
// ours, and the toolkit's own are back in place before it saves.
class TKelCustomColoursInDialog {
 public:
  TKelCustomColoursInDialog() {
    for (int i = 0; i < QColorDialog::customCount(); ++i) {
      fTheirs << QColorDialog::customColor(i);
      QColorDialog::setCustomColor(i, KelCustomColors()[i]);
    }
  }
  ~TKelCustomColoursInDialog() {
    for (int i = 0; i < fTheirs.size(); ++i) QColorDialog::setCustomColor(i, fTheirs[i]);
  }
  void TakeBack() {
    for (int i = 0; i < fTheirs.size(); ++i) KelCustomColors()[i] = QColorDialog::customColor(i);
  }
  TKelCustomColoursInDialog(const TKelCustomColoursInDialog&) = delete;
  TKelCustomColoursInDialog& operator=(const TKelCustomColoursInDialog&) = delete;

 private:
  QList<QColor> fTheirs;
};
}  // namespace

TKelColorComboBox::TKelColorComboBox(QWidget* parent) : TKelListComboBox(parent) {
  Attach(&fList);
  connect(this, &QComboBox::activated, this, &TKelColorComboBox::Picked);
  Refresh();
}

void TKelColorComboBox::Refresh() {
  fList.PopulateComboBox();
  setCurrentIndex(fList.FindColor(fList.SelectColor));
  ItemsChanged();
}

void TKelColorComboBox::SetSelectColor(TKelColor colour) {
  if (colour == fList.SelectColor) return;
  fSelecting = true;
  fList.SelectColor = colour;
  const int last = count() - 1;
  const bool custom = fList.HasCustomEntry();
  if (custom) fList.SetItemColor(last, colour);
  int index = fList.FindColor(colour);
  // Without a custom entry an unlisted colour selects nothing: no named entry may be made
  // to carry a colour that is not its own.
  if (index < 0 && custom) index = last;
  setCurrentIndex(index);
  fSelecting = false;
  update();
}

void TKelColorComboBox::Picked(int index) {
  if (index == count() - 1) {
    fPicking = true;
    ExecuteDialog();
    fPicking = false;
  } else if (index >= 0) {
    fList.SelectColor = fList.ItemColor(index);
  }
  emit Change();
}

bool TKelColorComboBox::ExecuteDialog() {
  const TKelColor previous = fList.SelectColor;
  if (!fSelecting && fList.ShowCustomColor) {
    QColorDialog dialog(this);
    dialog.setOption(QColorDialog::DontUseNativeDialog);  // the custom colours need ours
    // Made after the dialog, so the toolkit's colours are back before the dialog saves them.
    TKelCustomColoursInDialog custom;
    const QColor current = KelColorToQColor(previous, palette(), palette().color(QPalette::Base));
    dialog.setCurrentColor(current.alpha() == 0 ? QColor(Qt::white) : current);
    const int result = DialogHook ? DialogHook(dialog) : dialog.exec();
    if (result == QDialog::Accepted) {
      const QColor chosen = dialog.currentColor();
      const TKelColor colour =
          KelColors::Rgb(uint8_t(chosen.red()), uint8_t(chosen.green()), uint8_t(chosen.blue()));
      fList.SelectColor = colour;
      custom.TakeBack();
      if (fList.HasCustomEntry()) {
        fList.SetItemColor(count() - 1, colour);
        setCurrentIndex(count() - 1);
      }
      update();
      if (colour != previous && !fPicking) emit Change();
      return true;
    }
  }
  if (currentIndex() >= 0) fList.SelectColor = fList.ItemColor(currentIndex());
  update();
  return false;
}

void TKelColorComboBox::SetShowSystemColors(bool on) {
  if (fList.ShowSystemColors == on) return;
  fList.ShowSystemColors = on;
  Refresh();
}

void TKelColorComboBox::SetShowAdditionalColors(bool on) {
  if (fList.ShowAdditionalColors == on) return;
  fList.ShowAdditionalColors = on;
  Refresh();
}

void TKelColorComboBox::SetShowHTMLColors(bool on) {
  if (fList.ShowHTMLColors == on) return;
  fList.ShowHTMLColors = on;
  Refresh();
}

void TKelColorComboBox::SetShowCustomColor(bool on) {
  if (fList.ShowCustomColor == on) return;
  fList.ShowCustomColor = on;
  Refresh();
}

void TKelColorComboBox::SetTextOnColorBackground(bool on) {
  fList.TextOnColorBackground = on;
  update();
}

// Turning the wheel over a box would walk through the colours and, at the end of the list,
// open the colour dialog: the wheel scrolls the page instead.
void TKelColorComboBox::wheelEvent(QWheelEvent* event) {
  event->ignore();
}
