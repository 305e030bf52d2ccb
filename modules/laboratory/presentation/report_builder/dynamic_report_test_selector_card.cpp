/*
 * Builds a card with a searchable field for a test version and, below it, a summary of the chosen
 * one. The constructor lays out the fixed parts and leaves a slot for the field, which cannot
 * exist before render brings the list of tests. A pick travels from the field's onChanged to
 * onSelected_, and the owner answers with another render that fills the summary. The field is
 * rebuilt when the list differs from the copy in pickerTests_ and is otherwise kept.
 */
#include "modules/laboratory/presentation/report_builder/dynamic_report_test_selector_card.h"

#include "modules/laboratory/presentation/report_builder/catalog_test_lookup_provider.h"
#include "modules/laboratory/presentation/report_builder/catalog_test_presentation_adapter.h"
#include "modules/laboratory/presentation/report_builder/report_builder_text.h"
#include "platform/design_system/components/chips/nuvra_chip.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/icon_view.h"
#include "platform/design_system/support/plain_text_label.h"
#include "platform/localization/localization_extension.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace nuvra::lab::report_builder {
DynamicReportTestSelectorCard::DynamicReportTestSelectorCard(std::function<void(std::optional<LabTestVersionDTO>)> onSelected,
                                                             QWidget* parent)
    : QWidget(parent), onSelected_(std::move(onSelected)) {
    setObjectName(QStringLiteral("reportBuilderTestSelector"));
    const auto theme = design::controlThemeFor(this);
    auto* layout = design::flushColumn(this, int(theme.spacing.sm + 4));

    auto* titleRow = new QHBoxLayout;
    auto* icon = new design::IconView(this);
    icon->setIcon(QStringLiteral("biotech"), 22, theme.primary);
    auto* title = new QLabel(lab("lbl_select_catalog_test"), this);
    title->setFont(design::themeFont(theme, theme.type.titleMedium, 700));
    titleRow->addWidget(icon);
    titleRow->addWidget(title, 1);
    layout->addLayout(titleRow);

    // Holds the field's place between the title and the summary, so that a rebuilt field lands
    // there and not at the end of the column.
    pickerSlot_ = design::flushColumn();
    layout->addLayout(pickerSlot_);

    summary_ = new QWidget(this);
    summary_->setObjectName(QStringLiteral("reportBuilderTestSummary"));
    summary_->setAttribute(Qt::WA_StyledBackground);
    // The id selector keeps the background and the radius on this widget; a rule without a
    // selector would also style the labels and the chip inside it. A theme with no
    // primaryContainer falls back to muted.
    summary_->setStyleSheet(QStringLiteral("#reportBuilderTestSummary{background:%1;border-radius:8px;}")
                                .arg(theme.primaryContainer.value_or(theme.muted).name()));
    auto* summaryLayout = new QHBoxLayout(summary_);
    auto* check = new design::IconView(summary_);
    check->setIcon(QStringLiteral("check_circle"), 22, theme.primary);
    auto* texts = new QVBoxLayout;
    summaryTitle_ = design::plainText(new QLabel(summary_));
    summaryTitle_->setObjectName(QStringLiteral("reportBuilderSummaryTitle"));
    summaryTitle_->setFont(design::themeFont(theme, theme.type.titleSmall, 700));
    summaryTitle_->setWordWrap(true);
    summaryLine_ = design::plainText(new QLabel(summary_), design::TextWrap::words);
    summaryLine_->setObjectName(QStringLiteral("reportBuilderSummaryLine"));
    countChip_ = new design::NuvraChip(QString(), design::NuvraChipKind::suggestion, summary_);
    countChip_->setObjectName(QStringLiteral("reportBuilderPlaceholderCount"));
    countChip_->setLeadingIcon(QStringLiteral("data_object"), theme.primary);
    auto* chipRow = new QHBoxLayout;
    chipRow->addWidget(countChip_);
    chipRow->addStretch(1);
    texts->addWidget(summaryTitle_);
    texts->addWidget(summaryLine_);
    texts->addLayout(chipRow);
    summaryLayout->addWidget(check, 0, Qt::AlignTop);
    summaryLayout->addLayout(texts, 1);
    layout->addWidget(summary_);
    // Stays hidden until a render brings a selected test.
    summary_->hide();
}

// The bracket never stays empty for want of an English name: a test with nameAr "N", no nameEn and
// testDefinitionId "T-1" gives "N (T-1)", and with nameEn "Cube" it gives "N (Cube)".
QString DynamicReportTestSelectorCard::summaryTitle(const LabTestVersionDTO& test) {
    return test.nameAr + QStringLiteral(" (") + (test.nameEn.isEmpty() ? test.testDefinitionId : test.nameEn) +
           QStringLiteral(")");
}

