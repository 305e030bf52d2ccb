#pragma once

#include "platform/design_system/design_forward.h"
#include "platform/dynamic_builder/models/dynamic_field_definition_dto.h"

#include <QWidget>

#include <functional>

class QLabel;
class QToolButton;

namespace nuvra::dynamic_builder {

// One row of the fields tab. A press on the drag handle is left to the list
// view below (it starts the drag); a tap anywhere else but the buttons edits.
class FieldRowWidget final : public QWidget {
    Q_OBJECT
public:
    struct Actions {
        std::function<void()> edit, duplicate, toggleRequired, remove;
    };

    FieldRowWidget(const DynamicFieldDefinitionDTO& field, qsizetype position, bool readOnly, Actions actions,
                   QWidget* parent = nullptr);

    QLabel* titleLabel() const { return title_; }
    QLabel* subtitleLabel() const { return subtitle_; }
    QLabel* leadingLabel() const { return leading_; }
    const QString& typeIcon() const { return typeIcon_; }
    QStringList chipTexts() const;
    design::NuvraButton* editButton() const { return edit_; }
    design::NuvraButton* duplicateButton() const { return duplicate_; }
    QToolButton* requiredButton() const { return required_; }
    QToolButton* deleteButton() const { return delete_; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    Actions actions_;
    bool pressed_ = false;
    QString typeIcon_;
    QLabel* leading_;
    QLabel* title_;
    QLabel* subtitle_;
    QList<QLabel*> chips_;
    design::NuvraButton* edit_;
    design::NuvraButton* duplicate_ = nullptr;
    QToolButton* required_ = nullptr;
    QToolButton* delete_ = nullptr;
};

}  // namespace nuvra::dynamic_builder
