#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "../../engine/storage/TempFolder.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "local/CloudBackend.h"
#include "local/DeviceAccounts.h"
#include "local/LocalAccounts.h"
#include "local/Passwords.h"
#include "local/ScriptedOutcomes.h"
#include "services/ServiceAnswers.h"

using local::LocalAuth;
using local::Passwords;
using services::AuthError;
using services::AuthUser;
using services::TaskOutcome;
using testing_support::TempFolder;

namespace {

// Few rounds: these tests are about the comparison, not the cost.
constexpr int kQuickRounds = 1000;

TEST(PasswordsTest, KeepsNoPasswordAndMatchesOnlyTheSamePassword) {
    const local::PasswordHash first = Passwords::Hash("lemon pie", kQuickRounds);
    const local::PasswordHash second = Passwords::Hash("lemon pie", kQuickRounds);
    // A fresh salt for each hash gives the same password two different keys. Two records can
    // therefore not be compared with each other; Matches has to work with the salt kept in the
    // record.
    EXPECT_NE(first.salt, second.salt);
    EXPECT_NE(first.key, second.key);
    EXPECT_EQ(first.key.find("lemon"), std::string::npos);
    EXPECT_TRUE(Passwords::Matches(first, "lemon pie"));
    EXPECT_TRUE(Passwords::Matches(second, "lemon pie"));
    for (const char* other : {"", "lemon pi", "lemon pie ", "Lemon pie"})
        EXPECT_FALSE(Passwords::Matches(first, other));
    // A damaged record matches nothing.
    local::PasswordHash damaged = first;
    // A key that is one character short must fail the comparison and not match on the part that is
    // left.
    damaged.key.pop_back();
    EXPECT_FALSE(Passwords::Matches(damaged, "lemon pie"));
    damaged = first;
    // Zero rounds is no usable setting; such a record has to be refused, not computed.
    damaged.iterations = 0;
    EXPECT_FALSE(Passwords::Matches(damaged, "lemon pie"));
}

TEST(LocalAuthTest, NormalisesAddressesAndRefusesWhatIsNoAddress) {
    // Outer spaces are removed and letters made lower case, so different spellings of one address
    // lead to the same account.
    EXPECT_EQ(LocalAuth::NormalisedEmail("  Ayla@Kitchen.Example "),
              std::optional<std::string>("ayla@kitchen.example"));
    // An address needs exactly one @ with text before it, and a domain with a dot that is not its
    // last character. Spaces or line breaks inside and the slash in ../ayla are refused as well.
    for (const char* bad : {"", "ayla", "@kitchen.example", "ayla@", "ayla@kitchen", "ayla@@kitchen.example",
                            "a yla@kitchen.example", "ayla@kitchen.", "../ayla@kitchen.example", "ay\nla@k.example"})
        EXPECT_FALSE(LocalAuth::NormalisedEmail(bad)) << bad;
}

// Collects what a callback delivered. The outcome starts as Canceled, so an operation that never
// answers cannot look like a success, and count shows an answer that comes twice.
struct Answer {
    int count = 0;
    TaskOutcome outcome = TaskOutcome::Canceled;
    std::optional<AuthUser> user;
    AuthError error = AuthError::None;
};

class LocalAuthFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::Reset();
        services::ServiceAnswers::Install();
        local::ScriptedOutcomes::Clear();
        // Keeps all log lines so that tests can search them for passwords, tokens and codes. The
        // listener captures the fixture, so TearDown must remove it before the fixture is gone.
        engine::Log::SetListener(
            [this](engine::Log::Level, std::string_view line) { log += std::string(line) + "\n"; });
    }
    void TearDown() override {
        engine::Log::SetListener(nullptr);
        local::ScriptedOutcomes::Clear();
        engine::Engine::Reset();
    }

    // Runs one operation to its answer.
    template <class Operation>
    Answer Run(LocalAuth& on, Operation operation) {
        Answer answer;
        // The callback refers to the local answer, so an operation has to answer before Run
        // returns; a later call would write to a variable that no longer exists.
        operation(on, [&answer](TaskOutcome outcome, std::optional<AuthUser> user, AuthError error) {
            ++answer.count;
            answer.outcome = outcome;
            answer.user = std::move(user);
            answer.error = error;
        });
        // Stops at the first answer and waits three frames at most, so an operation that never
        // answers fails the count check instead of hanging the test.
        for (int frame = 0; frame < 3 && answer.count == 0; ++frame) engine::Engine::Frame(1.0 / 60);
        EXPECT_EQ(answer.count, 1);
        return answer;
    }
    // Acts on the first device unless another one is given.
    Answer Create(std::string_view email, std::string_view password, LocalAuth* on = nullptr) {
        return Run(on ? *on : auth, [&](LocalAuth& a, auto done) { a.CreateUserWithEmail(email, password, done); });
    }
    Answer SignIn(std::string_view email, std::string_view password, LocalAuth* on = nullptr) {
        return Run(on ? *on : auth, [&](LocalAuth& a, auto done) { a.SignInWithEmail(email, password, done); });
    }
    // Returns the raw contents of the backend's database for searching. SQLite can keep recent
    // writes in the -wal file until a checkpoint moves them, so the main file alone could miss
    // them. A file that does not exist adds nothing.
    std::string CloudBytes() const {
        std::string bytes;
        for (const char* name : {"backend.sqlite", "backend.sqlite-wal"}) {
            std::ifstream in(folder / name, std::ios::binary);
            bytes.append(std::istreambuf_iterator<char>(in), {});
        }
        return bytes;
    }

    TempFolder folder{"cloud"};
    TempFolder data{"device"}, otherData{"device"};
    // Members are built in the order they are declared, so the folders and this backend must stay
    // above the two LocalAuth objects that use them.
    std::shared_ptr<local::CloudBackend> backend = std::make_shared<local::CloudBackend>(folder.Path().string());
    LocalAuth auth{backend, std::make_shared<local::DeviceAccounts>(data.Path().string()), folder.Path().string()};
    LocalAuth otherDevice{backend, std::make_shared<local::DeviceAccounts>(otherData.Path().string()),
                          folder.Path().string()};
    std::string log;
};

