/*
 * Lets the user set a sample count by typing or by stepping, and compares it with the expected
 * number. count_ holds the count last given by the owner; typing and the buttons never change it
 * themselves but report a wish through onChanged_. The accepted count returns through setValues(),
 * which updates the field, the buttons and the hint. Typed text is reported only on Return or when
 * the field loses focus.
 */
#include "modules/laboratory/presentation/intake/sample_count_section.h"

#include "modules/laboratory/presentation/intake/lab_intake_rules.h"
#include "modules/laboratory/presentation/intake/lab_intake_widgets.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/icon_view.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>

namespace nuvra::lab {

SampleCountSection::SampleCountSection(std::function<void(qint64)> onChanged, int step, QWidget* parent)
    : QWidget(parent),
      onChanged_(std::move(onChanged)),
      field_(new QLineEdit(QStringLiteral("1"))),
      minus_(new design::NuvraButton),
      plus_(new design::NuvraButton),
      hint_(new QWidget),
      hintIcon_(new design::IconView),
      hintText_(intakePlainLabel(QString())) {
    setObjectName(QStringLiteral("sampleCountSection"));
    auto* column = design::flushColumn(this, 10);
    column->addWidget(intakeStepHeading(step, QStringLiteral("section_sample_count"), this));

    field_->setObjectName(QStringLiteral("sampleCountField"));
    field_->setAlignment(Qt::AlignCenter);
    field_->setInputMethodHints(Qt::ImhDigitsOnly);
    // Up to three digits can be typed. Empty text is valid too, so the field can be cleared before
    // a new number, and Return on an empty field still reaches commit().
    field_->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,3}")), field_));
    field_->setFixedWidth(72);
    // The line edit's loss of focus is seen only through this filter, handled in eventFilter().
    field_->installEventFilter(this);
    connect(field_, &QLineEdit::returnPressed, this, &SampleCountSection::commit);

    auto* row = new QHBoxLayout;
    row->setSpacing(8);
    row->addWidget(minus_);
    row->addWidget(field_);
    row->addWidget(plus_);
    row->addWidget(intakePlainLabel(intakeText(QStringLiteral("lbl_samples_unit"))));
    row->addStretch(1);
    column->addLayout(row);

    auto* hintRow = design::paddedRow(hint_, QMargins(10, 6, 10, 6));
    hintRow->addWidget(hintIcon_);
    hintRow->addWidget(hintText_, 1);
    hint_->setAutoFillBackground(true);
    // Stays hidden until setValues() brings an expected count.
    hint_->hide();
    column->addWidget(hint_);
    restyleButtons();
}

void SampleCountSection::setValues(qint64 count, std::optional<qint64> expected) {
    // Text being typed stays until the parent's count itself changes.
    const bool changed = count != count_;
    // Overwritten only after the comparison above. With count_ at 3 and 12 half typed, another 3
    // leaves the text alone, while a 5 replaces it.
    count_ = count;
    if (changed && field_->text() != QString::number(count)) showCount(count);
    restyleButtons();
    hint_->setVisible(expected.has_value());
    // Without an expected count the hint is hidden already, so its old icon and text can stay.
    if (!expected) return;
    const design::ControlTheme theme = design::controlThemeFor(this);
    hintDiffers_ = count != *expected;
    const QColor tone = hintDiffers_ ? intakeTertiary(this) : theme.outline;
    hintIcon_->setIcon(hintDiffers_ ? QStringLiteral("info") : QStringLiteral("check_circle"), 18, tone);
    hintText_->setText(intakeExpectationHint(count, *expected));
    intakeColorText(hintText_, hintDiffers_ ? tone : theme.onSurfaceVariant.value_or(theme.textSecondary));
    QPalette palette = hint_->palette();
    QColor fill = tone;
    // The hint's background is its tone at 12 percent opacity, so it follows whether the counts
    // agree.
    fill.setAlphaF(0.12);
    palette.setColor(QPalette::Window, fill);
    hint_->setPalette(palette);
}

// Commits on focus loss and then passes the event on, so the line edit still does its own focus
// handling.
bool SampleCountSection::eventFilter(QObject* watched, QEvent* event) {
    if (watched == field_ && event->type() == QEvent::FocusOut) commit();
    return QWidget::eventFilter(watched, event);
}

// Text that gives no count is replaced by the last count from the owner, and nothing is reported.
void SampleCountSection::commit() {
    const std::optional<qint64> typed = intakeCountFromText(field_->text());
    if (!typed) {
        showCount(count_);
        return;
    }
    report(*typed);
}

void SampleCountSection::report(qint64 count) {
    if (onChanged_) onChanged_(count);
}

// Writes the text only and leaves count_ as it is, so the buttons can show a number before the
// owner has taken it.
void SampleCountSection::showCount(qint64 count) {
    field_->setText(QString::number(count));
    field_->setCursorPosition(int(field_->text().size()));
}

// Run again with each setValues(), because whether minus has a handler depends on the current
// count.
void SampleCountSection::restyleButtons() {
    design::NuvraButtonParams minus;
    minus.icon = QStringLiteral("remove");
    minus.isIconOnly = true;
    minus.tooltip = QStringLiteral("−");
    minus.variant = design::NuvraButtonVariant::outlined;
    // Stepping down ends at 1: from 2 the button still leads to 1, and at 1 it gets no handler.
    if (count_ >= 2) {
        minus.onPressed = [this] {
            // Shown before it is reported, because the owner may answer at once through
            // setValues() and change count_. From 5, reporting 4 first could leave count_ at 4,
            // and the field would then show 3.
            showCount(count_ - 1);
            report(count_ - 1);
        };
    }
    minus_->setParams(std::move(minus));
    design::NuvraButtonParams plus;
    plus.icon = QStringLiteral("add");
    plus.isIconOnly = true;
    plus.tooltip = QStringLiteral("+");
    plus.variant = design::NuvraButtonVariant::outlined;
    // Plus has a handler at every count, and it keeps the same order of showing first and
    // reporting second.
    plus.onPressed = [this] {
        showCount(count_ + 1);
        report(count_ + 1);
    };
    plus_->setParams(std::move(plus));
}

}  // namespace nuvra::lab
