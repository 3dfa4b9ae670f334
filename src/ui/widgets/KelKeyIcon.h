// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures of the keys: prepared by the build at the sizes the keys use, rendered from
// their SVGs at any other.
#pragma once

#include <QByteArray>
#include <QIcon>
#include <QPixmap>
#include <QString>

// The picture at `path` (its SVG is `svg`) at `pixels`, drawn in `ink` where the SVG has
// the keys' dark grey. From the build's layers when it prepared this size, else from the
// SVG renderer, which is loaded then; pixel for pixel the same either way.
QPixmap KeyPicture(const QString& path, const QByteArray& svg, const QColor& ink,
                   const QSize& pixels);

// The picture at `path`. A picture drawn in the keys' dark grey follows the theme: on a dark
// theme the grey gives way to the theme's button text, so the picture stays visible.
QIcon KeyIcon(const QString& path);
// The same for a picture whose SVG has been read already.
QIcon KeyIcon(const QString& path, const QByteArray& svg);
