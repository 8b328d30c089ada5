/*
 * Lets tests of online code run without a backend by holding the signed-in user and the database
 * contents in plain public fields. A test fills those fields, runs the code and then advances a
 * frame, because the database posts its answers through ServiceAnswers instead of calling back
 * inside the request. Sign-in and account requests on the user side are accepted and never
 * answered.
 */
#pragma once
// Stand-ins for the backend in tests: a user who is whoever the test says, and a database whose
// nodes and outcome the test sets.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "services/AccountServices.h"
#include "services/DatabaseService.h"
#include "services/ServiceAnswers.h"

namespace testing_support {

class FakeAuth final : public services::AuthService {
public:
    // Empty means signed out. SignOut empties it too, so a test can check it afterwards.
    std::optional<services::AuthUser> user;
    std::optional<services::AuthUser> CurrentUser() const override { return user; }
    void SignIn(services::Network, std::string_view, Done) override {}
    void Link(services::Network, std::string_view, Done) override {}
    void Unlink(services::Network, Done) override {}
    void SignOut() override { user.reset(); }
    void CreateUserWithEmail(std::string_view, std::string_view, Answered) override {}
    void SignInWithEmail(std::string_view, std::string_view, Answered) override {}
    void SignInAnonymously(Answered) override {}
    void LinkEmail(std::string_view, std::string_view, Answered) override {}
    void UnlinkEmail(Answered) override {}
    void Reauthenticate(std::string_view, std::string_view, Answered) override {}
    void Reload(Answered) override {}
    void UpdateDisplayName(std::string_view, Answered) override {}
    void GetIdToken(TokenAnswered) override {}
    void DeleteUser(Answered) override {}
    void SendPasswordReset(std::string_view, Answered) override {}
    void ConfirmPasswordReset(std::string_view, std::string_view, Answered) override {}
};

// Answers on the next frame; records every path it is asked for.
class FakeDatabase final : public services::DatabaseService {
public:
    using TaskOutcome = services::TaskOutcome;
    std::map<std::string, std::string> nodes;
    // Get and Remove obey this, while Set and the query report Completed whatever it holds.
    std::optional<TaskOutcome> outcome = TaskOutcome::Completed;  // none: never answers
    std::vector<std::string> asked;

    // The node is looked up at the call, not when the answer is delivered, so a later change to
    // nodes does not reach a request already posted. A missing path gives Completed with no json.
    void Get(std::string_view path, Read done) override {
        asked.emplace_back(path);
        if (!outcome) return;
        const auto found = nodes.find(std::string(path));
        auto json = found == nodes.end() ? std::nullopt : std::optional(found->second);
        services::ServiceAnswers::Post([done, json, outcome = *outcome] { done(outcome, json); });
    }
    // Stores the value at once, so a Get in the same frame already sees it.
    void Set(std::string_view path, std::string json, Write done) override {
        asked.emplace_back(path);
        nodes[std::string(path)] = std::move(json);
        if (done) services::ServiceAnswers::Post([done] { done(TaskOutcome::Completed); });
    }
    void Remove(std::string_view path, Removed done) override {
        asked.emplace_back(path);
        if (!outcome) return;
        // A scripted failure leaves the node in place and reports that nothing was removed.
        const bool existed = *outcome == TaskOutcome::Completed && nodes.erase(std::string(path)) > 0;
        if (done) services::ServiceAnswers::Post([done, existed, outcome = *outcome] { done(outcome, existed); });
    }
    void QueryOrderedByChild(std::string_view, std::string_view, int, Rows done) override {
        services::ServiceAnswers::Post([done] { done(TaskOutcome::Completed, {}); });
    }
};

}  // namespace testing_support
