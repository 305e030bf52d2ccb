#pragma once

#include <QWidget>

namespace nuvra {

// The sample screen of the preview page: an ordinary screen drawn entirely
// with the theme around it (a card with buttons, a small form, a table).
// Built once; it restyles itself when the theme around it changes.
class ThemePreviewCanvas : public QWidget {
    Q_OBJECT
public:
    explicit ThemePreviewCanvas(QWidget* parent = nullptr);
};

}  // namespace nuvra
