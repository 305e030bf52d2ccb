#pragma once

#include <QDialog>
#include <QPointer>

class QLabel;
class QListWidget;
class QListWidgetItem;

namespace nuvra::design {

class NuvraButton;
class NuvraTableLayoutController;
class ColumnsList;

// The list of a table's columns in their current order: check boxes show
// and hide, handles reorder; it follows every change of the controller.
// Modal, and a press outside it closes it.
class NuvraTableColumnsDialog : public QDialog {
    Q_OBJECT
public:
    static constexpr int kMaxWidth = 380;
    static constexpr int kMaxHeight = 560;
    // The data role of an item's stable key ("nuvra_table_column_" + id).
    static constexpr int kKeyRole = Qt::UserRole + 1;
    static constexpr int kIdRole = Qt::UserRole + 2;

    explicit NuvraTableColumnsDialog(NuvraTableLayoutController* controller, QWidget* parent = nullptr);

    QListWidget* list() const;
    QListWidgetItem* itemFor(const QString& columnId) const;
    // The drag handle's and the check box's area of a row, in list viewport coordinates.
    QRect handleRect(int row) const;
    QRect checkRect(int row) const;
    NuvraButton* resetButton() const { return reset_; }
    NuvraButton* showAllButton() const { return showAll_; }
    NuvraButton* closeButton() const { return close_; }

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    void refresh();
    void restyle();

    QPointer<NuvraTableLayoutController> controller_;
    QLabel* title_;
    QLabel* hint_;
    ColumnsList* list_;
    NuvraButton* reset_;
    NuvraButton* showAll_;
    NuvraButton* close_;
};

}  // namespace nuvra::design
