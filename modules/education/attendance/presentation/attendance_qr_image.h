#pragma once

#include "platform/identifications/codecs/qr_matrix.h"

#include <QSizeF>
#include <QString>
#include <QWidget>

#include <memory>

class QPainter;

namespace nuvra::attendance {

// Paints a QR symbol black on white inside a 4-module quiet zone of a
// square area, one crisp square per dark module.
class QrPainter {
public:
    explicit QrPainter(std::shared_ptr<const identifications::QrMatrix> matrix) : matrix_(std::move(matrix)) {}

    void paint(QPainter& painter, const QSizeF& size) const;
    // True when the old painter holds another symbol object, even an equal one.
    bool shouldRepaint(const QrPainter& old) const { return old.matrix_ != matrix_; }
    const identifications::QrMatrix& matrix() const { return *matrix_; }

private:
    std::shared_ptr<const identifications::QrMatrix> matrix_;
};

// The current slot's token as a square QR symbol, encoded anew at every
// setToken (byte mode, level M) and never mirrored in right-to-left layouts.
class AttendanceQrImage : public QWidget {
public:
    explicit AttendanceQrImage(QWidget* parent = nullptr);

    // Throws identifications::QrGenerationError for a token beyond version 40.
    void setToken(const QString& token);
    const QString& token() const { return token_; }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override { return width; }
    QSize sizeHint() const override { return {240, 240}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString token_;
    std::unique_ptr<QrPainter> painter_;
};

}  // namespace nuvra::attendance
