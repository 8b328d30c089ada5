#pragma once
// The web on this machine: the files below "web" in the cloud folder, one folder per host.

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "services/WebService.h"

namespace local {

// "https://games.example/list.json" is "web/games.example/list.json" in the cloud folder; the
// query and fragment are ignored. An address that is no web address, or whose file would lie
// outside the web folder (also through links), fails. Like a web server, it dates each answer
// with its clock in a "Date" header. Scripted outcomes (service "web"): "fail" (as when offline)
// and "silent" (never answers).
class LocalWeb final : public services::WebService {
public:
    static constexpr const char* kFolderName = "web";
    static constexpr const char* kServiceName = "web";
    static constexpr std::array<std::string_view, 2> kOutcomes = {"fail", "silent"};
    // The web's date form, always in UTC: "Tue, 29 Dec 2026 03:02:12 GMT".
    static constexpr std::string_view kDatePattern = "ddd, dd MMM yyyy HH:mm:ss 'GMT'";

    explicit LocalWeb(const std::string& cloudFolder);
    ~LocalWeb() override;

    void Download(std::string_view url, Done done) override;
    void Request(std::string_view url, Answered answered) override;

    // The file that stands for an address, or the empty text when there is none it may read.
    std::string FileOf(std::string_view url) const;

private:
    std::string root_;
    std::shared_ptr<engine::Life> life_ = std::make_shared<engine::Life>();
};

}  // namespace local
