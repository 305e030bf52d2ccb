#pragma once

#include <QWidget>

class QBoxLayout;

namespace nuvra {

// The sample screen of the preview page: an ordinary screen drawn entirely
// with the theme around it (a card with buttons, a small form, a table).
// Built once; it restyles itself when the theme around it changes.
class ThemePreviewCanvas : public QWidget {
    Q_OBJECT
public:
    explicit ThemePreviewCanvas(QWidget* parent = nullptr);

    // From this width the form's two fields share a line, so a desktop frame shows the whole table.
    static constexpr int kFieldsSideBySideWidth = 600;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QBoxLayout* fields_ = nullptr;
};

}  // namespace nuvra
