#pragma once

#include <QAbstractButton>
#include <QString>

class QVariantAnimation;

namespace nuvra {

// The form's main button: 48 high, the brand gradient with icon and label;
// while busy it is disabled, grey, and shows only a small spinner.
class GradientActionButton final : public QAbstractButton {
    Q_OBJECT
public:
    GradientActionButton(QString icon, QString label, QWidget* parent = nullptr);

    void setBusy(bool busy);
    bool isBusy() const { return busy_; }
    const QString& label() const { return label_; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString icon_;
    QString label_;
    bool busy_ = false;
    double phase_ = 0;
    QVariantAnimation* spin_ = nullptr;
};

}  // namespace nuvra
