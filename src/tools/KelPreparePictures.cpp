// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Prepares the program's pictures at build time, so that a start draws them without the
// SVG renderer:
//
//   kelpreparepictures OUTPUT.cpp SIZES APP_ICON.svg APP_ICON_SIZES PICTURE.svg...
//
// SIZES and APP_ICON_SIZES are pixel sizes separated by commas. Each picture drawn in the
// keys' ink becomes, at each size, the coverage of every shape's fill and stroke in drawing
// order (the ink is chosen when the picture is painted); it is kept only when painting the
// layers gives exactly the pixels the SVG renderer gives, in every grey and a few colours,
// else the program renders that one from its SVG. The program's icon is kept as the pixels
// the renderer gives at each of its sizes.
#include <QColor>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>
#include <vector>

#include "ui/widgets/KelPreparedPictures.h"

namespace {

const QByteArray kInk = "#3c3c3c";  // what the keys' pictures are drawn in

// As the program rendered a key picture from its SVG.
QImage RenderPicture(const QByteArray& svg, int size) {
  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  QSvgRenderer(svg).render(&p);
  return image;
}

// As the program rendered its icon.
QImage RenderIcon(const QByteArray& svg, int size) {
  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter p(&image);
  QSvgRenderer(svg).render(&p);
  return image;
}

struct TLayer {
  uint32_t Colour = 0;
  std::vector<uint8_t> Coverage;
};

// The fill and the stroke of every shape of a flat picture, each rendered alone.
bool SplitIntoLayers(const QByteArray& svg, int size, std::vector<TLayer>& layers, QString& why) {
  QDomDocument doc;
  if (!doc.setContent(svg)) {
    why = QStringLiteral("not readable");
    return false;
  }
  const QDomElement root = doc.documentElement();
  std::vector<QDomElement> shapes;
  for (QDomNode n = root.firstChild(); !n.isNull(); n = n.nextSibling())
    if (n.isElement()) shapes.push_back(n.toElement());
  static const QStringList kShapes = {"path", "rect",     "circle", "ellipse",
                                      "line", "polyline", "polygon"};
  for (size_t i = 0; i < shapes.size(); ++i) {
    if (!kShapes.contains(shapes[i].tagName())) {
      why = QStringLiteral("has a <%1>, not only shapes").arg(shapes[i].tagName());
      return false;
    }
    const QString fill = shapes[i].attribute("fill", root.attribute("fill", "black"));
    const QString stroke = shapes[i].attribute("stroke", root.attribute("stroke", "none"));
    for (const auto& [paint, value] : {std::pair{"fill", fill}, std::pair{"stroke", stroke}}) {
      if (value == QLatin1String("none")) continue;
      QDomDocument alone = doc.cloneNode(true).toDocument();
      QDomElement aloneRoot = alone.documentElement();
      std::vector<QDomNode> drop;
      int index = 0;
      for (QDomNode n = aloneRoot.firstChild(); !n.isNull(); n = n.nextSibling()) {
        if (!n.isElement() || index++ != int(i)) drop.push_back(n);
      }
      for (QDomNode& n : drop) aloneRoot.removeChild(n);
      QDomElement shape = aloneRoot.firstChildElement();
      shape.setAttribute("fill", paint == QLatin1String("fill") ? value : "none");
      shape.setAttribute("stroke", paint == QLatin1String("stroke") ? value : "none");

      TLayer layer;
      if (value.toLatin1() != kInk) {
        const QColor colour(value);
        if (!colour.isValid()) {
          why = QStringLiteral("paints in \"%1\"").arg(value);
          return false;
        }
        layer.Colour = 0xff000000u | colour.rgb();
      }
      const QImage image = RenderPicture(alone.toByteArray(), size);
      for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) layer.Coverage.push_back(uint8_t(qAlpha(image.pixel(x, y))));
      layers.push_back(std::move(layer));
    }
  }
  return true;
}

// Runs of uncovered pixels shrink to a byte; the rest is kept as it is.
std::vector<uint8_t> Packed(const std::vector<uint8_t>& coverage) {
  std::vector<uint8_t> packed;
  for (size_t i = 0; i < coverage.size();) {
    size_t end = i;
    if (coverage[i] == 0) {
      while (end < coverage.size() && coverage[end] == 0 && end - i < 128) ++end;
      packed.push_back(uint8_t(127 + (end - i)));
    } else {
      while (end < coverage.size() && coverage[end] != 0 && end - i < 128) ++end;
      packed.push_back(uint8_t(end - i - 1));
      packed.insert(packed.end(), coverage.begin() + i, coverage.begin() + end);
    }
    i = end;
  }
  return packed;
}

// The layers as the program reads them; `packed` holds their coverage.
TKelPreparedPicture View(const std::vector<TLayer>& layers, std::vector<TKelPreparedLayer>& out,
                         std::vector<std::vector<uint8_t>>& packed, int size) {
  out.clear();
  packed.clear();
  for (const TLayer& l : layers) packed.push_back(Packed(l.Coverage));
  for (size_t i = 0; i < layers.size(); ++i) out.push_back({layers[i].Colour, packed[i].data()});
  return {"", size, size, int(out.size()), out.data()};
}

