#include "host/portal_color_scheme.h"

#include <QDBusMessage>
#include <QDBusVariant>

#include <gtest/gtest.h>

#include <functional>

namespace {

using nuvra::host::darkFromPortalReply;

QDBusMessage readCall() {
    return QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.portal.Desktop"),
                                          QStringLiteral("/org/freedesktop/portal/desktop"),
                                          QStringLiteral("org.freedesktop.portal.Settings"), QStringLiteral("Read"));
}

QVariant wrapped(const QVariant& value, int depth) {
    QVariant out = value;
    for (int i = 0; i < depth; ++i) {
        out = QVariant::fromValue(QDBusVariant(out));
    }
    return out;
}

struct ReplyCase {
    const char* name;
    std::function<QDBusMessage()> reply;
    std::optional<bool> dark;
};

class PortalReply : public ::testing::TestWithParam<ReplyCase> {};

TEST_P(PortalReply, MapsToDarkLightOrNoReading) { EXPECT_EQ(darkFromPortalReply(GetParam().reply()), GetParam().dark); }

INSTANTIATE_TEST_SUITE_P(
    Table, PortalReply,
    ::testing::Values(ReplyCase{"no_preference_is_light", [] { return readCall().createReply(wrapped(0u, 2)); }, false},
                      ReplyCase{"prefer_dark", [] { return readCall().createReply(wrapped(1u, 2)); }, true},
                      ReplyCase{"prefer_light", [] { return readCall().createReply(wrapped(2u, 2)); }, false},
                      ReplyCase{"single_wrapping", [] { return readCall().createReply(wrapped(1u, 1)); }, true},
                      ReplyCase{"no_reply",
                                [] {
                                    return readCall().createErrorReply(QStringLiteral("org.freedesktop.DBus.Error.NoReply"),
                                                                       QStringLiteral("timeout"));
                                },
                                std::nullopt},
                      ReplyCase{"no_portal",
                                [] {
                                    return readCall().createErrorReply(
                                        QStringLiteral("org.freedesktop.DBus.Error.ServiceUnknown"), QString());
                                },
                                std::nullopt},
                      ReplyCase{"not_a_reply", [] { return QDBusMessage(); }, std::nullopt},
                      ReplyCase{"string_value", [] { return readCall().createReply(wrapped(QStringLiteral("1"), 2)); },
                                std::nullopt},
                      ReplyCase{"signed_value", [] { return readCall().createReply(wrapped(1, 2)); }, std::nullopt},
                      ReplyCase{"unknown_scheme", [] { return readCall().createReply(wrapped(7u, 2)); }, std::nullopt},
                      ReplyCase{"no_arguments", [] { return readCall().createReply(); }, std::nullopt},
                      ReplyCase{"two_arguments",
                                [] {
                                    return readCall().createReply(QVariantList{wrapped(1u, 2), wrapped(1u, 2)});
                                },
                                std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PortalAnimationsReply, MapsToReduceOrNoReading) {
    using nuvra::host::reduceAnimationsFromPortalReply;
    EXPECT_EQ(reduceAnimationsFromPortalReply(readCall().createReply(wrapped(false, 2))), true);
    EXPECT_EQ(reduceAnimationsFromPortalReply(readCall().createReply(wrapped(true, 2))), false);
    EXPECT_EQ(reduceAnimationsFromPortalReply(readCall().createReply(wrapped(false, 1))), true);
    EXPECT_EQ(reduceAnimationsFromPortalReply(readCall().createReply(wrapped(0u, 2))), std::nullopt);
    EXPECT_EQ(reduceAnimationsFromPortalReply(readCall().createReply(wrapped(QStringLiteral("false"), 2))), std::nullopt);
    EXPECT_EQ(reduceAnimationsFromPortalReply(
                  readCall().createErrorReply(QStringLiteral("org.freedesktop.DBus.Error.NoReply"), QStringLiteral("timeout"))),
              std::nullopt);
}

}  // namespace
