/*
 * Builds the test selection part of the request form and keeps it in step with the controller's
 * state. The constructor creates the widgets and wires their callbacks to change the state through
 * controller_.update(), either directly or with LabRequestCreateActions; render() copies the state
 * back into the widgets. The picker is made apart from the rest: rebuildPicker() creates it anew,
 * because its provider is built from one catalog and its first value is given at construction.
 */
#include "modules/laboratory/presentation/request_form/lab_request_catalog_section.h"

#include "modules/laboratory/presentation/request_form/catalog_test_lookup.h"
#include "modules/laboratory/presentation/request_form/catalog_test_rules.h"
#include "modules/laboratory/presentation/request_form/lab_form_layout.h"
#include "modules/laboratory/presentation/request_form/lab_form_text_field.h"
#include "modules/laboratory/presentation/request_form/lab_priority_choice.h"
#include "modules/laboratory/presentation/request_form/lab_request_form_controller.h"
#include "modules/laboratory/presentation/request_form/lab_request_selected_items_table.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/feedback/nuvra_spinner.h"
#include "platform/design_system/components/lookup/nuvra_entity_autocomplete.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/localization/platform_localization_engine.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace nuvra::lab {

namespace {

namespace actions = LabRequestCreateActions;
using State = LabRequestCreateScreenState;
using TestPicker = design::NuvraEntityAutocomplete<LabTestVersionDTO>;

// Keeps the catalog's order, so comparing two lists notices added, removed and reordered versions,
// but not a change inside a version whose id stays the same.
QStringList idsOf(const std::vector<LabTestVersionDTO>& versions) {
    QStringList ids;
    for (const LabTestVersionDTO& version : versions) ids.push_back(version.id);
    return ids;
}

}  // namespace

LabRequestCatalogSection::LabRequestCatalogSection(LabRequestFormController& controller, QWidget* parent)
    : QWidget(parent),
      controller_(controller),
      loading_(new design::NuvraSpinner(24)),
      error_(new QWidget),
      errorText_(new QLabel),
      pickerSlot_(new QWidget),
      itemFields_(new QWidget),
      empty_(new QLabel) {
    setObjectName(QStringLiteral("labRequestCatalogSection"));
    const design::ControlTheme theme = design::controlThemeFor(parent);
    auto* body = new QWidget;
    auto* inner = design::flushColumn(body, 12);
    inner->addWidget(loading_, 0, Qt::AlignHCenter);

    error_->setObjectName(QStringLiteral("labCatalogError"));
    auto* errorRow = design::flushRow(error_);
    // Plain text keeps a message that contains markup characters from being shown as rich text,
    // which QLabel would otherwise detect by itself.
    errorText_->setTextFormat(Qt::PlainText);
    errorText_->setWordWrap(true);
    errorText_->setStyleSheet(QStringLiteral("color: %1;").arg(theme.error.name()));
    auto* retry = new QPushButton(QStringLiteral("⚠ ") + labFormText(QStringLiteral("btn_retry")));
    retry->setObjectName(QStringLiteral("labCatalogRetry"));
    retry->setFlat(true);
    connect(retry, &QPushButton::clicked, this, [this] { fireAndForget(controller_.loadCatalog(), QStringLiteral("catalog")); });
    errorRow->addWidget(errorText_, 1);
    errorRow->addWidget(retry);
    inner->addWidget(error_);

    auto* picker = new QWidget;
    picker->setObjectName(QStringLiteral("labCatalogPicker"));
    labTintPanel(picker, theme.surfaceContainer.value_or(theme.canvas));
    auto* pickerColumn = new QVBoxLayout(picker);
    // Only the slot's layout is made here. rebuildPicker() fills it, so a replaced picker keeps
    // its place above the item fields.
    design::flushColumn(pickerSlot_);
    pickerColumn->addWidget(pickerSlot_);

    priority_ = newLabPriorityDropdown(labPriorityChoice(
        LabPriority::routine,
        [this](const LabPriority::Value& value) { controller_.update([value](State& state) { state.currentPriority = value; }); },
        labFormText(QStringLiteral("lbl_priority"))));
    // Text that is no valid count is stored as 1, so the state holds a usable count even while the
    // field is empty.
    count_ =
        new LabFormTextField(QStringLiteral("lbl_samples_count"), QStringLiteral("1"), QString(), [this](const QString& text) {
            const qint64 count = actions::parseSamplesCount(text);
            controller_.update([count](State& state) { state.currentCount = count; });
        });
    // The inner change captures text by reference, so it has to run before this callback returns.
    notes_ = new LabFormTextField(
        QStringLiteral("lbl_item_notes"), labFormText(QStringLiteral("hint_item_notes")), QString(),
        [this](const QString& text) { controller_.update([&](State& state) { state.currentItemNotes = text; }); });
    auto* fieldsColumn = design::flushColumn(itemFields_);
    fieldsColumn->addWidget(new LabResponsiveRow({priority_, count_, notes_}, {2, 1, 3}));
    design::NuvraButtonParams addParams;
    addParams.label = labFormText(QStringLiteral("btn_add_test_item"));
    addParams.icon = QStringLiteral("add");
    addParams.onPressed = [this] { controller_.update([](State& state) { actions::addCurrentItem(state); }); };
    add_ = new design::NuvraButton(addParams);
    add_->setObjectName(QStringLiteral("labAddTestItem"));
    fieldsColumn->addWidget(add_, 0, Qt::AlignRight);
    pickerColumn->addWidget(itemFields_);
    inner->addWidget(picker);

    empty_->setText(labFormText(QStringLiteral("empty_selected_tests")));
    empty_->setTextFormat(Qt::PlainText);
    empty_->setAlignment(Qt::AlignCenter);
    empty_->setStyleSheet(QStringLiteral("color: %1;").arg(theme.textSecondary.name()));
    inner->addWidget(empty_);
    table_ = new LabRequestSelectedItemsTable(controller_);
    inner->addWidget(table_);

    labFillWithFormSection(this, "section_test_selection", QStringLiteral("biotech"), body);
    // Has to come last: it uses the widgets made above, table_ included, and creates the first
    // picker.
    render();
}

