#pragma once

#include <QFont>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QString>
#include <QStringList>
#include <QTextItem>
#include <QTextLayout>
#include <QTextOption>
#include <QWidget>

#include <cmath>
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

// The runs drawn on the line of the first run that holds the piece, for a text that wraps.
inline std::vector<DrawnRun> runsOnLineOf(const std::vector<DrawnRun>& runs, const QString& piece) {
  const std::optional<DrawnRun> held = drawnRunHolding(runs, piece);
  std::vector<DrawnRun> line;
  if (!held) return line;
  for (const DrawnRun& run : runs) {
    if (std::abs(run.baseline - held->baseline) < 0.5) line.push_back(run);
  }
  return line;
}

// Nothing when the pieces stand one after another from left to right as the runs holding
// them are drawn; otherwise what stood out of order, to show. Two pieces of one run stand
// in the run's own direction.
inline QString outOfLeftToRightOrder(const std::vector<DrawnRun>& runs, const QStringList& pieces) {
  QString drawn;
  for (const DrawnRun& run : runs) {
    drawn += QStringLiteral("[%1 %2..%3] ").arg(run.text).arg(run.left).arg(run.right);
  }
  std::optional<DrawnRun> before;
  QString beforePiece;
  for (const QString& piece : pieces) {
    const std::optional<DrawnRun> run = drawnRunHolding(runs, piece);
    if (!run) return piece + QStringLiteral(" not drawn: ") + drawn;
    bool inOrder = true;
    if (before && before->text == run->text && before->left == run->left) {
      const bool followsInText = run->text.indexOf(beforePiece) < run->text.indexOf(piece);
      inOrder = followsInText != run->text.isRightToLeft();
    } else if (before) {
      inOrder = before->right <= run->left + 0.5;
    }
    if (!inOrder) return beforePiece + QStringLiteral(" not left of ") + piece + u':' + drawn;
    before = run;
    beforePiece = piece;
  }
  return {};
}

}  // namespace kelvane::testing
