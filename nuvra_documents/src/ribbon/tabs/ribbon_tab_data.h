#pragma once

#include "nuvra_documents/src/ribbon/document_studio_data_actions.h"

#include <QScrollArea>

namespace nuvra::documents {

class DocumentStudioController;

// The Reports tab: queries, data objects, previews and runs, all host actions.
class RibbonTabData final : public QScrollArea {
    Q_OBJECT
public:
    RibbonTabData(DocumentStudioController& controller, const DocumentStudioDataActions& actions, QWidget* parent = nullptr);
};

// A horizontally scrolling row of ribbon groups in the ribbon's direction.
QWidget* ribbonTabRow(QScrollArea* area, const QList<QWidget*>& groups);
// The key's text in the ribbon's own (Arabic) table.
QString ribbonText(const char* key);

}  // namespace nuvra::documents
