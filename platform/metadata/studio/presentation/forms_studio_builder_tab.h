#pragma once

#include "platform/metadata/studio/presentation/forms_studio_state.h"

#include <QWidget>

class QLabel;
class QListWidget;

namespace nuvra::metadata::studio {

// Every field in form order as rows that can be dragged into another place.
class FormsStudioBuilderTab final : public QWidget {
    Q_OBJECT
public:
    FormsStudioBuilderTab(FormsStudioActions actions, QWidget* parent = nullptr);
    void render(const FormsStudioState& state);
    QListWidget* list() const { return list_; }

private:
    FormsStudioActions actions_;
    QLabel* empty_;
    QListWidget* list_;
    bool rendering_ = false;
};

}  // namespace nuvra::metadata::studio
