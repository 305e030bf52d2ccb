#pragma once

#include <QWidget>

class QVariantAnimation;

namespace nuvra::design {

// A small circular busy indicator in the primary colour; it turns only while
// shown and animations are not reduced.
class NuvraSpinner : public QWidget {
    Q_OBJECT
public:
    explicit NuvraSpinner(int size = 18, QWidget* parent = nullptr);
    QSize sizeHint() const override { return {size_, size_}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    int size_;
    double phase_ = 0;
    QVariantAnimation* animation_;
};

}  // namespace nuvra::design
