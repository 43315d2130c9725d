/*
 * Checks that a base name gains a hyphen and the user's name, first with users passed in, then
 * against the password database's login for the running process.
 */
#include <pwd.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "document/user_qualifier.h"

namespace {

TEST(UserQualifier, AddsTheUserNameOrNothing)
{
    struct Row {
        // No value and an empty name both leave the base bare, without a trailing hyphen.
        std::optional<std::string> user;
        const char* expected;
    };
    const Row rows[] = {
        {std::string("alice"), "Teskra lock-alice"},
        {std::string("svc-build"), "Teskra lock-svc-build"},
        {std::nullopt, "Teskra lock"},
        {std::string(), "Teskra lock"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.expected);
        EXPECT_EQ(AppendUserQualifier("Teskra lock", row.user), row.expected);
    }
}

// The running program takes the login of its effective user.
TEST(UserQualifier, UsesTheEffectiveUsersLogin)
{
    const passwd* entry = getpwuid(geteuid());
    // A user id with no password entry, as in some containers, expects the bare base.
    const std::string expected = entry != nullptr ? std::string("Base-") + entry->pw_name : "Base";
    EXPECT_EQ(AppendUserQualifier("Base"), expected);
}

} // namespace
