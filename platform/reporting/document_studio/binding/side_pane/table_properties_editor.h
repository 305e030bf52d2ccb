#pragma once

#include "platform/reporting/document_studio/binding/side_pane/table_properties_draft.h"

#include <QWidget>

#include <functional>

class QVBoxLayout;

namespace nuvra::reporting {

// The data pane's editor of the selected table's presentation and columns.
// Its fields are built from the working copy when it is shown for a table and
// then only write into it, so typed text stays as typed.
class TablePropertiesEditor final : public QWidget {
    Q_OBJECT
public:
    TablePropertiesEditor(TablePropertiesDraft& draft, std::function<void()> onApply, QWidget* parent = nullptr);
    // Builds the fields anew from the working copy.
    void rebuild();

private:
    QWidget* numberField(const char* label, const char* name, const char* key, double lower, double upper);
    QWidget* colourField(const char* label, const char* name, const char* key);
    QWidget* columnRow(int column);

    TablePropertiesDraft* draft_;
    std::function<void()> onApply_;
    QVBoxLayout* fields_;
};

}  // namespace nuvra::reporting
