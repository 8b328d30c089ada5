/*
 * Resolves host names under a time limit by running each lookup on its own detached thread and
 * waiting on a condition variable. `DoGetHostEntry` walks the names through `TryToResolveHost`
 * until one has an address, and the async form runs that same loop on a worker. Lookup and waiter
 * share a `PendingLookup`, while the last entry and the replaceable resolver are process-wide and
 * guarded by `StateMutex`.
 */
#include "ResolveIpAddress.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <sys/socket.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

namespace online {

namespace {

// The shared answer of one lookup, which may outlive the wait for it.
struct PendingLookup {
    // Guards `finished` and `entry`, which the lookup thread writes and the waiting thread reads.
    std::mutex mutex;
    std::condition_variable done;
    bool finished = false;
    std::optional<ResolveIpAddress::HostEntry> entry;
};

// Guards both `ipList` and `LookupSlot`. It is not recursive, so code holding it must not call
// `Publish`, `LastEntry` or `SetLookup`.
std::mutex& StateMutex() {
    static std::mutex mutex;
    return mutex;
}

// The entry of the last attempt, shared by every search, the worker's too.
std::optional<ResolveIpAddress::HostEntry>& ipList() {
    static std::optional<ResolveIpAddress::HostEntry> entry;
    return entry;
}

ResolveIpAddress::Lookup& LookupSlot() {
    static ResolveIpAddress::Lookup lookup = &ResolveIpAddress::SystemLookup;
    return lookup;
}

void Publish(std::optional<ResolveIpAddress::HostEntry> entry) {
    const std::scoped_lock lock(StateMutex());
    ipList() = std::move(entry);
}

// Gives an empty string for a family other than IPv4 or IPv6, or when the conversion fails;
// `SystemLookup` skips those.
std::string AddressText(const addrinfo& info) {
    char text[INET6_ADDRSTRLEN] = {};
    const void* address = nullptr;
    if (info.ai_family == AF_INET) address = &reinterpret_cast<const sockaddr_in*>(info.ai_addr)->sin_addr;
    if (info.ai_family == AF_INET6) address = &reinterpret_cast<const sockaddr_in6*>(info.ai_addr)->sin6_addr;
    if (!address || !inet_ntop(info.ai_family, address, text, sizeof text)) return {};
    return text;
}

}  // namespace

std::optional<ResolveIpAddress::HostEntry> ResolveIpAddress::SystemLookup(const std::string& host) {
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    // Naming one socket type keeps the resolver from listing an address again for every type it
    // supports.
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = AI_CANONNAME;
    addrinfo* found = nullptr;
    if (host.empty() || getaddrinfo(host.c_str(), nullptr, &hints, &found) != 0) return std::nullopt;
    const std::unique_ptr<addrinfo, decltype(&freeaddrinfo)> owned(found, &freeaddrinfo);
    // The resolver puts the canonical name on the first record only, so it is read there and not
    // in the loop.
    HostEntry entry{found->ai_canonname ? found->ai_canonname : host, {}};
    for (const addrinfo* info = found; info; info = info->ai_next) {
        std::string text = AddressText(*info);
        // Drops repeats while keeping the resolver's order, so the first address stays first.
        if (!text.empty() && std::ranges::find(entry.addressList, text) == entry.addressList.end())
            entry.addressList.push_back(std::move(text));
    }
    return entry;
}

void ResolveIpAddress::SetLookup(Lookup lookup) {
    const std::scoped_lock lock(StateMutex());
    LookupSlot() = lookup ? std::move(lookup) : Lookup(&SystemLookup);
}

std::optional<ResolveIpAddress::HostEntry> ResolveIpAddress::LastEntry() {
    const std::scoped_lock lock(StateMutex());
    return ipList();
}

bool ResolveIpAddress::TryToResolveHost(ResolveState& ioContext, int millisecond_time_out) {
    Lookup lookup;
    {
        const std::scoped_lock lock(StateMutex());
        // Copied under the lock and called outside it, so a slow lookup does not block `LastEntry`
        // or `SetLookup`, and replacing the resolver does not disturb a search step already under
        // way.
        lookup = LookupSlot();
    }
    auto pending = std::make_shared<PendingLookup>();
    // The thread owns its share of `pending` and its own copy of the host name, because it may
    // still be running after this method has returned and the caller's state is gone.
    std::thread([pending, lookup = std::move(lookup), host = ioContext.hostName] {
        // Runs before the lock is taken: a waiter whose time is up must get the mutex back to
        // return, so looking up under it would defeat the limit.
        std::optional<HostEntry> entry = lookup(host);
        const std::scoped_lock lock(pending->mutex);
        pending->entry = std::move(entry);
        pending->finished = true;
        pending->done.notify_all();
    }).detach();

    std::unique_lock lock(pending->mutex);
    // A negative limit counts as zero, which succeeds only if the lookup has already finished.
    const auto limit = std::chrono::milliseconds(std::max(millisecond_time_out, 0));
    // The predicate covers both a spurious wake-up and a lookup that finished before the wait
    // began.
    if (!pending->done.wait_for(lock, limit, [&pending] { return pending->finished; })) {
        ioContext.Result = ResolveType::Timeout;
        return false;
    }
    ioContext.resolvedIPs = pending->entry;
    Publish(pending->entry);
    // An entry without addresses is still stored and published, but counts as an invalid host.
    if (!pending->entry || pending->entry->addressList.empty()) {
        ioContext.Result = ResolveType::InvalidHost;
        return false;
    }
    ioContext.Result = ResolveType::Completed;
    return true;
}

void ResolveIpAddress::DoGetHostEntry(const std::vector<std::string>& hostNameOrAddresses, const Callback& callback,
                                      int millisecond_time_out) {
    std::optional<HostEntry> last;
    for (size_t index = 0; index < hostNameOrAddresses.size(); ++index) {
        // Cleared before every attempt, because a timed-out lookup publishes nothing and would
        // leave the previous name's entry in place.
        Publish(std::nullopt);
        ResolveState state(hostNameOrAddresses[index]);
        const bool resolved = TryToResolveHost(state, millisecond_time_out);
        last = state.IPs();
        if (resolved) {
            callback(std::move(last), int(index));
            return;
        }
    }
    // Reached when no name resolved. With two names that both fail, `last` is what the second one
    // gave; an empty list gives no entry.
    callback(std::move(last), -1);
}

void ResolveIpAddress::DoGetHostEntryAsync(std::vector<std::string> hostNameOrAddresses, Callback callback,
                                           int millisecond_time_out) {
    std::thread([names = std::move(hostNameOrAddresses), callback = std::move(callback), millisecond_time_out] {
        DoGetHostEntry(names, callback, millisecond_time_out);
    }).detach();
}

}  // namespace online
