#include <QFontMetricsF>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <memory>

#include "common/twips.h"
#include "generation/arrangement_texts.h"
#include "generation/ui/arranging_animation.h"
#include "generation/ui/form0_window.h"
#include "headless_arranger.h"
#include "platform/qt_text.h"
#include "school_generator.h"

using namespace kelvane;
using generation::ui::Form0Window;

namespace {

// A run of a small school on the virtual clock, its window shown (not
// modally, so that the test drives it).
struct ShownRun {
  explicit ShownRun(const std::filesystem::path& folder) : arranger(folder) {
    arranger.load(tools::generateSchool({3, 2, 6, 1, false, 24}));
    started = arranger.engine().StartArrangement() == generation::StartOutcome::Started;
    window = std::make_unique<Form0Window>(arranger.engine());
    window->show();
  }

  const generation::Form0& model() { return arranger.engine().form0(); }

  tools::HeadlessArranger arranger;
  bool started = false;
  std::unique_ptr<Form0Window> window;
};

// How many colours the picture holds.
int colorCount(const QImage& image) {
  QSet<QRgb> colors;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) colors.insert(image.pixel(x, y));
  }
  return static_cast<int>(colors.size());
}

QString shown(const std::u16string& caption) {
  return fontTextToQString(caption).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

// The shown captions of the window that are not whole: the letters of the
// text, laid out as its label lays it out, need more room than the label
// has, or a shown control standing above the label covers some of them.
QStringList captionsNotWhole(const QWidget& window) {
  QStringList found;
  const QObjectList& children = window.children();
  for (int i = 0; i < children.size(); ++i) {
    const auto* label = qobject_cast<const QLabel*>(children[i]);
    if (label == nullptr || !label->isVisible() || label->text().isEmpty()) continue;
    const QString text = label->text();
    const int flags =
        static_cast<int>(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
    const QFontMetricsF metrics(label->font());
    const QRectF box = label->contentsRect();
    const QRectF lines = metrics.boundingRect(box, flags, text);
    // The letters: the lines less the empty room above the first line's
    // letters and below the last line's.
    const QRectF letters = metrics.tightBoundingRect(QString(text).replace(u'\n', u' '));
    const QRectF ink = lines.adjusted(0, metrics.ascent() + letters.top(), 0,
                                      -(metrics.descent() - letters.bottom()));
    const QString name = label->objectName();
    if (ink.width() > box.width() + 0.5 || ink.top() < box.top() - 0.5 ||
        ink.bottom() > box.bottom() + 1.5) {
      found << u"%1 \"%2\" needs %3 x %4 px in %5 x %6"_qs.arg(name, text)
                   .arg(ink.width())
                   .arg(ink.height())
                   .arg(box.width())
                   .arg(box.height());
    }
    const QRectF inWindow = ink.translated(label->pos()).intersected(QRectF(label->geometry()));
    for (int j = i + 1; j < children.size(); ++j) {
      const auto* above = qobject_cast<const QWidget*>(children[j]);
      if (above == nullptr || !above->isVisible()) continue;
      if (QRectF(above->geometry()).intersects(inWindow)) {
        found << u"%1 \"%2\" is covered by %3"_qs.arg(name, text, above->objectName());
      }
    }
  }
  return found;
}

}  // namespace

class Form0WindowTest : public QObject {
  Q_OBJECT

 private:
  QTemporaryDir m_folder;

  std::filesystem::path folder(const std::string& name) const {
    return std::filesystem::path(m_folder.path().toStdString()) / name;
  }

  void compareWithModel(ShownRun& run) {
    Form0Window& window = *run.window;
    const generation::Form0& model = run.model();
    QCOMPARE(window.label("Label3")->text(), shown(model.Label3()));
    QCOMPARE(window.label("L7")->text(), shown(model.L7()));
    QCOMPARE(window.label("L7")->isVisible(), model.L7Visible());
    QCOMPARE(window.label("L1")->text(), toQString(model.L1()));
    QCOMPARE(window.label("L6")->text(), toQString(model.L6()));
    QCOMPARE(window.label("L6")->isVisible(), model.L6Visible());
    QCOMPARE(window.label("L8")->text(), shown(model.L8()));
    QCOMPARE(window.label("L2")->text(), shown(model.rowLabel(generation::RowLabel::Teacher)));
    QCOMPARE(window.label("L5")->text(), shown(model.rowLabel(generation::RowLabel::ClassText)));
    QCOMPARE(window.bar()->isVisible(), model.barVisible());
    QCOMPARE(window.bar()->width(), twipsToPixels(model.barWidth()));
    QCOMPARE(window.label("Label4")->isVisible(), model.elapsedVisible());
    QCOMPARE(window.label("Label4")->text(), toQString(model.Label4()));
    QCOMPARE(window.label("Picture3")->isVisible(), model.statusLayout().animationShown);
    QCOMPARE(window.label("L7")->y(), twipsToPixels(model.statusLayout().top));
    QCOMPARE(window.label("Label2")->isVisible(), model.orderGaugeVisible());
    QCOMPARE(window.label("Label2")->text(), toQString(model.Label2()));
    QCOMPARE(window.findChild<QWidget*>(QStringLiteral("Image1"))->y(),
             twipsToPixels(model.Image1Top()));
    QCOMPARE(window.label("Label1")->isVisible(), model.fillGaugeVisible());
    QCOMPARE(window.findChild<QWidget*>(QStringLiteral("Image2"))->y(),
             twipsToPixels(model.Image2Top()));
  }

 private slots:
  void drawsWhatTheModelHolds() {
    ShownRun run(folder("draws"));
    QVERIFY(run.started);
    QCOMPARE(run.window->size(), QSize(twipsToPixels(generation::kForm0Width),
                                       twipsToPixels(generation::kForm0Height)));
    QCOMPARE(run.window->closeButton()->text(), toQString(generation::kCloseButtonCaption));
    // The preparation's countdown: the text layout, no bar; its ڕ a real letter.
    QCOMPARE(run.window->label("L7")->text(), QStringLiteral("تكايه... چهند چركهيهك چاوهڕوانبه"));
    compareWithModel(run);

    // Into the day-by-day placement: the bar grows, the row shown changes.
    run.arranger.runUntil([&] { return run.model().barVisible() && run.model().barWidth() > 300; });
    QVERIFY(!run.model().rowLabel(generation::RowLabel::Teacher).empty());
    compareWithModel(run);

    // The repair: the animation layout and the order search's gauge.
    QVERIFY(run.arranger.runUntil(
        [&] { return run.model().orderGaugeVisible() && !run.model().Label2().empty(); }));
    QVERIFY(run.window->label("Picture3")->isVisible());
    compareWithModel(run);

    // The result: the elapsed time, the finish caption.
    QVERIFY(run.arranger.runUntilResult());
    compareWithModel(run);
    QVERIFY(run.window->label("Label4")->isVisible());
    QVERIFY(run.window->label("L7")->text().startsWith(toQString(generation::kFinished)));
  }

  // Through a whole run, at every step: the countdowns, the day-by-day
  // placement, the sweeps with the repair text in the animation layout, the
  // fill passes and the result.
  void everyCaptionIsWholeInEveryLayout() {
    ShownRun run(folder("whole"));
    QVERIFY(run.started);
    QStringList found;
    bool repairTextShown = false;
    bool orderGaugeShown = false;
    const auto look = [&] {
      for (const QString& fault : captionsNotWhole(*run.window)) {
        if (!found.contains(fault)) found << fault;
      }
      const generation::Form0& model = run.model();
      if (model.statusLayout().animationShown && model.L7().starts_with(generation::kRepairFirst)) {
        repairTextShown = true;
      }
      if (model.orderGaugeVisible() && !model.Label2().empty()) orderGaugeShown = true;
      return model.elapsedVisible();
    };
    QVERIFY(run.arranger.runUntil(look));
    QVERIFY(repairTextShown);
    QVERIFY(orderGaugeShown);
    QVERIFY2(found.isEmpty(), qPrintable(found.mid(0, 12).join(u"\n"_qs)));
  }

  void closingHandsTheRunToItsEnd_data() {
    QTest::addColumn<int>("way");
    QTest::addColumn<bool>("schoolRule");
    QTest::newRow("close button") << 0 << true;
    QTest::newRow("Esc") << 1 << true;
    QTest::newRow("Ctrl+K on the close button") << 2 << false;
  }

  void closingHandsTheRunToItsEnd() {
    QFETCH(int, way);
    QFETCH(bool, schoolRule);
    ShownRun run(folder("close" + std::to_string(way)));
    QVERIFY(run.started);
    run.arranger.advance(2.5);
    QVERIFY(run.arranger.engine().running());

    if (way == 0) QTest::mouseClick(run.window->closeButton(), Qt::LeftButton);
    if (way == 1) QTest::keyClick(run.window.get(), Qt::Key_Escape);
    if (way == 2) QTest::keyClick(run.window->closeButton(), Qt::Key_K, Qt::ControlModifier);
    QVERIFY(!run.arranger.engine().running());
    QCOMPARE(run.window->label("L7")->text(), toQString(generation::kClosedCaption));
    QVERIFY(run.window->isVisible());

    // One second later the run ends and the window goes.
    QVERIFY(run.arranger.runUntil([&] { return !run.model().loaded(); }, 5));
    QVERIFY(!run.window->isVisible());
    QCOMPARE(run.arranger.host.handBacks, 1);
    QCOMPARE(run.arranger.host.schoolRuleRuns, schoolRule ? 1 : 0);
  }

  // The animation plays in its panel only while the animation layout shows
  // it: lessons filling a week on the load's background colour, inside the
  // panel's own colour.
  void theAnimationPlaysOnlyInTheAnimationLayout() {
    ShownRun run(folder("animation"));
    QVERIFY(run.started);
    QVERIFY(QTest::qWaitForWindowExposed(run.window.get()));
    generation::ui::ArrangingAnimation* animation = run.window->animation();
    QCOMPARE(animation->parentWidget(), run.window->label("Picture3"));
    QVERIFY(!run.model().statusLayout().animationShown);
    QVERIFY(!animation->running());

    QVERIFY(run.arranger.runUntil([&] { return run.model().statusLayout().animationShown; }));
    QVERIFY(animation->running());
    const QImage first = animation->grab().toImage();
    QCOMPARE(first.pixelColor(0, 0), QColor(153, 156, 179));
    QVERIFY(colorCount(first) > 3);
    const QImage panel = run.window->label("Picture3")->grab().toImage();
    QCOMPARE(panel.pixelColor(0, 0), QColor(231, 132, 117));
    QCOMPARE(animation->geometry(), run.window->label("Picture3")->rect().adjusted(2, 2, -2, -2));
    // A lesson placed changes the picture.
    QTRY_VERIFY(animation->frame() >= 2);
    QVERIFY(animation->grab().toImage() != first);

    run.window->hide();
    QVERIFY(!animation->running());
  }

  // Only the run closes the window: the window system's close does nothing.
  void theWindowSystemsCloseIsRefused() {
    ShownRun run(folder("refused"));
    QVERIFY(!run.window->close());
    QVERIFY(run.window->isVisible());
    QVERIFY(run.arranger.engine().running());
    run.arranger.engine().CancelArrangement();
  }
};

QTEST_MAIN(Form0WindowTest)
#include "form0_window_test.moc"
