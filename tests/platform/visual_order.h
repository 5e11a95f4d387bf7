#pragma once

#include <QFont>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QString>
#include <QTextItem>
#include <QTextLayout>
#include <QTextOption>
#include <QWidget>

#include <optional>
#include <vector>

namespace kelvane::testing {

// Where two pieces of a text stand when it is laid out as one line of a right-to-left view:
// true when the first stands left of the second. Each piece is found by the cursor place
// after its first character, inside the piece.
inline bool standsLeftOf(const QString& text, qsizetype first, qsizetype second,
                         const QFont& font) {
  QTextLayout layout(text, font);
  QTextOption option;
  option.setTextDirection(Qt::RightToLeft);
  layout.setTextOption(option);
  layout.beginLayout();
  QTextLine line = layout.createLine();
  layout.endLayout();
  return line.cursorToX(static_cast<int>(first + 1)) < line.cursorToX(static_cast<int>(second + 1));
}

// One stretch of text as a widget's painting hands it to the device: a run of one direction
// and script, in the widget's coordinates, its letters in their stored order.
struct DrawnRun {
  QString text;
  qreal left = 0;
  qreal right = 0;
  qreal baseline = 0;
};

namespace detail {

class RunRecorder final : public QPaintEngine {
 public:
  RunRecorder() : QPaintEngine(QPaintEngine::AllFeatures) {}
  std::vector<DrawnRun> runs;

  bool begin(QPaintDevice*) override { return true; }
  bool end() override { return true; }
  void updateState(const QPaintEngineState&) override {}
  void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
  void drawRects(const QRectF*, int) override {}
  void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
  void drawTextItem(const QPointF& at, const QTextItem& item) override {
    const QPointF start = state->transform().map(at);
    const QPointF end = state->transform().map(at + QPointF(item.width(), 0));
    runs.push_back({item.text(), start.x(), end.x(), start.y()});
  }
  Type type() const override { return QPaintEngine::User; }
};

class RecordingDevice final : public QPaintDevice {
 public:
  explicit RecordingDevice(QSize size) : m_size(size) {}
  mutable RunRecorder recorder;
  QPaintEngine* paintEngine() const override { return &recorder; }

 protected:
  int metric(PaintDeviceMetric metric) const override {
    switch (metric) {
      case PdmWidth:
        return m_size.width();
      case PdmHeight:
        return m_size.height();
      case PdmDpiX:
      case PdmDpiY:
      case PdmPhysicalDpiX:
      case PdmPhysicalDpiY:
        return 96;
      case PdmDepth:
        return 32;
      case PdmDevicePixelRatio:
        return 1;
      case PdmDevicePixelRatioScaled:
        return static_cast<int>(devicePixelRatioFScale());
      default:
        return 0;
    }
  }

 private:
  QSize m_size;
};

}  // namespace detail

// The text runs the widget and its children draw, where they draw them: what Qt's own
// ordering of the letters gives, not what a layout of our own would.
inline std::vector<DrawnRun> drawnRuns(QWidget& widget) {
  detail::RecordingDevice device(widget.size());
  widget.render(&device, QPoint(), QRegion(), QWidget::DrawChildren);
  return device.recorder.runs;
}

// The drawn run that holds the piece, the first of them.
inline std::optional<DrawnRun> drawnRunHolding(const std::vector<DrawnRun>& runs,
                                               const QString& piece) {
  for (const DrawnRun& run : runs) {
    if (run.text.contains(piece)) return run;
  }
  return std::nullopt;
}

}  // namespace kelvane::testing
