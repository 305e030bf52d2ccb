#pragma once

#include "platform/identifications/codecs/code_painters.h"

#include <QString>
#include <QWidget>

#include <optional>

namespace nuvra::identifications {

// The QR of a token in a 40 x 40 white box with a thin grey border.
class NuvraDocumentQrWidget : public QWidget {
public:
    explicit NuvraDocumentQrWidget(QString token, QWidget* parent = nullptr);
    void setToken(const QString& token);
    const QString& token() const { return token_; }
    // None when the token cannot be encoded.
    const std::optional<QrPainter>& painter() const { return painter_; }

    QSize sizeHint() const override { return {40, 40}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString token_;
    std::optional<QrPainter> painter_;
};

// The bars of a token across the widget (nothing for a token Code 128
// cannot carry).
class Code128View : public QWidget {
public:
    explicit Code128View(QString text, QWidget* parent = nullptr);
    void setText(const QString& text);
    bool carriesCode() const { return painter_.has_value(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::optional<Code128VisualPainter> painter_;
};

}  // namespace nuvra::identifications
