#pragma once

#include <QAbstractButton>

namespace nuvra {

// Folds and unfolds the filters at middle widths; shows how many filters
// are active and stands out while any is, or while unfolded.
class MyWorkFilterToggle : public QAbstractButton {
public:
    explicit MyWorkFilterToggle(QWidget* parent = nullptr);

    void setState(bool expanded, int activeCount, const QString& tooltip);
    bool isExpanded() const { return expanded_; }
    int activeCount() const { return count_; }
    bool isHighlighted() const { return expanded_ || count_ >= 1; }
    QString icon() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool expanded_ = false;
    int count_ = 0;
};

}  // namespace nuvra
