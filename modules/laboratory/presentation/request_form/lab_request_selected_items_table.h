/*
 * Declares a widget that rebuilds its whole content from the controller's state, either on render
 * or when a resize crosses the layout limit.
 */
#pragma once

#include <QWidget>

class QVBoxLayout;

namespace nuvra::lab {

class LabRequestFormController;

// The chosen tests: a table from 600 wide, one box per line below.
class LabRequestSelectedItemsTable final : public QWidget {
    Q_OBJECT
public:
    explicit LabRequestSelectedItemsTable(LabRequestFormController& controller, QWidget* parent = nullptr);

    void render();
    bool isWide() const { return wide_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QWidget* buildTable();
    QWidget* buildBoxes();
    QWidget* countControls(int index, qint64 count);
    QWidget* removeButton(int index);
    QString titleOf(int index) const;

    LabRequestFormController& controller_;
    QVBoxLayout* layout_;
    // Replaced on each render, so pointers to widgets inside it must not be kept.
    QWidget* content_ = nullptr;
    // The form last built, not a live measurement of the width.
    bool wide_ = false;
};

}  // namespace nuvra::lab
