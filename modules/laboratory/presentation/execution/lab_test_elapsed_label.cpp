/*
 * Shows how long a test has been running or how long it took, and hides itself when neither can be
 * told. Two free functions decide the text and whether it changes with time; the widget applies
 * them. Each new test goes through syncTicker and then redraw, and later ticks repeat only the
 * redraw.
 */
#include "modules/laboratory/presentation/execution/lab_test_elapsed_label.h"

#include "modules/laboratory/presentation/execution/lab_elapsed_ticker.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/icon_view.h"

#include <QHBoxLayout>
#include <QLabel>

namespace nuvra::lab {

std::optional<LabElapsedLabelText> labElapsedLabelText(const LaboratoryTestDTO& test, const QDateTime& nowUtc) {
    if (!test.startedAt || !test.startedAt->isValid()) return std::nullopt;
    const auto since = [&](const QDateTime& end) {
        // A start at 08:00 UTC and an end at 09:30 UTC give 5400 seconds to format.
        return TranslationArgs{
            {QStringLiteral("duration"), labFormatDuration(std::chrono::seconds(test.startedAt->toUTC().secsTo(end.toUTC())))}};
    };
    if (test.status == LabTestStatus::inProgress)
        return LabElapsedLabelText{{QStringLiteral("lbl_in_progress_since"), since(nowUtc)}, true};
    // A completed test without a valid end gets no text, as its duration is unknown.
    if (test.status == LabTestStatus::completed && test.completedAt && test.completedAt->isValid()) {
        return LabElapsedLabelText{{QStringLiteral("lbl_took_duration"), since(*test.completedAt)}, false};
    }
    return std::nullopt;
}

// Must match the in-progress branch of labElapsedLabelText; otherwise a running time would stand
// still or a fixed one would be redrawn for nothing.
bool labElapsedLabelTicks(const LaboratoryTestDTO& test) {
    return test.status == LabTestStatus::inProgress && test.startedAt && test.startedAt->isValid();
}

LabTestElapsedLabel::LabTestElapsedLabel(LaboratoryTestDTO test, QWidget* parent)
    : QWidget(parent), test_(std::move(test)), icon_(new design::IconView(this)), label_(new QLabel(this)) {
    setObjectName(QStringLiteral("lab.test_elapsed_label"));
    auto* row = design::flushRow(this, 4);
    row->addWidget(icon_);
    row->addWidget(label_, 1);
    label_->setTextFormat(Qt::PlainText);
    // The ticker is one shared instance, so the hold check keeps a label with a fixed time from
    // redrawing on its ticks.
    connect(&LabElapsedTicker::instance(), &LabElapsedTicker::tick, this, [this] {
        if (hold_) redraw();
    });
    syncTicker();
    redraw();
}

// Defined here because the header only forward-declares LabElapsedTickerHold, and unique_ptr needs
// the complete type to delete it.
LabTestElapsedLabel::~LabTestElapsedLabel() = default;

void LabTestElapsedLabel::setTest(LaboratoryTestDTO test) {
    test_ = std::move(test);
    syncTicker();
    redraw();
}

QString LabTestElapsedLabel::text() const { return label_->text(); }

void LabTestElapsedLabel::syncTicker() {
    if (labElapsedLabelTicks(test_)) {
        // An existing hold is kept when one running test replaces another.
        if (!hold_) hold_ = std::make_unique<LabElapsedTickerHold>();
    } else {
        hold_.reset();
    }
}

void LabTestElapsedLabel::redraw() {
    const std::optional<LabElapsedLabelText> shown = labElapsedLabelText(test_, LabElapsedTicker::instance().clock().now());
    // Visibility is set on each redraw, so a label hidden for one test comes back when setTest
    // brings one with a duration.
    setVisible(shown.has_value());
    if (!shown) return;
    const design::ControlTheme theme = design::controlThemeFor(this);
    const QColor color = shown->running ? theme.info : theme.textSecondary;
    icon_->setIcon(QStringLiteral("schedule"), 14, color);
    label_->setText(labTranslate(shown->text));
    label_->setStyleSheet(QStringLiteral("color:%1;font-size:12px;").arg(color.name()));
}

}  // namespace nuvra::lab
