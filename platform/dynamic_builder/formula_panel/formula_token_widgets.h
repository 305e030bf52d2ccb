#pragma once

#include <QColor>
#include <QFrame>
#include <QPoint>

#include <functional>

class QLabel;
class QMimeData;

namespace nuvra::dynamic_builder {

// The MIME type a dragged formula token travels in.
inline constexpr const char* kFormulaTokenMimeType = "application/x-nuvra-formula-token";

// A palette chip: a tap inserts its token, a drag carries it to the drop zone.
class FormulaTokenChip final : public QFrame {
    Q_OBJECT
public:
    struct Look {
        QString icon;     // empty: none
        QString title;    // shown bold in `color`
        QString caption;  // empty: none
        QColor color;
        QString dragText;  // what the dragged pill reads
    };

    FormulaTokenChip(QString token, Look look, std::function<void(const QString&)> onTapped, QWidget* parent = nullptr);

    const QString& token() const { return token_; }
    // The data a drag of this chip carries.
    QMimeData* dragData() const;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QString token_;
    Look look_;
    std::function<void(const QString&)> onTapped_;
    QPoint pressedAt_;
    bool pressed_ = false;
};

// Takes dropped tokens and hands them to the same insertion a tap uses;
// tinted and framed while a token hovers over it.
class FormulaDropZone final : public QFrame {
    Q_OBJECT
public:
    FormulaDropZone(std::function<void(const QString&)> onDropped, QWidget* parent = nullptr);

    bool isHighlighted() const { return highlighted_; }

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void setHighlighted(bool on);

    std::function<void(const QString&)> onDropped_;
    bool highlighted_ = false;
};

}  // namespace nuvra::dynamic_builder
