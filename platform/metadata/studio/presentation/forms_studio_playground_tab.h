#pragma once

#include "platform/metadata/studio/presentation/forms_studio_state.h"

#include <QPointer>
#include <QWidget>

class QLabel;
class QPlainTextEdit;
class QVBoxLayout;

namespace nuvra::metadata::studio {

// The fields being edited as the live form, with the typed values echoed.
// The form is built again only when the fields change, so typing keeps focus.
class FormsStudioPlaygroundTab final : public QWidget {
    Q_OBJECT
public:
    FormsStudioPlaygroundTab(FormsStudioActions actions, QWidget* parent = nullptr);
    void render(const FormsStudioState& state);
    QPlainTextEdit* output() const { return output_; }
    QWidget* form() const { return form_; }

private:
    FormsStudioActions actions_;
    QVBoxLayout* formColumn_;
    QLabel* noFields_;
    QPointer<QWidget> form_;
    QString formLook_;
    QPlainTextEdit* output_;
};

}  // namespace nuvra::metadata::studio
