#pragma once

#include "platform/common/external_opener.h"
#include "platform/design_system/design_forward.h"
#include "platform/design_system/support/image_loader.h"

#include <QDialog>

#include <functional>
#include <memory>

class QGraphicsView;
class QLabel;

namespace nuvra {

// A ticket's picture over the window: loaded from its address without
// credentials, fitted, panned and zoomed up to five times; download and
// "open in a new window" hand the address to the system.
class SupportImageLightbox : public QDialog {
    Q_OBJECT
public:
    static constexpr double kMaxZoom = 5.0;
    static constexpr int kEdge = 16;

    // A fresh address of the same picture, or empty: asked once when the picture does not load.
    using AddressRenewal = std::function<QCoro::Task<QString>()>;
    // Hands an address to the system, renewing it first when it has expired, and answers the
    // address opened; without one the opener takes the address as it stands.
    using OpenAddress = std::function<QCoro::Task<QString>(QString address)>;

    SupportImageLightbox(QString address, QString fileName, std::shared_ptr<design::ImageLoader> images,
                         std::shared_ptr<ExternalOpener> opener, QWidget* parent, AddressRenewal renew = {},
                         OpenAddress openAddress = {});

    // Opens a lightbox over `context`'s window that deletes itself when closed.
    static SupportImageLightbox* show(QWidget* context, const QString& address, const QString& fileName,
                                      std::shared_ptr<design::ImageLoader> images, std::shared_ptr<ExternalOpener> opener,
                                      AddressRenewal renew = {}, OpenAddress openAddress = {});

    // Multiplies the zoom, kept between the fitted size and five times it.
    void zoomBy(double factor);
    double zoom() const { return zoom_; }
    bool isLoading() const { return loading_; }
    bool hasFailed() const { return failed_; }
    design::NuvraButton* closeButton() const { return close_; }
    design::NuvraButton* downloadButton() const { return download_; }
    design::NuvraButton* openButton() const { return open_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QCoro::Task<> loading(std::shared_ptr<design::ImageLoader> images);
    // Opens the picture's address (its download form when asked), keeping a renewed one for the next time.
    QCoro::Task<> opening(bool download);
    void fit();
    QRect frameRect() const;

    QString address_;
    QString fileName_;
    AddressRenewal renew_;
    OpenAddress openAddress_;
    std::shared_ptr<ExternalOpener> opener_;
    QGraphicsView* view_;
    design::NuvraSpinner* spinner_;
    QWidget* failure_;
    QLabel* failureText_;
    design::NuvraButton* close_;
    design::NuvraButton* download_;
    design::NuvraButton* open_;
    double zoom_ = 1.0;
    bool loading_ = true;
    bool failed_ = false;
};

}  // namespace nuvra
