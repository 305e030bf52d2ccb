#pragma once

#include "platform/design_system/design_forward.h"
#include "platform/metadata/builder/workspace/field_builder_controller.h"

#include <QWidget>

class QLabel;
class QListView;
class QStackedWidget;

namespace nuvra::metadata::builder {

class FieldCanvasCard;
class FieldCanvasModel;

// The fields in list order as cards that are selected by a tap and dragged
// by their handle; an empty list invites the first field.
class FieldBuilderCanvas final : public QWidget {
    Q_OBJECT
public:
    explicit FieldBuilderCanvas(FieldBuilderController& controller, QWidget* parent = nullptr);
    void render();

    QListView* list() const { return list_; }
    FieldCanvasModel* model() const { return model_; }
    FieldCanvasCard* card(int row) const;

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslate();
    FieldCanvasCard* newCard(const QString& id);

    FieldBuilderController& controller_;
    QLabel* heading_;
    design::NuvraBadge* count_;
    QStackedWidget* body_;
    QLabel* emptyTitle_;
    QLabel* emptyHint_;
    design::NuvraButton* addFirst_;
    FieldCanvasModel* model_;
    QListView* list_;
};

}  // namespace nuvra::metadata::builder
