// Links the game is opened through: an address resolved by the link service, with the short
// links' table read from the cloud folder, and the inviter read from its query. Any value must
// come back unchanged from a link that carries it encoded.

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <string>

#include "FuzzInput.h"
#include "local/LocalLinks.h"
#include "services/LinkService.h"

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kShortLink = "https://grillmont.example/ab12";

const fs::path& CloudFolder() {
    static const fs::path folder = [] {
        fs::path made = fs::temp_directory_path() / ("grillmont-fuzz-links-" + std::to_string(getpid()));
        fs::create_directories(made);
        return made;
    }();
    return folder;
}

void ReadOpenedLink(std::string_view url) {
    const local::LocalDynamicLinks links(CloudFolder().string());
    const std::string target = links.Resolve(url);
    services::QueryParameter(target, "invitedby");
    const std::string carried = "https://grillmont.example/invite?invitedby=" + services::EncodeQueryValue(url);
    if (services::QueryParameter(carried, "invitedby") != std::string(url)) fuzz::Fail();
}

void ReadLinkTable(std::string_view table) {
    const fs::path file = CloudFolder() / local::LocalDynamicLinks::kFileName;
    std::ofstream(file, std::ios::binary | std::ios::trunc) << table;
    const local::LocalDynamicLinks links(CloudFolder().string());
    links.Resolve(kShortLink);
    fs::remove(file);
}

constexpr fuzz::Reader kReaders[] = {ReadOpenedLink, ReadLinkTable};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return fuzz::RunPicked(kReaders, data, size);
}
