#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// What the rules tests compare a shown list by: one text member of each
// record, in the list's order.
namespace nuvra::attendance::recordtest {

template <typename Record>
QStringList textsOf(const QList<Record>& records, QString Record::*member) {
    QStringList texts;
    for (const Record& record : records) texts << record.*member;
    return texts;
}

}  // namespace nuvra::attendance::recordtest
