/*
 * Builds a card that summarises what an intake will create and lets callers read back what it
 * shows. The constructor lays out the fixed parts once: a heading, an empty column for rows and a
 * tinted hint. setInputs then discards the rows and rebuilds them from one set of inputs, noting
 * each value label under its text key. The lookups answer from those notes, so they reflect the
 * most recent setInputs call and find nothing before the first one.
 */
#include "modules/laboratory/presentation/intake/intake_review_section.h"

#include "modules/laboratory/presentation/hubs/lab_status_pill.h"
#include "modules/laboratory/presentation/intake/lab_intake_rules.h"
#include "modules/laboratory/presentation/intake/lab_intake_widgets.h"
#include "platform/design_system/support/clear_layout.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flow_layout.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/icon_view.h"
#include "platform/localization/platform_localization_engine.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace nuvra::lab {

namespace {

// Keeps a row in place with a dash for an empty code, so the reader sees that nothing was entered.
QString dashWhenEmpty(const QString& code) { return code.isEmpty() ? QStringLiteral("—") : code; }

}  // namespace

// rows_ and hint_ start without a parent. They get one when rows_ is added to the card's column
// and hint_ to the hint row, and Qt's parent ownership then frees them.
IntakeReviewSection::IntakeReviewSection(QWidget* parent)
    : QWidget(parent), rows_(new QVBoxLayout), hint_(intakePlainLabel(QString())) {
    setObjectName(QStringLiteral("intakeReviewSection"));
    const design::ControlTheme theme = design::controlThemeFor(this);
    QVBoxLayout* column = intakeSectionCard(this, 8);
    auto* head = new QHBoxLayout;
    auto* icon = new design::IconView;
    icon->setIcon(QStringLiteral("summarize"), 20, theme.primary);
    auto* title = intakePlainLabel(intakeText(QStringLiteral("section_intake_review")));
    intakeEmphasize(title, true, 1.05);
    intakeColorText(title, theme.primary);
    head->addWidget(icon);
    head->addWidget(title, 1);
    column->addLayout(head);
    column->addWidget(intakeDivider(this));
    rows_->setSpacing(6);
    column->addLayout(rows_);

    auto* hintBox = new QWidget;
    auto* hintRow = design::paddedRow(hintBox, QMargins(8, 6, 8, 6));
    auto* bulb = new design::IconView;
    bulb->setIcon(QStringLiteral("lightbulb"), 16, theme.secondary);
    hintRow->addWidget(bulb, 0, Qt::AlignTop);
    hint_->setObjectName(QStringLiteral("intakeReviewHint"));
    hintRow->addWidget(hint_, 1);
    // The palette is copied from the hint box, changed and set back, so the tint stays on this
    // box. Auto fill is needed because a plain child QWidget does not paint its Window colour by
    // itself.
    QPalette palette = hintBox->palette();
    QColor fill = theme.secondary;
    fill.setAlphaF(0.10);
    palette.setColor(QPalette::Window, fill);
    hintBox->setPalette(palette);
    hintBox->setAutoFillBackground(true);
    column->addWidget(hintBox);
}

// Replaces the whole summary. Rows are rebuilt instead of updated because the expected count and
// the storage condition come and go with the inputs.
void IntakeReviewSection::setInputs(const IntakeReviewInputs& in) {
    const design::ControlTheme theme = design::controlThemeFor(this);
    // values_ holds raw pointers to labels inside these rows, so it has to be emptied together
    // with the layout. Otherwise valueOf and colorOf could reach labels of discarded rows.
    design::clearLayout(rows_, design::TakenWidgets::deletedLater);
    values_.clear();
    chips_.clear();
    // Adds one row and records its value label under the untranslated key, which keeps lookups
    // independent of the interface language. Without a colour the label keeps its default one.
    const auto addRow = [&](const char* icon, const char* key, const QString& value, std::optional<QColor> color, bool bold) {
        auto* row = new QWidget;
        auto* layout = design::flushRow(row);
        auto* glyph = new design::IconView;
        glyph->setIcon(QString::fromLatin1(icon), 16, theme.outline);
        auto* label = intakePlainLabel(intakeText(QString::fromLatin1(key)));
        auto* shown = intakePlainLabel(value);
        shown->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        if (color) intakeColorText(shown, *color);
        intakeEmphasize(shown, bold);
        layout->addWidget(glyph);
        layout->addWidget(label, 1);
        layout->addWidget(shown);
        rows_->addWidget(row);
        values_.emplace_back(QString::fromLatin1(key), shown);
    };
    // The unsigned size is made signed first, so that the multiplication with sampleCount below
    // stays in signed 64-bit arithmetic.
    const qint64 selected = qint64(in.selectedItems.size());
    addRow("receipt", "lbl_request", in.request.requestNumber, std::nullopt, false);
    addRow("inventory_2", "lbl_actual_sample_count", QString::number(in.sampleCount), theme.primary, true);
    // An absent expectation hides the row. With 5 samples against 3 expected the row reads "3
    // (+2)" in the tertiary colour; with 3 against 3 it reads "3" in the outline colour.
    if (in.expectedCount) {
        const bool differs = in.sampleCount != *in.expectedCount;
        addRow("flag", "lbl_expected_count", intakeReviewExpectedValue(in.sampleCount, *in.expectedCount),
               differs ? intakeTertiary(this) : theme.outline, false);
    }
    addRow("science", "lbl_allocated_tests", QString::number(selected), std::nullopt, false);
    auto* chipBox = new QWidget;
    auto* flow = new design::FlowLayout(chipBox, 6, 6);
    const QString language = PlatformLocalizationEngine::currentLanguage();
    // chips_ records the names in the order in which the pills are added, so chips() can be
    // compared with what is on screen.
    for (const LabRequestItemDTO& item : in.selectedItems) {
        const QString name = intakeSelectedItemName(item, language);
        chips_.append(name);
        QColor fill = theme.primary;
        fill.setAlphaF(0.12);
        flow->addWidget(new LabStatusPill({name, theme.primary, fill}));
    }
    rows_->addWidget(chipBox);
    // Each sample is linked to each selected test: 3 samples and 2 tests give 6 links.
    addRow("link", "lbl_allocation_links", QString::number(in.sampleCount * selected), theme.secondary, false);
    addRow("category", "lbl_sample_type_material", dashWhenEmpty(in.sampleTypeCode), std::nullopt, false);
    addRow("inventory", "lbl_container_type", dashWhenEmpty(in.containerTypeCode), std::nullopt, false);
    // Unlike the two codes above, an empty storage condition drops its row instead of showing a
    // dash.
    if (!in.storageConditionCode.isEmpty()) {
        addRow("ac_unit", "lbl_storage_condition", in.storageConditionCode, std::nullopt, false);
    }
    hint_->setText(intakeAllocationHint(in.sampleCount, selected));
}

// Searches by the untranslated key. The keys used in setInputs differ from one another, so the
// first match is the sole one.
std::optional<QString> IntakeReviewSection::valueOf(const QString& labelKey) const {
    for (const auto& [key, label] : values_) {
        if (key == labelKey) return label->text();
    }
    return std::nullopt;
}

// Reads the colour from the label's palette, where a missing row gives a default-constructed
// QColor, which is invalid.
QColor IntakeReviewSection::colorOf(const QString& labelKey) const {
    for (const auto& [key, label] : values_) {
        if (key == labelKey) return label->palette().color(QPalette::WindowText);
    }
    return {};
}

QStringList IntakeReviewSection::chips() const { return chips_; }

QString IntakeReviewSection::hintText() const { return hint_->text(); }

}  // namespace nuvra::lab
