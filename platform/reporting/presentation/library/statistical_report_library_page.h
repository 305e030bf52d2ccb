/*
 * Declares the library page and the inputs it is built from. The page keeps its inputs and a
 * controller, redraws from the controller's state, and hands opening and creating templates back
 * to its owner through callbacks. The accessors give out the page's own child widgets, which the
 * caller must not delete.
 */
#pragma once

#include "platform/design_system/components/tables/nuvra_data_table.h"
#include "platform/design_system/components/tables/table_sort.h"
#include "platform/design_system/design_forward.h"
#include "platform/reporting/models/document_studio_records.h"
#include "platform/reporting/presentation/library/statistical_report_library_controller.h"
#include "platform/reporting/repositories/statistical_report_repository.h"

#include <QList>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class QBoxLayout;
class QLabel;
class QListView;
class QStackedWidget;

namespace nuvra::reporting {

class ReportDetailPanel;
class ReportLibraryListModel;

struct StatisticalReportLibraryInputs {
    QString tenantId;  // blank: no usable context, nothing is sent
    QString facilityId;
    QString applicationCode = QStringLiteral("laboratory.construction");
    // Both callbacks may stay empty; the matching button or row then does nothing.
    std::function<void()> onNewTemplate;
    std::function<void(const DocumentStudioAsset&)> onOpenAsset;
    std::shared_ptr<StatisticalReportRepository> repository;  // none: one over a default client
};

// The report templates for opening in the document studio: search, status
// chips, a table from the medium width (a list below it) and the selected
// template's panel from the large width.
class StatisticalReportLibraryPage : public QWidget {
    Q_OBJECT
public:
    explicit StatisticalReportLibraryPage(StatisticalReportLibraryInputs inputs, QWidget* parent = nullptr);
    ~StatisticalReportLibraryPage() override;

    StatisticalReportLibraryController* controller() const { return controller_; }
    // The body view now in front: loading, context, service, content or empty.
    QWidget* shownBody() const;
    design::NuvraDataTable<DocumentStudioAsset>* table() const { return table_; }
    QListView* narrowList() const { return narrow_; }
    design::CardKeyboardFocus* narrowKeyboard() const { return narrowKeyboard_; }
    ReportDetailPanel* detailPanel() const { return panel_; }
    design::NuvraTextField* searchField() const { return search_; }
    const QList<design::NuvraChip*>& chips() const { return chips_; }
    bool filtersInOneRow() const { return filtersOneRow_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // Picks the body view and refills the content; ends in applyWidths() when the content view is
    // shown.
    void render();
    // Depends only on the width and on whether a template is selected, so a resize can call it
    // alone.
    void applyWidths();
    void openNarrowRow(int row);

    StatisticalReportLibraryInputs inputs_;
    // This and the widget pointers below are set once in the constructor and belong to Qt's parent
    // tree, so the destructor deletes none of them.
    StatisticalReportLibraryController* controller_;
    QBoxLayout* filters_;
    design::NuvraTextField* search_;
    QList<design::NuvraChip*> chips_;
    QStackedWidget* body_;
    QWidget* loadingView_;
    QWidget* contextView_;
    QWidget* serviceView_;
    QWidget* contentView_;
    QWidget* emptyView_;
    QStackedWidget* listStack_;
    design::NuvraDataTable<DocumentStudioAsset>* table_;
    QListView* narrow_;
    ReportLibraryListModel* narrowModel_;
    design::CardKeyboardFocus* narrowKeyboard_;
    QWidget* divider_;
    ReportDetailPanel* panel_;
    // Outlives the table's parameters, which render() replaces each time; empty means no column is
    // chosen.
    std::optional<design::NuvraTableSort> sort_;
    // Mirrors the direction of filters_ and must change together with it.
    bool filtersOneRow_ = false;
};

}  // namespace nuvra::reporting
