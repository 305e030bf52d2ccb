#pragma once

#include "modules/laboratory/presentation/catalog/lab_card_actions.h"
#include "platform/design_system/design_forward.h"

#include <QCoro/QCoroTask>

#include <QWidget>

#include <optional>
#include <vector>

class QLabel;
class QListView;
class QStackedWidget;

namespace nuvra::lab::catalog {

class LabTestVersionCardDelegate;
class LabTestVersionListModel;

struct LabTestDefinitionsTabInputs {
    std::vector<LabTestVersionDTO> definitions;  // already filtered
    bool isLoading = false;
    std::optional<QString> error;
    std::function<void()> onRetry;
    LabTestDefinitionsTabActions actions;
};

// One scope of the test catalog: a progress indicator while loading, the
// error view, the empty state, or the list of version cards. Pressing a card
// opens its detail dialog; every action is the host's.
class LabTestDefinitionsTab final : public QWidget {
public:
    enum class View { loading, error, empty, list };

    explicit LabTestDefinitionsTab(QWidget* parent = nullptr);

    void render(LabTestDefinitionsTabInputs inputs);
    View view() const;

    QListView* list() const { return list_; }
    LabTestVersionListModel* model() const { return model_; }
    LabTestVersionCardDelegate* delegate() const { return delegate_; }
    QLabel* errorLabel() const { return errorText_; }
    design::NuvraButton* retryButton() const { return retry_; }
    design::NuvraEmptyState* emptyState() const { return empty_; }

    // The detail dialog of `version`, offering the tab's import when it has one.
    QCoro::Task<> openDetail(LabTestVersionDTO version);

protected:
    void changeEvent(QEvent* event) override;

private:
    QWidget* buildErrorView();
    void retranslate();
    void restyle();

    LabTestDefinitionsTabInputs inputs_;
    QStackedWidget* stack_ = nullptr;
    design::IconView* errorIcon_ = nullptr;
    QLabel* errorText_ = nullptr;
    design::NuvraButton* retry_ = nullptr;
    design::NuvraEmptyState* empty_ = nullptr;
    QListView* list_ = nullptr;
    LabTestVersionListModel* model_ = nullptr;
    LabTestVersionCardDelegate* delegate_ = nullptr;
};

}  // namespace nuvra::lab::catalog
