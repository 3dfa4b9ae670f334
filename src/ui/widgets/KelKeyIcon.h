// The pictures of the keys, rendered from their SVGs at every size.
#pragma once

#include <QIcon>
#include <QString>

// The picture at `path`. A picture drawn in the keys' dark grey follows the theme: on a dark
// theme the grey gives way to the theme's button text, so the picture stays visible.
QIcon KeyIcon(const QString& path);
