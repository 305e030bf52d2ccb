/*
 * Remembers the answers of recent imports by a hash of their input and replays them on request.
 * keyOf builds the key, keep stores an answer and limits the store by age and number, and repeat
 * returns a copy brought up to date against edu_students.
 */
#include "sandbox/education/import_receipts.h"

#include "sandbox/education/education_seed.h"
#include "sandbox/sandbox_database.h"

#include <QCryptographicHash>
#include <QSqlQuery>

namespace nuvra::sandbox::education {

namespace {

// Long enough for a retry, short enough that a planned re-import a day later imports again.
constexpr qint64 kReceiptSeconds = 60 * 60;
// Each receipt may list thousands of students.
constexpr qsizetype kMaxReceipts = 32;

}  // namespace

QByteArray ImportReceipts::keyOf(const QString& facility, const QString& groupId, const QString& sheet,
                                 const QByteArray& workbook) {
    QCryptographicHash hash(QCryptographicHash::Sha256);
    // The zero byte after each part keeps the boundaries distinct: without it "ab" and "c" would
    // hash like "a" and "bc".
    for (const QString& part : {facility, groupId, sheet}) {
        hash.addData(part.toUtf8());
        hash.addData(QByteArrayView("\0", 1));
    }
    hash.addData(workbook);
    return hash.result();
}

void ImportReceipts::keep(const QByteArray& key, const Json& answer, const QDateTime& at) {
    for (auto it = receipts_.begin(); it != receipts_.end();)
        it = it->at.secsTo(at) > kReceiptSeconds ? receipts_.erase(it) : std::next(it);
    // Runs after the expired receipts are gone, so a receipt still in its hour is dropped only
    // when 32 remain; the oldest goes.
    if (receipts_.size() >= kMaxReceipts) {
        auto oldest = receipts_.begin();
        for (auto it = receipts_.begin(); it != receipts_.end(); ++it)
            if (it->at < oldest->at) oldest = it;
        receipts_.erase(oldest);
    }
    receipts_.insert(key, {answer, at});
}

std::optional<Json> ImportReceipts::repeat(SandboxDatabase& db, const QString& facility, const QByteArray& key) {
    const auto found = receipts_.constFind(key);
    // A receipt exactly 3600 seconds old still answers, matching the limit in keep. Expiry is
    // checked here too, as keep removes old receipts only when another import is stored.
    if (found == receipts_.cend() || found->at.secsTo(db.now()) > kReceiptSeconds) return std::nullopt;
    // A copy, so the stored receipt keeps its codes and each repeat is judged afresh.
    Json answer = found->answer;
    for (Json& student : answer.at("students")) {
        QSqlQuery now = db.run(
            "SELECT full_name, user_id IS NOT NULL, claim_code_hash FROM edu_students WHERE facility = ? AND "
            "student_number = ?",
            {facility, QString::fromStdString(student.at("student_number").get<std::string>())});
        // A student deleted since is no longer listed with a code.
        const bool known = now.next();
        if (known) student["full_name"] = toStdString(now.value(0).toString());
        const bool linked = known && now.value(1).toBool();
        const QString storedHash = known ? now.value(2).toString() : QString();
        // The code stays only if the student has no linked user and its hash is still the stored
        // one. Otherwise it becomes null, and claim_code_kept is true only for an unlinked student
        // who has some other code stored; a deleted student gets false.
        if (student.at("claim_code").is_string() &&
            (linked || storedHash != claimCodeHash(QString::fromStdString(student.at("claim_code").get<std::string>())))) {
            student["claim_code"] = nullptr;
            student["claim_code_kept"] = !linked && !storedHash.isEmpty();
        }
    }
    answer["repeated"] = true;
    return answer;
}

}  // namespace nuvra::sandbox::education
