/*
 * Declares a widget whose icon, size, colour and optional disc are kept as plain fields, changed
 * through two setters and read again at each paint.
 */
#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

#include <optional>

namespace nuvra::design {

// A painted icon, optionally on a filled circle with inner spacing.
class IconView : public QWidget {
public:
    explicit IconView(QWidget* parent = nullptr);
    void setIcon(const QString& name, int size, const QColor& color);
    void setDisc(std::optional<QColor> fill, int padding = 0);
    QString iconName() const { return name_; }
    QColor iconColor() const { return color_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString name_;
    int size_ = 18;
    QColor color_ = Qt::black;
    // No value means no disc is painted; padding_ still widens the widget.
    std::optional<QColor> disc_;
    int padding_ = 0;
};

}  // namespace nuvra::design
