/*
 * Checks parseSandboxOptions() with a map in place of the environment, so results do not depend on
 * the machine's own variables. The first test lays the sources over each other: defaults, then
 * variables, then arguments on top of the same variables. The second feeds values that must each
 * throw, and the last looks at the default database path.
 */
#include "sandbox/sandbox_options.h"

#include <gtest/gtest.h>

#include <map>

namespace nuvra::sandbox {
namespace {

SandboxOptions parse(QStringList args, std::map<std::string, QString> env = {}) {
    // QCommandLineParser takes the first element for the program name. Without this one, the first
    // option of each case would be skipped.
    args.prepend(QStringLiteral("nuvra_sandbox_server"));
    return parseSandboxOptions(args, [&](const char* name) {
        const auto it = env.find(name);
        // An empty string stands for a variable that is not set, which the parsing code reads as
        // "keep the default".
        return it == env.end() ? QString() : it->second;
    });
}

TEST(SandboxOptions, DefaultsEnvironmentAndArguments) {
    const SandboxOptions defaults = parse({});
    EXPECT_EQ(defaults.port, 8765);
    EXPECT_TRUE(defaults.databasePath.isEmpty());
    EXPECT_FALSE(defaults.reset);
    EXPECT_EQ(defaults.maxBodyBytes, 10 * 1024 * 1024);
    EXPECT_TRUE(defaults.demoPassword.isEmpty());
    EXPECT_EQ(defaults.passwordHashIterations, 600000);
    EXPECT_EQ(defaults.eduSlotSeconds, 15);
    EXPECT_EQ(defaults.notifyEverySeconds, 0);

    const std::map<std::string, QString> env = {{"NUVRA_SANDBOX_PORT", "9001"},
                                                {"NUVRA_SANDBOX_DB", "/tmp/env.sqlite"},
                                                {"NUVRA_SANDBOX_DEMO_PASSWORD", "from-env"},
                                                {"NUVRA_SANDBOX_MAX_BODY_BYTES", "2048"},
                                                {"NUVRA_SANDBOX_PASSWORD_ROUNDS", "5000"}};
    const SandboxOptions fromEnv = parse({}, env);
    EXPECT_EQ(fromEnv.port, 9001);
    EXPECT_EQ(fromEnv.databasePath, "/tmp/env.sqlite");
    EXPECT_EQ(fromEnv.demoPassword, "from-env");
    EXPECT_EQ(fromEnv.maxBodyBytes, 2048);
    EXPECT_EQ(fromEnv.passwordHashIterations, 5000);

    // `env` is passed again, so where both name a setting the argument must win: port 9100 over
    // 9001, rounds 700 over 5000.
    const SandboxOptions fromArgs =
        parse({"--port", "9100", "--db", "/tmp/arg.sqlite", "--reset", "--max-body-bytes", "100", "--password-rounds", "700",
               "--edu-slot-seconds", "2", "--notify-every-seconds", "30", "--attachment-url-seconds", "3", "--hold-dispatches"},
              env);
    EXPECT_EQ(fromArgs.port, 9100);
    EXPECT_EQ(fromArgs.databasePath, "/tmp/arg.sqlite");
    EXPECT_TRUE(fromArgs.reset);
    EXPECT_EQ(fromArgs.maxBodyBytes, 100);
    EXPECT_EQ(fromArgs.passwordHashIterations, 700);
    EXPECT_EQ(fromArgs.eduSlotSeconds, 2);
    EXPECT_EQ(fromArgs.notifyEverySeconds, 30);
    EXPECT_EQ(fromArgs.attachmentUrlSeconds, 3);
    EXPECT_EQ(fromEnv.attachmentUrlSeconds, 15 * 60);
    EXPECT_TRUE(fromArgs.holdDispatches);
    EXPECT_FALSE(fromEnv.holdDispatches);
}

TEST(SandboxOptions, RefusesBadValues) {
    // Several entries sit one step outside a range, such as 0 below 1, 3601 above 3600 and 86401
    // above 86400. The last two fail earlier: "--unknown" in the parser, "stray" in the check for
    // positional arguments.
    const std::vector<QStringList> bad = {
        {"--port", "70000"},
        {"--port", "-1"},
        {"--port", "http"},
        {"--max-body-bytes", "0"},
        {"--password-rounds", "0"},
        {"--password-rounds", "many"},
        {"--edu-slot-seconds", "0"},
        {"--edu-slot-seconds", "3601"},
        {"--edu-slot-seconds", "soon"},
        {"--notify-every-seconds", "0"},
        {"--notify-every-seconds", "86401"},
        {"--notify-every-seconds", "often"},
        {"--attachment-url-seconds", "0"},
        {"--attachment-url-seconds", "86401"},
        {"--unknown"},
        {"stray"},
    };
    for (const QStringList& args : bad) {
        // All cases share this line, so the message names the arguments that were wrongly
        // accepted.
        EXPECT_THROW(parse(args), std::invalid_argument) << args.join(u' ').toStdString();
    }
    // Text from a variable goes through the same reader as an argument and is refused alike.
    EXPECT_THROW(parse({}, {{"NUVRA_SANDBOX_PORT", "abc"}}), std::invalid_argument);
}

TEST(SandboxOptions, DefaultDatabaseSitsInTheAppDataFolder) {
    EXPECT_TRUE(defaultSandboxDatabasePath().endsWith(QStringLiteral("/sandbox.sqlite")));
    // The check above would also pass for a bare "/sandbox.sqlite"; the longer size shows that a
    // folder stands before it.
    EXPECT_GT(defaultSandboxDatabasePath().size(), QStringLiteral("/sandbox.sqlite").size());
}

}  // namespace
}  // namespace nuvra::sandbox
