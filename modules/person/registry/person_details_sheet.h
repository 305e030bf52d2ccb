#pragma once

#include "modules/person/infrastructure/person_dto.h"

#include <QDialog>

namespace nuvra::person_registry {

// One person as it was when the sheet opened: a frameless modal sheet
// along the bottom edge of the opener's window, its top corners rounded.
class PersonDetailsSheet : public QDialog {
    Q_OBJECT
public:
    explicit PersonDetailsSheet(const PersonDTO& person, QWidget* parent);

    // The value shown beside `label` ("" when there is no such row).
    QString valueOf(const QString& label) const;

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void anchorToWindowBottom();
};

}  // namespace nuvra::person_registry
