#pragma once

#include <QString>
#include <QWidget>

class QLabel;

namespace nuvra::identifications {

class Code128View;
class NuvraDocumentQrWidget;

// The on-screen picture of a sample tube label: both codes of the token and
// its display code (the token when the display code is empty).
class NuvraDualBarcodeWidget : public QWidget {
public:
    NuvraDualBarcodeWidget(QString token, QString displayCode, QWidget* parent = nullptr);

    QString shownCode() const;
    Code128View* barcode() const { return barcode_; }
    NuvraDocumentQrWidget* qr() const { return qr_; }

    QSize sizeHint() const override { return {280, 130}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void restyle();

    QLabel* brand_;
    QLabel* code_;
    QLabel* subtitle_;
    QLabel* tokenText_;
    Code128View* barcode_;
    NuvraDocumentQrWidget* qr_;
};

}  // namespace nuvra::identifications
