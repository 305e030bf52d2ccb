#pragma once

#include "platform/design_system/design_forward.h"
#include "platform/reporting/presentation/controllers/semantic_query_workspace_state.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <QCoro/QCoroTask>

#include <memory>

class QLabel;
class QScrollArea;
class QVBoxLayout;

namespace nuvra::reporting {

class BuilderSearchField;
class SemanticQueryWorkspaceController;

// The entities section: the root dropdown and the ticked list of the
// entities one relation away, with a search over every language's labels.
class SimpleQueryEntitySelector : public QWidget {
    Q_OBJECT
public:
    explicit SimpleQueryEntitySelector(SemanticQueryWorkspaceController* controller, QWidget* parent = nullptr);
    ~SimpleQueryEntitySelector() override;

    void render(const SemanticQueryWorkspaceStatePtr& state);

private:
    void renderList();
    void handleToggle(const QString& entityCode, bool wasTicked);
    QCoro::Task<> confirmAndRemove(QString entityCode);

    QPointer<SemanticQueryWorkspaceController> controller_;
    SemanticQueryWorkspaceStatePtr state_;
    QString search_;
    design::NuvraDropdown<QString>* root_;
    BuilderSearchField* searchBox_;
    QScrollArea* listArea_;
    QVBoxLayout* listLayout_;
    std::unique_ptr<design::KeyedRows> rows_;
    QLabel* empty_;
};

}  // namespace nuvra::reporting
