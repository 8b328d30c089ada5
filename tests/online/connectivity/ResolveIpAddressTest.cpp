/*
 * Checks the search for the first host name that resolves, both on the calling thread and on a
 * worker, and the time limit on a single lookup. The first and last tests use the real lookup with
 * names that need no network; the middle one installs its own, which can be held up for as long as
 * the test wants. A search reports the entry found and its position in the list, or -1 when no
 * name resolves.
 */
#include "online/connectivity/ResolveIpAddress.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <memory>
#include <string>
#include <vector>

using online::ResolveIpAddress;
using ResolveType = ResolveIpAddress::ResolveType;

namespace {

// Names that need no network: the machine's own, and one that the naming rules keep invalid.
constexpr const char* kLocalHost = "localhost";
constexpr const char* kInvalidHost = "grillmont.invalid";
constexpr int kTimeOut = 5000;

struct Found {
    std::optional<ResolveIpAddress::HostEntry> entry;
    // Starts at -2 so that a callback that never came is not mistaken for -1, the answer when
    // nothing resolves.
    int index = -2;
};

// Relies on DoGetHostEntry calling back before it returns, since the callback writes into a local
// that is returned right after.
Found Search(const std::vector<std::string>& names, int timeOut = kTimeOut) {
    Found found;
    ResolveIpAddress::DoGetHostEntry(
        names,
        [&found](std::optional<ResolveIpAddress::HostEntry> entry, int index) {
            found = {std::move(entry), index};
        },
        timeOut);
    return found;
}

TEST(ResolveIpAddressTest, TheFirstNameThatResolvesIsTheOneGiven) {
    const Found second = Search({kInvalidHost, kLocalHost});
    EXPECT_EQ(second.index, 1);
    ASSERT_TRUE(second.entry);
    EXPECT_FALSE(second.entry->addressList.empty());
    ASSERT_TRUE(ResolveIpAddress::LastEntry());
    EXPECT_EQ(ResolveIpAddress::LastEntry()->addressList, second.entry->addressList);

    EXPECT_EQ(Search({kLocalHost, kInvalidHost}).index, 0);
    // An empty name counts as one that does not resolve, just as an empty list gives -1.
    const Found none = Search({kInvalidHost, ""});
    EXPECT_EQ(none.index, -1);
    EXPECT_FALSE(none.entry);
    EXPECT_EQ(Search({}).index, -1);

    ResolveIpAddress::ResolveState state(kInvalidHost);
    EXPECT_FALSE(ResolveIpAddress::TryToResolveHost(state, kTimeOut));
    EXPECT_EQ(state.Result, ResolveType::InvalidHost);
    // A literal address needs no name lookup and comes back as its own only address.
    ResolveIpAddress::ResolveState local("127.0.0.1");
    EXPECT_TRUE(ResolveIpAddress::TryToResolveHost(local, kTimeOut));
    EXPECT_EQ(local.Result, ResolveType::Completed);
    ASSERT_TRUE(local.IPs());
    EXPECT_EQ(local.IPs()->addressList, std::vector<std::string>{"127.0.0.1"});
}

TEST(ResolveIpAddressTest, ALookupThatRunsLateTimesOutAndTheSearchMovesOn) {
    std::promise<void> release;
    // The lookup holds its own copy of the shared future, because the one that timed out is still
    // waiting on it after TryToResolveHost has returned.
    std::shared_future<void> released = release.get_future().share();
    ResolveIpAddress::SetLookup([released](const std::string& host) -> std::optional<ResolveIpAddress::HostEntry> {
        if (host == "slow.example") released.wait();
        if (host == "entry-without-addresses.example") return ResolveIpAddress::HostEntry{host, {}};
        return ResolveIpAddress::HostEntry{host, {"192.0.2.7"}};
    });

    ResolveIpAddress::ResolveState slow("slow.example");
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(ResolveIpAddress::TryToResolveHost(slow, 50));
    // The lookup stays blocked until the end of the test, so returning at all proves the 50 ms
    // limit works. Two seconds leaves room for a busy machine.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
    EXPECT_EQ(slow.Result, ResolveType::Timeout);
    EXPECT_FALSE(slow.IPs());

    ResolveIpAddress::ResolveState empty("entry-without-addresses.example");
    EXPECT_FALSE(ResolveIpAddress::TryToResolveHost(empty, 50));
    EXPECT_EQ(empty.Result, ResolveType::InvalidHost);

    // The slow name at 0 times out and the search goes on to index 1.
    const Found found = Search({"slow.example", "fast.example"}, 50);
    EXPECT_EQ(found.index, 1);
    ASSERT_TRUE(found.entry);
    EXPECT_EQ(found.entry->hostName, "fast.example");

    release.set_value();
    // Left in place, this lookup would resolve even the invalid name, and the next test would get
    // index 0 instead of 1.
    ResolveIpAddress::SetLookup(nullptr);
}

TEST(ResolveIpAddressTest, TheWorkerSearchCallsBackOnItsOwnThread) {
    // Shared with the worker, which may still be leaving set_value when the test goes on.
    auto answered = std::make_shared<std::promise<std::pair<int, std::thread::id>>>();
    auto future = answered->get_future();
    ResolveIpAddress::DoGetHostEntryAsync(
        {kInvalidHost, kLocalHost},
        [answered](const std::optional<ResolveIpAddress::HostEntry>&, int index) {
            answered->set_value({index, std::this_thread::get_id()});
        },
        kTimeOut);
    // Waiting with a limit first turns a callback that never comes into a failed test; get alone
    // would block forever.
    ASSERT_EQ(future.wait_for(std::chrono::seconds(10)), std::future_status::ready);
    const auto [index, thread] = future.get();
    EXPECT_EQ(index, 1);
    EXPECT_TRUE(thread != std::this_thread::get_id());
}

}  // namespace
