// A translator that puts every text it is asked for in brackets, installed while it lives:
// a text shown in brackets went through the translation machinery, one without did not.
#pragma once

#include <QCoreApplication>
#include <QTranslator>

class TKelMarkingTranslator : public QTranslator {
 public:
  TKelMarkingTranslator() { QCoreApplication::installTranslator(this); }
  ~TKelMarkingTranslator() override { QCoreApplication::removeTranslator(this); }

  static QString Marked(const QString& text) { return u'[' + text + u']'; }

  bool isEmpty() const override { return false; }
  QString translate(const char*, const char* source, const char* = nullptr,
                    int = -1) const override {
    return Marked(QString::fromUtf8(source));
  }
};
