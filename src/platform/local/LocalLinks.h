#pragma once
// Links on this machine: short links kept in the cloud folder, and a share sheet that writes what
// it shares to the log.

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "services/LinkService.h"

namespace local {

// A short link is the domain, "/" and a code; "links.json" in the cloud folder maps each code to
// the address it leads to, so a short link made on one device opens on another. A long link
// carries its address in the "link" parameter. Any other link that opens the game is handed on as
// it stands. Scripted outcomes (service "links"): "fail" and "cancel" for short links.
class LocalDynamicLinks final : public services::DynamicLinkService {
public:
    static constexpr const char* kFileName = "links.json";
    static constexpr const char* kServiceName = "links";
    static constexpr std::array<std::string_view, 2> kOutcomes = {"fail", "cancel"};
    static constexpr size_t kShortCodeLength = 4;
    static constexpr size_t kUnguessableCodeLength = 17;

    explicit LocalDynamicLinks(const std::string& cloudFolder);
    ~LocalDynamicLinks() override;

    std::string LongLink(const services::LinkDescription& description) const override;
    void CreateShortLink(const services::LinkDescription& description, bool unguessable, ShortLinkDone done) override;
    void SetListener(Received listener) override;
    void Open(std::string_view url) override;

    // The address a link leads to: a known short link's target, a long link's "link" parameter, or
    // the link itself.
    std::string Resolve(std::string_view url) const;

private:
    std::optional<std::string> TargetOfCode(std::string_view code) const;
    bool SaveCode(const std::string& code, const std::string& target) const;
    void Deliver();

    std::string file_;
    Received listener_;
    std::vector<std::string> held_;
    std::shared_ptr<engine::Life> life_ = std::make_shared<engine::Life>();
};

// Logs the message it shares and keeps the last one, which is all a test needs to see.
class LocalShareSheet final : public services::ShareService {
public:
    void Share(std::string_view title, std::string_view subject, std::string_view text) override;

    struct Message {
        std::string title;
        std::string subject;
        std::string text;
    };
    const std::optional<Message>& Last() const { return last_; }

private:
    std::optional<Message> last_;
};

}  // namespace local
