#pragma once

#include "platform/design_system/design_forward.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>

class QLabel;
class QGraphicsOpacityEffect;
class QVBoxLayout;

namespace nuvra::facilities {

struct PortalBuilderContext;

// One block of the page: its kind, subtitle and thumbnail, the move,
// visibility and delete actions, and, when expanded, its editor. The card
// is kept per block key, so it follows the block when it moves.
class PortalBlockCard : public QWidget {
    Q_OBJECT
public:
    PortalBlockCard(PortalBuilderContext& context, QString blockKey, std::function<void()> toggleExpanded,
                    QWidget* parent = nullptr);

    const QString& blockKey() const { return blockKey_; }
    // Draws the header for the block at `index` of `count`; builds the
    // editor when it opens, and again when `reseed` (another language).
    void render(std::size_t index, std::size_t count, bool expanded, bool reseed);
    // The subtitle and thumbnail only, while a title is typed.
    void refreshHeader();
    // A fresh editor from the block's values.
    void rebuildEditor();

    QLabel* titleLabel() const { return title_; }
    QLabel* subtitleLabel() const { return subtitle_; }
    design::NuvraIconButton* upButton() const { return up_; }
    design::NuvraIconButton* downButton() const { return down_; }
    design::NuvraSwitch* visibilitySwitch() const { return switch_; }
    design::NuvraIconButton* deleteButton() const { return delete_; }
    QWidget* editor() const { return editor_; }
    double opacity() const;

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void moveBy(int step);

    PortalBuilderContext& context_;
    QString blockKey_;
    std::function<void()> toggleExpanded_;
    QLabel* thumbnail_;
    QLabel* title_;
    QLabel* subtitle_;
    design::NuvraIconButton* up_;
    design::NuvraIconButton* down_;
    design::NuvraSwitch* switch_;
    design::NuvraIconButton* delete_;
    QGraphicsOpacityEffect* fade_;
    QVBoxLayout* body_;
    QPointer<QWidget> editor_;
    QPointer<QWidget> thumbnailImage_;
    QString thumbnailLink_;
    bool thumbnailDrawn_ = false;
};

}  // namespace nuvra::facilities
