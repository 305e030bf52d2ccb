#pragma once

#include "platform/metadata/builder/dynamic_field_type.h"

#include <QWidget>

#include <functional>

class QLabel;

namespace nuvra::metadata::builder {

// The seven field kinds one can add, each a row that adds it when tapped.
class FieldBuilderLibrary final : public QWidget {
    Q_OBJECT
public:
    explicit FieldBuilderLibrary(std::function<void(DynamicFieldType)> onAdd, QWidget* parent = nullptr);

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslate();

    QLabel* heading_;
    QList<QLabel*> labels_;
};

}  // namespace nuvra::metadata::builder
