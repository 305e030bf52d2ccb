#pragma once

#include "platform/design_system/components/tables/nuvra_table_columns_dialog.h"

#include <QPointer>
#include <QWidget>

namespace nuvra::design {

class NuvraButton;
class NuvraTableLayoutController;

// The strip above a table with the columns button at its end side. The
// button's icon tells whether the layout was changed; a press opens the
// columns dialog.
class NuvraTableLayoutToolbar : public QWidget {
    Q_OBJECT
public:
    explicit NuvraTableLayoutToolbar(QWidget* parent = nullptr);
    void setController(NuvraTableLayoutController* controller);

    NuvraButton* columnsButton() const { return button_; }
    // The dialog on screen, if any.
    NuvraTableColumnsDialog* dialog() const { return dialog_; }
    void openColumnsDialog();

private:
    void refresh();

    QPointer<NuvraTableLayoutController> controller_;
    NuvraButton* button_;
    QPointer<NuvraTableColumnsDialog> dialog_;
    QMetaObject::Connection changed_;
};

}  // namespace nuvra::design
