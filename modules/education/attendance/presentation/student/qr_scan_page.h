#pragma once

#include "platform/identifications/codecs/barcode_reader.h"

#include <QCoro/QCoroTask>

#include <QImage>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QLabel;

namespace nuvra::identifications {
class BarcodeFrameSource;
}

namespace nuvra::attendance {

using QrFrameSourceFactory = std::function<std::unique_ptr<identifications::BarcodeFrameSource>()>;

// The latest camera frame, scaled to cover the view and cropped.
class CoverFrameView : public QWidget {
public:
    using QWidget::QWidget;
    void setFrame(const QImage& frame);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage frame_;
};

// Full-screen scanner of a session's QR: returns the text of the first code
// it reads and closes. Frames come from the configured frame source (the
// camera, or the screen on a machine without one).
class QrScanPage : public QWidget {
    Q_OBJECT
public:
    explicit QrScanPage(std::shared_ptr<std::optional<QString>> result, QWidget* parent = nullptr);
    ~QrScanPage() override;

    // Pushes the page over `origin`; nothing when the student goes back.
    static QCoro::Task<std::optional<QString>> scan(QWidget* origin);
    // Tests and demos choose the frames; none restores the configured source.
    static void setSourceFactory(QrFrameSourceFactory factory);

    // One capture: the codes found in a frame, in the order found.
    void onDetect(const std::vector<identifications::DecodedBarcode>& capture);
    void goBack();
    bool cameraDenied() const;

private:
    QCoro::Task<> startSource();

    std::shared_ptr<std::optional<QString>> result_;
    std::unique_ptr<identifications::BarcodeFrameSource> source_;
    CoverFrameView* view_;
    QLabel* denied_;
    bool done_ = false;
};

}  // namespace nuvra::attendance
