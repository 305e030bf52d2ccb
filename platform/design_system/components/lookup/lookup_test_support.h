/*
 * Provides an in-memory lookup source and sample data for driving lookup fields in tests.
 * PersonDirectory builds a provider whose callbacks run its own search and resolve, which log each
 * request, may wait on the clock, may throw, and then scan the people list. Tests steer it by
 * changing its public fields, before a request or while one is held.
 */
#pragma once

#include "platform/common/clock.h"
#include "platform/design_system/components/lookup/nuvra_lookup_types.h"

#include <QCoreApplication>
#include <QStringList>

#include <stdexcept>

namespace nuvra::design::testing {

struct Person {
    QString id;
    QString name;
    QString role;
    bool enabled = true;
    // Identity is the id alone: two records with the same id are equal even when name, role or
    // enabled differ.
    friend bool operator==(const Person& a, const Person& b) { return a.id == b.id; }
};

class PersonAdapter final : public NuvraLookupPresentationAdapter<Person> {
public:
    QString title(const Person& p) const override { return p.name; }
    std::optional<QString> subtitle(const Person& p) const override {
        // An empty role becomes no subtitle at all, not an empty line.
        return p.role.isEmpty() ? std::nullopt : std::optional<QString>(p.role);
    }
    std::optional<QString> icon(const Person&) const override { return QStringLiteral("person"); }
    bool isEnabled(const Person& p) const override { return p.enabled; }
};

// An in-memory directory: searches match names or roles containing the
// text (case folded); each search can be held on the clock for a set time.
class PersonDirectory {
public:
    std::vector<Person> people;
    QStringList searched;            // the texts, in order
    QStringList resolved;            // the ids, in order
    // Matched against the exact query text, including case and spaces, and effective only when
    // clock is set.
    std::map<QString, int> delayMs;  // by query text
    int resolveDelayMs = 0;          // every resolve waits this long on the clock
    QString failWith;                // non-empty: searches fail with this text
    Clock* clock = nullptr;

    // The callbacks capture this directory by raw pointer, so it must outlive the provider and
    // each request still waiting.
    std::shared_ptr<NuvraLookupProvider<Person>> provider() {
        return std::make_shared<NuvraCallbackLookupProvider<Person>>(
            [this](NuvraLookupQuery query) { return search(std::move(query)); },
            [this](QString id) { return resolve(std::move(id)); });
    }

    // The request is logged before any wait, so a test can see a search that has not answered yet.
    // Failure and people are read after the wait, so changes made while it is held still count. An
    // empty text matches everyone.
    QCoro::Task<NuvraLookupPage<Person>> search(NuvraLookupQuery query) {
        searched << query.text;
        lastQuery = query;
        const auto delay = delayMs.find(query.text);
        if (delay != delayMs.end() && clock) {
            auto waiting = clock->sleep(std::chrono::milliseconds(delay->second));
            co_await std::move(waiting);
        }
        if (!failWith.isEmpty()) throw std::runtime_error(failWith.toStdString());
        NuvraLookupPage<Person> page;
        for (const auto& p : people) {
            if (p.name.contains(query.text, Qt::CaseInsensitive) || p.role.contains(query.text, Qt::CaseInsensitive)) {
                page.items.push_back(p);
            }
        }
        co_return page;
    }

    QCoro::Task<std::optional<Person>> resolve(QString id) {
        resolved << id;
        if (resolveDelayMs > 0 && clock) {
            auto waiting = clock->sleep(std::chrono::milliseconds(resolveDelayMs));
            co_await std::move(waiting);
        }
        if (!failWith.isEmpty()) throw std::runtime_error(failWith.toStdString());
        // The first person with the id wins; an unknown id gives an empty result, not an error.
        for (const auto& p : people) {
            if (p.id == id) co_return p;
        }
        co_return std::nullopt;
    }

    NuvraLookupQuery lastQuery;
};

// Covers the edge cases: p3 has no role and p5 is disabled. Searching "ab" finds p1, p2 and p3,
// while "doctor" finds p2 and p5 through their roles.
inline std::vector<Person> samplePeople() {
    return {{"p1", "Abbas Karim", "Nurse"},
            {"p2", "Abdullah Noor", "Doctor"},
            {"p3", "Abir Salem", ""},
            {"p4", "Bashir Yusuf", "Clerk"},
            {"p5", "Carla Diaz", "Doctor", false}};
}

// Handling one event may post another, such as the zero timer that opens the panel, so several
// rounds are run. It does not wait for timers that are due later.
inline void settle() {
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
}

}  // namespace nuvra::design::testing
