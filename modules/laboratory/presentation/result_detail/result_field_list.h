#pragma once

#include "modules/laboratory/presentation/results/lab_evaluation_chip.h"

#include <QFrame>
#include <QHash>
#include <QPointer>
#include <QWidget>

#include <optional>
#include <tuple>

class QBoxLayout;
class QLabel;
class QLineEdit;
class QVBoxLayout;

namespace nuvra::lab {

class LabResultDetailController;
class ResultElidedLabel;

enum class ResultValueSide { preliminary, final };

// One field of a result panel: name, reference range, value (an input, or
// a read-only box for a calculated field) and evaluation chip. The input is
// made once and kept: the controller's values are written into it only when
// they differ, without echoing back as an edit.
class ResultFieldRow : public QFrame {
    Q_OBJECT

public:
    ResultFieldRow(LabResultDetailController& controller, ResultValueSide side, QString code, QWidget* parent = nullptr);

    const QString& code() const { return code_; }
    QLineEdit* input() const { return input_; }
    bool isCalculated() const { return calculated_; }
    // The calculated box's value text.
    QString calculatedText() const;
    LabEvaluationChip* chip() const { return chip_; }
    void render();
    void setCompact(bool compact);

private:
    QString storedValue() const;
    void arrange();
    void renderChip();

    LabResultDetailController& controller_;
    ResultValueSide side_;
    QString code_;
    bool calculated_ = false;
    bool compact_ = false;
    bool arranged_ = false;

    QWidget* nameBlock_;
    QLabel* functionIcon_;
    QLabel* name_;
    QWidget* calculatedBadge_;
    QLabel* formula_;
    QWidget* rangeBox_;
    ResultElidedLabel* rangeText_;
    QLabel* noRange_;
    QLabel* rangeCaption_;
    QLineEdit* input_;
    QFrame* calculatedBox_;
    QLabel* calculatedValue_;
    QLabel* calculatedUnit_;
    QWidget* evalSlot_;
    QPointer<LabEvaluationChip> chip_;
    std::optional<std::tuple<int, bool, bool>> chipState_;
};

// The rows of one panel in the controller's field order, with the column
// header in the wide arrangement (from 600 wide; compact below).
class ResultFieldList : public QWidget {
    Q_OBJECT

public:
    ResultFieldList(LabResultDetailController& controller, ResultValueSide side, QWidget* parent = nullptr);

    ResultFieldRow* row(const QString& code) const { return rows_.value(code); }
    QWidget* headerRow() const { return header_; }
    bool isCompact() const { return compact_; }
    void render();
    // The width the panel is given decides the arrangement.
    void setAvailableWidth(int width);

private:
    LabResultDetailController& controller_;
    ResultValueSide side_;
    QWidget* header_;
    QVBoxLayout* rowsColumn_;
    QHash<QString, ResultFieldRow*> rows_;
    bool compact_ = false;
};

}  // namespace nuvra::lab
