#pragma once

#include "modules/facilities/models/facility_records.h"

#include <QObject>
#include <QString>

#include <QCoro/QCoroTask>

#include <optional>
#include <vector>

namespace nuvra::facilities {

// The creation wizard's facility types: loaded once, the first preselected.
// A failed load is an error with a retry, never the fixed choices, which
// stand only for an empty answer.
class FacilityWizardTypes : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    struct Choice {
        QString value;
        QString label;
    };

    bool isLoading() const { return loading_; }
    const std::vector<FacilityTypeDTO>& types() const { return types_; }
    const std::optional<QString>& loadError() const { return loadError_; }
    const QString& selectedType() const { return selectedType_; }
    void select(const QString& type);
    // The loaded types by name, or the two fixed ones for an empty list.
    std::vector<Choice> choices() const;

    QCoro::Task<> load();

signals:
    void changed();

private:
    std::vector<FacilityTypeDTO> types_;
    bool loading_ = true;
    std::optional<QString> loadError_;
    QString selectedType_ = QStringLiteral("HEALTHCARE");
    quint64 generation_ = 0;
};

}  // namespace nuvra::facilities
