#pragma once

#include <QDate>
#include <QDialog>

#include <memory>

class QCalendarWidget;
class QLabel;
class QSpinBox;

namespace nuvra {
class MaterialLocalizations;
}

namespace nuvra::design {

class NuvraButton;

// The date selection dialog: a calendar under its own header (help text,
// chosen date, month name and year), with cancel and confirm. In Arabic the
// texts and month names are the Iraqi ones.
class NuvraDateDialog : public QDialog {
    Q_OBJECT
public:
    NuvraDateDialog(const QDate& initial, const QDate& first, const QDate& last, bool arabic, QWidget* parent = nullptr);

    QDate selectedDate() const;
    QCalendarWidget* calendar() const { return calendar_; }
    QString helpText() const;
    QString monthTitle() const;
    QString headline() const;
    NuvraButton* cancelButton() const { return cancel_; }
    NuvraButton* confirmButton() const { return confirm_; }

private:
    void showPage();

    std::shared_ptr<const MaterialLocalizations> texts_;
    QCalendarWidget* calendar_;
    QLabel* help_;
    QLabel* headline_;
    QLabel* month_;
    QSpinBox* year_;
    NuvraButton* cancel_;
    NuvraButton* confirm_;
};

}  // namespace nuvra::design
