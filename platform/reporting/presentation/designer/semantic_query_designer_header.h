#pragma once

#include "platform/design_system/design_forward.h"

#include <QFrame>
#include <QPointer>
#include <QString>

#include <functional>

class QLabel;
class QScrollArea;
class QToolButton;

namespace nuvra::reporting {

// What the header's commands show and do at one moment.
struct DesignerCommands {
    bool previewEnabled = false;
    bool previewing = false;
    bool validateEnabled = false;
    bool validating = false;
    bool lastValidationValid = false;
    bool saveEnabled = false;
    bool saveBusy = false;
    std::function<void()> onPreview;
    std::function<void()> onValidate;
    std::function<void()> onSave;
    std::function<void()> onCancel;
    std::function<void()> onClose;  // none: no Close command
};

// The designer's header bar: title, the host's extra controls and the
// commands, in one row from 950 px, else stacked with a scrolling command row.
class SemanticQueryDesignerHeader : public QFrame {
    Q_OBJECT
public:
    SemanticQueryDesignerHeader(const QString& title, QWidget* extra, QWidget* parent = nullptr);

    void setCommands(DesignerCommands commands);
    bool isNarrow() const { return narrow_; }
    // The Validate command in the look it has now.
    QAbstractButton* validateButton() const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void arrange(bool narrow);

    QString title_;
    QWidget* titleGroup_ = nullptr;
    QPointer<QWidget> extra_;
    design::NuvraButton* preview_;
    design::NuvraButton* validate_;
    QToolButton* validated_;
    design::NuvraButton* save_;
    design::NuvraButton* cancel_;
    design::NuvraIconButton* close_;
    QScrollArea* commandScroll_;
    DesignerCommands commands_;
    bool narrow_ = false;
    bool arranged_ = false;
};

}  // namespace nuvra::reporting
