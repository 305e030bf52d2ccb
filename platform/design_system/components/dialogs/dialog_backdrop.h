#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>

namespace nuvra::design {

// The dim layer a modal dialog draws over the window it belongs to, so the
// page under it (a studio canvas too) reads as out of reach. It covers the
// whole window, follows its size and swallows pointer presses; `onPress`,
// if any, hears of each (a dialog that a press outside closes).
class DialogBackdrop final : public QWidget {
public:
    explicit DialogBackdrop(QWidget* window, std::function<void()> onPress = {});

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void cover();

    std::function<void()> onPress_;
};

}  // namespace nuvra::design