// Painting the layers in every grey gives every value each channel can take, and the
// channels are painted alike; a few colours check that too.
bool SameAsTheRenderer(const QByteArray& svg, int size, const std::vector<TLayer>& layers,
                       QString& why) {
  std::vector<TKelPreparedLayer> view;
  std::vector<std::vector<uint8_t>> packed;
  const TKelPreparedPicture picture = View(layers, view, packed, size);
  std::vector<QRgb> inks;
  for (int v = 0; v < 256; ++v) inks.push_back(qRgb(v, v, v));
  for (QRgb c : {0x800000u, 0xff0000u, 0x000080u, 0x3c3c3cu, 0x12ab7fu, 0xfedcbau})
    inks.push_back(c);
  for (QRgb ink : inks) {
    QByteArray coloured = svg;
    coloured.replace(kInk, QColor(ink).name().toLatin1());
    if (RenderPicture(coloured, size) != ComposePreparedPicture(picture, ink)) {
      why = QStringLiteral("its layers differ from the renderer in %1").arg(QColor(ink).name());
      return false;
    }
  }
  return true;
}

QList<int> Sizes(const char* text) {
  QList<int> sizes;
  for (const QString& s : QString::fromLatin1(text).split(',')) sizes << s.toInt();
  return sizes;
}

QByteArray ReadFile(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    std::fprintf(stderr, "kelpreparepictures: cannot read %s\n", qPrintable(path));
    std::exit(1);
  }
  return file.readAll();
}

void Bytes(QByteArray& out, const uint8_t* data, qsizetype count) {
  for (qsizetype i = 0; i < count; ++i) {
    out += QByteArray::number(data[i]);
    out += (i % 32 == 31) ? ",\n" : ",";
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 5) {
    std::fprintf(stderr,
                 "usage: kelpreparepictures OUTPUT.cpp SIZES APP_ICON.svg APP_ICON_SIZES "
                 "PICTURE.svg...\n");
    return 2;
  }
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);

  struct TPrepared {
    QString Name;
    int Size;
    std::vector<TLayer> Layers;
  };
  std::vector<TPrepared> prepared;
  // Smallest sizes first: a start at scale 1 reads only the start of the table.
  for (int size : Sizes(argv[2])) {
    for (int i = 5; i < argc; ++i) {
      const QByteArray svg = ReadFile(QString::fromLocal8Bit(argv[i]));
      const QString name = QFileInfo(QString::fromLocal8Bit(argv[i])).fileName();
      if (!svg.contains(kInk)) continue;  // a picture in colours of its own, never inked
      TPrepared p{name, size, {}};
      QString why;
      if (SplitIntoLayers(svg, size, p.Layers, why) &&
          SameAsTheRenderer(svg, size, p.Layers, why)) {
        prepared.push_back(std::move(p));
      } else {
        std::fprintf(stderr,
                     "kelpreparepictures: %s at %d pixels %s; it is rendered from its SVG\n",
                     qPrintable(name), size, qPrintable(why));
      }
    }
  }

  QByteArray out =
      "// Made by kelpreparepictures from the pictures' SVGs when the program is built.\n"
      "#include \"ui/widgets/KelPreparedPictures.h\"\n\nnamespace {\n\n"
      "const uint8_t kCoverage[] = {\n";
  qsizetype offset = 0;
  QByteArray layers = "const TKelPreparedLayer kLayers[] = {\n";
  QByteArray pictures = "const TKelPreparedPicture KelPreparedPictures[] = {\n";
  int layerIndex = 0;
  for (const TPrepared& p : prepared) {
    pictures += QStringLiteral("    {\"%1\", %2, %2, %3, kLayers + %4},\n")
                    .arg(p.Name)
                    .arg(p.Size)
                    .arg(p.Layers.size())
                    .arg(layerIndex)
                    .toLatin1();
    for (const TLayer& l : p.Layers) {
      const std::vector<uint8_t> packed = Packed(l.Coverage);
      Bytes(out, packed.data(), qsizetype(packed.size()));
      layers += QStringLiteral("    {0x%1u, kCoverage + %2},\n")
                    .arg(l.Colour, 8, 16, QLatin1Char('0'))
                    .arg(offset)
                    .toLatin1();
      offset += qsizetype(packed.size());
      ++layerIndex;
    }
  }
  out += "0};\n\n";
  layers += "    {0, nullptr}};\n\n";
  pictures += "    {nullptr, 0, 0, 0, nullptr}};\n";

  const QByteArray icon = ReadFile(QString::fromLocal8Bit(argv[3]));
  QByteArray icons = "const TKelPreparedImage KelPreparedAppIcons[] = {\n";
  const QList<int> iconSizes = Sizes(argv[4]);
  for (int size : iconSizes) {
    const QImage image = RenderIcon(icon, size);
    const QByteArray packed = qCompress(
        QByteArray(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes()));
    out += QStringLiteral("const uchar kAppIcon%1[] = {\n").arg(size).toLatin1();
    Bytes(out, reinterpret_cast<const uint8_t*>(packed.constData()), packed.size());
    out += "0};\n\n";
    icons +=
        QStringLiteral("    {%1, %1, kAppIcon%1, %2},\n").arg(size).arg(packed.size()).toLatin1();
  }
  icons += "};\n";

  out += layers + "}  // namespace\n\n" + pictures;
  out +=
      QStringLiteral("const int KelPreparedPictureCount = %1;\n\n").arg(prepared.size()).toLatin1();
  out += icons;
  out +=
      QStringLiteral("const int KelPreparedAppIconCount = %1;\n").arg(iconSizes.size()).toLatin1();

  QFile file(QString::fromLocal8Bit(argv[1]));
  if (!file.open(QIODevice::WriteOnly) || file.write(out) != out.size() || !file.flush()) {
    std::fprintf(stderr, "kelpreparepictures: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
