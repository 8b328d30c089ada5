// The local backend's e-mail and anonymous users, profiles, tokens, deletion and password reset.

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "LocalAccounts.h"
#include "ScriptedOutcomes.h"
#include "engine/core/Log.h"
#include "services/ServiceAnswers.h"

namespace local {

namespace fs = std::filesystem;
using services::AuthError;
using services::AuthUser;
using services::TaskOutcome;

namespace {

// Compared with the trimmed address, counted in bytes.
constexpr size_t kMaxEmailLength = 254;
// ResetMail::Write puts this indent before the code and before no other line, and ResetMail::Code
// finds the code by it. The two must stay in step.
constexpr std::string_view kCodeLine = "    ";

bool HoldsPassword(const AuthUser& user, std::string_view email) {
    return std::ranges::any_of(user.identities, [&](const services::Identity& identity) {
        return identity.provider == services::kPasswordProvider && identity.id == email;
    });
}

// The cast matters: std::isalnum is undefined for a negative char, which a byte above 127 can be.
bool IsFileNameCharacter(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || std::string_view("@.+-_").find(c) != std::string_view::npos;
}

// The address as a file name: the characters an address may hold, others as "_".
std::string MailFileName(std::string_view email) {
    std::string name;
    for (char c : email) name += IsFileNameCharacter(c) ? c : '_';
    return name + ".txt";
}

// ResetMail::Write and ResetMail::Code both find the message through this path, so both must pass
// the normalised address.
fs::path MailFile(const std::string& cloudFolder, std::string_view email) {
    return fs::path(cloudFolder) / ResetMail::kFolder / MailFileName(email);
}

}  // namespace

std::optional<std::string> LocalAuth::NormalisedEmail(std::string_view email) {
    while (!email.empty() && std::isspace(static_cast<unsigned char>(email.front()))) email.remove_prefix(1);
    while (!email.empty() && std::isspace(static_cast<unsigned char>(email.back()))) email.remove_suffix(1);
    const size_t at = email.find('@');
    // Exactly one "@" is allowed, and not in front. The test for a missing "@" comes before the
    // search from `at + 1`, which needs a real position.
    if (email.empty() || email.size() > kMaxEmailLength || at == 0 || at == std::string_view::npos ||
        email.find('@', at + 1) != std::string_view::npos)
        return std::nullopt;
    const std::string_view domain = email.substr(at + 1);
    const size_t dot = domain.find('.');
    // The domain needs a dot that is neither its first nor its last character: "a@grill" and
    // "a@grill." are refused. An empty domain has no dot and returns before back(), which needs at
    // least one character.
    if (dot == 0 || dot == std::string_view::npos || domain.back() == '.') return std::nullopt;
    std::string normal;
    for (char c : email) {
        const auto byte = static_cast<unsigned char>(c);
        // Outer blanks are gone by now, so a blank found here stands inside the address and
        // refuses it.
        if (std::iscntrl(byte) || std::isspace(byte) || c == '/' || c == '\\') return std::nullopt;
        normal += static_cast<char>(std::tolower(byte));
    }
    return normal;
}

// Common path of the requests in this file. `work` runs inside the posted answer, not during the
// call, and its error alone decides between Completed and Faulted. A reply with neither user nor
// error therefore counts as completed, which deletion and password reset rely on.
void LocalAuth::Respond(Answered done, std::function<Reply()> work) {
    services::ServiceAnswers::Post(
        [done = std::move(done), work = std::move(work)] {
            // Read when the answer is due, and before `work`: a scripted failure, cancellation or
            // silence leaves the backend and the device unchanged.
            const std::string outcome = ScriptedOutcomes::Get(kServiceName);
            if (outcome == "silent") return;
            if (outcome == "fail") return done(TaskOutcome::Faulted, std::nullopt, AuthError::Failure);
            if (outcome == "cancel") return done(TaskOutcome::Canceled, std::nullopt, AuthError::None);
            Reply reply = work();
            // Settled before the reply's user is moved into the call below.
            const TaskOutcome ended = reply.error == AuthError::None ? TaskOutcome::Completed : TaskOutcome::Faulted;
            done(ended, std::move(reply.user), reply.error);
        },
        life_);
}

// Writes the key that Reload reads back. Only the uid is kept on the device; the user's data is
// read from the backend.
void LocalAuth::Remember(const AuthUser& user) {
    device_->Set(DeviceAccounts::kUserKey, user.uid);
}

// The views are copied into strings because the work runs after this call has returned, when the
// caller's text may be gone. The checks run from address to password to existing login, so the
// first problem in that order is the one reported.
void LocalAuth::CreateUserWithEmail(std::string_view email, std::string_view password, Answered done) {
    Respond(std::move(done), [this, email = std::string(email), password = std::string(password)]() -> Reply {
        const auto address = NormalisedEmail(email);
        if (!address) return {std::nullopt, AuthError::InvalidEmail};
        if (password.size() < Passwords::kMinimumLength) return {std::nullopt, AuthError::WeakPassword};
        if (backend_->PasswordOf(*address)) return {std::nullopt, AuthError::EmailAlreadyInUse};
        auto user = backend_->AddPasswordUser(*address, Passwords::Hash(password));
        if (!user) return {std::nullopt, AuthError::Failure};
        // Reached only once the backend has added the user, so a failed registration leaves the
        // previous sign-in in place.
        Remember(*user);
        return {std::move(user)};
    });
}

// The login found by address supplies both the hash to check and the uid. The user is loaded and
// remembered only after the password matches, so a failed attempt keeps whoever was signed in.
void LocalAuth::SignInWithEmail(std::string_view email, std::string_view password, Answered done) {
    Respond(std::move(done), [this, email = std::string(email), password = std::string(password)]() -> Reply {
        const auto address = NormalisedEmail(email);
        if (!address) return {std::nullopt, AuthError::InvalidEmail};
        const auto login = backend_->PasswordOf(*address);
        if (!login) return {std::nullopt, AuthError::UserNotFound};
        if (!Passwords::Matches(login->hash, password)) return {std::nullopt, AuthError::WrongPassword};
        // A login may name a uid for which the backend returns no user; that is answered like an
        // unknown address.
        auto user = backend_->User(login->uid);
        if (!user) return {std::nullopt, AuthError::UserNotFound};
        Remember(*user);
        return {std::move(user)};
    });
}

// Asks the backend for a new user on each call, and the new uid replaces the one remembered on the
// device.
void LocalAuth::SignInAnonymously(Answered done) {
    Respond(std::move(done), [this]() -> Reply {
        auto user = backend_->AddAnonymousUser();
        if (!user) return {std::nullopt, AuthError::Failure};
        Remember(*user);
        return {std::move(user)};
    });
}

// Adds a password to the current user and keeps the uid, so an anonymous user can become an e-mail
// user without a new account.
void LocalAuth::LinkEmail(std::string_view email, std::string_view password, Answered done) {
    Respond(std::move(done), [this, email = std::string(email), password = std::string(password)]() -> Reply {
        const auto user = CurrentUser();
        if (!user) return {std::nullopt, AuthError::UserNotFound};
        const auto address = NormalisedEmail(email);
        if (!address) return {std::nullopt, AuthError::InvalidEmail};
        if (password.size() < Passwords::kMinimumLength) return {std::nullopt, AuthError::WeakPassword};
        if (backend_->PasswordOf(*address)) return {std::nullopt, AuthError::EmailAlreadyInUse};
        const bool linked = std::ranges::any_of(
            user->identities, [](const auto& identity) { return identity.provider == services::kPasswordProvider; });
        if (linked) return {std::nullopt, AuthError::ProviderAlreadyLinked};
        if (!backend_->AddPassword(user->uid, *address, Passwords::Hash(password)))
            return {std::nullopt, AuthError::Failure};
        // Read again, because `user` was fetched before the change and lacks the new identity.
        return {backend_->User(user->uid)};
    });
}

// The backend's refusal is reported as NoSuchProvider. On success the user is read again, so that
// the answer shows the identities left.
void LocalAuth::UnlinkEmail(Answered done) {
    Respond(std::move(done), [this]() -> Reply {
        const auto user = CurrentUser();
        if (!user) return {std::nullopt, AuthError::UserNotFound};
        if (!backend_->RemovePassword(user->uid)) return {std::nullopt, AuthError::NoSuchProvider};
        return {backend_->User(user->uid)};
    });
}

// Checks a password against the current user without changing anything. The returned user is the
// one already signed in.
LocalAuth::Reply LocalAuth::CheckOwnPassword(std::string_view email, std::string_view password) const {
    auto user = CurrentUser();
    if (!user) return {std::nullopt, AuthError::UserNotFound};
    const auto address = NormalisedEmail(email);
    if (!address) return {std::nullopt, AuthError::InvalidEmail};
    const auto login = backend_->PasswordOf(*address);
    // The login must belong to the current user's uid, and the user must list the address as a
    // password identity. Another user's address ends here as UserMismatch, before its hash is
    // compared.
    if (!login || login->uid != user->uid || !HoldsPassword(*user, *address))
        return {std::nullopt, AuthError::UserMismatch};
    if (!Passwords::Matches(login->hash, password)) return {std::nullopt, AuthError::WrongPassword};
    return {std::move(user)};
}

// Nothing is remembered afterwards, since a successful check leaves the same user signed in.
void LocalAuth::Reauthenticate(std::string_view email, std::string_view password, Answered done) {
    Respond(std::move(done), [this, email = std::string(email), password = std::string(password)] {
        return CheckOwnPassword(email, password);
    });
}

// Reads the remembered uid itself, which separates "nobody signed in" from "signed in, but the
// user is gone". Both answer UserNotFound, but only the second has to clear the sign-in.
void LocalAuth::Reload(Answered done) {
    Respond(std::move(done), [this]() -> Reply {
        const auto uid = device_->Get(DeviceAccounts::kUserKey);
        if (!uid) return {std::nullopt, AuthError::UserNotFound};
        auto user = backend_->User(*uid);
        if (user) return {std::move(user)};
        SignOut();  // deleted on another device
        return {std::nullopt, AuthError::UserNotFound};
    });
}

// The name goes to the backend as given, without trimming or a length check here.
void LocalAuth::UpdateDisplayName(std::string_view displayName, Answered done) {
    Respond(std::move(done), [this, name = std::string(displayName)]() -> Reply {
        const auto user = CurrentUser();
        if (!user) return {std::nullopt, AuthError::UserNotFound};
        if (!backend_->SetDisplayName(user->uid, name)) return {std::nullopt, AuthError::Failure};
        return {backend_->User(user->uid)};
    });
}

// Fits a token request onto Respond, whose replies carry users: the work finds the current user,
// and the wrapped callback turns that user into a token. Scripted outcomes thus apply here too,
// and none of them issues a token.
void LocalAuth::GetIdToken(TokenAnswered done) {
    Respond(
        [done = std::move(done), this](TaskOutcome outcome, std::optional<AuthUser> user, AuthError error) {
            // Failures and cancellations pass through with an empty token. Past this line `user`
            // holds a value, which the next one needs.
            if (outcome != TaskOutcome::Completed || !user) return done(outcome, std::string(), error);
            auto token = backend_->IssueIdToken(user->uid);
            if (!token) return done(TaskOutcome::Faulted, std::string(), AuthError::Failure);
            done(TaskOutcome::Completed, std::move(*token), AuthError::None);
        },
        [this]() -> Reply {
            auto user = CurrentUser();
            if (!user) return {std::nullopt, AuthError::UserNotFound};
            return {std::move(user)};
        });
}

void LocalAuth::DeleteUser(Answered done) {
    Respond(std::move(done), [this]() -> Reply {
        const auto user = CurrentUser();
        if (!user) return {std::nullopt, AuthError::UserNotFound};
        // The sign-out waits for this to succeed; after a failure the user stays signed in and can
        // try again.
        if (!backend_->DeleteUser(user->uid)) return {std::nullopt, AuthError::Failure};
        SignOut();
        return {};
    });
}

// Completes without a user, and signs nobody in or out. The code reaches the user only through the
// message file, never through `done`.
void LocalAuth::SendPasswordReset(std::string_view email, Answered done) {
    Respond(std::move(done), [this, email = std::string(email)]() -> Reply {
        const auto address = NormalisedEmail(email);
        if (!address) return {std::nullopt, AuthError::InvalidEmail};
        const auto code = backend_->IssueResetCode(*address);
        if (!code) return {};  // no account: nothing is sent, and the caller is not told
        if (!ResetMail::Write(cloudFolder_, *address, *code)) return {std::nullopt, AuthError::Failure};
        return {};
    });
}

void LocalAuth::ConfirmPasswordReset(std::string_view code, std::string_view newPassword, Answered done) {
    Respond(std::move(done), [this, code = std::string(code), password = std::string(newPassword)]() -> Reply {
        // Checked before the backend sees the code, so a password that is too short leaves the
        // code as it was and the user can try again with a longer one.
        if (password.size() < Passwords::kMinimumLength) return {std::nullopt, AuthError::WeakPassword};
        if (!backend_->ResetPassword(code, Passwords::Hash(password)))
            return {std::nullopt, AuthError::InvalidActionCode};
        return {};
    });
}

// Writes the message to a ".tmp" file beside its final place and renames it once complete, so a
// reader sees the old message or the whole new one. A newer message for the same address replaces
// the older one.
bool ResetMail::Write(const std::string& cloudFolder, std::string_view email, std::string_view code) {
    const fs::path file = MailFile(cloudFolder, email);
    const fs::path temporary = fs::path(file).concat(".tmp");
    std::error_code error;
    // Its error is not looked at here: if the folder is missing, opening the file below fails and
    // is logged.
    fs::create_directories(file.parent_path(), error);
    {
        // The inner block closes the stream before the rename, so the file is complete and no
        // longer open when it moves.
        std::ofstream out(temporary, std::ios::trunc);
        if (!out) {
            engine::Log::Error("LocalAuth: the reset message cannot be written in {}", file.parent_path().string());
            return false;
        }
        // Done while the file is still empty, before the code is written into it.
        fs::permissions(temporary, fs::perms::owner_read | fs::perms::owner_write, error);
        out << "To: " << email << "\n"
            << "Subject: Your Grillmont password\n\n"
            << "Someone asked to set a new password for the Grillmont account of this address.\n"
            << "If it was you, use this code within the hour to choose a new password:\n\n"
            << kCodeLine << code << "\n\n"
            << "If it was not you, ignore this message: your password stays as it is.\n";
        // Text may still sit in the buffer, so a full disk can first show here. Returning now
        // skips the rename and keeps the earlier message.
        if (!out.flush()) return false;
    }
    fs::rename(temporary, file, error);
    if (error) engine::Log::Error("LocalAuth: the reset message cannot be written: {}", error.message());
    return !error;
}

// Reads back what Write stored, normalising the address so that both arrive at the same file. A
// missing file yields no lines and therefore no code.
std::optional<std::string> ResetMail::Code(const std::string& cloudFolder, std::string_view email) {
    const auto address = LocalAuth::NormalisedEmail(email);
    if (!address) return std::nullopt;
    std::ifstream in(MailFile(cloudFolder, *address));
    for (std::string line; std::getline(in, line);)
        if (line.starts_with(kCodeLine) && line.size() > kCodeLine.size()) return line.substr(kCodeLine.size());
    return std::nullopt;
}

}  // namespace local
