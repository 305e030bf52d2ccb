/*
 * Builds the intake view once and from then on only feeds it. Each changed signal of the
 * controller runs refresh(), which pushes the whole current state into the sections, while edits
 * travel the other way through the callbacks handed to them in the constructor. The review is a
 * single widget that placeReview() moves between the scrolling step column and the side panel,
 * after a refresh or a resize. Both paths depend on showsReview_, which refresh() sets before it
 * asks for a placement.
 */
#include "modules/laboratory/presentation/intake/lab_sample_intake_workspace.h"

#include "modules/laboratory/presentation/intake/direct_sample_intake_controller.h"
#include "modules/laboratory/presentation/intake/field_reception_intake_controller.h"
#include "modules/laboratory/presentation/intake/intake_actions_footer.h"
#include "modules/laboratory/presentation/intake/intake_review_section.h"
#include "modules/laboratory/presentation/intake/lab_intake_rules.h"
#include "modules/laboratory/presentation/intake/lab_intake_widgets.h"
#include "modules/laboratory/presentation/intake/request_context_section.h"
#include "modules/laboratory/presentation/intake/sample_attributes_section.h"
#include "modules/laboratory/presentation/intake/sample_count_section.h"
#include "modules/laboratory/presentation/intake/test_allocation_section.h"
#include "platform/common/async.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flat_scroll_area.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/icon_view.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QResizeEvent>
#include <QScrollArea>
#include <QVBoxLayout>

