#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

#include <functional>

class QVBoxLayout;

namespace nuvra {

// The standard frame of the core's own screens: a themed app bar (with a back
// arrow when `onBack` is given) over a body centred on the canvas colour.
struct ScreenFrame {
    QWidget* titleBar = nullptr;
    QWidget* body = nullptr;        // fills the rest, canvas coloured
    QVBoxLayout* column = nullptr;  // the centred column, at most `maxWidth` wide
};

ScreenFrame buildScreenFrame(QWidget* screen, const QString& title, std::function<void()> onBack, int maxWidth);

// For screens built whole (they hold no input): a fresh page filling `screen`
// in place of `old`, which goes later (it may be running its own click).
QWidget* replaceScreenPage(QWidget* screen, QWidget* old);
// Runs `rebuild` on every new theme and catalogue while `screen` lives.
void rebuildOnThemeAndCatalogChanges(QWidget* screen, std::function<void()> rebuild);

// A banner painted with a gradient from `from` to `to` along the text direction.
class GradientBanner : public QWidget {
public:
    GradientBanner(QColor from, QColor to, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor from_, to_;
};

}  // namespace nuvra
