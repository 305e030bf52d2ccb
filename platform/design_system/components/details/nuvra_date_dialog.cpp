/*
 * Builds the dialog once in its constructor and from then on lets the QCalendarWidget hold the
 * state: the page shown and the date selected. The arrows, the year box and clicks on days change
 * the calendar, its signals call showPage(), and that writes the month, year and headline back.
 * The selection is not cached elsewhere, so selectedDate() has to be called while the dialog still
 * exists. Cancel rejects; confirming or activating a day accepts.
 */
#include "platform/design_system/components/details/nuvra_date_dialog.h"

#include "platform/design_system/components/buttons/glyph_button.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/direction.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/label_style.h"
#include "platform/localization/calendar_localizations.h"

#include <QCalendarWidget>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QSpinBox>
#include <QVBoxLayout>

namespace nuvra::design {

// first and last must be valid and in order, as the year box and the calendar both take their
// limits from them.
NuvraDateDialog::NuvraDateDialog(const QDate& initial, const QDate& first, const QDate& last, bool arabic, QWidget* parent)
    : QDialog(parent) {
    texts_ = arabic ? IraqiMaterialLocalizationsDelegate().load(QLocale(QStringLiteral("ar")))
                    : std::make_shared<const MaterialLocalizations>();
    // Must come before layoutDirection() is read below, since the arrow icons are picked for that
    // direction.
    setLayoutDirection(arabic ? Qt::RightToLeft : Qt::LeftToRight);
    const ControlTheme theme = controlThemeFor(parent);
    auto* column = design::paddedColumn(
        this, QMargins(int(theme.spacing.lg), int(theme.spacing.md), int(theme.spacing.lg), int(theme.spacing.md)));

    help_ = makePlainLabel(texts_->datePickerHelpText(), this);
    applyLabelStyle(help_, themeFont(theme, theme.type.labelMedium), theme.onSurfaceVariant.value_or(theme.subtle));
    headline_ = makePlainLabel(QString(), this);
    applyLabelStyle(headline_, themeFont(theme, theme.type.headlineSmall), theme.onSurface);
    column->addWidget(help_);
    column->addWidget(headline_);

    auto* nav = new QHBoxLayout;
    const Qt::LayoutDirection direction = layoutDirection();
    GlyphButtonParams previous;
    previous.icon = glyphIconName(DirectionalGlyph::previous, direction);
    previous.color = theme.onSurface;
    previous.tooltip = texts_->previousMonthTooltip();
    // Copied before onPressed is set, so the two arrows share the colour while icon, tooltip and
    // callback differ.
    GlyphButtonParams next = previous;
    next.icon = glyphIconName(DirectionalGlyph::next, direction);
    next.tooltip = texts_->nextMonthTooltip();
    QPointer<NuvraDateDialog> self(this);
    previous.onPressed = [self] {
        if (self) self->calendar_->showPreviousMonth();
    };
    next.onPressed = [self] {
        if (self) self->calendar_->showNextMonth();
    };
    month_ = makePlainLabel(QString(), this);
    month_->setObjectName(QStringLiteral("date_dialog_month"));
    applyLabelStyle(month_, themeFont(theme, theme.type.titleSmall, 700), theme.onSurface);
    year_ = new QSpinBox(this);
    year_->setRange(first.year(), last.year());
    nav->addWidget(month_, 1);
    nav->addWidget(year_);
    nav->addWidget(new GlyphButton(previous, this));
    nav->addWidget(new GlyphButton(next, this));
    column->addLayout(nav);

    calendar_ = new QCalendarWidget(this);
    calendar_->setNavigationBarVisible(false);
    calendar_->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    calendar_->setLocale(arabic ? QLocale(QLocale::Arabic, QLocale::Iraq) : QLocale(QLocale::English));
    calendar_->setDateRange(first, last);
    calendar_->setSelectedDate(initial);
    calendar_->setCurrentPage(initial.year(), initial.month());
    column->addWidget(calendar_);

    auto* actions = new QHBoxLayout;
    actions->addStretch(1);
    NuvraButtonParams cancel;
    cancel.label = texts_->cancelButtonLabel();
    cancel.variant = NuvraButtonVariant::text;
    cancel.onPressed = [self] {
        if (self) self->reject();
    };
    NuvraButtonParams confirm;
    confirm.label = texts_->okButtonLabel();
    confirm.variant = NuvraButtonVariant::text;
    confirm.onPressed = [self] {
        if (self) self->accept();
    };
    cancel_ = new NuvraButton(cancel, this);
    confirm_ = new NuvraButton(confirm, this);
    actions->addWidget(cancel_);
    actions->addWidget(confirm_);
    column->addLayout(actions);

    // Connected after the range, date and page are set, so the setup itself triggers no refresh;
    // the showPage() call at the end fills the labels for the first time.
    connect(calendar_, &QCalendarWidget::currentPageChanged, this, [this] { showPage(); });
    connect(calendar_, &QCalendarWidget::selectionChanged, this, [this] { showPage(); });
    connect(calendar_, &QCalendarWidget::activated, this, [this] { accept(); });
    // Keeps the month and changes the year: with March 2024 shown, entering 2025 asks for March
    // 2025. The comparison skips a year the calendar already shows.
    connect(year_, &QSpinBox::valueChanged, this, [this](int year) {
        if (year != calendar_->yearShown()) calendar_->setCurrentPage(year, calendar_->monthShown());
    });
    showPage();
}

QDate NuvraDateDialog::selectedDate() const { return calendar_->selectedDate(); }
QString NuvraDateDialog::helpText() const { return help_->text(); }
QString NuvraDateDialog::monthTitle() const { return month_->text(); }
QString NuvraDateDialog::headline() const { return headline_->text(); }

void NuvraDateDialog::showPage() {
    // Day 1 exists in every month, so this date is valid whatever day is selected.
    const QDate page(calendar_->yearShown(), calendar_->monthShown(), 1);
    month_->setText(texts_->formatMonthYear(page));
    // The value comes from the calendar here, so the box must not report it back through
    // valueChanged as if the user had edited it.
    year_->blockSignals(true);
    year_->setValue(page.year());
    year_->blockSignals(false);
    // The headline follows the selection, not the page: after choosing 15 March and paging to
    // April, month_ says April while the headline still says 15 March.
    headline_->setText(texts_->formatFullDate(calendar_->selectedDate()));
}

}  // namespace nuvra::design
