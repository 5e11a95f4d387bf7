#pragma once

#include <QDialog>

#include <string_view>

#include "common/observer.h"
#include "generation/fwd.h"
#include "grid/colors.h"

class QLabel;
class QPushButton;

namespace kelvane::generation::ui {

class ArrangingAnimation;

// The progress window of an arrangement run: a borderless modal panel that
// draws the engine's `Form0` (captions, the bar, the two gauges, the status
// text's layout with the animation, the elapsed time) and hands its close
// button, Esc and Ctrl+K on the close button to the engine. Places and sizes
// are the model's twips.
class Form0Window : public QDialog {
  Q_OBJECT
 public:
  Form0Window(ArrangementEngine& engine, QWidget* parent = nullptr);
  ~Form0Window() override;

  // Shows the window modally, centred on its owner, while the model is
  // shown; returns when the run has unloaded it.
  void runModal();

  QPushButton* closeButton() const { return m_command1; }
  QLabel* label(const char* name) const;
  QWidget* bar() const { return m_picture1; }
  ArrangingAnimation* animation() const { return m_animation; }

  void reject() override;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // A vertical gauge: its box, the image whose top follows the percentage,
  // and the percentage's caption.
  struct Gauge {
    QWidget* box = nullptr;
    QWidget* image = nullptr;
    QLabel* label = nullptr;
  };
  struct GaugeNames {
    const char* box;
    const char* image;
    const char* label;
  };

  void build();
  Gauge addGauge(int left, const GaugeNames& names);
  static void showGauge(const Gauge& gauge, bool visible, int imageTop,
                        std::u16string_view percent);
  void showModel();
  void startDrag();

  ArrangementEngine& m_engine;
  const Form0& m_model;

  QLabel* m_label3 = nullptr;
  QLabel* m_rowLabels[4] = {};
  QLabel* m_picture3 = nullptr;
  ArrangingAnimation* m_animation = nullptr;  // ShockwaveFlash1, in Picture3
  grid::Color m_picture3BackColor = 0;
  QLabel* m_label15 = nullptr;
  QLabel* m_l7 = nullptr;
  QLabel* m_label13 = nullptr;
  QLabel* m_l8 = nullptr;
  QWidget* m_picture1 = nullptr;
  QLabel* m_l1 = nullptr;
  QLabel* m_l6 = nullptr;
  Gauge m_orderGauge;  // Picture2, Image1, Label2
  Gauge m_fillGauge;   // Picture4, Image2, Label1
  QLabel* m_kat1 = nullptr;
  QLabel* m_label4 = nullptr;
  QPushButton* m_command1 = nullptr;
  ScopedConnection m_connection;
};

}  // namespace kelvane::generation::ui
