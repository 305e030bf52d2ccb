#pragma once

#include "platform/metadata/services/dynamic_attributes_platform_service.h"
#include "platform/metadata/studio/model/forms_studio_model.h"
#include "platform/metadata/studio/presentation/forms_studio_state.h"

#include <QCoro/QCoroTask>
#include <QWidget>

#include <functional>
#include <memory>

class QLabel;
class QStackedWidget;
class QTabWidget;

namespace nuvra::design {
class NuvraButton;
class DropdownView;
template <typename T>
class NuvraDropdown;
}  // namespace nuvra::design

namespace nuvra::metadata::studio {

class FormsStudioCatalogTab;
class FormsStudioBuilderTab;
class FormsStudioPlaygroundTab;
class FormsStudioBindingsTab;

// The metadata studio: the dynamic attributes of one entity type at one
// scope level as a catalog, an ordered form, a live form and entity cards,
// saved as a draft and published. Every text is an Arabic/English pair.
class DynamicFormsStudioPage final : public QWidget {
    Q_OBJECT
public:
    // Its own client and service; the scope ids of the signed-in context.
    explicit DynamicFormsStudioPage(QWidget* parent = nullptr);
    // Seam for tests: the service and where the scope ids come from.
    DynamicFormsStudioPage(std::shared_ptr<DynamicAttributesPlatformService> service, std::function<ScopeIds()> scopeIds,
                           QWidget* parent = nullptr);
    ~DynamicFormsStudioPage() override;

    const FormsStudioState& state() const { return state_; }
    QTabWidget* tabs() const { return tabs_; }
    FormsStudioBuilderTab* builderTab() const { return builder_; }
    FormsStudioPlaygroundTab* playgroundTab() const { return playground_; }

    void selectEntityType(const QString& code);
    void selectScopeType(const QString& scopeType);
    QCoro::Task<> initStudio();
    QCoro::Task<> loadWorkspace();
    QCoro::Task<> saveDraft();
    QCoro::Task<> publishWorkspace();
    void addNewField();
    void editField(const QString& id);
    // The field builder as a page over the window; a publish there reloads
    // the workspace once the page has closed.
    QCoro::Task<> openFieldBuilder();

protected:
    void changeEvent(QEvent* event) override;

private:
    QWidget* buildStudio();
    QWidget* buildHeader();
    QWidget* buildMetricsRow();
    QWidget* buildErrorView();
    void render();
    void renderHeader();
    // Save Draft's steps; false when nothing was saved.
    QCoro::Task<bool> saveDraftStep();
    QCoro::Task<> openFieldDialog(QString id, bool isNew);
    BuilderField* fieldById(const QString& id);
    std::optional<QString> scopeIdFor(const QString& scopeType) const;

    std::shared_ptr<DynamicAttributesPlatformService> service_;
    std::function<ScopeIds()> scopeIds_;
    FormsStudioState state_;
    QStringList loadedOwnCodes_;
    int generation_ = 0;
    int localIds_ = 0;
    bool builtRightToLeft_ = false;

    QStackedWidget* views_ = nullptr;
    QLabel* errorText_ = nullptr;
    design::NuvraButton* saveButton_ = nullptr;
    design::NuvraButton* publishButton_ = nullptr;
    design::NuvraDropdown<QString>* entityPicker_ = nullptr;
    design::NuvraDropdown<QString>* scopePicker_ = nullptr;
    QList<QLabel*> metricCounts_;
    QTabWidget* tabs_ = nullptr;
    FormsStudioCatalogTab* catalog_ = nullptr;
    FormsStudioBuilderTab* builder_ = nullptr;
    FormsStudioPlaygroundTab* playground_ = nullptr;
    FormsStudioBindingsTab* bindings_ = nullptr;
};

}  // namespace nuvra::metadata::studio
