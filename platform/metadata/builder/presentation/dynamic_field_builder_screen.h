#pragma once

#include "platform/design_system/design_forward.h"
#include "platform/metadata/builder/workspace/field_builder_controller.h"

#include <QWidget>

#include <memory>

class QLabel;
class QStackedWidget;

namespace nuvra::metadata::builder {

class FieldBuilderCanvas;
class FieldBuilderDesignWorkspace;
class FieldBuilderInspector;
class FieldBuilderLibrary;
class FieldBuilderPreviewView;

// The field builder pushed as a page: its own app bar with the mode switch,
// save and publish; the target and scope; the design workspace or the
// preview. A successful publish closes it with the result true.
class DynamicFieldBuilderScreen final : public QWidget {
    Q_OBJECT
public:
    // Its own client and service.
    DynamicFieldBuilderScreen(QString entityType, QString title, QWidget* parent = nullptr);
    // Seam for tests: the service and the clock of new field ids.
    DynamicFieldBuilderScreen(std::shared_ptr<DynamicAttributesPlatformService> service, QString entityType, QString title,
                              FieldBuilderController::MicrosecondClock clock, QWidget* parent = nullptr);
    ~DynamicFieldBuilderScreen() override;

    FieldBuilderController& controller() const { return *controller_; }
    FieldBuilderCanvas* canvas() const { return canvas_; }
    FieldBuilderInspector* inspector() const { return inspector_; }
    FieldBuilderDesignWorkspace* designWorkspace() const { return workspace_; }
    FieldBuilderPreviewView* previewView() const { return preview_; }

signals:
    // Emitted as the screen closes itself; the screen deletes itself next.
    void finished(bool result);

protected:
    void changeEvent(QEvent* event) override;

private:
    QWidget* buildAppBar();
    QWidget* buildContextBar();
    void render();
    void closeWith(bool result);

    QString title_;
    FieldBuilderController* controller_;
    QLabel* titleLabel_ = nullptr;
    design::NuvraIconButton* modeSwitch_ = nullptr;
    design::NuvraButton* save_ = nullptr;
    design::NuvraButton* publish_ = nullptr;
    QLabel* target_ = nullptr;
    design::NuvraBadge* scope_ = nullptr;
    QLabel* hint_ = nullptr;
    QStackedWidget* body_ = nullptr;
    QStackedWidget* modes_ = nullptr;
    FieldBuilderLibrary* library_ = nullptr;
    FieldBuilderCanvas* canvas_ = nullptr;
    FieldBuilderInspector* inspector_ = nullptr;
    FieldBuilderDesignWorkspace* workspace_ = nullptr;
    FieldBuilderPreviewView* preview_ = nullptr;
    bool closing_ = false;
};

}  // namespace nuvra::metadata::builder
