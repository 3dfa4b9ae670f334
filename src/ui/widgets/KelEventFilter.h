// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// An event filter made of a function, so each concern keeps its code in one place.
#pragma once

#include <QObject>
#include <functional>

class TKelEventFilter : public QObject {
 public:
  using TFilter = std::function<bool(QObject*, QEvent*)>;
  TKelEventFilter(TFilter filter, QObject* parent) : QObject(parent), fFilter(std::move(filter)) {}
  bool eventFilter(QObject* watched, QEvent* event) override { return fFilter(watched, event); }

 private:
  TFilter fFilter;
};
