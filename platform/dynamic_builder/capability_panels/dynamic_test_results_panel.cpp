/*
 * Shows the test results entry of a definition as one text field and a list of range rows, and
 * reports each edit as a whole changed definition. setDefinition() has to come first: without a
 * definition the editor does not open and nothing is written. Every edit takes the same path: copy
 * capability_, change the copy, and pass it to writeBack(), which stores it, redraws and calls
 * onChanged_. Ranges are edited in a separate dialog whose callback leads back into that path. An
 * entry that cannot be read blocks all writing, so the stored data stays as it is.
 */
#include "platform/dynamic_builder/capability_panels/dynamic_test_results_panel.h"

#include "platform/common/clock.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/cards/nuvra_card.h"
#include "platform/design_system/components/inputs/nuvra_text_field.h"
#include "platform/design_system/support/clear_layout.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/dynamic_builder/capability_panels/capability_panel_parts.h"
#include "platform/dynamic_builder/capability_panels/dynamic_reference_range_editor_dialog.h"
#include "platform/dynamic_builder/capability_panels/reference_range_texts.h"
#include "platform/dynamic_builder/models/json_reading.h"
#include "platform/dynamic_builder/presentation/builder_views.h"
#include "platform/dynamic_builder/presentation/dynamic_panel_header.h"
#include "platform/dynamic_builder/presentation/text_field_read_only.h"
#include "platform/localization/platform_localization_engine.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace nuvra::dynamic_builder {
namespace {

// The colour is used for both text and border; colour.name() gives the "#rrggbb" form a style
// sheet accepts.
QLabel* smallTag(const QString& text, const QColor& colour, QWidget* parent) {
    auto* tag = views::label(text, parent, true, colour, 11);
    tag->setStyleSheet(
        QStringLiteral("QLabel { border: 1px solid %1; border-radius: 4px; padding: 1px 6px; }").arg(colour.name()));
    return tag;
}

}  // namespace

// Builds only the fixed frame. Texts, row list and button visibility wait for setDefinition(), as
// they depend on the definition and on whether it may be edited.
DynamicTestResultsPanel::DynamicTestResultsPanel(ChangeAction onChanged, const Clock* clock, QWidget* parent)
    : DynamicBuilderPanel(parent), onChanged_(std::move(onChanged)), clock_(clock) {
    QVBoxLayout* column = views::scrollingColumn(this, 12);
    QWidget* body = column->parentWidget();
    const auto theme = design::controlThemeFor(this);
    add_ = panel_parts::addButton(
        views::text("btnAddRefRange"), [this] { openEditor(std::nullopt); }, body);
    header_ = new DynamicPanelHeader(views::text("tabResultsAndInterpretation"), views::text("resultsInterpretationDescription"),
                                     nullptr, add_, body);
    column->addWidget(header_);
    unreadableNote_ = views::label(views::text("testResultsUnreadable"), body, false, theme.error);
    unreadableNote_->setWordWrap(true);
    unreadableNote_->hide();
    column->addWidget(unreadableNote_);
    significance_ = panel_parts::textField(
        views::text("clinicalSignificanceLabel"), QStringLiteral("e.g. Diagnostic significance and interpretation guidelines"),
        {},
        [this](const QString& text) {
            // Works on a copy because writeBack() may refuse the change; capability_ then keeps
            // its old value.
            TestResultsCapabilityDTO next = capability_;
            next.clinicalSignificance = text;
            writeBack(std::move(next));
        },
        body, 2);
    column->addWidget(significance_);
    auto* heading = new QHBoxLayout();
    heading->addWidget(
        views::label(views::text("referenceRangesTitle"), body, true, theme.onSurface, theme.type.titleSmall.pixelSize));
    count_ = views::label({}, body, false, theme.muted);
    heading->addWidget(count_);
    heading->addStretch(1);
    column->addLayout(heading);
    list_ = views::listBelow(column);
}

// Takes over a definition from outside and reads the panel's entry from it. Read-only and
// unreadable are kept as separate flags: the first comes from the caller, the second from the
// entry itself, and either one stops editing.
void DynamicTestResultsPanel::setDefinition(const DynamicDefinitionDTO& definition, bool readOnly) {
    // Stops the echo of the panel's own edits: writeBack() stores the changed definition before
    // reporting it, so an owner that passes the same one back ends here and the field being typed
    // in is left alone.
    if (definition_ && *definition_ == definition && readOnly_ == readOnly) return;
    const bool first = !definition_;
    definition_ = definition;
    readOnly_ = readOnly;
    const Json& entry = json_read::valueAt(definition.capabilitiesData, TestResultsCapabilityDTO::kCapabilityKey);
    if (entry.is_object()) {
        try {
            // fromJson() reports an entry it cannot read by throwing. unreadable_ is cleared only
            // after it returns, so a later readable entry makes the panel editable again.
            capability_ = TestResultsCapabilityDTO::fromJson(entry);
            unreadable_ = false;
        } catch (const std::exception&) {
            // Left as stored: the tab writes nothing over an entry it cannot read.
            capability_ = {};
            unreadable_ = true;
        }
    } else if (first) {
        capability_ = {};
        unreadable_ = false;
    }
    panel_parts::showText(significance_, capability_.clinicalSignificance);
    redraw();
}

