#pragma once

#include <QWidget>

class QResizeEvent;

namespace nuvra {

// A studio page laid out for the compact or the wide width: `arrange` runs
// once the page asks for it and again whenever its width crosses the
// studio's wide width.
class ThemeWidthAwarePage : public QWidget {
public:
    bool isCompact() const { return compact_; }

protected:
    using QWidget::QWidget;

    // Lays the page out for `width`, the first time or when its
    // compactness changed.
    void arrangeFor(int width);
    virtual void arrange(bool compact) = 0;
    void resizeEvent(QResizeEvent* event) override;

private:
    bool compact_ = false;
    bool arranged_ = false;
};

}  // namespace nuvra
