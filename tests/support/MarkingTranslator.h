// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A translation into a language of brackets: every text the program asks for comes back as
// "[text]", so a test sees which shown texts went through the translation machinery and
// which did not. Installed for the lifetime of the object.
#pragma once

#include <QCoreApplication>
#include <QTranslator>

class TKelMarkingTranslator : public QTranslator {
 public:
  TKelMarkingTranslator() { QCoreApplication::installTranslator(this); }
  ~TKelMarkingTranslator() override { QCoreApplication::removeTranslator(this); }
  TKelMarkingTranslator(const TKelMarkingTranslator&) = delete;
  TKelMarkingTranslator& operator=(const TKelMarkingTranslator&) = delete;

  static QString Marked(const QString& text) { return u'[' + text + u']'; }
  static bool IsMarked(const QString& text) { return text.startsWith(u'[') && text.endsWith(u']'); }

  bool isEmpty() const override { return false; }
  QString translate(const char*, const char* source, const char* = nullptr,
                    int = -1) const override {
    return source && *source ? Marked(QString::fromUtf8(source)) : QString();
  }
};
