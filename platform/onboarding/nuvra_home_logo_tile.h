#pragma once

#include "platform/common/json.h"

#include <QImage>
#include <QString>
#include <QWidget>

#include <optional>

namespace nuvra {

// A rounded square with an image from data, or the fallback icon when there
// is none or it cannot be shown.
class NuvraHomeLogoTile : public QWidget {
    Q_OBJECT
public:
    // `imageValue`: the presentation's image (any JSON value, may be null).
    NuvraHomeLogoTile(QString fallbackIcon, const Json& imageValue, int size, QWidget* parent = nullptr);

    bool showsImage() const { return !image_.isNull(); }
    QSize sizeHint() const override { return {size_, size_}; }
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void startLoading();
    void fail(const QString& error);

    QString fallbackIcon_;
    Json imageValue_;
    int size_;
    QImage image_;
};

// Loads `value` into `target` (memory or network); `onImage` is called only
// while `target` lives. Failures go to `onFailure` with their text.
void loadHomeImage(QWidget* target, const Json& value, std::function<void(const QImage&)> onImage,
                   std::function<void(const QString& error)> onFailure);

}  // namespace nuvra
