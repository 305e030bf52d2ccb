#pragma once

#include "nuvra_documents/src/ribbon/tabs/studio_command_dialog.h"

namespace nuvra::documents {

// The formula dialog: one expression, focused and prefilled.
class FormulaDialog final : public StudioCommandDialog {
    Q_OBJECT
public:
    explicit FormulaDialog(QWidget* parent);
};

// The hyperlink dialog; its texts are English as the canvas's own are.
class HyperlinkDialog final : public StudioCommandDialog {
    Q_OBJECT
public:
    explicit HyperlinkDialog(QWidget* parent);
};

// The form control dialog for one kind: a placeholder, and the options for
// the kinds that list them.
class ControlDialog final : public StudioCommandDialog {
    Q_OBJECT
public:
    ControlDialog(const QString& kind, QWidget* parent);
};

}  // namespace nuvra::documents
