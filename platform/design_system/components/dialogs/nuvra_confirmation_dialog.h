#pragma once

#include <QCoro/QCoroTask>

#include <QDialog>
#include <QPointer>
#include <QString>

#include <optional>

class QLabel;

namespace nuvra::design {

class NuvraButton;
class DialogBackdrop;

struct NuvraConfirmationOptions {
    QString icon{};  // empty: none
    bool isDanger = false;
};

// A yes/no question: a card over a dim backdrop on the window it belongs to.
class NuvraConfirmationDialog : public QDialog {
    Q_OBJECT
public:
    // Result codes besides QDialog::Rejected (a dismissal).
    static constexpr int kConfirmed = 10;
    static constexpr int kCancelled = 11;

    NuvraConfirmationDialog(const QString& title, const QString& message, const QString& confirmLabel, const QString& cancelLabel,
                            NuvraConfirmationOptions options = {}, QWidget* parent = nullptr);
    ~NuvraConfirmationDialog() override;

    // Opens the dialog over `context`'s window; true when confirmed, false
    // when cancelled, none when dismissed (Escape, the window's close).
    static QCoro::Task<std::optional<bool>> show(QWidget* context, QString title, QString message, QString confirmLabel,
                                                 QString cancelLabel, NuvraConfirmationOptions options = {});

    // The result a finished code stands for.
    static std::optional<bool> resultOf(int code);

    NuvraButton* confirmButton() const { return confirm_; }
    NuvraButton* cancelButton() const { return cancel_; }
    QLabel* titleLabel() const { return title_; }
    QColor titleColor() const;
    bool showsIcon() const;

    // The backdrop over the owner window while the dialog shows, else null.
    QWidget* backdrop() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void restyle();

    NuvraConfirmationOptions options_;
    QWidget* icon_;
    QLabel* title_;
    QLabel* message_;
    NuvraButton* cancel_;
    NuvraButton* confirm_;
    double radius_ = 8;
    QColor outline_;
    QPointer<DialogBackdrop> backdrop_;
};

}  // namespace nuvra::design