void LabRequestCatalogSection::rebuildPicker() {
    const State& state = controller_.state();
    // On the first call picker_ is null and delete does nothing. Later, deleting the widget also
    // takes it out of the slot's layout.
    delete picker_;
    TestPicker::Settings settings;
    settings.provider = std::make_shared<CatalogTestLookupProvider>(controller_.effectiveTenantId(),
                                                                    controller_.services().catalog, state.catalog);
    // The adapter gets a function instead of a value, so the language can be read when it is
    // needed and is not fixed at the time of the build.
    settings.adapter = std::make_shared<CatalogTestLookupAdapter>([] { return PlatformLocalizationEngine::currentLanguage(); });
    settings.selectionPolicy = design::NuvraAutocompleteSelectionPolicy::suggestionOnly;
    settings.label = labFormText(QStringLiteral("lbl_search_test_catalog"));
    settings.hint = labFormText(QStringLiteral("hint_search_test_catalog"));
    settings.minQueryLength = 0;
    settings.openOnFocus = true;
    settings.entityType = QStringLiteral("lab_catalog_test:") + controller_.effectiveTenantId();
    settings.idOf = [](const LabTestVersionDTO& version) { return version.id; };
    settings.recentFilter = isSelectableCatalogTest;
    if (state.selectedTestVersion)
        settings.initialValue = design::NuvraSelectedEntity<LabTestVersionDTO>{*state.selectedTestVersion};
    settings.onChanged = [this](const auto& value) {
        const LabTestVersionDTO* picked = design::selectedEntityOf(value);
        // Copies the version out of value, because picked only points at the entity. No pick
        // becomes nullopt, which clears the state's selection.
        const std::optional<LabTestVersionDTO> version = picked ? std::optional(*picked) : std::nullopt;
        controller_.update([&](State& s) { actions::pickCatalogTest(s, version); });
    };
    picker_ = new TestPicker(std::move(settings));
    picker_->setObjectName(QStringLiteral("labCatalogTestPicker"));
    pickerSlot_->layout()->addWidget(picker_);
    // Recorded with each build, so that render() can compare it with the state's catalog.
    pickerCatalog_ = idsOf(state.catalog);
}

void LabRequestCatalogSection::render() {
    const State& state = controller_.state();
    loading_->setVisible(state.catalogLoading);
    // While a load runs, an error still held in the state stays hidden and only the spinner shows.
    error_->setVisible(!state.catalogLoading && state.catalogError.has_value());
    errorText_->setText(state.catalogError.value_or(QString()));
    // A new catalog, or an added line, gives a fresh picker.
    const bool pickerShowsTest = picker_ && design::selectedEntityOf(picker_->controller().value()) != nullptr;
    // The last condition catches addCurrentItem(), which resets selectedTestVersion while the
    // picker still shows the test. If the ids are unchanged and the test is still selected, the
    // picker is kept, along with what the user typed in it.
    if (!picker_ || pickerCatalog_ != idsOf(state.catalog) || (pickerShowsTest && !state.selectedTestVersion)) rebuildPicker();
    itemFields_->setVisible(state.selectedTestVersion.has_value());
    priority_->setParams(labPriorityChoice(
        state.currentPriority,
        [this](const LabPriority::Value& value) { controller_.update([value](State& s) { s.currentPriority = value; }); },
        labFormText(QStringLiteral("lbl_priority"))));
    // Compares parsed values and not texts, so typing is left alone: an emptied field parses to 1
    // and matches currentCount 1. After an add resets the count from 3 to 1, the values differ and
    // the field shows "1".
    if (actions::parseSamplesCount(count_->text()) != state.currentCount) count_->showText(QString::number(state.currentCount));
    notes_->showText(state.currentItemNotes);
    empty_->setVisible(state.items.empty());
    table_->setVisible(!state.items.empty());
    table_->render();
}

}  // namespace nuvra::lab
