#pragma once

#include <QAbstractButton>

class QLabel;

namespace nuvra::design {

class IconView;

// The mobile toolbar's button that opens the filter sheet; shows the number
// of active filters in a badge.
class FilterTrigger : public QAbstractButton {
    Q_OBJECT
public:
    explicit FilterTrigger(QWidget* parent = nullptr);
    void setActiveCount(int count);
    int activeCount() const { return count_; }
    QLabel* label() const { return label_; }
    QLabel* badge() const { return badge_; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void restyle();

    int count_ = 0;
    IconView* icon_ = nullptr;
    QLabel* label_ = nullptr;
    QLabel* badge_ = nullptr;
};

}  // namespace nuvra::design
