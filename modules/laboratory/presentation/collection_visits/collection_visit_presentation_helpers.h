#pragma once

#include "platform/design_system/design_forward.h"

#include <QColor>
#include <QDate>
#include <QString>
#include <QWidget>

class QLabel;

namespace nuvra::lab {

enum class VisitStatusTone;

// The hub's texts, namespace "laboratory".
QString cvText(const char* key);
// "status_" and the status in lower case, translated.
QString visitStatusLabel(const QString& status);
QColor visitStatusColor(VisitStatusTone tone, const design::ControlTheme& theme);
// The colour with its alpha set to `alpha` (0 to 1).
inline QColor withAlpha(QColor color, double alpha) {
    color.setAlphaF(alpha);
    return color;
}

namespace CollectionVisitPresentationHelpers {
// Monday = 1 to Sunday = 7.
QString getLocalizedWeekday(int weekday);
QString getLocalizedMonth(int month);
// "<weekday>, <day> <month> <year>".
QString formatLocalizedDate(const QDate& date);
}  // namespace CollectionVisitPresentationHelpers

// The header bar of a planner panel: icon, title and a count badge in the
// accent colour.
class CollectionVisitsColumnHeader final : public QWidget {
    Q_OBJECT

public:
    CollectionVisitsColumnHeader(QString icon, QString title, int count, QColor accent, QWidget* parent = nullptr);
    int count() const { return count_; }
    void setCount(int count);
    QString title() const { return title_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString icon_;
    QString title_;
    int count_;
    QColor accent_;
};

// A small rounded chip of text.
QLabel* visitChip(const QString& text, const QColor& foreground, const QColor& background, QWidget* parent, int weight = 600);
// One line of plain text cut with an ellipsis.
QLabel* visitText(const QString& text, const QColor& color, int pixelSize, int weight, QWidget* parent);
// A row of a small icon and one line of elided text.
QWidget* visitIconLine(const QString& icon, const QString& text, const QColor& iconColor, const QColor& textColor, int weight,
                       QWidget* parent, int lines = 1);

}  // namespace nuvra::lab
