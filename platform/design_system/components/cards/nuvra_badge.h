#pragma once

#include "platform/design_system/support/control_theme.h"

#include <QColor>
#include <QWidget>

class QPainter;

namespace nuvra::design {

enum class NuvraBadgeVariant { success, warning, error, info };

struct BadgeStyle {
    QColor fill;
    QColor text;
    QColor outline;  // the text colour at alpha 80
    double radius = 999;
};

BadgeStyle badgeStyle(const ControlTheme& theme, NuvraBadgeVariant variant);

// Upper-cased status code to its badge look.
NuvraBadgeVariant statusBadgeVariant(const QString& status);
// What a status badge shows: the label when given, else the upper-cased code.
QString statusBadgeText(const QString& status, const std::optional<QString>& label);

// Painting a badge where no widget stands (item delegates).
QSize badgeSize(const ControlTheme& theme, const QString& label);
void paintBadge(QPainter& painter, const QRect& rect, const ControlTheme& theme, const QString& label, NuvraBadgeVariant variant);

// A small pill with a label.
class NuvraBadge : public QWidget {
    Q_OBJECT
public:
    NuvraBadge(QString label, NuvraBadgeVariant variant, QWidget* parent = nullptr);

    void setBadge(QString label, NuvraBadgeVariant variant);
    QString label() const { return label_; }
    NuvraBadgeVariant variant() const { return variant_; }
    const BadgeStyle& style() const { return style_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void restyle();

    QString label_;
    NuvraBadgeVariant variant_;
    BadgeStyle style_;
    QFont font_;
    double padH_ = 8;
};

// A badge for a status code.
class NuvraStatusBadge : public NuvraBadge {
    Q_OBJECT
public:
    explicit NuvraStatusBadge(const QString& status, std::optional<QString> label = std::nullopt, QWidget* parent = nullptr);
    void setStatus(const QString& status, std::optional<QString> label = std::nullopt);
};

}  // namespace nuvra::design
