/*
 * Binds a single value, one field of a saved query, to a plain field or a KPI object, either as a
 * new binding or as a change to an existing one. Choices are kept in members, and render() sets up
 * the controls from those and the controller's catalogue; handlers change a member and call
 * render() again. The text inputs differ: they hold their own text until planSubmit() reads it.
 * submit() checks the form, locks it, awaits the controller, then accepts or shows an error.
 * Closing ends the subscription to the controller.
 */
#include "platform/reporting/document_studio/binding/presentation/document_studio_scalar_binding_dialog.h"

#include "platform/common/async.h"
#include "platform/common/error_text.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/chips/nuvra_chip.h"
#include "platform/design_system/components/dialogs/dialog_task.h"
#include "platform/design_system/components/inputs/nuvra_dropdown.h"
#include "platform/design_system/components/toggles/nuvra_switch.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/icon_view.h"
#include "platform/design_system/support/label_style.h"
#include "platform/reporting/document_studio/binding/authoring/document_data_binding_controller.h"
#include "platform/reporting/document_studio/binding/presentation/binding_dialog_parts.h"
#include "platform/reporting/document_studio/binding/presentation/studio_dialog_direction.h"
#include "platform/reporting/document_studio/localization/document_studio_safe_error_key.h"
#include "platform/reporting/presentation/reporting_widget_parts.h"

#include <QDateTime>
#include <QFrame>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QPointer>
#include <QProgressBar>
#include <QScrollArea>
#include <QVBoxLayout>

Q_LOGGING_CATEGORY(lcScalarBindingDialog, "nuvra.reporting.studio.scalar_dialog")

