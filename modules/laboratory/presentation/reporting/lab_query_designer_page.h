#pragma once

#include <QString>
#include <QWidget>

namespace nuvra::lab {

// The laboratory's way into the query designer: the query builder entry over
// the reporting service, in the shell's tenant and facility. A new query
// starts afresh after a save or a cancel.
class LabQueryDesignerPage : public QWidget {
    Q_OBJECT
public:
    LabQueryDesignerPage(const QString& tenantId, const QString& facilityId, QWidget* parent = nullptr);
};

}  // namespace nuvra::lab
