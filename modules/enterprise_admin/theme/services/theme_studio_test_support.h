/*
 * Supplies stored data for the tests and a repository that works on it. An operation first passes
 * through check(), which logs it and raises a planned failure before any state changes, and then
 * finds packages by id, or by family code in loadPublishedVersion. Changes are made in place in
 * the public `packages` vector, while answers are copies, so a test may hold a result and go on
 * changing the store.
 */
#pragma once

// Shared by the theme studio's tests: packages made from the built-in blue
// theme, and an in-memory ThemeRepository whose calls can be made to fail.

#include "platform/common/error_text.h"
#include "platform/theme/catalog/built_in_themes.h"
#include "platform/theme/compiler/theme_compiler.h"
#include "platform/theme/provider/provider_test_support.h"
#include "platform/theme/repository/theme_repository.h"

#include <QHash>
#include <QStringList>

#include <QCoro/QCoroTimer>

#include <algorithm>
#include <exception>

namespace nuvra::themestudiotest {

// The text is filed under "en" only; no other language has an entry.
inline theme::LocalizedString englishText(const QString& text) {
    OrderedMap<QString> texts;
    texts.append(QStringLiteral("en"), text);
    return theme::LocalizedString(texts);
}

// A package of the family `code`; `variants` names the variant codes kept.
inline theme::ThemePackage packageOf(const QString& code, const QString& version = QStringLiteral("1.0.0"),
                                     theme::ThemeStatus status = theme::ThemeStatus::published,
                                     const QStringList& variants = {QStringLiteral("light"), QStringLiteral("dark")}) {
    theme::ThemeMetadata m = theme::testsupport::themeOf(code, version, status);
    // Versions of one family are packages of their own here.
    m.id = QStringLiteral("theme-") + code + QLatin1Char('-') + version;
    // The manifest carries the id as well and has to follow the new one, for example
    // "theme-graphite-1.9.0", or the two would disagree.
    m.manifest.id = m.id;
    m.name = englishText(code);
    // This can only remove variants. With {"light"} the dark one goes; a code the built-in theme
    // lacks is ignored.
    std::erase_if(m.variants, [&variants](const theme::ThemeVariant& v) { return !variants.contains(v.code); });
    theme::ThemePackage package;
    package.metadata = m;
    return package;
}

// Tests read and write the public fields directly, between calls to the service.
class FakeThemeRepository final : public theme::ThemeRepository {
public:
    // The order is visible to tests, since findAll answers in it. A package saved or imported
    // again moves to the end.
    std::vector<theme::ThemePackage> packages;
    // The "active" version per family; else the first published package.
    QHash<QString, QString> activeVersions;
    // Operation name ("findAll", "publish", ...) to the failure it raises.
    QHash<QString, std::exception_ptr> failures;
    // Failed calls are listed too, because the name is added before the failure is raised.
    QStringList calls;
    // Milliseconds the next findAll calls wait before answering, in order.
    std::vector<int> findAllDelays;

    // One failure can wait per operation: a second call for the same name replaces the first, and
    // the next use of the operation removes it.
    void failNext(const QString& operation, const QString& message) {
        failures.insert(operation, std::make_exception_ptr(GenericError(message)));
    }

