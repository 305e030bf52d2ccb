/*
 * Declares the page that owns the report builder's controller and the widgets drawn from its
 * state. Construction builds the column, connects the controller and starts loading the tests;
 * from then on each changed signal leads to a render. The accessors expose the controller and the
 * cards, which the tests use to drive the page.
 */
#pragma once

#include "modules/laboratory/presentation/report_builder/report_builder_controller.h"
#include "platform/design_system/design_forward.h"

#include <QWidget>

#include <memory>

class QLabel;
class QStackedWidget;
class QVBoxLayout;

namespace nuvra::lab::report_builder {

class DynamicReportPlaceholdersView;
class DynamicReportTemplateCard;
class DynamicReportTestSelectorCard;

// The laboratory page on which a published test version gets its Word report
// template: choose the version, read its placeholders, upload, download.
class LabDynamicReportBuilderPage : public QWidget {
public:
    // Over the API repositories, each with its own client.
    LabDynamicReportBuilderPage(QString tenantId, QString facilityId, QWidget* parent = nullptr);
    LabDynamicReportBuilderPage(QString tenantId, QString facilityId, std::shared_ptr<ILabCatalogRepository> catalog,
                                std::shared_ptr<ILabReportTemplateRepository> templates, QWidget* parent = nullptr);

    // A const page still hands out a controller that can be changed.
    ReportBuilderController& controller() const { return *controller_; }
    DynamicReportTestSelectorCard* selector() const { return selector_; }
    DynamicReportTemplateCard* templateCard() const { return templateCard_; }
    // Null unless a test and its catalog are loaded. Dropped when either goes away, so do not keep
    // the pointer across a selection.
    DynamicReportPlaceholdersView* placeholders() const { return placeholders_; }

private:
    void build();
    void render();
    QWidget* banner();
    QWidget* instructionCard();
    QWidget* errorCard();

    std::unique_ptr<ReportBuilderController> controller_;
    QStackedWidget* stack_ = nullptr;
    // Kept because render inserts the placeholder view at a position in it.
    QVBoxLayout* column_ = nullptr;
    DynamicReportTestSelectorCard* selector_ = nullptr;
    design::NuvraProgressBar* progress_ = nullptr;
    design::NuvraCard* templateHost_ = nullptr;
    DynamicReportTemplateCard* templateCard_ = nullptr;
    QWidget* instructions_ = nullptr;
    DynamicReportPlaceholdersView* placeholders_ = nullptr;
    QWidget* error_ = nullptr;
    // Set by errorCard, as is retry_.
    QLabel* errorText_ = nullptr;
    design::NuvraButton* retry_ = nullptr;
};

}  // namespace nuvra::lab::report_builder
