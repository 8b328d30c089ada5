#pragma once
// Host-name lookups with a time-out, on the system's resolver.

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace online {

// Tells which of a list of hosts can be reached by name, trying them in order and giving each
// lookup a time limit. The lookups block the calling thread; DoGetHostEntryAsync moves the whole
// search to a worker, whose thread then runs the callback.
class ResolveIpAddress {
public:
    enum class ResolveType { Pending, Completed, InvalidHost, Timeout };

    // What a lookup found: the host's name (canonical where the resolver knows one) and its
    // addresses in text form, IPv4 and IPv6.
    struct HostEntry {
        std::string hostName;
        std::vector<std::string> addressList;
    };

    // One host's lookup: asked of TryToResolveHost, which fills in the entry and the result.
    struct ResolveState {
        explicit ResolveState(std::string host) : hostName(std::move(host)) {}
        const std::string& Host() const { return hostName; }
        const std::optional<HostEntry>& IPs() const { return resolvedIPs; }

        std::string hostName;
        std::optional<HostEntry> resolvedIPs;
        ResolveType Result = ResolveType::Pending;
    };

    // The resolver's answer for one name, or nothing when it has none (an unknown name, an error).
    using Lookup = std::function<std::optional<HostEntry>(const std::string& host)>;
    // The entry of the host that resolved (or of the last attempt) and its index, -1 for none.
    using Callback = std::function<void(std::optional<HostEntry>, int)>;

    ResolveIpAddress() = delete;

    // Tries the names in order and stops at the first that resolves in time.
    static void DoGetHostEntry(const std::vector<std::string>& hostNameOrAddresses, const Callback& callback,
                               int millisecond_time_out);
    // The same search on a worker thread.
    static void DoGetHostEntryAsync(std::vector<std::string> hostNameOrAddresses, Callback callback,
                                    int millisecond_time_out);
    // Looks the state's host up, waiting at most the time-out; true when it has an address. A lookup
    // that runs late is left to end on its own and its answer is dropped.
    static bool TryToResolveHost(ResolveState& ioContext, int millisecond_time_out);

    // The entry of the last lookup of any search, if it found one.
    static std::optional<HostEntry> LastEntry();

    // The system's resolver, unless replaced (tests hold lookups back with their own).
    static void SetLookup(Lookup lookup);
    static std::optional<HostEntry> SystemLookup(const std::string& host);
};

}  // namespace online
