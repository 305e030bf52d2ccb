#pragma once

#include "modules/enterprise_admin/theme/presentation/shared/theme_miniature_colours.h"

#include <QWidget>

#include <optional>

namespace nuvra {

// A miniature application (sidebar, top line, one card with a button) in
// the colours of a theme package. The colours are worked out when the
// package or variant is set, never while painting.
class ThemePreviewCard : public QWidget {
    Q_OBJECT
public:
    // No width: as wide as the layout makes it, with a sidebar of 52.
    ThemePreviewCard(const theme::ThemePackage& package, const QString& variant, std::optional<double> width, double height,
                     QWidget* parent = nullptr);

    void setVariant(const QString& variant);
    const QString& variant() const { return variant_; }
    const ThemeMiniatureColours& colours() const { return colours_; }
    double sidebarWidth() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    theme::ThemePackage package_;
    QString variant_;
    std::optional<double> width_;
    double height_;
    ThemeMiniatureColours colours_;
};

}  // namespace nuvra
