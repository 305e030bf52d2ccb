#include "modules/laboratory/presentation/execution/lab_result_detail_screen.h"

#include <QLabel>
#include <QVBoxLayout>

namespace nuvra::lab {

LabResultDetailScreen::LabResultDetailScreen(LabResultEntryTarget target, LabExecutionContext context, QWidget* parent)
    : QWidget(parent), target_(std::move(target)), context_(std::move(context)) {
    setObjectName(QStringLiteral("lab.results.detail"));
    auto* column = new QVBoxLayout(this);
    for (const QString& line : {target_.testDisplayName, target_.resultSet.id}) {
        auto* label = new QLabel(line, this);
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(Qt::AlignCenter);
        column->addWidget(label);
    }
}

}  // namespace nuvra::lab
