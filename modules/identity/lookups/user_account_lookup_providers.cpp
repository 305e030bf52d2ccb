/*
 * Supplies user accounts to the lookup fields from two sources: the whole identity registry, and
 * the accounts assignable in one facility. The registry provider only translates queries and
 * accounts and leaves the calls to its base class. The assignable provider builds its own
 * parameters, adds the facility, runs its fetcher and reads the JSON. It hands over to a fallback
 * provider when that fails, and for a lookup by id also when the answer is empty.
 */
#include "modules/identity/lookups/user_account_lookup_providers.h"

#include "platform/identity/platform_identity_runtime.h"

namespace nuvra {

using design::NuvraLookupPage;
using design::NuvraLookupQuery;

namespace {
std::optional<QString> filterText(const NuvraLookupQuery& query, const QString& key) {
    const QVariant value = query.filters.value(key);
    // A missing key and a null value both give none, which leaves the filter field unset.
    if (!value.isValid() || value.isNull()) return std::nullopt;
    return value.toString();
}
}  // namespace

QString currentExecutionFacilityId() {
    const auto& context = PlatformIdentityRuntime::instance().currentContext();
    return context ? context->execution.facilityId : QString();
}

// Both callables hold the shared client by value, so it lives as long as they do.
UserAccountLookupProvider::UserAccountLookupProvider(std::shared_ptr<PersonApiClient> client)
    : NuvraRegistryLookupProvider(
          [client](const NuvraLookupQuery& query) { return client->getUserAccountsRegistry(filterFor(query)); },
          [client](QString accountId) { return client->getAccountDetails(std::move(accountId)); }, &itemOf) {}

UserAccountFilterDTO UserAccountLookupProvider::filterFor(const NuvraLookupQuery& query) {
    UserAccountFilterDTO filter;
    const QString text = query.text.trimmed();
    if (!text.isEmpty()) filter.search = text;
    filter.status = filterText(query, QStringLiteral("status"));
    if (query.scope) {
        // A scope on the query takes precedence over a "scope_type" filter, which is then not
        // read. The facility scope is sent as "FACILITY".
        filter.scopeType = design::lookupScopeName(*query.scope).toUpper();
        filter.scopeUuid = filterText(query, QStringLiteral("scope_uuid"));
        // Read only when "scope_uuid" is absent: with scope_id "x" and scope_uuid "unit-2" the
        // filter gets "unit-2".
        if (!filter.scopeUuid) filter.scopeUuid = filterText(query, QStringLiteral("scope_id"));
    } else {
        // Without a scope only the type is taken from the filters, and scopeUuid stays unset.
        filter.scopeType = filterText(query, QStringLiteral("scope_type"));
    }
    return filter;
}

// Roles are not filled in, so accounts from the registry are listed without a subtitle. An empty
// email becomes an absent one, which toJson then leaves out.
UserAccountLookupItem UserAccountLookupProvider::itemOf(const UserAccountDTO& account) {
    UserAccountLookupItem item;
    item.uuid = account.id;
    item.username = account.username;
    item.userCode = account.userCode;
    item.personUuid = account.personUuid;
    item.personName = account.personName;
    if (!account.email.isEmpty()) item.email = account.email;
    item.status = account.status;
    item.isLocked = account.isLocked;
    return item;
}

AssignableUserAccountLookupProvider::AssignableUserAccountLookupProvider(QString facilityId, Fetcher fetcher,
                                                                         std::shared_ptr<UserAccountLookupProviderBase> fallback)
    : facilityId_(std::move(facilityId)),
      fetcher_(fetcher ? std::move(fetcher) : Fetcher(&AssignableUserAccountLookupProvider::fetchAssignees)),
      fallback_(fallback ? std::move(fallback) : std::make_shared<UserAccountLookupProvider>()) {}

QCoro::Task<Json> AssignableUserAccountLookupProvider::fetchAssignees(QueryParameters params) {
    // The client is a local of this coroutine and so stays alive in its frame until the answer has
    // arrived.
    PlatformApiClient client;
    RequestArgs args;
    args.queryParameters = std::move(params);
    const EndpointDescriptor endpoint{QLatin1String(kAssigneesPath), HttpMethod::get, true, std::nullopt};
    auto requesting = client.request<Json>(endpoint, std::move(args));
    auto response = co_await std::move(requesting);
    co_return std::move(response.data);
}

std::vector<UserAccountLookupItem> AssignableUserAccountLookupProvider::itemsOf(const Json& data) {
    const Json* list = &data;
    if (data.is_object()) {
        list = findMember(data, "items");
        // An object without "items" is an empty result and not a failure, so a search that gets
        // one does not fall back.
        if (!list) return {};
    }
    std::vector<UserAccountLookupItem> items;
    if (!list->is_array()) return items;
    for (const Json& element : *list) {
        if (element.is_object()) items.push_back(UserAccountLookupItem::fromJson(element));
    }
    return items;
}

QString AssignableUserAccountLookupProvider::effectiveFacilityId() const {
    // Evaluated for each fetch, so a provider without a facility of its own follows changes of the
    // current context.
    return facilityId_.isEmpty() ? currentExecutionFacilityId() : facilityId_;
}

QCoro::Task<std::vector<UserAccountLookupItem>> AssignableUserAccountLookupProvider::fetch(QueryParameters params) {
    const QString facility = effectiveFacilityId();
    // With no facility known the parameter is left out and the call is made without it.
    if (!facility.isEmpty()) params.set(QStringLiteral("facility_id"), facility.toStdString());
    // Copied into the coroutine frame so that the callable outlives the wait even if the provider
    // does not. After the wait only the static itemsOf is used.
    auto fetcher = fetcher_;
    auto fetching = fetcher(std::move(params));
    const Json data = co_await std::move(fetching);
    co_return itemsOf(data);
}

QCoro::Task<NuvraLookupPage<UserAccountLookupItem>> AssignableUserAccountLookupProvider::search(NuvraLookupQuery query) {
    QueryParameters params;
    const QString text = query.text.trimmed();
    if (!text.isEmpty()) params.set(QStringLiteral("search"), text.toStdString());
    params.set(QStringLiteral("page"), "1");
    params.set(QStringLiteral("page_size"), "20");
    // Copied before the wait for the same reason as the fetcher: no member is read once the
    // coroutine has been resumed.
    auto fallback = fallback_;
    // C++ does not allow co_await inside a catch handler. A failure is therefore recorded as an
    // absent page, and the fallback is awaited after the try block.
    std::optional<NuvraLookupPage<UserAccountLookupItem>> page;
    try {
        auto fetching = fetch(std::move(params));
        std::vector<UserAccountLookupItem> items = co_await std::move(fetching);
        page.emplace();
        page->total = int(items.size());
        // A full page is taken as a sign of more: 20 items give true, 19 give false. The 20 must
        // stay equal to the page_size sent above.
        page->hasMore = items.size() >= 20;
        page->items = std::move(items);
    } catch (...) {
        page.reset();
    }
    // An empty page is still an answer and is returned. The fallback gets the untouched query,
    // with its original text, scope and filters.
    if (page) co_return std::move(*page);
    auto searching = fallback->search(std::move(query));
    co_return co_await std::move(searching);
}

QCoro::Task<std::optional<UserAccountLookupItem>> AssignableUserAccountLookupProvider::resolveById(QString id) {
    const QString trimmed = id.trimmed();
    // A blank id is answered without any request.
    if (trimmed.isEmpty()) co_return std::nullopt;
    auto fallback = fallback_;
    try {
        QueryParameters params;
        params.set(QStringLiteral("ids"), trimmed.toStdString());
        auto fetching = fetch(std::move(params));
        const std::vector<UserAccountLookupItem> items = co_await std::move(fetching);
        // Unlike in search, an empty answer is not final here: the id is then looked up through
        // the fallback, which also knows accounts outside the facility.
        if (!items.empty()) co_return items.front();
    } catch (...) {
        // Falls through to the registry.
    }
    auto resolving = fallback->resolveById(trimmed);
    co_return co_await std::move(resolving);
}

}  // namespace nuvra
