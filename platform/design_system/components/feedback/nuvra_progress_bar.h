#pragma once

#include <QColor>
#include <QWidget>

#include <optional>

class QVariantAnimation;

namespace nuvra::design {

// A thin painted progress line with rounded ends: a fraction when
// determinate, else a running segment (still when animations are reduced).
class NuvraProgressBar : public QWidget {
    Q_OBJECT
public:
    explicit NuvraProgressBar(QWidget* parent = nullptr);

    // A value in 0..1 is determinate; none is running.
    void setValue(std::optional<double> value);
    const std::optional<double>& value() const { return value_; }
    bool isRunning() const;
    // Bar and track colours in place of the theme's primary ones; an invalid colour keeps the default.
    void setColors(const QColor& bar, const QColor& track);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void updateAnimation();

    std::optional<double> value_;
    QColor bar_;
    QColor track_;
    double phase_ = 0;
    QVariantAnimation* animation_;
};

}  // namespace nuvra::design
