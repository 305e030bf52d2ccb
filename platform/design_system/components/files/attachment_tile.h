#pragma once

#include "platform/common/json.h"
#include "platform/design_system/components/files/attachment_map.h"
#include "platform/design_system/support/control_theme.h"

#include <QWidget>

class QLabel;

namespace nuvra::design {

class IconView;

// The colour of an attachment class: danger, info or warning.
QColor attachmentClassColor(const ControlTheme& theme, AttachmentClass kind);

// One attachment as a tile: class icon, name (or `fallbackName`), size or
// class word, and the caller's trailing controls.
class AttachmentTile : public QWidget {
    Q_OBJECT
public:
    AttachmentTile(const Json& entry, const QString& fallbackName, QWidget* trailing, QWidget* parent = nullptr);

    QString title() const;
    QString subtitle() const;
    AttachmentClass kind() const { return kind_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void restyle();

    AttachmentClass kind_;
    IconView* icon_;
    QWidget* iconBox_;
    QLabel* title_;
    QLabel* subtitle_;
    QColor fill_, border_;
    double radius_ = 8;
};

// The shared empty panel of the picker and the viewer.
class AttachmentEmptyPanel : public QWidget {
    Q_OBJECT
public:
    explicit AttachmentEmptyPanel(const QString& text, QWidget* parent = nullptr);
    QString text() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void restyle();
    QLabel* label_;
    QColor fill_, border_;
    double radius_ = 8;
};

}  // namespace nuvra::design
