// SPDX-FileCopyrightText: 2027 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/bits/KelLayoutBook.h"

#include <QCoreApplication>

#include "core/layouts/KelLayoutIni.h"
#include "ui/bits/KelLayoutDialog.h"
#include "ui/bits/KelLayoutMessages.h"
#include "ui/platform/KelKitMsgs.h"
#include "ui/settings/KelCalcData.h"
#include "ui/settings/KelIniStore.h"

// Keeps the layouts parsed from one ini file together with the raw text they came from, so that a
// save can merge edited layouts back into that text. The getters load on first use, while the
// editor path reads the file afresh, runs the dialog, saves and then chooses. Loading and saving
// both end in Take, which swaps the list, signals it and drops a chosen name the new list lacks.
TKelLayoutBook::TKelLayoutBook(const QString& folder, QObject* parent)
    : QObject(parent), fFileName(folder.isEmpty() ? QString() : folder + FileBaseName) {}

void TKelLayoutBook::Load() {
  // Set before Take emits, so a slot that calls Layouts() gets the held list instead of starting a
  // second load.
  fLoaded = true;
  fText.clear();
  fProblems.clear();
  fKeptOut.clear();
  QByteArray bytes;
  const std::string file = fFileName.toStdString();
  const auto fileProblem = [&](TKelLayoutMessage kind, std::vector<std::string> args) {
    fProblems << KelLayoutMessageText(TKelLayoutError{file, 0, kind, std::move(args), {}});
  };
  switch (TKelIniStore::ReadFileBytes(fFileName, bytes)) {
    case TKelIniStore::TFileRead::Read:
      break;
    case TKelIniStore::TFileRead::Missing:
      break;
    case TKelIniStore::TFileRead::NotRegular:
      fileProblem(TKelLayoutMessage::FileNotRegular, {});
      break;
    case TKelIniStore::TFileRead::TooLarge:
      fileProblem(TKelLayoutMessage::FileTooLarge,
                  {std::to_string(TKelIniStore::MaxFileSize >> 20)});
      break;
    case TKelIniStore::TFileRead::Unreadable:
      fileProblem(
          TKelLayoutMessage::FileUnreadable,
          {QCoreApplication::translate("TKelLayoutBook", "permission denied").toStdString()});
      break;
  }
  // The failure cases break rather than return, so the parse and Take still run and listeners hear
  // of the change.
  fText = bytes.toStdString();
  TKelLayoutRead read = ReadKelLayoutsIni(fText, file);
  for (const TKelLayoutError& e : read.Errors) {
    fProblems << KelLayoutMessageText(e);
    const QString name = QString::fromStdString(e.Layout);
    if (!name.isEmpty() && !fKeptOut.contains(name, Qt::CaseInsensitive)) fKeptOut << name;
  }
  Take(std::move(read.Layouts));
}

void TKelLayoutBook::LoadIfNeeded() {
  if (!fLoaded) Load();
}

const std::vector<TKelLayout>& TKelLayoutBook::Layouts() {
  LoadIfNeeded();
  return fLayouts;
}

const QStringList& TKelLayoutBook::Problems() {
  LoadIfNeeded();
  return fProblems;
}

const QStringList& TKelLayoutBook::KeptOut() {
  LoadIfNeeded();
  return fKeptOut;
}

const TKelLayout* TKelLayoutBook::Chosen() {
  LoadIfNeeded();
  if (fChosen.isEmpty()) return nullptr;
  return KelFindLayout(fLayouts, fChosen.toStdString());
}

void TKelLayoutBook::SetChosen(const QString& name) {
  if (name == fChosen) return;
  fChosen = name;
  emit ChosenChanged();
}

void TKelLayoutBook::Take(std::vector<TKelLayout> layouts) {
  fLayouts = std::move(layouts);
  emit LayoutsChanged();
  if (!fChosen.isEmpty() && !KelFindLayout(fLayouts, fChosen.toStdString())) SetChosen(QString());
}

bool TKelLayoutBook::Save(const std::vector<TKelLayout>& layouts, QString* error) {
  // Without this a save before the first read would merge into empty text and lose what the file
  // held.
  LoadIfNeeded();
  if (fFileName.isEmpty()) {
    if (error) *error = TKelCalcDM::NoHomeText();
    return false;
  }
  const std::string text = MergeKelLayoutsIni(fText, layouts);
  if (!TKelIniStore::SaveFileBytes(fFileName, QByteArray::fromStdString(text), error)) return false;
  // Replaced after the write has succeeded, so a failed save leaves the merge base and the held
  // layouts as they were.
  fText = text;
  Take(layouts);
  return true;
}

bool TKelLayoutBook::OpenEditor(QWidget* parent) {
  Load();
  TKelLayoutForm form(*this, parent);
  if (form.Run() != QDialog::Accepted) return false;
  QString error;
  if (!Save(form.EditedLayouts(), &error)) {
    ShowErrorMessage(error);
    return false;
  }
  // Chosen after Save has put the new list in place. If the chosen A was renamed to B, Take first
  // clears A, then this picks B.
  SetChosen(form.CurrentLayoutName());
  return true;
}
