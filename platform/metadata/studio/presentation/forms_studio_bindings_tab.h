#pragma once

#include "platform/metadata/studio/presentation/forms_studio_state.h"

#include <QWidget>

class QGridLayout;

namespace nuvra::metadata::studio {

// One card per entity type; the tapped one becomes the page's entity type.
class FormsStudioBindingsTab final : public QWidget {
    Q_OBJECT
public:
    FormsStudioBindingsTab(FormsStudioActions actions, QWidget* parent = nullptr);
    void render(const FormsStudioState& state);

private:
    FormsStudioActions actions_;
    QGridLayout* grid_;
    QString look_;
};

}  // namespace nuvra::metadata::studio
