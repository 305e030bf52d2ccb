#pragma once

#include <QPointer>
#include <QWidget>

namespace nuvra::design {

// The dim layer a modal dialog draws over the window it belongs to, so the
// page under it (a studio canvas too) reads as out of reach. It covers the
// whole window, follows its size and swallows pointer presses.
class DialogBackdrop final : public QWidget {
public:
    explicit DialogBackdrop(QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void cover();
};

}  // namespace nuvra::design
