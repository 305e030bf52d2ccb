#pragma once

#include <QLabel>

namespace nuvra::design {

// A one-line label whose text shrinks (down to a minimum pixel size) to fit
// its width, then elides.
class FitLabel : public QLabel {
public:
    explicit FitLabel(QWidget* parent = nullptr);

    void setMinimumPixelSize(int size) {
        minimumPixelSize_ = size;
        update();
    }
    // The pixel size the text is drawn at for `width`.
    int fittedPixelSize(int width) const;

    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int minimumPixelSize_ = 9;
};

}  // namespace nuvra::design
