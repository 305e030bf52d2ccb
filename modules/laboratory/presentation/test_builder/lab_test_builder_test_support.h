#pragma once

// What the test builder's tests share: readable text failures, the rights
// the builder checks and a fixed time.

#include <QDateTime>
#include <QString>

#include <ostream>

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }
QT_END_NAMESPACE

namespace nuvra::lab::test {

inline const QString kUpdate = QStringLiteral("laboratory.test_definition.update");
inline const QString kPublish = QStringLiteral("laboratory.test_definition.publish");
inline const QString kRetire = QStringLiteral("laboratory.test_definition.retire");

inline const QDateTime kNow(QDate(2026, 3, 1), QTime(9, 30));

}  // namespace nuvra::lab::test