// Needs a definition, as it reads the fields from definition_. The header, note and count are
// updated on each call; only the rows below are skipped when nothing they show has changed.
void DynamicTestResultsPanel::redraw() {
    const bool editable = !readOnly_ && !unreadable_;
    header_->setActionVisible(editable);
    setTextFieldReadOnly(significance_, !editable);
    unreadableNote_->setVisible(unreadable_);
    count_->setText(QString::number(capability_.referenceRanges.size()) + QLatin1Char(' ') + views::text("rangesDefined"));

    // The rows are rebuilt only when what they show changed, so typing in the
    // significance text creates no widgets.
    ShownRows shown{capability_.referenceRanges, definition_->fields, editable, PlatformLocalizationEngine::currentLanguage()};
    if (shownRows_ && *shownRows_ == shown) return;
    shownRows_ = std::move(shown);
    // Old widgets are deleted later because this can run inside the click of a row's own delete
    // button, by way of deleteRange() and writeBack(). Deleting that button at once would destroy
    // the sender during its signal.
    design::clearLayout(list_, design::TakenWidgets::hiddenUnparentedThenDeletedLater, design::NestedLayouts::emptied);
    // These lists hold plain pointers to the widgets just cleared and must be emptied with them.
    rows_.clear();
    edits_.clear();
    deletes_.clear();
    addFirst_ = nullptr;
    if (capability_.referenceRanges.isEmpty()) {
        const auto theme = design::controlThemeFor(this);
        auto* content = new QWidget();
        auto* inner = new QVBoxLayout(content);
        inner->setAlignment(Qt::AlignHCenter);
        inner->addWidget(views::icon(QStringLiteral("show_chart"), 48, theme.outline, content), 0, Qt::AlignHCenter);
        inner->addWidget(views::label(views::text("noReferenceRangesDefined"), content, false, theme.muted), 0, Qt::AlignHCenter);
        if (editable) {
            addFirst_ = panel_parts::addButton(
                views::text("btnAddFirstRange"), [this] { openEditor(std::nullopt); }, content, true);
            inner->addWidget(addFirst_, 0, Qt::AlignHCenter);
        }
        auto* card = views::raisedCard(content);
        // With no ranges, rows_ holds this card, so its size is 1 and not 0.
        rows_.append(card);
        list_->addWidget(card);
        return;
    }
    // Each row's buttons keep the index given here. It stays valid because adding or removing a
    // range changes ShownRows, which leads to new rows with new indices.
    for (qsizetype i = 0; i < capability_.referenceRanges.size(); ++i) {
        QWidget* row = rangeRow(i);
        rows_.append(row);
        list_->addWidget(row);
    }
}

// The index must lie within referenceRanges; redraw() ensures this. The row is returned without a
// parent and gets one when it is added to the list.
QWidget* DynamicTestResultsPanel::rangeRow(qsizetype index) {
    const DynamicReferenceRangeDTO& range = capability_.referenceRanges[index];
    const auto theme = design::controlThemeFor(this);
    const DynamicFieldDefinitionDTO* field = range_texts::matchedField(definition_->fields, range.targetFieldCode);
    // Without a matching field the code stands in for the name, so a range for an unknown "GONE"
    // is titled "GONE [GONE]".
    const QString name = field ? field->getLocalizedName(PlatformLocalizationEngine::currentLanguage()) : range.targetFieldCode;
    const QString unit = range_texts::unitOf(range, field);

    auto* row = new QFrame();
    // The name lets the style sheet below address this frame alone; the labels inside do not get
    // its border.
    row->setObjectName(QStringLiteral("rangeRow"));
    row->setStyleSheet(
        QStringLiteral("#rangeRow { border: 1px solid %1; border-radius: 8px; }").arg(theme.outlineVariant.name()));
    auto* line = design::paddedRow(row, QMargins(12, 8, 12, 8));
    auto* texts = new QVBoxLayout();
    auto* titleRow = new QHBoxLayout();
    auto* title =
        views::label(name + QStringLiteral(" [") + range.targetFieldCode + QLatin1Char(']'), row, true, theme.onSurface);
    title->setWordWrap(true);
    titleRow->addWidget(title);
    titleRow->addWidget(smallTag(range.rangeType.wireValue(), theme.primary, row));
    titleRow->addWidget(smallTag(QLatin1Char('v') + range.version, theme.muted, row));
    titleRow->addStretch(1);
    texts->addLayout(titleRow);
    auto* summary = views::label(range_texts::summaryLine(range, unit), row, false, theme.onSurface);
    summary->setObjectName(QStringLiteral("rangeSummary"));
    summary->setWordWrap(true);
    texts->addWidget(summary);
    // No value means there is nothing to say, and the row then has no third line.
    if (const auto applicability = range_texts::applicabilityLine(range.applicability)) {
        auto* label = views::label(*applicability, row, false, theme.muted, theme.type.bodySmall.pixelSize);
        label->setObjectName(QStringLiteral("rangeApplicability"));
        label->setWordWrap(true);
        texts->addWidget(label);
    }
    line->addLayout(texts, 1);
    // Present in read-only mode too, where openEditor() shows the range without letting it be
    // changed. Deleting has no such use, so its button is left out.
    auto* edit = panel_parts::iconButton(
        QStringLiteral("edit"), views::text("btnEditEntry"), [this, index] { openEditor(index); }, row);
    edits_.append(edit);
    line->addWidget(edit);
    if (!readOnly_ && !unreadable_) {
        auto* remove = panel_parts::iconButton(
            QStringLiteral("delete"), views::text("btnDeleteEntry"), [this, index] { deleteRange(index); }, row, true);
        deletes_.append(remove);
        line->addWidget(remove);
    }
    return row;
}

