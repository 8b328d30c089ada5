// The driver's `auth` command: the account operations that the game itself does not offer.

#include <fmt/format.h>

#include <functional>
#include <map>

#include "Driver.h"
#include "local/LocalAccounts.h"
#include "online/backend/QuorvexFirebaseAuthentication.h"

namespace driver {

namespace {

// The longest game-side wait for a callback, against the fixed pause for operations that have
// none.
constexpr double kAnswerSeconds = 5;
constexpr double kSettleSeconds = 0.5;

// What an operation expects after its name: the number of arguments, checked before anything runs,
// and the text shown when the number is wrong.
struct Operation {
    size_t arguments;
    const char* usage;
};

// clang-format off
const std::map<std::string, Operation, std::less<>> kOperations = {
    {"create", {2, "EMAIL PASSWORD"}},
    {"sign-in", {2, "EMAIL PASSWORD"}},
    {"anonymous", {0, ""}},
    {"link", {2, "EMAIL PASSWORD"}},
    {"unlink", {0, ""}},
    {"reauthenticate", {2, "EMAIL PASSWORD"}},
    {"reload", {0, ""}},
    {"profile", {1, "NAME"}},
    {"token", {0, ""}},
    {"delete", {0, ""}},
    {"reset", {1, "EMAIL"}},
    {"new-password", {2, "EMAIL PASSWORD"}},
};
// clang-format on

}  // namespace

// Runs one account operation and compares its outcome with the one the script expects, so a
// refusal can be the passing result: `auth refused sign-in EMAIL PASSWORD` fails if the sign-in
// works.
void Driver::Auth(const Command& command) {
    const auto& args = command.args;
    // The size is tested first because args[1] may not exist; a missing name and an unknown one
    // both end as end() and get the list of operations.
    const auto operation = args.size() >= 2 ? kOperations.find(args[1]) : kOperations.end();
    if (args.empty() || (args[0] != "ok" && args[0] != "refused") || operation == kOperations.end()) {
        std::string known;
        for (const auto& [name, unused] : kOperations) known += (known.empty() ? "" : ", ") + name;
        throw CommandFailed("usage: auth ok|refused OPERATION ARGS; the operations are " + known);
    }
    // The two extra are the expected outcome and the operation's name: `auth ok create EMAIL
    // PASSWORD` has 2 + 2 = 4.
    if (args.size() != operation->second.arguments + 2)
        throw CommandFailed(fmt::format("usage: auth ok|refused {} {}", args[1], operation->second.usage));
    auto* auth = online::QuorvexFirebaseAuthentication::instance;
    if (!auth) throw CommandFailed("no authentication runs in this scene");
    const std::string& name = args[1];
    auto arg = [&](size_t at) { return args[at + 2]; };

    // Empty means no answer yet, which the wait below must tell apart from a refusal, held as
    // false.
    std::optional<bool> succeeded;
    auto answered = [&succeeded](const std::optional<services::AuthUser>& user) { succeeded = user.has_value(); };
    // Operations that answer nobody are judged by what they left once the answer has come.
    std::function<bool()> afterwards;
    // The name is a key of the table, so one of these branches matches. A new operation needs both
    // a table entry and a branch here that either sets `succeeded` or fills `afterwards`.
    if (name == "create") auth->CreateUserWithEmailAsync(arg(0), arg(1), answered);
    if (name == "sign-in") auth->SigninWithEmailAsync(arg(0), arg(1), answered);
    if (name == "anonymous") auth->SigninAnonymouslyAsync(answered);
    if (name == "link") auth->LinkWithEmailCredentialAsync(arg(0), arg(1), answered);
    if (name == "unlink") auth->UnlinkEmailAsync("", "", answered);
    if (name == "reauthenticate") auth->ReauthenticateAsync(arg(0), arg(1), answered);
    // An empty token counts as a refusal.
    if (name == "token") auth->GetUserToken([&succeeded](const std::string& token) { succeeded = !token.empty(); });
    if (name == "delete") auth->DeleteUserAsync([&succeeded](bool deleted) { succeeded = deleted; });
    if (name == "reload") {
        auth->ReloadUser();
        afterwards = [auth] { return auth->HasUserInfo(); };
    }
    if (name == "profile") {
        auth->UpdateUserProfileAsync(arg(0));
        // Holds its own copy of the name and compares it with the profile, so a user who is still
        // signed in under another name counts as refused.
        afterwards = [auth, wanted = arg(0)] {
            return auth->HasUserInfo() && auth->GetUserInfo()->displayName == wanted;
        };
    }
    if (name == "reset") {
        auth->SendPasswordResetEmail(arg(0));
        afterwards = [this, email = arg(0)] { return local::ResetMail::Code(options_.cloudDir, email).has_value(); };
    }
    if (name == "new-password") {
        // What the player does with the reset message: types its code and a new password.
        const auto code = local::ResetMail::Code(options_.cloudDir, arg(0));
        auto* service = services::AuthService::Get();
        // With no code for this address or no service to take it, the operation is refused at once
        // and the wait ends without a callback.
        if (!code || !service) {
            succeeded = false;
        } else {
            service->ConfirmPasswordReset(*code, arg(1),
                                          [&succeeded](services::TaskOutcome outcome, auto, services::AuthError) {
                                              succeeded = outcome == services::TaskOutcome::Completed;
                                          });
        }
    }
    if (afterwards) {
        // These are checked once, after a fixed pause; operations with a callback go on as soon as
        // it has come.
        PassSeconds(kSettleSeconds);
        succeeded = afterwards();
    } else {
        PassUntil([&] { return succeeded.has_value(); }, kAnswerSeconds, fmt::format("the answer of auth {}", name));
    }
    const bool wanted = args[0] == "ok";
    // Printed before the comparison, so the output shows the actual outcome even when the command
    // then fails.
    Print(fmt::format("auth {}: {}\n", name, *succeeded ? "ok" : "refused"));
    if (*succeeded != wanted)
        throw CommandFailed(fmt::format("auth {} was {}, not {}", name, *succeeded ? "ok" : "refused", args[0]));
}

}  // namespace driver
