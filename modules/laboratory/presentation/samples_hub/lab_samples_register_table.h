#pragma once

#include "modules/laboratory/presentation/samples_hub/lab_samples_register_model.h"

#include <QPersistentModelIndex>
#include <QTableView>

namespace nuvra::lab {

// One request group's samples as a table on LabSamplesRegisterModel. It is
// as tall as its rows (the register scrolls around it). A click on a row
// opens its sample, on its check box toggles it, on its button runs the
// row's action; Space toggles and Return runs the action or opens.
class LabSamplesRegisterTable final : public QTableView {
    Q_OBJECT

public:
    explicit LabSamplesRegisterTable(QWidget* parent = nullptr);

    LabSamplesRegisterModel* registerModel() const { return model_; }
    // Shows `samples`; returns how many rows were inserted or changed.
    int update(const QList<LabSampleDTO>& samples, const LabSamplesRegisterContext& context);
    int updateRows(const QList<LabSampleDTO>& samples, const LabSamplesRegisterContext& context) {
        return model_->updateRows(samples, context);
    }
    // The row's action button in viewport coordinates; empty without one.
    QRect actionRect(int row) const;

signals:
    void openRequested(const QString& uuid);
    void actionRequested(const QString& uuid, const QString& action);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void fitHeight();
    void clickAt(const QModelIndex& index, const QPoint& point);
    void runAction(int row);
    void showCurrentInTheRegister();

    LabSamplesRegisterModel* model_;
    QPersistentModelIndex pressed_;
};

}  // namespace nuvra::lab