void DynamicReportTestSelectorCard::rebuildPicker(const DynamicReportTestSelectorInputs& inputs) {
    // deleteLater leaves the old field alive until the event loop runs, so it is hidden first or
    // both would show for a moment. The delay also matters when a rebuild is reached from the old
    // field's own callback, which must be able to return into a living object.
    if (picker_) {
        picker_->hide();
        picker_->deleteLater();
    }
    Picker::Settings settings;
    settings.provider = std::make_shared<CatalogTestLookupProvider>(inputs.tests);
    settings.adapter = std::make_shared<CatalogTestPresentationAdapter>();
    settings.selectionPolicy = design::NuvraAutocompleteSelectionPolicy::suggestionOnly;
    settings.label = lab("lbl_select_catalog_test");
    settings.hint = lab("lbl_catalog_test_autocomplete_hint");
    settings.required = true;
    settings.openOnFocus = true;
    // With a minimum of 0 an empty query is already long enough, which is what the field holds
    // when it opens on focus with nothing typed.
    settings.minQueryLength = 0;
    settings.debounce = std::chrono::milliseconds(300);
    settings.entityType = QStringLiteral("lab_report_catalog_test");
    // Identity is the version's id and not testDefinitionId, so two versions of one definition
    // remain separate choices.
    settings.idOf = [](const LabTestVersionDTO& test) { return test.id; };
    // Carries the current selection into the new field; without it a changed list would leave the
    // summary showing a test that the field does not.
    if (inputs.selectedTest) settings.initialValue = design::NuvraSelectedEntity<LabTestVersionDTO>{*inputs.selectedTest};
    // A value that holds no chosen entity gives a null pointer here and is passed on as nullopt,
    // which tells the owner that the selection was cleared.
    settings.onChanged = [this](const std::optional<Picker::Value>& value) {
        const LabTestVersionDTO* chosen = design::selectedEntityOf(value);
        if (onSelected_) onSelected_(chosen ? std::optional<LabTestVersionDTO>(*chosen) : std::nullopt);
    };
    picker_ = new Picker(std::move(settings), this);
    picker_->setObjectName(QStringLiteral("reportBuilderTestPicker"));
    pickerSlot_->addWidget(picker_);
    // Must be updated together with the field, as render compares against this copy to decide
    // whether the field is still good.
    pickerTests_ = inputs.tests;
}

// Can be called after every state change. The first call always builds the field, since picker_ is
// still null. Later calls compare the lists by value, so an equal copy keeps the field and
// whatever is being typed in it.
void DynamicReportTestSelectorCard::render(const DynamicReportTestSelectorInputs& inputs) {
    // The provider searches the list it was made over: a new list makes a new field.
    if (!picker_ || !(pickerTests_ == inputs.tests)) {
        // The rebuild takes the selection in as its initial value, so nothing has to be pushed in
        // afterwards on this path.
        rebuildPicker(inputs);
    } else if (inputs.selectedTest) {
        // Selections come from the field itself; only a different one is pushed in.
        const LabTestVersionDTO* shown = design::selectedEntityOf(picker_->controller().value());
        if (!shown || !(*shown == *inputs.selectedTest)) {
            picker_->reconfigure(std::nullopt, design::NuvraSelectedEntity<LabTestVersionDTO>{*inputs.selectedTest});
        }
    }
    summary_->setVisible(inputs.selectedTest.has_value());
    // Everything below reads the selected test, so this return must stay ahead of the dereference.
    if (!inputs.selectedTest) return;
    const LabTestVersionDTO& test = *inputs.selectedTest;
    summaryTitle_->setText(summaryTitle(test));
    // The "v" is added here: definition id "T-1" and version number "2" read as the code label
    // with "T-1", a bullet, and the version label with "v2".
    summaryLine_->setText(lab("lbl_test_code") + QStringLiteral(": ") + test.testDefinitionId + QStringLiteral(" • ") +
                          lab("lbl_version") + QStringLiteral(": v") + test.versionNumber);
    // The catalog can be absent while a test is already selected; the summary then shows without
    // its chip. With 12 placeholders the chip reads "12" followed by the label.
    countChip_->setVisible(inputs.fieldCatalog.has_value());
    if (inputs.fieldCatalog) {
        countChip_->setText(QString::number(inputs.fieldCatalog->placeholders.size()) + QLatin1Char(' ') +
                            lab("lbl_total_placeholders_count"));
    }
}

}  // namespace nuvra::lab::report_builder
