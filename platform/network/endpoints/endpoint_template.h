#pragma once

#include "platform/common/api_path.h"
#include "platform/common/api_query.h"
#include "platform/network/endpoint_descriptor.h"

#include <QString>

#include <concepts>
#include <cstddef>
#include <initializer_list>
#include <string_view>
#include <utility>

namespace nuvra {

// `base` + `pattern`, each "{}" of the pattern replaced in order by the next
// id as one encoded segment (ApiPath::segment: a refused id throws
// InvalidPathSegment before anything is sent).
inline QString fillEndpointPath(std::string_view base, std::string_view pattern, std::initializer_list<QString> ids) {
    QString path = QString::fromLatin1(base.data(), qsizetype(base.size()));
    auto id = ids.begin();
    std::size_t from = 0;
    for (std::size_t hole = pattern.find("{}"); hole != std::string_view::npos; hole = pattern.find("{}", from)) {
        path += QString::fromLatin1(pattern.data() + from, qsizetype(hole - from));
        path += ApiPath::segment(*id++);
        from = hole + 2;
    }
    path += QString::fromLatin1(pattern.data() + from, qsizetype(pattern.size() - from));
    return path;
}

// A call on `path` (built by the caller, with its query, say): authenticated,
// with the client's default time-out.
inline EndpointDescriptor endpointAt(QString path, HttpMethod method) { return {std::move(path), method, true, std::nullopt}; }

// A GET on `path`, with "?query" only when the query holds a parameter.
inline EndpointDescriptor getWithQuery(const QString& path, const ApiQuery& query) {
    return endpointAt(query.isEmpty() ? path : path + u'?' + query.toString(), HttpMethod::get);
}

// A call on the fixed path `base` + `path`.
inline EndpointDescriptor fixedEndpoint(HttpMethod method, std::string_view base, std::string_view path) {
    return endpointAt(fillEndpointPath(base, path, {}), method);
}

// One row of an endpoint table: a verb and a path with `Ids` "{}" holes.
// Calling the row with that many ids gives its authenticated descriptor
// with the client's default time-out, so a table of rows reads like the
// list of calls it stands for.
template <std::size_t Ids>
struct EndpointTemplate {
    HttpMethod method;
    std::string_view base;
    std::string_view pattern;

    // A pattern whose holes do not match `Ids` does not compile.
    consteval EndpointTemplate(HttpMethod verb, std::string_view root, std::string_view path)
        : method(verb), base(root), pattern(path) {
        std::size_t holes = 0;
        for (std::size_t at = path.find("{}"); at != std::string_view::npos; at = path.find("{}", at + 2)) ++holes;
        if (holes != Ids) throw "an endpoint pattern needs one {} per id";
    }

    template <std::convertible_to<QString>... Id>
    requires(sizeof...(Id) == Ids) EndpointDescriptor operator()(const Id&... ids) const {
        return endpointAt(fillEndpointPath(base, pattern, {QString(ids)...}), method);
    }
};

}  // namespace nuvra
