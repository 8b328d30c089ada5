#pragma once
// The realtime database on this machine: the JSON tree of the cloud folder's backend, behind the
// access rules the hosted database would enforce.

#include <array>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "CloudBackend.h"
#include "WeeklyBoard.h"
#include "engine/core/Ref.h"
#include "services/AccountServices.h"
#include "services/DatabaseService.h"

namespace local {

// Each operation takes the signed-in user when it is called and runs, as that user, when its
// answer is due on a later frame. Scripted outcomes (service "database"): "fail" and "cancel"
// answer every operation so without touching the tree, "silent" never answers nor writes; without
// a network every operation fails the same way.
//
// Access rules: nothing without a signed-in user; "users/{uid}" only for its owner, except that
// any signed-in user reads "users/{uid}/sum"; "platforms/{network}/{id}/firebaseuid" is written
// only by the user who holds that identity, with their own id, and read by anyone signed in; a
// weekly score only by its owner, read by anyone; received gifts are read and removed only by
// their owner; sent gifts and test data only under the sender's own id. A sent gift is delivered
// to its receiver as soon as it is written (see GiftDelivery). The weekly board is kept as the
// hosted backend keeps it: its statistics are counted and it starts again each week.
class LocalDatabase final : public services::DatabaseService {
public:
    static constexpr const char* kServiceName = "database";
    static constexpr std::array<std::string_view, 3> kOutcomes = {"fail", "cancel", "silent"};

    enum class Access { Read, Write, Remove };

    explicit LocalDatabase(std::shared_ptr<CloudBackend> backend);
    ~LocalDatabase() override;

    void Get(std::string_view path, Read done) override;
    void Set(std::string_view path, std::string json, Write done) override;
    void Remove(std::string_view path, Removed done) override;
    void QueryOrderedByChild(std::string_view path, std::string_view child, int limit, Rows done) override;

    // Whether the user may do this at the path; `json` is the value a write would store.
    static bool Allowed(const std::optional<services::AuthUser>& user, Access access, std::string_view path,
                        std::string_view json = {});

private:
    // Runs `work` when the answer is due, or answers the scripted outcome instead.
    template <class Work, class Failed>
    void Answer(Work work, Failed failed);
    void AfterWrite(std::string_view path, std::string_view json);

    // The board's upkeep, as an operation on the path runs.
    void KeepBoard(std::string_view path);

    std::shared_ptr<CloudBackend> backend_;
    WeeklyBoard board_;
    std::shared_ptr<engine::Life> life_ = std::make_shared<engine::Life>();
};

}  // namespace local
