#pragma once

#include "platform/design_system/design_forward.h"
#include "platform/reporting/document_studio/query_management/query_card_layout.h"
#include "platform/reporting/models/query_management_records.h"
#include "platform/reporting/repositories/statistical_report_repository.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <QCoro/QCoroTask>

#include <functional>
#include <memory>

class QBoxLayout;
class QComboBox;
class QHBoxLayout;
class QLabel;
class QStackedWidget;

namespace nuvra::reporting {

class QueryCardList;
class QueryManagementController;

struct QueryManagementScreenInputs {
    QString tenantId;
    QString facilityId;
    QString applicationCode = QStringLiteral("laboratory.construction");
    std::shared_ptr<StatisticalReportRepository> repository;
    QueryManagementController* controller = nullptr;  // borrowed; none: the screen makes and owns one
    std::function<void()> onBack;                     // none: no back button
    std::function<void()> onNewQuery;
    std::function<void(const QueryManagementRow&, bool isSimple)> onEdit;
};

// The saved-query list: toolbar with search, filters, refresh and new query,
// and a body of cards, a progress indicator, the error view or the empty text.
class DocumentStudioQueryManagementScreen : public QWidget {
    Q_OBJECT
public:
    explicit DocumentStudioQueryManagementScreen(QueryManagementScreenInputs inputs, QWidget* parent = nullptr);
    ~DocumentStudioQueryManagementScreen() override;

    QueryManagementController* controller() const { return controller_; }
    QueryCardList* list() const { return list_; }
    design::NuvraSearchBox* searchBox() const { return search_; }
    QComboBox* applicationFilter() const { return applicationFilter_; }
    QComboBox* datasetFilter() const { return datasetFilter_; }
    design::NuvraButton* newQueryButton() const { return newQuery_; }
    bool toolbarIsOneRow() const { return oneRow_; }

    // The card actions, also reached through the list's hit areas.
    QCoro::Task<> triggerAction(int row, QueryCardAction action);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void render();
    void applyWidth(int width);
    void fillFilter(QComboBox* box, const QString& allKey, const QStringList& codes, const QString& selected);
    QCoro::Task<> renameQuery(QueryManagementRow row);
    QCoro::Task<> duplicateQuery(QueryManagementRow row);
    QCoro::Task<> deleteQuery(QueryManagementRow row);
    // The success text of `successKey`, or the controller's safe error.
    void showOutcome(bool ok, QStringView successKey);

    QueryManagementScreenInputs inputs_;
    QueryManagementController* controller_;
    bool ownsController_ = false;
    QWidget* toolbar_;
    QHBoxLayout* firstRow_;
    QWidget* secondRowHost_;
    design::FlowLayout* secondRow_;
    design::NuvraIconButton* back_ = nullptr;
    design::NuvraSearchBox* search_;
    QComboBox* applicationFilter_;
    QComboBox* datasetFilter_;
    design::NuvraIconButton* refresh_;
    design::NuvraButton* newQuery_;
    QStackedWidget* body_;
    QWidget* loadingView_;
    QWidget* errorView_;
    QLabel* errorText_;
    QueryCardList* list_;
    QLabel* emptyView_;
    bool oneRow_ = true;
    bool placed_ = false;
};

}  // namespace nuvra::reporting
