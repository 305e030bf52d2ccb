#pragma once

#include <QColor>
#include <QFont>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

class QPainter;

namespace nuvra::lab {

// The laboratory's small status pill: text (and an optional icon) in the
// tone colour on a light tint of it, with an optional border.
struct LabStatusPillLook {
    QString text;
    QColor tone;
    QColor background;
    QString icon{};  // a Material icon name; empty: none
    std::optional<QColor> border{};
};

QFont labStatusPillFont(const QFont& base);
QSizeF labStatusPillSize(const LabStatusPillLook& look, const QFont& base);
// Paints the pill at its own size, centred in `box`.
void paintLabStatusPill(QPainter& painter, const QRectF& box, const LabStatusPillLook& look, const QFont& base);

// The pill as a widget, for places that show one or two.
class LabStatusPill : public QWidget {
    Q_OBJECT

public:
    explicit LabStatusPill(LabStatusPillLook look = {}, QWidget* parent = nullptr);
    void setLook(LabStatusPillLook look);
    const LabStatusPillLook& look() const { return look_; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    // The look is made by `look` now and again on each palette or language change.
    void followLook(std::function<LabStatusPillLook()> look);
    void restyle();

private:
    LabStatusPillLook look_;
    std::function<LabStatusPillLook()> lookOf_;
};

}  // namespace nuvra::lab
