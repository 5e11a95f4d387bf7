/*
 * Builds a right-to-left row of four caption labels, a stretch and a boxed count, and keeps them
 * in step with two sources. Any mirror change rewrites all four captions from OptionMirrors, and a
 * Totals change from StatusTotals rewrites the count; other status changes are ignored. Both are
 * shown once at construction, so the strip is filled before either signal fires.
 */
#include "mainwindow/ui/option_captions_view.h"

#include <QHBoxLayout>
#include <QLabel>

#include "mainwindow/option_mirrors.h"
#include "mainwindow/status_totals.h"
#include "mainwindow/ui/label_colors.h"
#include "platform/qt_text.h"

namespace kelvane::mainwindow::ui {
namespace {}  // namespace

OptionCaptionsView::OptionCaptionsView(const OptionMirrors& mirrors, const StatusTotals& status,
                                       QWidget* parent)
    : QWidget(parent), m_mirrors(mirrors), m_status(status) {
  setObjectName(QStringLiteral("OptionCaptions"));
  setLayoutDirection(Qt::RightToLeft);
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(6, 0, 6, 0);
  layout->setSpacing(18);
  // Labels are added in call order into a right-to-left row, so the first one, Label31, stands
  // rightmost.
  const auto add = [this, layout](const char* name) {
    QLabel* label = plainLabel(QString::fromLatin1(name), this);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    layout->addWidget(label);
    return label;
  };
  m_label31 = add("Label31");
  m_label13 = add("Label13");
  m_label17 = add("Label17");
  m_lab1 = add("Lab1");
  layout->addStretch();
  // Wana1 comes after the stretch, so it sits at the row's far left. Its minimum width and box
  // frame keep it in view even when its text is empty.
  m_wana1 = add("Wana1");
  m_wana1->setMinimumWidth(40);
  m_wana1->setAlignment(Qt::AlignCenter);
  m_wana1->setFrameShape(QFrame::Box);

  m_mirrorsConnection = mirrors.changed().connect([this](const MirrorEvent&) { showCaptions(); });
  m_statusConnection = status.changed().connect([this](StatusChange change) {
    if (change == StatusChange::Totals) showLessonsLeft();
  });
  showCaptions();
  showLessonsLeft();
}

void OptionCaptionsView::showCaptions() {
  m_label31->setText(fontTextToQString(m_mirrors.Label31()));
  m_label13->setText(fontTextToQString(m_mirrors.Label13()));
  m_label17->setText(fontTextToQString(m_mirrors.Label17()));
  m_lab1->setText(fontTextToQString(m_mirrors.Lab1()));
}

void OptionCaptionsView::showLessonsLeft() {
  const std::optional<int> left = m_status.lessonsLeft();
  // When no count is known, the box is shown empty.
  m_wana1->setText(left ? QString::number(*left) : QString());
}

}  // namespace kelvane::mainwindow::ui