// Serves both adding and editing; an index outside the list counts as adding. While one editor is
// shown, further calls do nothing. In read-only mode an existing range can still be viewed, but a
// new one cannot be started.
void DynamicTestResultsPanel::openEditor(std::optional<qsizetype> index) {
    if (!definition_ || editor()) return;
    const bool editing = index && *index >= 0 && *index < capability_.referenceRanges.size();
    if (!editing && (readOnly_ || unreadable_)) return;
    DynamicReferenceRangeEditorDialog::Config config;
    config.fields = definition_->fields;
    config.isNew = !editing;
    config.readOnly = readOnly_ || unreadable_;
    config.clock = clock_;
    if (editing) {
        config.range = capability_.referenceRanges[*index];
    } else {
        // The cast gives both arms the type const Clock&, so the reference binds to the clock
        // itself.
        const Clock& clock = clock_ ? *clock_ : static_cast<const Clock&>(SystemClock::instance());
        // The id is built from the current time in milliseconds: 1700000000000 gives
        // "range-1700000000000".
        config.range.id = QStringLiteral("range-") + QString::number(clock.now().toMSecsSinceEpoch());
        // A new range starts on the first field, or on none when the definition has no fields.
        config.range.targetFieldCode = definition_->fields.isEmpty() ? QString() : definition_->fields.front().fieldCode;
    }
    const std::optional<qsizetype> remembered = editing ? index : std::nullopt;
    // The callback is held by the dialog, so it checks that the panel still exists before using
    // it.
    config.onApply = [self = QPointer<DynamicTestResultsPanel>(this), remembered](const DynamicReferenceRangeDTO& range) {
        if (self) self->applyRange(range, remembered);
    };
    DynamicReferenceRangeEditorDialog::showOver(this, std::move(config));
}

// Looked up among the child dialogs each time, so no member has to be reset when the dialog closes
// and deletes itself.
DynamicReferenceRangeEditorDialog* DynamicTestResultsPanel::editor() const {
    return panel_parts::shownChildDialog<DynamicReferenceRangeEditorDialog>(this);
}

// Starts from the capability as it is now, not as it was when the editor opened, so other edits
// made meanwhile are kept. An index that no longer fits leads to an append: with two ranges left,
// index 2 fails the check and the range becomes the third.
void DynamicTestResultsPanel::applyRange(const DynamicReferenceRangeDTO& range, std::optional<qsizetype> index) {
    TestResultsCapabilityDTO next = capability_;
    if (index && *index >= 0 && *index < next.referenceRanges.size()) {
        next.referenceRanges[*index] = range;
    } else {
        next.referenceRanges.append(range);
    }
    // Reads the field itself, so the definition written with the range carries the text on screen.
    next.clinicalSignificance = significance_->text();
    writeBack(std::move(next));
}

// An index outside the list is ignored. The remaining ranges move up, and the redraw in
// writeBack() gives their rows new indices.
void DynamicTestResultsPanel::deleteRange(qsizetype index) {
    if (index < 0 || index >= capability_.referenceRanges.size()) return;
    TestResultsCapabilityDTO next = capability_;
    next.referenceRanges.removeAt(index);
    next.clinicalSignificance = significance_->text();
    writeBack(std::move(next));
}

// The single way out for edits, and the place where read-only and unreadable states are enforced
// for all of them. Callers can pass a changed copy without checking first.
void DynamicTestResultsPanel::writeBack(TestResultsCapabilityDTO capability) {
    if (!definition_ || readOnly_ || unreadable_) return;
    capability_ = std::move(capability);
    // Kept in a local because the receiver of onChanged_ may call setDefinition() and replace
    // definition_ while still reading its argument.
    const DynamicDefinitionDTO changed =
        panel_parts::withCapability(*definition_, TestResultsCapabilityDTO::kCapabilityKey, capability_.toJson());
    definition_ = changed;
    redraw();
    // Comes last, when definition_ and the widgets already match the change, so a call back into
    // the panel finds it in its new state.
    onChanged_(changed);
}

}  // namespace nuvra::dynamic_builder