namespace nuvra::reporting {

using design::NuvraButton;
using design::NuvraButtonVariant;
using design::NuvraChip;
using design::NuvraDropdown;
using design::NuvraDropdownOption;
using documents::CompiledOutputField;

namespace {

// Yields a localization key, which submit() turns into the text in the form; the exception's own
// text goes to the log.
QString mutationFailureKey(const std::exception_ptr& error, bool kpi) {
    return documentStudioSafeErrorKey(error, kpi ? QStringLiteral("kpi_insert_failed") : QStringLiteral("scalar_insert_failed"));
}

QString titleKey(bool editing, bool kpi) {
    if (editing) return kpi ? QStringLiteral("kpi_edit_title") : QStringLiteral("scalar_edit_title");
    return kpi ? QStringLiteral("kpi_insert_title") : QStringLiteral("scalar_insert_title");
}

}  // namespace

// The order matters: the seed fills the members, then the widgets are built, and render() runs
// only at the end, because it uses nearly all of them without null checks.
DocumentStudioScalarBindingDialog::DocumentStudioScalarBindingDialog(
    const PlatformDocumentStudioLocalizations& texts, DocumentDataBindingController& controller,
    std::optional<documents::DocumentStudioReportBinding> existingBinding, DocumentStudioScalarBindingMode mode, QWidget* parent)
    : QDialog(parent), texts_(texts), controller_(&controller), existing_(std::move(existingBinding)) {
    setObjectName(QStringLiteral("document-studio-scalar-dialog"));
    applyStudioDirection(this, texts_);
    // Reads existing_, as existingBinding has already been moved from. It must come before the
    // title, which depends on kpi_.
    kpi_ = isKpiScalarBinding(mode, existing_);
    setWindowTitle(texts_.text(titleKey(isEditing(), kpi_)));

    // existing_ is empty for a new binding. Stored values that were refused are only logged; the
    // dialog opens all the same.
    ScalarBindingFormSeed seed = seedScalarBindingForm(existing_);
    for (const QString& refusal : seed.refusals) qCWarning(lcScalarBindingDialog) << "Stored binding value refused:" << refusal;
    selectedQueryRef_ = seed.selectedQueryRef;
    fieldKey_ = seed.fieldKey;
    cardinalityPolicy_ = seed.cardinalityPolicy;
    formatKind_ = seed.formatKind;
    currencyCode_ = seed.currencyCode;
    decimalPlaces_ = seed.decimalPlaces;
    booleanFallback_ = seed.booleanFallback;

    // The inputs are created without a parent; Qt assigns one, and with it ownership, when they
    // are added to a layout of the form.
    const auto lineEdit = [](const char* name, const QString& text, const QString& hint) {
        auto* edit = new QLineEdit(text);
        edit->setObjectName(QString::fromLatin1(name));
        edit->setPlaceholderText(hint);
        return edit;
    };
    sourceAlias_ = lineEdit("scalar_source_alias", seed.sourceAlias, QStringLiteral("primary"));
    label_ = lineEdit("scalar_label_input", seed.label, texts_.text(QStringLiteral("display_label_hint")));
    fallbackText_ = lineEdit("scalar_fallback_input", seed.fallbackText, QString());

    // Header.
    auto* column = new QVBoxLayout(this);
    QLabel* title = makeBoldLabel(windowTitle());
    title->setObjectName(QStringLiteral("scalar_title"));
    column->addLayout(makeDialogHeader(this, QStringLiteral("text_fields"), title, texts_.text(QStringLiteral("btn_close")),
                                       QStringLiteral("scalar_close")));
    column->addWidget(makeDialogDivider());

    // The form.
    auto* form = new QWidget;
    auto* rows = new QVBoxLayout(form);
    rows->addWidget(makeBoldLabel(texts_.text(QStringLiteral("scalar_step_query"))));
    loadingRow_ = new QWidget;
    loadingRow_->setObjectName(QStringLiteral("scalar_loading_queries"));
    auto* loadingLayout = design::flushRow(loadingRow_);
    auto* spinner = new QProgressBar;
    // An equal minimum and maximum of zero make Qt show a busy bar without a percentage.
    spinner->setRange(0, 0);
    spinner->setFixedWidth(48);
    loadingLayout->addWidget(spinner);
    loadingLayout->addWidget(design::makePlainLabel(texts_.text(QStringLiteral("loading_queries"))), 1);
    rows->addWidget(loadingRow_);
    queryDropdown_ = addQueryDropdown(rows, QStringLiteral("scalar_query_dropdown"));
    emptyCatalogue_ = new QWidget;
    emptyCatalogue_->setObjectName(QStringLiteral("scalar_no_queries"));
    auto* emptyLayout = design::flushRow(emptyCatalogue_);
    auto* warning = new design::IconView;
    warning->setIcon(QStringLiteral("warning_amber"), 18, design::controlThemeFor(this).warning);
    emptyLayout->addWidget(warning);
    emptyLayout->addWidget(makeMutedText(texts_.text(QStringLiteral("no_queries_catalogue"))), 1);
    // The reload is started and not awaited; the form follows through the controller's changed
    // signal.
    auto* retry =
        new NuvraButton({.label = texts_.text(QStringLiteral("btn_retry")),
                         .onPressed = [this] { fireAndForget(controller_->reloadCatalogue(), QStringLiteral("retry")); },
                         .variant = NuvraButtonVariant::text});
    retry->setObjectName(QStringLiteral("scalar_retry"));
    emptyLayout->addWidget(retry);
    rows->addWidget(emptyCatalogue_);

    rows->addWidget(makeBoldLabel(texts_.text(QStringLiteral("scalar_step_dataset"))));
    rows->addWidget(sourceAlias_);

    rows->addWidget(makeBoldLabel(texts_.text(QStringLiteral("scalar_step_field"))));
    noFields_ = makeMutedText(texts_.text(QStringLiteral("no_fields")));
    noFields_->setObjectName(QStringLiteral("scalar_no_fields"));
    rows->addWidget(noFields_);
    // Created empty, like the other dropdowns below: render() supplies the options, the value and
    // the handler.
    fieldDropdown_ = new NuvraDropdown<QString>({}, [](const QString& code) { return code; });
    fieldDropdown_->setObjectName(QStringLiteral("scalar_field_dropdown"));
    rows->addWidget(fieldDropdown_);

    rows->addWidget(makeBoldLabel(texts_.text(QStringLiteral("display_label"))));
    rows->addWidget(label_);

    rows->addWidget(makeBoldLabel(texts_.text(QStringLiteral("cardinality_policy"))));
    auto* chips = new QHBoxLayout;
    singleChip_ = new NuvraChip(texts_.text(QStringLiteral("cardinality_single")));
    singleChip_->setObjectName(QStringLiteral("scalar_cardinality_single"));
    // Clicking cannot switch the chip off. The policy is set to the same value again, and render()
    // derives the selected state from the policy.
    connect(singleChip_, &NuvraChip::clicked, this, [this] {
        cardinalityPolicy_ = ScalarCardinalityPolicy::singleExact;
        render();
    });
    chips->addWidget(singleChip_);
    // First and last need a proven row order: shown, never choosable.
    for (const char* key : {"cardinality_first", "cardinality_last"}) {
        auto* chip = new NuvraChip(texts_.text(QString::fromLatin1(key)));
        chip->setObjectName(QStringLiteral("scalar_") + QString::fromLatin1(key));
        chip->setEnabled(false);
        chip->setToolTip(texts_.text(QStringLiteral("deterministic_order_required")));
        // Each chip gets an effect of its own, since Qt allows an effect to be installed on only
        // one widget at a time.
        auto* dim = new QGraphicsOpacityEffect(chip);
        dim->setOpacity(0.45);
        chip->setGraphicsEffect(dim);
        chips->addWidget(chip);
    }
    chips->addStretch();
    rows->addLayout(chips);

    rows->addWidget(makeBoldLabel(texts_.text(QStringLiteral("presentation_formatter"))));
    formatDropdown_ = new NuvraDropdown<ScalarFormatKind>({}, [](ScalarFormatKind kind) { return wireText(kind); });
    formatDropdown_->setObjectName(QStringLiteral("scalar_format_dropdown"));
    rows->addWidget(formatDropdown_);
    currencyDropdown_ = new NuvraDropdown<QString>({}, [](const QString& code) { return code; });
    currencyDropdown_->setObjectName(QStringLiteral("scalar_currency_dropdown"));
    rows->addWidget(currencyDropdown_);
    decimalDropdown_ = new NuvraDropdown<int>({}, [](int places) { return QString::number(places); });
    decimalDropdown_->setObjectName(QStringLiteral("scalar_decimal_dropdown"));
    rows->addWidget(decimalDropdown_);

    rows->addWidget(makeBoldLabel(texts_.text(QStringLiteral("fallback_value"))));
    booleanRow_ = new QWidget;
    auto* booleanLayout = design::flushRow(booleanRow_);
    booleanLayout->addWidget(design::makePlainLabel(texts_.text(QStringLiteral("boolean_fallback"))));
    booleanSwitch_ = new design::NuvraSwitch;
    booleanSwitch_->setObjectName(QStringLiteral("scalar_boolean_fallback"));
    booleanSwitch_->setAccessibleName(texts_.text(QStringLiteral("boolean_fallback")));
    // The fallback has three states: unset, true and false. Using the switch always leaves a
    // value, and the clear button next to it returns to unset.
    connect(booleanSwitch_, &design::NuvraSwitch::toggleRequested, this, [this](bool on) {
        booleanFallback_ = on;
        render();
    });
    booleanLayout->addWidget(booleanSwitch_);
    clearFallback_ = new NuvraButton({.onPressed =
                                          [this] {
                                              booleanFallback_.reset();
                                              render();
                                          },
                                      .variant = NuvraButtonVariant::text,
                                      .icon = QStringLiteral("clear"),
                                      .tooltip = texts_.text(QStringLiteral("clear_fallback")),
                                      .isIconOnly = true});
    clearFallback_->setObjectName(QStringLiteral("scalar_clear_fallback"));
    booleanLayout->addWidget(clearFallback_);
    booleanLayout->addStretch();
    rows->addWidget(booleanRow_);
    textFallbackRow_ = new QWidget;
    auto* textFallbackLayout = design::flushRow(textFallbackRow_);
    textFallbackLayout->addWidget(fallbackText_, 1);
    // Only fills in the text input; the value is checked on submit like typed text.
    currentTime_ = new NuvraButton({.onPressed = [this] { setCurrentTime(); },
                                    .variant = NuvraButtonVariant::text,
                                    .icon = QStringLiteral("schedule"),
                                    .tooltip = texts_.text(QStringLiteral("set_current_time")),
                                    .isIconOnly = true});
    currentTime_->setObjectName(QStringLiteral("scalar_set_current_time"));
    textFallbackLayout->addWidget(currentTime_);
    rows->addWidget(textFallbackRow_);
    isoHint_ = makeMutedText(texts_.text(QStringLiteral("iso_timezone_hint")));
    rows->addWidget(isoHint_);
    error_ = makeErrorText();
    error_->setObjectName(QStringLiteral("scalar_error"));
    rows->addWidget(error_);
    rows->addStretch();

    column->addWidget(makePlainScroll(form), 1);
    column->addWidget(makeDialogDivider());

    // Footer.
    cancel_ = new NuvraButton({.label = texts_.text(QStringLiteral("btn_cancel")), .variant = NuvraButtonVariant::secondary});
    cancel_->setObjectName(QStringLiteral("scalar_cancel"));
    confirm_ = new NuvraButton({.variant = NuvraButtonVariant::primary});
    confirm_->setObjectName(QStringLiteral("scalar_confirm"));
    column->addLayout(makeTrailingRow({cancel_, confirm_}));
    // The dialog may be made smaller but not larger. The form scrolls, while the header and the
    // buttons stay in view.
    setMaximumSize(580, 720);
    resize(580, 720);

    // Stops listening as soon as the dialog closes, which may be well before it is destroyed.
    connect(this, &QDialog::finished, this, &DocumentStudioScalarBindingDialog::dispose);
    listening_ = connect(controller_, &DocumentDataBindingController::changed, this,
                         &DocumentStudioScalarBindingDialog::onControllerChanged);
    // Started after connecting, so that no change signalled during the load is missed.
    fireAndForget(controller_->ensureCatalogueLoaded(), QStringLiteral("scalar dialog catalogue"));
    // Draws the form for the first time and covers a catalogue that is loaded already, for which
    // no further signal need come.
    onControllerChanged();
}

DocumentStudioScalarBindingDialog::~DocumentStudioScalarBindingDialog() { dispose(); }

// Runs on closing and again from the destructor. The second call does no harm: disconnecting an
// ended connection merely returns false.
void DocumentStudioScalarBindingDialog::dispose() { disconnect(listening_); }

void DocumentStudioScalarBindingDialog::onControllerChanged() {
    const QList<StatisticalSavedQuerySource>& sources = controller_->catalogue().sources;
    // Chooses a query only while none is set, so a later change of the catalogue does not replace
    // the user's choice. An edit takes the query of its binding, even when another one is listed
    // first.
    if (!selectedQueryRef_ && !sources.isEmpty()) {
        selectedQueryRef_ = existing_ ? existing_->savedQueryRef() : sources.first().savedQueryRef;
    }
    render();
}

// Null when no query or field is chosen, when the catalogue has no schema for the query, or when
// the schema lacks the field. It is looked up afresh on each call, so a reloaded catalogue is
// followed.
const CompiledOutputField* DocumentStudioScalarBindingDialog::currentField() const {
    if (!selectedQueryRef_ || !fieldKey_) return nullptr;
    const documents::CompiledOutputSchema* schema = controller_->catalogue().schemaOf(*selectedQueryRef_);
    return schema ? schema->findField(*fieldKey_) : nullptr;
}

QString DocumentStudioScalarBindingDialog::dataType() const { return scalarFieldDataType(currentField()); }

void DocumentStudioScalarBindingDialog::chooseField(const QString& code) {
    // Set first, because currentField() below depends on it.
    fieldKey_ = code;
    // Only an empty label is filled in, so typed text is kept. A label filled in earlier stays
    // too: after choosing a field labelled Total, choosing another leaves Total in place. The
    // field code serves when there is no localized label.
    if (label_->text().isEmpty()) {
        if (const CompiledOutputField* field = currentField())
            label_->setText(field->getLocalizedLabel(texts_.languageCode(), code));
    }
    render();
}

void DocumentStudioScalarBindingDialog::setCurrentTime() {
    // The offset is written out, so the stored moment does not depend on the time zone of whoever
    // reads it. No render() is needed, since the input shows its own text.
    fallbackText_->setText(formatIsoWithExplicitOffset(QDateTime::currentDateTime()));
}

// Brings the controls in line with the members and the catalogue. It must be called after each
// change to a member that a control shows; the one member it changes itself is formatKind_.
void DocumentStudioScalarBindingDialog::render() {
    const QString type = dataType();
    const QList<ScalarFormatKind> kinds = availableFormatKinds(type);
    // A format that does not fit the chosen field's type is dropped; without a
    // known field (catalogue not loaded, query gone) the stored one is kept.
    if (currentField() && !kinds.contains(formatKind_)) formatKind_ = ScalarFormatKind::none;
    const bool busy = submitting_;
    // While not busy, a choice lands in `field` and the form is drawn again.
    const auto choosing = [this, busy](auto& field) {
        using Value = std::decay_t<decltype(field)>;
        // Stays empty during a submission, which leaves the dropdown without a handler. Only pass
        // members of the dialog: the handler keeps a reference to the field and uses it long after
        // render() has returned.
        std::function<void(const Value&)> onChanged;
        if (!busy)
            onChanged = [this, &field](const Value& value) {
                field = value;
                render();
            };
        return onChanged;
    };
    const DocumentStudioAuthoringCatalogue& catalogue = controller_->catalogue();

    loadingRow_->setVisible(controller_->isCatalogueLoading());
    // The warning waits until loading has ended. During a reload with sources still present, the
    // loading row and the dropdown are both visible.
    emptyCatalogue_->setVisible(!controller_->isCatalogueLoading() && catalogue.sources.isEmpty());
    queryDropdown_->setVisible(!catalogue.sources.isEmpty());
    {
        NuvraDropdown<QString>::Params params;
        for (const StatisticalSavedQuerySource& source : catalogue.sources) {
            params.options.push_back(
                {source.savedQueryRef, QStringLiteral("%1 (%2)").arg(savedQueryName(source, QStringLiteral("ar")), source.code)});
        }
        const bool listed = selectedQueryRef_ && catalogue.getSource(*selectedQueryRef_);
        if (!catalogue.sources.isEmpty()) params.value = listed ? *selectedQueryRef_ : catalogue.sources.first().savedQueryRef;
        // An edit cannot move to another query: the dropdown gets no handler, and
        // ScalarBindingEdit carries no query either.
        if (!isEditing() && !busy) {
            params.onChanged = [this](const QString& ref) {
                selectedQueryRef_ = ref;
                // The field belongs to the old query's schema, so it is dropped. The alias, the
                // label and the fallback stay as they are.
                fieldKey_.reset();
                render();
            };
        }
        queryDropdown_->setParams(std::move(params));
    }

    // A missing schema and one without fields look the same to the user: the hint replaces the
    // dropdown.
    const documents::CompiledOutputSchema* schema = selectedQueryRef_ ? catalogue.schemaOf(*selectedQueryRef_) : nullptr;
    const bool hasFields = schema && !schema->fields.isEmpty();
    noFields_->setVisible(!hasFields);
    fieldDropdown_->setVisible(hasFields);
    {
        NuvraDropdown<QString>::Params params;
        if (schema) {
            for (const CompiledOutputField& field : schema->fields) {
                // Shows the localized label and the type in capitals: label Total with type number
                // reads Total · NUMBER. The value behind the option is the field code.
                params.options.push_back(
                    {field.code, QStringLiteral("%1 · %2").arg(field.getLocalizedLabel(texts_.languageCode(), field.code),
                                                               field.dataType.toUpper())});
            }
        }
        // A key the schema does not know is not shown as selected, but fieldKey_ keeps it, for
        // example while the catalogue of an edit is still loading.
        if (currentField()) params.value = fieldKey_;
        if (!busy) params.onChanged = [this](const QString& code) { chooseField(code); };
        fieldDropdown_->setParams(std::move(params));
    }

    singleChip_->setSelected(cardinalityPolicy_ == ScalarCardinalityPolicy::singleExact);
    singleChip_->setEnabled(!busy);

    {
        NuvraDropdown<ScalarFormatKind>::Params params;
        for (ScalarFormatKind kind : kinds) params.options.push_back({kind, texts_.text(formatKindLabelKey(kind))});
        // Happens only while the field is unknown, as a known one has already had an unsuitable
        // format dropped above. The stored format is put first so that the dropdown can show its
        // value.
        if (!kinds.contains(formatKind_))
            params.options.insert(params.options.begin(), {formatKind_, texts_.text(formatKindLabelKey(formatKind_))});
        params.value = formatKind_;
        params.onChanged = choosing(formatKind_);
        formatDropdown_->setParams(std::move(params));
    }
    // The currency and decimal dropdowns are kept up to date even when hidden, so they appear with
    // the right value as soon as their format is chosen.
    currencyDropdown_->setVisible(formatKind_ == ScalarFormatKind::currency);
    currencyDropdown_->setParams({.label = texts_.text(QStringLiteral("currency_code")),
                                  .value = currencyCode_,
                                  .options = {{QStringLiteral("IQD"), QStringLiteral("IQD")},
                                              {QStringLiteral("USD"), QStringLiteral("USD ($)")},
                                              {QStringLiteral("EUR"), QStringLiteral("EUR (€)")}},
                                  .onChanged = choosing(currencyCode_)});
    decimalDropdown_->setVisible(formatKind_ == ScalarFormatKind::decimal);
    decimalDropdown_->setParams({.label = texts_.text(QStringLiteral("decimal_places")),
                                 .value = decimalPlaces_,
                                 .options = {{1, QStringLiteral("1")}, {2, QStringLiteral("2")}, {3, QStringLiteral("3")}},
                                 .onChanged = choosing(decimalPlaces_)});

    const bool boolean = isScalarBooleanType(type);
    const bool date = isScalarDateType(type);
    // One of the two fallback rows is visible at a time: the switch for boolean fields, the text
    // input for other types and for an unknown one.
    booleanRow_->setVisible(boolean);
    // An unset fallback looks the same as false on the switch; the visible clear button is what
    // tells that a value is set.
    booleanSwitch_->setChecked(booleanFallback_.value_or(false));
    booleanSwitch_->setEnabled(!busy);
    clearFallback_->setVisible(booleanFallback_.has_value());
    textFallbackRow_->setVisible(!boolean);
    fallbackText_->setPlaceholderText(date ? QStringLiteral("2026-09-20T12:00:00+03:00")
                                           : texts_.text(QStringLiteral("fallback_optional")));
    // The hint only suggests a keyboard layout to input methods and restricts nothing; the text is
    // checked in planSubmit().
    fallbackText_->setInputMethodHints(isScalarNumericType(type) ? Qt::ImhFormattedNumbersOnly : Qt::ImhNone);
    currentTime_->setVisible(date);
    isoHint_->setVisible(date && !boolean);

    // The message stays while the user changes other inputs; only the next submit clears it.
    error_->setText(errorText_.value_or(QString()));
    error_->setVisible(errorText_.has_value());
    for (QLineEdit* edit : {sourceAlias_, label_, fallbackText_}) edit->setEnabled(!busy);

    // Starts from the current parameters, so the variant given in the constructor is kept.
    design::NuvraButtonParams confirm = confirm_->params();
    confirm.label = texts_.text(isEditing() ? QStringLiteral("btn_save_changes")
                                : kpi_      ? QStringLiteral("btn_insert_kpi")
                                            : QStringLiteral("btn_insert_field"));
    confirm_->setParams(std::move(confirm));
    // The press handler is an ordinary function, so the coroutine is started without waiting for
    // it; submit() reports failures in the form itself.
    setDialogActions(
        cancel_, confirm_, busy, [this] { reject(); }, [this] { fireAndForget(submit(), QStringLiteral("scalar submit")); });
}

// What a confirmed form sends: a new binding, or an edit's three maps.
struct ScalarSubmitPlan {
    // Decides the kind of plan: when set, the three maps below are unused; when empty, the plan is
    // an edit and they hold its contents.
    std::optional<ScalarBindingInsert> insert;
    Json spec;
    Json display;
    Json mappings;
};

// Checks the inputs from the top of the form down and stops at the first problem, so one message
// is shown at a time. An empty result means the message is already on screen. On success it does
// not redraw, as submit() does so right afterwards.
std::optional<ScalarSubmitPlan> DocumentStudioScalarBindingDialog::planSubmit() {
    errorText_.reset();
    const auto fail = [this](const char* key) -> std::optional<ScalarSubmitPlan> {
        errorText_ = texts_.text(QString::fromLatin1(key));
        render();
        return std::nullopt;
    };
    if (!selectedQueryRef_ || selectedQueryRef_->isEmpty()) return fail("query_required");
    const QString alias = sourceAlias_->text().trimmed();
    if (alias.isEmpty()) return fail("source_alias_required");
    if (!fieldKey_ || fieldKey_->isEmpty()) return fail("field_required");
    // Both possible sources are handed over, the switch and the text, along with the field's type.
    // A set errorKey means the value was refused.
    const TypedFallback fallback = buildTypedFallback(dataType(), booleanFallback_, fallbackText_->text());
    if (fallback.errorKey) {
        errorText_ = texts_.text(*fallback.errorKey);
        render();
        return std::nullopt;
    }
    const std::optional<Json> formatter = buildScalarFormatterConfig(formatKind_, currencyCode_, decimalPlaces_);
    // A label of blanks only is replaced by the field code: field total without a label is stored
    // with the label total.
    const QString label = label_->text().trimmed().isEmpty() ? *fieldKey_ : label_->text().trimmed();
    const ScalarBindingEdit edit{alias, *fieldKey_, label, cardinalityPolicy_, formatter, fallback.value};
    ScalarSubmitPlan plan;
    if (!existing_) {
        ScalarBindingInsert insert{edit, *selectedQueryRef_};
        // A new KPI takes exactly one row, whatever policy the form holds.
        if (kpi_) insert.cardinalityPolicy = ScalarCardinalityPolicy::singleExact;
        plan.insert = std::move(insert);
        return plan;
    }
    // The spec and display maps are worked out from the stored binding together with the form's
    // values, while the mapping is built anew from the field key alone.
    plan.spec = editedScalarSpec(*existing_, edit);
    plan.display = editedScalarDisplay(*existing_, label, kpi_);
    plan.mappings = scalarValueMapping(*fieldKey_);
    return plan;
}

QCoro::Task<> DocumentStudioScalarBindingDialog::submit() {
    std::optional<ScalarSubmitPlan> plan = planSubmit();
    if (!plan) co_return;
    // Set before render(), which reads it to lock the inputs and thereby keeps a second submission
    // from starting.
    submitting_ = true;
    render();
    // The dialog can be destroyed while the controller works. After the wait, no member may be
    // touched until this pointer has been checked.
    QPointer<DocumentStudioScalarBindingDialog> self = this;
    DocumentDataBindingController* controller = controller_;
    const bool kpi = kpi_;
    // Kept outside the handler, so that success and failure share the code below.
    std::exception_ptr failure;
    try {
        if (plan->insert) {
            auto inserting = kpi ? controller->insertKpiBinding(*plan->insert) : controller->insertScalarBinding(*plan->insert);
            co_await inserting;
        } else {
            // An update sends all three maps and addresses the binding by its id; the query is not
            // among the arguments.
            auto updating = controller->updateBindingSpec(existing_->id(), plan->spec, plan->display, plan->mappings);
            co_await updating;
        }
    } catch (...) {
        failure = std::current_exception();
    }
    // Logged before the dialog is checked, so a failure is recorded even when the user has already
    // closed it. Only local variables are used here.
    if (failure)
        qCWarning(lcScalarBindingDialog).noquote() << "Document Studio scalar/KPI mutation failed: " + nuvra::errorText(failure);
    // The pointer comes first, as isVisible() needs a living dialog. If the dialog was closed in
    // the meantime, the outcome is dropped here: a finished dialog is not accepted afterwards, and
    // no error is drawn.
    if (!self || !isVisible()) co_return;
    if (!failure) {
        accept();
        co_return;
    }
    errorText_ = texts_.text(mutationFailureKey(failure, kpi));
    // Unlocks the form with the input still in it, so that the user can correct it and try again.
    submitting_ = false;
    render();
}

QCoro::Task<bool> DocumentStudioScalarBindingDialog::show(QWidget* context, DocumentDataBindingController& controller,
                                                          std::optional<documents::DocumentStudioReportBinding> existingBinding,
                                                          DocumentStudioScalarBindingMode mode) {
    auto* dialog = new DocumentStudioScalarBindingDialog(PlatformDocumentStudioLocalizations::current(), controller,
                                                         std::move(existingBinding), mode, context ? context->window() : nullptr);
    const int result = co_await design::openDialog(dialog);
    // Cancelling or closing answers false, and so does closing during a submission, even if the
    // controller then completes the change.
    co_return result == QDialog::Accepted;
}

}  // namespace nuvra::reporting
