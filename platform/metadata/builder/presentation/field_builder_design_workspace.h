#pragma once

#include "platform/metadata/builder/workspace/field_builder_layout.h"

#include <QWidget>

class QHBoxLayout;
class QScrollArea;
class QStackedLayout;
class QVBoxLayout;

namespace nuvra::metadata::builder {

// The library, the canvas and the inspector: side by side when there is
// room for them, else one below the other in a scrolling column.
class FieldBuilderDesignWorkspace final : public QWidget {
    Q_OBJECT
public:
    FieldBuilderDesignWorkspace(QWidget* library, QWidget* canvas, QWidget* inspector, QWidget* parent = nullptr);
    WorkspaceArrangement arrangement() const { return arrangement_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void arrange(WorkspaceArrangement arrangement);

    QWidget* library_;
    QWidget* canvas_;
    QWidget* inspector_;
    QStackedLayout* pages_;
    QWidget* rowPage_;
    QHBoxLayout* row_;
    QScrollArea* columnPage_;
    QVBoxLayout* column_;
    WorkspaceArrangement arrangement_ = WorkspaceArrangement::column;
    bool arranged_ = false;
};

}  // namespace nuvra::metadata::builder