namespace nuvra::lab {

namespace {

// The scroll area becomes the parent of the content and deletes it with itself. With the
// horizontal bar off, content has to fit the width it is given.
QScrollArea* scrollOver(QWidget* content) {
    auto* scroll = design::makeFlatScrollArea();
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidget(content);
    return scroll;
}

}  // namespace

// The controller and the options service are both dereferenced here, so neither input may be null.
// controller_ is read from inputs_ after the move, which works because inputs_ is declared first
// and so is initialised first.
LabSampleIntakeWorkspace::LabSampleIntakeWorkspace(LabSampleIntakeWorkspaceInputs inputs, QWidget* parent)
    : QWidget(parent), inputs_(std::move(inputs)), controller_(inputs_.controller) {
    setObjectName(QStringLiteral("labSampleIntakeWorkspace"));
    LabSampleIntakeController& controller = *inputs_.controller;
    // The callbacks below hold this guarded pointer instead of the reference, so a callback that
    // fires after the controller is destroyed does nothing.
    const QPointer<LabSampleIntakeController> owner(&controller);
    // The concrete controller type picks the variant: a field reception brings the task number for
    // the context card, a direct intake can bring the request lookup.
    auto* field = dynamic_cast<FieldReceptionIntakeController*>(&controller);
    auto* direct = dynamic_cast<DirectSampleIntakeController*>(&controller);
    const design::ControlTheme theme = design::controlThemeFor(this);

    auto* content = new QWidget;
    column_ = design::paddedColumn(content, QMargins(20, 16, 20, 20), 20);

    banner_ = new QWidget;
    banner_->setObjectName(QStringLiteral("intakeErrorBanner"));
    auto* bannerRow = design::paddedRow(banner_, QMargins(12, 10, 12, 10));
    bannerIcon_ = new design::IconView;
    bannerIcon_->setIcon(QStringLiteral("error"), 20, theme.onErrorContainer.value_or(theme.error));
    bannerText_ = intakePlainLabel(QString());
    intakeColorText(bannerText_, theme.onErrorContainer.value_or(theme.error));
    bannerRow->addWidget(bannerIcon_, 0, Qt::AlignTop);
    bannerRow->addWidget(bannerText_, 1);
    QPalette bannerPalette = banner_->palette();
    bannerPalette.setColor(QPalette::Window, theme.errorContainer.value_or(theme.error.lighter(185)));
    banner_->setPalette(bannerPalette);
    banner_->setAutoFillBackground(true);
    column_->addWidget(banner_);

    // Without a direct controller or a provider, lookup_ stays null and the column starts with the
    // context card below the banner.
    if (!field && direct && inputs_.requestLookupProvider) {
        const QPointer<DirectSampleIntakeController> chooser(direct);
        // setRequest() is asynchronous and is started without waiting for it. What it changes
        // shows here when the controller emits changed.
        lookup_ = new RequestLookupSection(inputs_.requestLookupProvider, [chooser](const LaboratoryRequestLookupDTO& row) {
            if (chooser) fireAndForget(chooser->setRequest(row), QStringLiteral("intake request"));
        });
        column_->addWidget(lookup_);
    }
    context_ = new RequestContextSection(field ? std::optional<QString>(field->task().taskNumber) : std::nullopt);
    column_->addWidget(context_);
    // The step numbers 2, 3 and 4 are fixed. They do not move up when the lookup, which carries
    // step 1, is absent.
    count_ = new SampleCountSection(
        [owner](qint64 count) {
            if (owner) owner->setSampleCount(count);
        },
        2);
    column_->addWidget(count_);
    TestAllocationActions actions;
    actions.toggle = [owner](const QString& id) {
        if (owner) owner->toggleItemSelection(id);
    };
    actions.selectAll = [owner] {
        if (owner) owner->selectAllItems();
    };
    actions.deselectAll = [owner] {
        if (owner) owner->deselectAllItems();
    };
    allocation_ = new TestAllocationSection(std::move(actions), 3);
    column_->addWidget(allocation_);
    attributes_ = new SampleAttributesSection(inputs_.facilityId, *inputs_.optionsService, controller, 4);
    column_->addWidget(attributes_);
    footer_ = new IntakeActionsFooter(inputs_.onCancel, inputs_.onSubmit);
    column_->addWidget(footer_);
    review_ = new IntakeReviewSection;
    column_->addWidget(review_);
    // The stretch stays last, so spare height gathers below the review and not between the
    // sections.
    column_->addStretch(1);
    columnScroll_ = scrollOver(content);

    auto* sideContent = new QWidget;
    sideColumn_ = design::paddedColumn(sideContent, QMargins(16, 16, 16, 16));
    // Because of this stretch the review, later inserted at index 0, sits at the top of the panel.
    sideColumn_->addStretch(1);
    sidePanel_ = scrollOver(sideContent);
    sidePanel_->setObjectName(QStringLiteral("intakeSummarySidePanel"));
    sidePanel_->setFixedWidth(kIntakeSidePanelWidth);
    // The border stands on the panel's start side.
    const QString startSide = layoutDirection() == Qt::RightToLeft ? QStringLiteral("right") : QStringLiteral("left");
    // The selector names the panel's object name, so scroll areas nested inside it get no border
    // from this rule. Left to right, the second part reads border-left.
    sidePanel_->setStyleSheet(QStringLiteral("QScrollArea#intakeSummarySidePanel { border: none; border-%1: 1px solid %2; }")
                                  .arg(startSide, theme.outlineVariant.name()));

    auto* row = design::flushRow(this, 0);
    // Only the step column stretches. The panel keeps its fixed width, and when it is hidden the
    // column takes the whole row.
    row->addWidget(columnScroll_, 1);
    row->addWidget(sidePanel_);

    connect(&controller, &LabSampleIntakeController::changed, this, &LabSampleIntakeWorkspace::refresh);
    // The first refresh has to come after every section exists, since it uses them without null
    // checks. It also gives the banner and the sections their starting visibility.
    refresh();
}

// Copies the controller's state into the sections in full, whatever it was that changed. Once the
// controller is gone it returns at once and the view keeps what it last showed.
void LabSampleIntakeWorkspace::refresh() {
    if (!controller_) return;
    const LabSampleIntakeController& c = *controller_;
    const std::optional<QString>& message = c.errorMessage();
    banner_->setVisible(message.has_value());
    // A detail text wins and is shown as it stands, while the message is a key that goes through
    // intakeText(). Without a message the old text remains in the hidden banner.
    if (message) bannerText_->setText(c.errorDetail() ? *c.errorDetail() : intakeText(*message));

    const auto& request = c.request();
    const std::optional<qint64> expected = request ? std::optional<qint64>(request->expectedSamplesCount) : std::nullopt;
    // These three sections make sense only for a chosen request. The attributes and the footer
    // stay visible without one.
    for (QWidget* section : std::initializer_list<QWidget*>{context_, count_, allocation_})
        section->setVisible(request.has_value());
    if (request) {
        context_->setRequest(*request);
        count_->setValues(c.sampleCount(), expected);
        allocation_->setState(c.availableItems(), c.selectedItemUuids(), c.isLoadingItems());
    }
    attributes_->setValues(c.sampleTypeCode(), c.containerTypeCode(), c.storageConditionCode(), c.storageLocation());
    footer_->setSubmitting(c.isSubmitting());

    IntakeReviewInputs review;
    // Walking the available items keeps their order and drops selected ids that are not listed.
    // With A, B, C available and C, A selected, the review gets A, C.
    for (const LabRequestItemDTO& item : c.availableItems()) {
        if (c.selectedItemUuids().contains(item.itemUuid())) review.selectedItems.push_back(item);
    }
    // Stored as a member because a resize places the review again without reading the controller.
    showsReview_ = request.has_value() && !review.selectedItems.empty();
    if (showsReview_) {
        review.request = *request;
        review.sampleCount = c.sampleCount();
        review.expectedCount = expected;
        review.sampleTypeCode = c.sampleTypeCode();
        review.containerTypeCode = c.containerTypeCode();
        review.storageConditionCode = c.storageConditionCode();
        review_->setInputs(review);
    }
    placeReview();
}

void LabSampleIntakeWorkspace::resizeEvent(QResizeEvent* event) {
    // The widget already has its new size when this event arrives, so width() in placeReview() is
    // current.
    QWidget::resizeEvent(event);
    placeReview();
}

// Shows or hides the review and puts it into the layout that suits the width. When the last
// selected item goes away in a wide window, beside turns false, the panel disappears and the
// hidden review returns to the column.
void LabSampleIntakeWorkspace::placeReview() {
    // Measures the whole workspace, not the step column. The column shrinks when the panel
    // appears, so its width would depend on the answer being worked out.
    const bool beside = showsReview_ && intakeReviewBeside(width());
    review_->setVisible(showsReview_);
    sidePanel_->setVisible(beside);
    // Most calls change nothing about the place, so the review is moved only when the side
    // switches.
    if (beside == reviewBeside_ && review_->parentWidget()) return;
    reviewBeside_ = beside;
    if (beside) {
        // removeWidget() only detaches the review from the layout. The insert that follows gives
        // it its new parent.
        column_->removeWidget(review_);
        sideColumn_->insertWidget(0, review_);
    } else {
        sideColumn_->removeWidget(review_);
        // The index is looked up because the lookup section is optional: the footer is item 6 with
        // it and 5 without, so the review goes to 7 or 6, ahead of the stretch.
        column_->insertWidget(column_->indexOf(footer_) + 1, review_);
    }
    // Qt hides a widget when its parent changes, so the visibility set above has to be applied
    // again after a move.
    review_->setVisible(showsReview_);
}

}  // namespace nuvra::lab
