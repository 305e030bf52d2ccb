#pragma once

#include "modules/laboratory/contracts/collection_visits/collection_visit_records.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace nuvra::lab {

using CollectionVisits = QList<CollectionVisitRequestDTO>;

// The active appointment's start text, else the preferred date-time.
std::optional<QString> visitStartText(const CollectionVisitRequestDTO& visit);
// The effective start as the user's clock shows it: a text with a zone is
// converted to local time, a zone-less text is taken as written.
std::optional<QDateTime> visitLocalStart(const CollectionVisitRequestDTO& visit);
// The clock time of a start text: local "HH:mm" for a zoned text, otherwise
// at most five characters after the last "T" as written.
QString startTextLabel(const QString& text);
// The label of the visit's start, "--:--" without one.
QString visitTimeLabel(const CollectionVisitRequestDTO& visit);
// The week entry's time: only from an appointment start.
std::optional<QString> appointmentTimeLabel(const CollectionVisitRequestDTO& visit);
bool visitStartsOn(const CollectionVisitRequestDTO& visit, const QDate& day);

// The Sunday on or before the day.
QDate weekStartOf(const QDate& day);
// The seven calendar days of that week, Sunday first, at the time of day.
QList<QDateTime> weekDaysOf(const QDateTime& selected);

bool isScheduledVisitStatus(const QString& status);
bool isUnscheduledVisitStatus(const QString& status);

// Every searchable text of the visit, lower-cased and joined by blanks.
QString visitSearchText(const CollectionVisitRequestDTO& visit, const std::function<QString(const QString&)>& statusLabel);
// The lower-cased words of a query.
QStringList visitSearchWords(const QString& search);
bool visitTextHoldsWords(const QString& searchText, const QStringList& words);
bool visitInWorkGroup(const CollectionVisitRequestDTO& visit, const QString& workGroup);

// True when `a` comes before `b` newest first: creation time, else start;
// ties and visits without either by the greater visit number.
bool visitNewerThan(const CollectionVisitRequestDTO& a, const CollectionVisitRequestDTO& b);
// The time newest-first sorts a visit by, in milliseconds since the epoch.
std::optional<qint64> visitSortTime(const CollectionVisitRequestDTO& visit);
bool newerFirst(const std::optional<qint64>& a, const std::optional<qint64>& b, const QString& numberA, const QString& numberB);

// What the derived lists need of a visit, worked out once per load.
struct CollectionVisitFacts {
    QString searchText;
    std::optional<QDateTime> localStart;
    std::optional<qint64> sortTime;
    bool scheduled = false;
    bool unscheduled = false;
};
CollectionVisitFacts collectionVisitFacts(const CollectionVisitRequestDTO& visit,
                                          const std::function<QString(const QString&)>& statusLabel);

// The expected samples over the target tests; 0 without tests.
qint64 visitExpectedSamples(const CollectionVisitRequestDTO& visit);
// ISO 8601 with milliseconds; a zoned value in UTC with "Z".
QString visitIsoText(const QDateTime& time);

}  // namespace nuvra::lab
