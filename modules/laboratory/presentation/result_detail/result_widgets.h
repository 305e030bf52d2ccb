#pragma once

#include "platform/design_system/support/icon_view.h"

#include <QColor>
#include <QFrame>
#include <QLabel>
#include <QString>

namespace nuvra::lab {

// Texts of the result screen: the laboratory catalog.
QString resultText(const char* key);
QString resultText(const QString& key);

// The screen's start edge, whatever the text's own direction: an Arabic
// name in an English screen still starts at the left.
Qt::Alignment resultStartAlignment();

enum class ResultTextStyle { title, body, bold, semibold, small, smallBold, muted, mono };

// A plain-text label in one of the screen's styles; `color` overrides the
// style's colour when valid.
QLabel* resultLabel(const QString& text, ResultTextStyle style, QWidget* parent, const QColor& color = {});

// One line cut with an ellipsis at the end of what fits.
class ResultElidedLabel : public QLabel {
public:
    explicit ResultElidedLabel(QWidget* parent = nullptr);
    void setFullText(const QString& text);
    const QString& fullText() const { return fullText_; }
    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void elide();
    QString fullText_;
};

design::IconView* resultIcon(const QString& name, int size, const QColor& color, QWidget* parent);

// A frame on `fill` with a one-pixel `border` and rounded corners.
QFrame* resultPanelFrame(QWidget* parent, const QColor& fill, const QColor& border, int radius = 8);
void styleResultPanelFrame(QFrame* frame, const QColor& fill, const QColor& border, int radius = 8);

}  // namespace nuvra::lab
