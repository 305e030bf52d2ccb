#pragma once

#include "platform/design_system/components/tables/table_layout_controller.h"

#include <QObject>
#include <QPointer>

#include <memory>

namespace nuvra::design {

// Gives a table its layout controller: one per table id, loaded when it is
// created, disposed when the id changes or the scope goes away. The table
// redraws on `changed` of the current controller and on `controllerReplaced`.
class NuvraTableLayoutScope : public QObject {
    Q_OBJECT
public:
    explicit NuvraTableLayoutScope(QString tableId, QObject* parent = nullptr, std::shared_ptr<NuvraTableLayoutStore> store = {});
    ~NuvraTableLayoutScope() override;

    const QString& tableId() const { return tableId_; }
    NuvraTableLayoutController* controller() const { return controller_; }
    void setTableId(const QString& tableId);

signals:
    void changed();
    void controllerReplaced();

private:
    void create();
    void drop();

    QString tableId_;
    std::shared_ptr<NuvraTableLayoutStore> store_;
    QPointer<NuvraTableLayoutController> controller_;
};

}  // namespace nuvra::design
