#pragma once

#include <QCoro/QCoroTask>

#include <QColor>
#include <QDialog>
#include <QPointer>

class QPlainTextEdit;

namespace nuvra::design {

class NuvraButton;

// A long exported text (JSON and the like) in monospace, for reading and
// copying.
class NuvraExportDialog : public QDialog {
    Q_OBJECT
public:
    // `context` receives the copy toast.
    NuvraExportDialog(const QString& title, const QString& content, QWidget* context);

    QPlainTextEdit* text() const { return text_; }
    NuvraButton* copyButton() const { return copy_; }
    NuvraButton* okButton() const { return ok_; }

    // Opens the dialog over `context` and completes when it closes.
    static QCoro::Task<> show(QWidget* context, QString content, QString title);

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QColor surface_;
    qreal radius_ = 0;
    QString content_;
    QPointer<QWidget> context_;
    QPlainTextEdit* text_;
    NuvraButton* copy_;
    NuvraButton* ok_;
};

}  // namespace nuvra::design
