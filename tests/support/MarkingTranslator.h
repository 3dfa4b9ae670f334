// A translation into a language of brackets: every text the program asks for comes back as
// "[text]", so a test sees which shown texts went through the translation machinery and
// which did not. Installed for the lifetime of the object.
#pragma once

#include <QCoreApplication>
#include <QTranslator>

class TMarkingTranslator : public QTranslator {
 public:
  TMarkingTranslator() { QCoreApplication::installTranslator(this); }
  ~TMarkingTranslator() override { QCoreApplication::removeTranslator(this); }
  TMarkingTranslator(const TMarkingTranslator&) = delete;
  TMarkingTranslator& operator=(const TMarkingTranslator&) = delete;

  bool isEmpty() const override { return false; }
  QString translate(const char*, const char* source, const char* = nullptr,
                    int = -1) const override {
    return source && *source ? QLatin1Char('[') + QString::fromUtf8(source) + QLatin1Char(']')
                             : QString();
  }
};

inline bool Marked(const QString& text) {
  return text.startsWith(QLatin1Char('[')) && text.endsWith(QLatin1Char(']'));
}