TEST_F(LocalAuthFixture, AnEmailUserSignsInAgainOnlyWithItsPasswordAndThePasswordIsKeptNowhere) {
    const Answer made = Create("Ayla@Kitchen.Example", "saffron-42");
    ASSERT_EQ(made.outcome, TaskOutcome::Completed);
    ASSERT_TRUE(made.user);
    EXPECT_EQ(made.user->identities, (std::vector<services::Identity>{{"password", "ayla@kitchen.example"}}));
    EXPECT_EQ(auth.CurrentUser()->uid, made.user->uid);
    // The first user was created with capitals in the address; the clash is found because both
    // spellings are normalised to the same one.
    EXPECT_EQ(Create("ayla@kitchen.example", "other-pass").error, AuthError::EmailAlreadyInUse);

    struct Case {
        const char* email;
        const char* password;
        AuthError error;
    };
    // The errors are told apart: a known address with a wrong or empty password, an address
    // without an account, and text that is no address. The third case uses a password that is
    // right for another user, which must not help.
    const Case cases[] = {{"ayla@kitchen.example", "saffron-41", AuthError::WrongPassword},
                          {"ayla@kitchen.example", "", AuthError::WrongPassword},
                          {"bruno@kitchen.example", "saffron-42", AuthError::UserNotFound},
                          {"not an address", "saffron-42", AuthError::InvalidEmail}};
    for (const Case& c : cases) {
        const Answer refused = SignIn(c.email, c.password, &otherDevice);
        EXPECT_EQ(refused.outcome, TaskOutcome::Faulted) << c.email << " " << c.password;
        EXPECT_EQ(refused.error, c.error) << c.email << " " << c.password;
        // A refused sign-in must not leave a user behind on the device.
        EXPECT_FALSE(otherDevice.CurrentUser());
    }
    // Sign-in normalises the address like creation does, so the leading space and the capitals do
    // not matter.
    const Answer signedIn = SignIn(" AYLA@kitchen.example", "saffron-42", &otherDevice);
    ASSERT_EQ(signedIn.outcome, TaskOutcome::Completed);
    EXPECT_EQ(otherDevice.CurrentUser()->uid, made.user->uid);

    // The user is still signed in on this device, yet the password is checked again, and a wrong
    // one is refused.
    EXPECT_EQ(
        Run(auth, [](LocalAuth& a, auto done) { a.Reauthenticate("ayla@kitchen.example", "nope!!", done); }).error,
        AuthError::WrongPassword);
    EXPECT_EQ(Run(auth, [](LocalAuth& a, auto done) { a.Reauthenticate("ayla@kitchen.example", "saffron-42", done); })
                  .outcome,
              TaskOutcome::Completed);

    EXPECT_EQ(CloudBytes().find("saffron-42"), std::string::npos);
    // Searching for just the first word also covers the wrong guess saffron-41 and any partly
    // printed password.
    EXPECT_EQ(log.find("saffron"), std::string::npos);
}

