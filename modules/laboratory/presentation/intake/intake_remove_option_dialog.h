#pragma once

#include "modules/laboratory/services/facility_options/facility_option_entry.h"

#include <QDialog>

#include <QCoro/QCoroTask>

#include <optional>
#include <vector>

namespace nuvra::lab {

// Lists the options users added to one field, each with a delete button;
// pressing one closes the dialog with that entry's code. No confirmation.
class IntakeRemoveOptionDialog final : public QDialog {
    Q_OBJECT

public:
    IntakeRemoveOptionDialog(const QString& fieldLabel, std::vector<FacilityOptionEntry> entries, QWidget* parent);

    const std::optional<QString>& chosenCode() const { return chosen_; }

    // The code to remove; none when cancelled.
    static QCoro::Task<std::optional<QString>> choose(QWidget* context, QString fieldLabel,
                                                      std::vector<FacilityOptionEntry> entries);

private:
    std::optional<QString> chosen_;
};

}  // namespace nuvra::lab
