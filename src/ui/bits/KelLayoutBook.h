// SPDX-FileCopyrightText: 2027 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window's register layouts: layouts.ini in the configuration folder, read when first
// needed and again when the editor opens, written when the editor's OK is pressed. The file
// is treated as the configuration file is (its size limit, a pipe or device in its place not
// read, a link kept and its target written, the write whole or not at all). A layout the file
// holds but the window cannot read is kept out with the reason, and stays in the file as it
// was written. This is what the bits panel asks: the list, the chosen layout, the editor.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <vector>

#include "core/layouts/KelLayout.h"

class QWidget;

class TKelLayoutBook : public QObject {
  Q_OBJECT

 public:
  static inline const QString FileBaseName = QStringLiteral("layouts.ini");

  // The book of the file in the folder (ending in "/"); an empty folder keeps no file.
  explicit TKelLayoutBook(const QString& folder, QObject* parent = nullptr);
  QString FileName() const { return fFileName; }

  // Reads the file again; the layouts it could read replace the ones held.
  void Load();
  // The layouts as read (loaded when first asked for), in the file's order.
  const std::vector<TKelLayout>& Layouts();
  // Why layouts or lines were kept out, one message each ("layouts.ini:12: ..."), and the
  // names of the layouts kept out (the editor gives no other layout such a name).
  const QStringList& Problems();
  const QStringList& KeptOut();

  // The layout the panel reads the word through, nullptr for none. A chosen layout that
  // goes (deleted, renamed, kept out) is no longer chosen.
  const TKelLayout* Chosen();
  QString ChosenName() const { return fChosen; }
  void SetChosen(const QString& name);

  // Writes the layouts into the file around what it could not read; on failure the file is
  // as it was and `error` says why.
  bool Save(const std::vector<TKelLayout>& layouts, QString* error = nullptr);

  // The editor dialog over `parent`, on the file read again; true when its layouts were
  // saved. The layout shown when it closes becomes the chosen one.
  bool OpenEditor(QWidget* parent);

 signals:
  void LayoutsChanged();
  void ChosenChanged();

 private:
  void LoadIfNeeded();
  void Take(std::vector<TKelLayout> layouts);

  QString fFileName;
  bool fLoaded = false;
  std::string fText;  // the file as read, which a save writes the layouts into
  std::vector<TKelLayout> fLayouts;
  QStringList fProblems, fKeptOut;
  QString fChosen;
};