    QCoro::Task<std::vector<theme::ThemePackage>> findAll() override {
        check(QStringLiteral("findAll"));
        // Copied before the wait, so a delayed call answers with the packages as they were when it
        // started. With delays {50, 0}, a second call overtakes the first, which then delivers the
        // older state.
        const std::vector<theme::ThemePackage> answer = packages;
        if (!findAllDelays.empty()) {
            const int delay = findAllDelays.front();
            // Taken off the list before suspending, so that an overlapping call gets the next
            // delay and not the same one. A delay of 0 is used up without suspending.
            findAllDelays.erase(findAllDelays.begin());
            if (delay > 0) co_await QCoro::sleepFor(std::chrono::milliseconds(delay));
        }
        co_return answer;
    }
    QCoro::Task<std::optional<theme::ThemePackage>> load(QString id) override {
        check(QStringLiteral("load"));
        co_return find(id);
    }
    QCoro::Task<std::optional<theme::ThemePackage>> loadPublishedVersion(QString familyCode, QString version) override {
        check(QStringLiteral("loadPublishedVersion"));
        // A family without an entry in activeVersions gives an empty string here, and the loop
        // then accepts the first stored package of that family.
        const QString wanted = version == QLatin1String("active") ? activeVersions.value(familyCode) : version;
        for (const auto& p : packages) {
            if (p.metadata.code != familyCode) continue;
            if (wanted.isEmpty() || p.metadata.version == wanted) co_return copyOf(p);
        }
        co_return std::nullopt;
    }
    QCoro::Task<> save(theme::ThemePackage package) override {
        check(QStringLiteral("save"));
        // Dropping the old package first keeps ids unique. It also has to come before the move
        // below, because the comparison still reads the id from `package`.
        std::erase_if(packages, [&package](const auto& p) { return p.metadata.id == package.metadata.id; });
        packages.push_back(std::move(package));
        co_return;
    }
    QCoro::Task<theme::ThemePackage> publish(QString id) override {
        check(QStringLiteral("publish"));
        // The pointer goes into the vector. It stays valid here because nothing suspends or
        // changes the vector's size before the last use.
        auto* stored = findStored(id);
        if (!stored) throw GenericError(QStringLiteral("Theme not found for publishing"));
        stored->metadata.status = theme::ThemeStatus::published;
        co_return copyOf(*stored);
    }
    QCoro::Task<> activateVersion(QString id, QString version) override {
        check(QStringLiteral("activateVersion"));
        // An unknown id passes silently, whereas publish and restoreDraft throw for it.
        if (auto* stored = findStored(id)) stored->metadata.version = version;
        co_return;
    }
    QCoro::Task<theme::ThemePackage> restoreDraft(QString id, QString version) override {
        check(QStringLiteral("restoreDraft"));
        auto* stored = findStored(id);
        if (!stored) throw GenericError(QStringLiteral("Server rejected draft restoration with status 404"));
        stored->metadata.version = version;
        stored->metadata.status = theme::ThemeStatus::draft;
        co_return copyOf(*stored);
    }
    QCoro::Task<std::optional<theme::ThemePackage>> archive(QString id) override {
        check(QStringLiteral("archive"));
        auto* stored = findStored(id);
        if (!stored) co_return std::nullopt;
        stored->metadata.status = theme::ThemeStatus::archived;
        co_return copyOf(*stored);
    }
    QCoro::Task<QString> exportPackage(QString id) override {
        check(QStringLiteral("exportPackage"));
        auto found = find(id);
        if (!found) throw GenericError(QStringLiteral("Theme package not found for export"));
        co_return QString::fromStdString(found->toJson().dump());
    }
    QCoro::Task<theme::ThemePackage> importPackage(QString jsonText) override {
        check(QStringLiteral("importPackage"));
        // Parsing comes before the store is touched, so text that cannot be read leaves the
        // packages as they were.
        auto package = theme::ThemePackage::fromJson(Json::parse(jsonText.toStdString()));
        std::erase_if(packages, [&package](const auto& p) { return p.metadata.id == package.metadata.id; });
        packages.push_back(package);
        co_return package;
    }
    QCoro::Task<std::optional<theme::CompiledThemePackage>> compile(QString id) override {
        check(QStringLiteral("compile"));
        auto found = find(id);
        if (!found) co_return std::nullopt;
        co_return theme::ThemeCompiler::standard().compile(found->metadata);
    }

private:
    // QCoro moves from any lvalue given to co_return; members are handed out as copies.
    template <typename T>
    static T copyOf(const T& value) {
        return value;
    }
    void check(const QString& operation) {
        calls.append(operation);
        // take() returns the failure and removes it, or gives a null pointer, which tests false,
        // when none is planned. Thrown inside a coroutine, the exception reaches the caller when
        // the task is awaited.
        if (auto failure = failures.take(operation)) std::rethrow_exception(failure);
    }
    // Returns null for an unknown id. Adding or erasing packages invalidates the pointer, so it
    // must not be kept across such a change or a co_await.
    theme::ThemePackage* findStored(const QString& id) {
        auto it = std::find_if(packages.begin(), packages.end(), [&id](const auto& p) { return p.metadata.id == id; });
        return it == packages.end() ? nullptr : &*it;
    }
    // Hands out a copy, so callers cannot change the stored package through it.
    std::optional<theme::ThemePackage> find(const QString& id) {
        if (auto* stored = findStored(id)) return *stored;
        return std::nullopt;
    }
};

}  // namespace nuvra::themestudiotest