TEST_F(LocalAuthFixture, NewPasswordsThatAreTooShortOrAddressesThatAreNoneAreRefused) {
    // Five characters, one below Firebase's minimum of six.
    EXPECT_EQ(Create("ayla@kitchen.example", "12345").error, AuthError::WeakPassword);
    EXPECT_EQ(Create("ayla.kitchen.example", "123456").error, AuthError::InvalidEmail);
    EXPECT_FALSE(auth.CurrentUser());
    // Address and password are acceptable this time, so the fault comes from the scripted outcome.
    local::ScriptedOutcomes::Set(LocalAuth::kServiceName, "fail");
    EXPECT_EQ(Create("ayla@kitchen.example", "123456").outcome, TaskOutcome::Faulted);
    local::ScriptedOutcomes::Clear();
    // Two of the refused attempts used this address, and neither may leave a password record in
    // the backend.
    EXPECT_FALSE(backend->PasswordOf("ayla@kitchen.example"));
}

TEST_F(LocalAuthFixture, AnAnonymousUserKeepsItsIdThroughLinkingAnAddressThatNoOtherUserOwns) {
    // Made on the other device, so the clash further down can only be found in the shared backend.
    ASSERT_EQ(Create("bruno@kitchen.example", "basil-basil", &otherDevice).outcome, TaskOutcome::Completed);
    const Answer anonymous = Run(auth, [](LocalAuth& a, auto done) { a.SignInAnonymously(done); });
    ASSERT_TRUE(anonymous.user);
    // An anonymous user has a uid but no identity, so there is no address to sign in with until
    // one is linked.
    EXPECT_TRUE(anonymous.user->identities.empty());

    auto link = [&](const char* email) {
        return Run(auth, [&](LocalAuth& a, auto done) { a.LinkEmail(email, "thyme-thyme", done); });
    };
    // The refusal leaves the anonymous user as it was, so the next link with a free address
    // succeeds.
    EXPECT_EQ(link("bruno@kitchen.example").error, AuthError::EmailAlreadyInUse);
    const Answer linked = link("chiara@kitchen.example");
    ASSERT_TRUE(linked.user);
    EXPECT_EQ(linked.user->uid, anonymous.user->uid);
    // A user holds one email identity at a time; a second address is refused even though nobody
    // owns it.
    EXPECT_EQ(link("chiara2@kitchen.example").error, AuthError::ProviderAlreadyLinked);
    // Signing in with the linked address on another device leads to the same uid, so whatever is
    // stored under that uid stays reachable.
    EXPECT_EQ(SignIn("chiara@kitchen.example", "thyme-thyme", &otherDevice).user->uid, anonymous.user->uid);

    const Answer unlinked = Run(auth, [](LocalAuth& a, auto done) { a.UnlinkEmail(done); });
    ASSERT_TRUE(unlinked.user);
    EXPECT_TRUE(unlinked.user->identities.empty());
    // Unlinking also removes the address from the backend, so it is now unknown there, not merely
    // missing from this user's list.
    EXPECT_EQ(SignIn("chiara@kitchen.example", "thyme-thyme", &otherDevice).error, AuthError::UserNotFound);
    EXPECT_EQ(Run(auth, [](LocalAuth& a, auto done) { a.UnlinkEmail(done); }).error, AuthError::NoSuchProvider);
}

