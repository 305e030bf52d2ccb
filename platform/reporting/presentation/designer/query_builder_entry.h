#pragma once

#include "platform/common/json.h"
#include "platform/design_system/design_forward.h"
#include "platform/reporting/models/query_editor_launch_context.h"
#include "platform/reporting/presentation/controllers/query_builder_entry_controller.h"
#include "platform/reporting/presentation/designer/semantic_query_designer_page.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <QCoro/QCoroTask>

#include <functional>
#include <optional>

class QStackedWidget;

namespace nuvra {
class Clock;
}

namespace nuvra::reporting {

struct QueryBuilderEntryInputs {
    std::optional<QueryEditorLaunchContext> launchContext;
    QString title;
    std::function<void()> onClose;
    std::function<QCoro::Task<>(Json)> onApplied;
    std::function<void()> onCancel;
    Clock* clock = nullptr;  // handed to the designer's save dialog
};

// The way into the query designer: loads the data sources, picks one,
// prepares the starting query and shows the designer page for it, with the
// source and template choices in the page's header.
class QueryBuilderEntry : public QWidget {
    Q_OBJECT
public:
    QueryBuilderEntry(QueryBuilderEntryService service, QueryBuilderEntryInputs inputs, QWidget* parent = nullptr);
    ~QueryBuilderEntry() override;

    // Starts again with another saved query to edit (or none), on the same
    // controller; a given title replaces the page's.
    void setLaunchContext(std::optional<QueryEditorLaunchContext> context, std::optional<QString> title = std::nullopt);

    QueryBuilderEntryController* controller() const { return controller_; }
    SemanticQueryDesignerPage* page() const { return page_; }
    const QString& pageKey() const { return pageKey_; }

private:
    void render();
    void showPage(const QueryBuilderEntryState& state, const QString& key);
    void dropPage();
    QWidget* buildHeaderExtra(const QueryBuilderEntryState& state);
    QWidget* buildNotice(const QueryBuilderEntryState& state);
    void showPanel(const QueryBuilderEntryState& state);
    std::optional<qsizetype> selectedIndex(const QueryBuilderEntryState& state) const;

    QueryBuilderEntryInputs inputs_;
    QueryBuilderEntryController* controller_;
    QStackedWidget* stack_;
    design::NuvraEmptyState* panel_;
    QPointer<SemanticQueryDesignerPage> page_;
    QString pageKey_;
};

}  // namespace nuvra::reporting
