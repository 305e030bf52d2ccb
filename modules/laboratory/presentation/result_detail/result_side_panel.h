#pragma once

#include "modules/laboratory/contracts/results/lab_result_records.h"
#include "modules/laboratory/contracts/tests/laboratory_test_dto.h"

#include <QDialog>
#include <QFrame>

#include <optional>

class QLabel;
class QLineEdit;

namespace nuvra::lab {

class LabResultDetailController;
class LabStatusPill;
class ResultAuditTimeline;
class ResultElidedLabel;

// The ambient conditions: two point-decimal inputs; a text that does not
// read as a number keeps the current value of its quantity.
class ResultAmbientDialog : public QDialog {
    Q_OBJECT

public:
    ResultAmbientDialog(double temperature, double humidity, QWidget* parent = nullptr);
    QLineEdit* temperatureInput() const { return temperature_; }
    QLineEdit* humidityInput() const { return humidity_; }
    // The values to store once saved.
    std::pair<double, double> values() const;

private:
    double currentTemperature_;
    double currentHumidity_;
    QLineEdit* temperature_;
    QLineEdit* humidity_;
};

// Status, counts, compliance, codes, people, device and ambient conditions
// of the result being entered.
class ResultSideSummaryCard : public QFrame {
    Q_OBJECT

public:
    ResultSideSummaryCard(LabResultDetailController& controller, QWidget* parent = nullptr);
    void render();
    // Opens the ambient dialog; it stores the values when saved.
    ResultAmbientDialog* showEditAmbientDialog();

    LabStatusPill* statusPill() const { return pill_; }
    QLabel* parameterCount() const { return parameters_; }
    QLabel* complianceText() const { return compliance_; }
    QLabel* ambientText() const { return ambient_; }
    QString detailValue(const QString& labelKey) const;

private:
    LabResultDetailController& controller_;
    LabStatusPill* pill_;
    QLabel* parameters_;
    QLabel* compliance_;
    QWidget* complianceIcon_;
    QHash<QString, ResultElidedLabel*> details_;
    QLabel* ambient_;
};

// The summary card above the audit timeline.
class ResultSidePanel : public QWidget {
    Q_OBJECT

public:
    ResultSidePanel(LabResultDetailController& controller, const LabResultSetDTO& openedWith, QWidget* parent = nullptr);
    ResultSideSummaryCard* summary() const { return summary_; }
    ResultAuditTimeline* timeline() const { return timeline_; }

private:
    void render();

    LabResultDetailController& controller_;
    ResultSideSummaryCard* summary_;
    ResultAuditTimeline* timeline_;
};

}  // namespace nuvra::lab