TEST_F(LocalAuthFixture, ProfileTokenAndDeletionActOnTheSignedInUserOnly) {
    // Nobody is signed in yet, so there is no user to change.
    EXPECT_EQ(Run(auth, [](LocalAuth& a, auto done) { a.UpdateDisplayName("Chef", done); }).error,
              AuthError::UserNotFound);
    const Answer made = Create("dmitri@kitchen.example", "paprika!");
    ASSERT_TRUE(made.user);
    const Answer named = Run(auth, [](LocalAuth& a, auto done) { a.UpdateDisplayName("Dmitri", done); });
    ASSERT_TRUE(named.user);
    EXPECT_EQ(named.user->displayName, "Dmitri");
    EXPECT_EQ(named.user->photoUrl, "");

    std::string token;
    // This callback delivers a string instead of a user, so the call cannot go through Run and
    // advances the frame itself.
    auth.GetIdToken([&](TaskOutcome outcome, std::string given, AuthError) {
        EXPECT_EQ(outcome, TaskOutcome::Completed);
        token = std::move(given);
    });
    engine::Engine::Frame(1.0 / 60);
    ASSERT_FALSE(token.empty());
    EXPECT_EQ(backend->UserOfIdToken(token), std::optional(made.user->uid));
    // One extra character makes the token unknown; it has to match as a whole.
    EXPECT_FALSE(backend->UserOfIdToken(token + "0"));
    // The backend can recognise the token although the token itself is not found in its stored
    // bytes.
    EXPECT_EQ(CloudBytes().find(token), std::string::npos);
    EXPECT_EQ(log.find(token), std::string::npos);

    // The other device signs in before the deletion, so it still holds a user that the backend is
    // about to forget.
    ASSERT_EQ(SignIn("dmitri@kitchen.example", "paprika!", &otherDevice).outcome, TaskOutcome::Completed);
    EXPECT_EQ(Run(auth, [](LocalAuth& a, auto done) { a.DeleteUser(done); }).outcome, TaskOutcome::Completed);
    EXPECT_FALSE(auth.CurrentUser());
    // Deleting the user also ends the tokens already handed out for it.
    EXPECT_FALSE(backend->UserOfIdToken(token));
    // The other device learns of it when it reloads, and is signed out.
    EXPECT_EQ(Run(otherDevice, [](LocalAuth& a, auto done) { a.Reload(done); }).error, AuthError::UserNotFound);
    EXPECT_FALSE(otherDevice.CurrentUser());
    EXPECT_EQ(SignIn("dmitri@kitchen.example", "paprika!").error, AuthError::UserNotFound);
    // The address is free again.
    EXPECT_EQ(Create("dmitri@kitchen.example", "paprika!").outcome, TaskOutcome::Completed);
}

TEST_F(LocalAuthFixture, APasswordResetCodeComesByMailWorksOnceAndOnlyTheLatestWorks) {
    ASSERT_EQ(Create("emeka@kitchen.example", "old-pass").outcome, TaskOutcome::Completed);
    auto reset = [&](const char* email) {
        return Run(auth, [&](LocalAuth& a, auto done) { a.SendPasswordReset(email, done); });
    };
    auto confirm = [&](const std::string& code, const char* password) {
        return Run(auth, [&](LocalAuth& a, auto done) { a.ConfirmPasswordReset(code, password, done); });
    };
    // An unknown address is answered alike and gets no mail.
    EXPECT_EQ(reset("nobody@kitchen.example").outcome, TaskOutcome::Completed);
    EXPECT_FALSE(local::ResetMail::Code(folder.Path().string(), "nobody@kitchen.example"));

    // Asked for with a capital letter, but the mail is found under the normalised address.
    ASSERT_EQ(reset("Emeka@kitchen.example").outcome, TaskOutcome::Completed);
    const auto first = local::ResetMail::Code(folder.Path().string(), "emeka@kitchen.example");
    ASSERT_TRUE(first);
    // A second request makes a new code and retires the first, which is tried below and refused.
    ASSERT_EQ(reset("emeka@kitchen.example").outcome, TaskOutcome::Completed);
    const auto code = local::ResetMail::Code(folder.Path().string(), "emeka@kitchen.example");
    ASSERT_TRUE(code);
    EXPECT_NE(*first, *code);
    EXPECT_EQ(CloudBytes().find(*code), std::string::npos);
    EXPECT_EQ(log.find(*code), std::string::npos);

    EXPECT_EQ(confirm(*first, "new-pass").error, AuthError::InvalidActionCode);
    // A password that is too short does not use up the code: the old password still works on the
    // next line, and the same code is accepted after that.
    EXPECT_EQ(confirm(*code, "short").error, AuthError::WeakPassword);
    EXPECT_EQ(SignIn("emeka@kitchen.example", "old-pass", &otherDevice).outcome, TaskOutcome::Completed);
    EXPECT_EQ(confirm(*code, "new-pass").outcome, TaskOutcome::Completed);
    // The successful change used the code up, so repeating it is refused and new-pass remains the
    // password.
    EXPECT_EQ(confirm(*code, "newer-pass").error, AuthError::InvalidActionCode);
    EXPECT_EQ(SignIn("emeka@kitchen.example", "old-pass").error, AuthError::WrongPassword);
    EXPECT_EQ(SignIn("emeka@kitchen.example", "new-pass").outcome, TaskOutcome::Completed);
}

}  // namespace
