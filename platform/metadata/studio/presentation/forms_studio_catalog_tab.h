#pragma once

#include "platform/design_system/design_forward.h"
#include "platform/metadata/studio/presentation/forms_studio_state.h"

#include <QWidget>

#include <memory>

class QLabel;
class QVBoxLayout;

namespace nuvra::metadata::studio {

// The fields that pass the search as rows with edit and (own fields only) delete.
class FormsStudioCatalogTab final : public QWidget {
    Q_OBJECT
public:
    FormsStudioCatalogTab(FormsStudioActions actions, const QString& query, QWidget* parent = nullptr);
    ~FormsStudioCatalogTab() override;
    void render(const FormsStudioState& state);

private:
    QWidget* buildRow(const BuilderField& field, bool rtl);

    FormsStudioActions actions_;
    design::NuvraTextField* search_;
    design::NuvraButton* add_;
    QLabel* empty_;
    QVBoxLayout* rowsLayout_;
    std::unique_ptr<design::KeyedRows> rows_;
};

}  // namespace nuvra::metadata::studio
