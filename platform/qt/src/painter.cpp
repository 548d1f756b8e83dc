#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QImageReader>
#include <QPainter>

#include <cmath>
#include <map>
#include <vector>

#include "platform/qt/frame.h"

namespace platform::qt {

QImage ReadPng(const QString& path) {
  QImageReader reader(path, "png");
  // Without this the reader still offers the file to every plugin before its own handler.
  reader.setAutoDetectImageFormat(false);
  return reader.read();
}

QImage LoadPicture(const std::string& name, qreal ratio) {
  // A bare name is one of the bitmaps; one with a folder ("icons/sorvanta-64") any picture
  // of the data folder.
  const bool inFolder = name.find('/') != std::string::npos;
  const QString base = QString::fromStdString(DataDirectory() + (inFolder ? "/" : "/bitmaps/") + name);
  if (ratio > 1.25) {
    QImage image = ReadPng(base + "@2x.png");
    if (!image.isNull()) {
      image = image.convertToFormat(QImage::Format_ARGB32);
      image.setDevicePixelRatio(2);
      return image;
    }
  }
  return ReadPng(base + ".png").convertToFormat(QImage::Format_ARGB32);
}

namespace {

QColor ToQt(Color c) { return QColor(c.r, c.g, c.b); }

// The faces of the drawings resolved to fonts every Linux desktop has.
QString FamilyOf(const std::string& face) {
  if (face == "Times") return QStringLiteral("Liberation Serif");
  if (face == "MS Sans Serif") return QStringLiteral("Liberation Sans");
  return QString::fromStdString(face);
}

const QImage& Picture(const std::string& name, qreal ratio) {
  static std::map<std::pair<std::string, bool>, QImage> cache;
  const bool sharp = ratio > 1.25;
  auto it = cache.find({name, sharp});
  if (it == cache.end()) it = cache.emplace(std::pair{name, sharp}, LoadPicture(name, ratio)).first;
  return it->second;
}

// The dimmed look of a disabled picture: its dark strokes as a grey stipple on the face.
QImage Dimmed(const QImage& source) {
  QImage out(source.size(), QImage::Format_ARGB32);
  out.setDevicePixelRatio(source.devicePixelRatio());
  out.fill(Qt::transparent);
  for (int y = 0; y < source.height(); ++y) {
    for (int x = 0; x < source.width(); ++x) {
      const QColor c = source.pixelColor(x, y);
      if (c.alpha() < 128) continue;
      const int luma = (c.red() * 30 + c.green() * 59 + c.blue() * 11) / 100;
      if (luma < 150)
        out.setPixelColor(x, y, QColor(128, 128, 128));
      else if (luma > 230 && ((x + y) % 2 == 0))
        out.setPixelColor(x, y, QColor(255, 255, 255));
    }
  }
  return out;
}

class QtPainter final : public Painter {
 public:
  explicit QtPainter(QPainter& p) : m_p(p) {
    m_p.setRenderHint(QPainter::Antialiasing, false);
    m_p.setRenderHint(QPainter::TextAntialiasing, true);
    m_p.setBackgroundMode(Qt::TransparentMode);
  }
  void SetPen(Color c) override {
    // One logical pixel wide: on a dense screen the line follows its true path at device
    // pixels with the weight it has at 1x, and meets the outlines it met there, so that
    // fills stay inside. At 1x the one-pixel cosmetic pen, as always.
    const bool dense = m_p.device() != nullptr && m_p.device()->devicePixelRatioF() > 1.25;
    QPen pen(ToQt(c), dense ? 1 : 0);
    if (dense) pen.setCapStyle(Qt::SquareCap);
    m_p.setPen(pen);
  }
  void SetNoPen() override { m_p.setPen(Qt::NoPen); }
  void SetBrush(Color c) override { m_p.setBrush(ToQt(c)); }
  void SetNoBrush() override { m_p.setBrush(Qt::NoBrush); }
  void SetFont(const FontSpec& f) override {
    QFont font(FamilyOf(f.face));
    // A positive height is the whole cell; a character height leaves out the leading.
    const int pixels = f.height < 0 ? -f.height : std::max(1, f.height * 5 / 6);
    font.setPixelSize(pixels);
    font.setStyleHint(f.fixedPitch ? QFont::TypeWriter : QFont::AnyStyle);
    m_p.setFont(font);
  }
  void SetTextColor(Color c) override { m_text = ToQt(c); }
  void Rectangle(int l, int t, int r, int b) override {
    if (r <= l || b <= t) return;
    if (m_p.pen().style() == Qt::NoPen) {
      if (m_p.brush().style() != Qt::NoBrush) m_p.fillRect(QRect(l, t, r - l, b - t), m_p.brush());
      return;
    }
    m_p.drawRect(QRect(l, t, r - l - 1, b - t - 1));
  }
  void Ellipse(int l, int t, int r, int b) override { m_p.drawEllipse(QRect(l, t, r - l - 1, b - t - 1)); }
  void Pie(int l, int t, int r, int b, int x1, int y1, int x2, int y2) override {
    const QRectF box(l, t, r - l - 1, b - t - 1);
    const QPointF c = box.center();
    // Qt counts angles counter-clockwise with y upwards, in sixteenths of a degree.
    const double a1 = std::atan2(c.y() - y1, x1 - c.x()) * 180 / M_PI;
    double a2 = std::atan2(c.y() - y2, x2 - c.x()) * 180 / M_PI;
    double span = a2 - a1;
    if (span <= 0) span += 360;
    m_p.drawPie(box, static_cast<int>(std::lround(a1 * 16)), static_cast<int>(std::lround(span * 16)));
  }
  void FloodFill(int x, int y, Color border) override {
    // Only an image can be read back: the frame paints into one.
    auto* image = dynamic_cast<QImage*>(m_p.device());
    if (image == nullptr) return;
    const QRgb stop = QColor(border.r, border.g, border.b).rgb();
    const QRgb fill = m_p.brush().color().rgb();
    const auto open = [&](QPoint p) {
      const QRgb here = image->pixel(p);
      return (here & 0xFFFFFF) != (stop & 0xFFFFFF) && here != fill;
    };
    // The seed is a logical pixel, on a dense screen several device pixels of which a
    // border drawn at device pixels may take some: the fill starts from the first one
    // left open (one side of a border crossing it, never both), and walks device pixels.
    const qreal ratio = image->devicePixelRatio();
    const QRect seed = QRect(QPoint(static_cast<int>(std::floor(x * ratio)), static_cast<int>(std::floor(y * ratio))),
                             QPoint(static_cast<int>(std::ceil((x + 1) * ratio)) - 1,
                                    static_cast<int>(std::ceil((y + 1) * ratio)) - 1)) &
                       image->rect();
    std::vector<QPoint> todo;
    for (int sy = seed.top(); sy <= seed.bottom(); ++sy)
      for (int sx = seed.left(); sx <= seed.right(); ++sx)
        if (todo.empty() && open({sx, sy})) todo.push_back({sx, sy});
    if (todo.empty()) return;
    const QPen pen = m_p.pen();
    const QBrush brush = m_p.brush();
    const QFont font = m_p.font();
    m_p.end();  // pixels are written directly; the painter resumes afterwards
    while (!todo.empty()) {
      const QPoint p = todo.back();
      todo.pop_back();
      if (!image->rect().contains(p) || !open(p)) continue;
      image->setPixel(p, fill);
      todo.push_back({p.x() + 1, p.y()});
      todo.push_back({p.x() - 1, p.y()});
      todo.push_back({p.x(), p.y() + 1});
      todo.push_back({p.x(), p.y() - 1});
    }
    m_p.begin(image);
    m_p.setRenderHint(QPainter::Antialiasing, false);
    m_p.setBackgroundMode(Qt::TransparentMode);
    m_p.setPen(pen);
    m_p.setBrush(brush);
    m_p.setFont(font);
  }
  void MoveTo(int x, int y) override {
    m_x = x;
    m_y = y;
  }
  void LineTo(int x, int y) override {
    // The end point itself is not drawn: step back one pixel along the line.
    const int dx = (x > m_x) - (x < m_x), dy = (y > m_y) - (y < m_y);
    if (dx != 0 || dy != 0) m_p.drawLine(m_x, m_y, x - dx, y - dy);
    m_x = x;
    m_y = y;
  }
  void TextOut(int x, int y, std::string_view text) override {
    const QString s = QString::fromUtf8(text.data(), static_cast<int>(text.size()));
    const QPen pen = m_p.pen();
    m_p.setPen(m_text);
    m_p.drawText(QPoint(x, y + QFontMetrics(m_p.font()).ascent()), s);
    m_p.setPen(pen);
  }
  void DrawTextCentered(const Rect& r, std::string_view text) override {
    const QString s = QString::fromUtf8(text.data(), static_cast<int>(text.size()));
    const QPen pen = m_p.pen();
    m_p.setPen(m_text);
    m_p.drawText(QRect(r.left, r.top, r.right - r.left, r.bottom - r.top), Qt::AlignHCenter | Qt::AlignTop, s);
    m_p.setPen(pen);
  }
  int TextWidth(std::string_view text) override {
    return QFontMetrics(m_p.font()).horizontalAdvance(QString::fromUtf8(text.data(), static_cast<int>(text.size())));
  }
  void DrawBitmap(const std::string& name, int x, int y, BitmapMode mode) override {
    const QImage& image = Picture(name, m_p.device()->devicePixelRatioF());
    if (image.isNull()) return;
    m_p.drawImage(QPoint(x, y), mode == BitmapMode::Dimmed ? Dimmed(image) : image);
  }
  void SetClip(const Rect* r) override {
    if (r == nullptr)
      m_p.setClipping(false);
    else
      m_p.setClipRect(QRect(r->left, r->top, r->right - r->left, r->bottom - r->top));
  }

 private:
  QPainter& m_p;
  QColor m_text = Qt::black;
  int m_x = 0, m_y = 0;
};

}  // namespace

std::unique_ptr<Painter> MakePainter(QPainter& painter) { return std::make_unique<QtPainter>(painter); }

}  // namespace platform::qt
