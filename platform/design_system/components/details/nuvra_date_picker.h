/*
 * Declares the picker, its parameters and the field it draws. The owner holds the value: it passes
 * one in through NuvraDatePickerParams, hears of a new one through onChanged and passes that back
 * with setParams().
 */
#pragma once

#include <QCoro/QCoroTask>

#include <QDate>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

class QLabel;

namespace nuvra::design {

class DateField;
class NuvraDateDialog;

// Unset optionals are meaningful: without a value the field takes the subtle text colour, and the
// date limits are worked out by datePickerRange().
struct NuvraDatePickerParams {
    QString label;
    std::optional<QDate> value;
    // Called after the dialog is accepted with a valid date, even if it equals the current value;
    // may be empty.
    std::function<void(const QDate&)> onChanged;
    std::optional<QString> hint;
    std::optional<QDate> initialDate;
    std::optional<QDate> firstDate;
    std::optional<QDate> lastDate;
};

// A labelled, read-only date field that opens the date dialog.
class NuvraDatePicker : public QWidget {
    Q_OBJECT
public:
    explicit NuvraDatePicker(NuvraDatePickerParams params, QWidget* parent = nullptr);

    // Replaces the whole set, so start from params() to change one field.
    void setParams(NuvraDatePickerParams params);
    const NuvraDatePickerParams& params() const { return params_; }
    bool isArabic() const;
    QString fieldText() const;
    QColor fieldTextColor() const;
    DateField* field() const { return field_; }
    // The dialog while it is open.
    NuvraDateDialog* dialog() const { return dialog_; }

    // Completes when the dialog has closed, or at once if one is already open.
    QCoro::Task<> choose();

private:
    void restyle();

    NuvraDatePickerParams params_;
    QLabel* label_;
    DateField* field_;
    QPointer<NuvraDateDialog> dialog_;
};

// The outlined tap target of the picker.
class DateField : public QWidget {
    Q_OBJECT
public:
    explicit DateField(QWidget* parent = nullptr);
    void setText(const QString& text, const QColor& color);
    // The full text, even where painting shortens it with an ellipsis.
    QString text() const { return text_; }
    QColor textColor() const { return color_; }
    QSize sizeHint() const override;

signals:
    // Sent for a left-button release inside the field and for Space, Return or Enter.
    void tapped();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QString text_;
    QColor color_;
};

}  // namespace nuvra::design
