/*
 * Declares the intake view together with the bundle of inputs a caller fills to build it. The view
 * keeps that bundle by value and reads its state from the controller inside it, through refresh()
 * for content and placeReview() for layout. The section types are only forward declared, except
 * the lookup section, whose nested Provider type the bundle needs. The accessors hand out inner
 * widgets that stay owned by the widget tree.
 */
#pragma once

#include "modules/laboratory/presentation/intake/request_lookup_section.h"
#include "platform/design_system/design_forward.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>

class QLabel;
class QScrollArea;
class QVBoxLayout;

namespace nuvra::lab {

class IntakeActionsFooter;
class IntakeReviewSection;
class LabFacilityOptionsService;
class LabSampleIntakeController;
class RequestContextSection;
class SampleAttributesSection;
class SampleCountSection;
class TestAllocationSection;

// The pointers default to null, but controller and optionsService must be set before the workspace
// is built. The workspace does not delete either of them.
struct LabSampleIntakeWorkspaceInputs {
    LabSampleIntakeController* controller = nullptr;
    // Direct intake only.
    std::shared_ptr<RequestLookupSection::Provider> requestLookupProvider;
    LabFacilityOptionsService* optionsService = nullptr;
    QString facilityId;
    std::function<void()> onCancel;
    std::function<void(bool printRequested)> onSubmit;
};

// The one view of sample intake: error banner, the steps, the footer and
// the review (beside the steps from 900 wide). Its sections stay in place
// and follow the controller, so fields keep their focus and caret.
class LabSampleIntakeWorkspace final : public QWidget {
    Q_OBJECT

public:
    explicit LabSampleIntakeWorkspace(LabSampleIntakeWorkspaceInputs inputs, QWidget* parent = nullptr);

    QWidget* banner() const { return banner_; }
    QLabel* bannerText() const { return bannerText_; }
    // Null unless the intake is direct and a lookup provider was given.
    RequestLookupSection* lookupSection() const { return lookup_; }
    RequestContextSection* contextSection() const { return context_; }
    SampleCountSection* countSection() const { return count_; }
    TestAllocationSection* allocationSection() const { return allocation_; }
    SampleAttributesSection* attributesSection() const { return attributes_; }
    IntakeActionsFooter* footer() const { return footer_; }
    IntakeReviewSection* reviewSection() const { return review_; }
    // Whether the review stands in the side panel.
    bool reviewBeside() const { return reviewBeside_; }
    // True while a request is chosen and at least one of its available items is selected.
    bool showsReview() const { return showsReview_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void refresh();
    void placeReview();

    // Must stay declared before controller_, whose initialiser reads from it.
    LabSampleIntakeWorkspaceInputs inputs_;
    // Turns null when the controller is destroyed, which refresh() checks first.
    QPointer<LabSampleIntakeController> controller_;
    QScrollArea* columnScroll_;
    QVBoxLayout* column_;
    QWidget* banner_;
    design::IconView* bannerIcon_;
    QLabel* bannerText_;
    RequestLookupSection* lookup_ = nullptr;
    RequestContextSection* context_;
    SampleCountSection* count_;
    TestAllocationSection* allocation_;
    SampleAttributesSection* attributes_;
    IntakeActionsFooter* footer_;
    IntakeReviewSection* review_;
    QWidget* sidePanel_;
    QVBoxLayout* sideColumn_;
    // Names the layout that currently holds review_. False fits the constructor, which puts the
    // review into the column.
    bool reviewBeside_ = false;
    bool showsReview_ = false;
};

}  // namespace nuvra::lab
