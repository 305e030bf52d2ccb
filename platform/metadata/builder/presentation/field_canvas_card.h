#pragma once

#include "platform/design_system/design_forward.h"
#include "platform/metadata/builder/builder_field.h"

#include <QWidget>

#include <functional>

class QLabel;

namespace nuvra::metadata::builder {

// One field on the canvas. A press on the drag handle is left to the list
// view below, which drags the row; a tap anywhere else selects the field.
class FieldCanvasCard final : public QWidget {
    Q_OBJECT
public:
    struct Actions {
        std::function<void()> select;
        std::function<void()> remove;  // selects, then deletes
    };

    FieldCanvasCard(Actions actions, QWidget* parent = nullptr);
    void setField(const BuilderField& field, bool selected);

    design::IconView* handle() const { return handle_; }
    QLabel* titleLabel() const { return title_; }
    QLabel* subtitleLabel() const { return subtitle_; }
    design::NuvraIconButton* deleteButton() const { return delete_; }
    // The badges shown, in order.
    QStringList badgeTexts() const;
    bool isSelected() const { return selected_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void restyle();

    Actions actions_;
    BuilderField field_;
    bool selected_ = false;
    bool pressed_ = false;
    design::IconView* handle_;
    QLabel* title_;
    QLabel* subtitle_;
    design::NuvraBadge* required_;
    design::NuvraBadge* inherited_;
    design::NuvraBadge* draft_;
    design::NuvraIconButton* delete_;
};

}  // namespace nuvra::metadata::builder
