#pragma once
// The support panel of the settings: the player's account id to copy, and a mail to the
// game's support with what the team needs to know already filled in.

#include <string>

#include <glm/vec2.hpp>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"

namespace engine {
class Object;
class Text;
}  // namespace engine

namespace online {

class CopyTextAnim;

// Opens a support mail whose subject names the game and whose body, below the space for the
// player's message, gives the game's version, the device, the account id and the time.
class SendEmail : public engine::Component {
public:
    static void Describe(engine::Fields<SendEmail>& fields);

    const std::string& FirebaseID() const { return firebaseID; }
    void SetFirebaseID(std::string id) { firebaseID = std::move(id); }

    void EmailUs();
    // The mail link that EmailUs opens.
    std::string MailLink() const;
    // Escaped for a link, with spaces as "%20", which every mail program reads.
    static std::string MyEscapeURL(std::string_view url);

    // Where support mail goes; a setting.
    std::string supportMail = "support@example.com";

private:
    std::string firebaseID;
};

// Copies a text of the panel when its copy button is pressed and shows that it did.
class SupportManager : public engine::Component {
public:
    static constexpr const char* kUserIdPath = "SupportID/ID";

    static void Describe(engine::Fields<SupportManager>& fields);

    engine::Text* UserIDText() const { return userIDText.Get(); }
    void SetUserIDText(engine::Text* text);

    // Copies the text of the object at the path below the panel; an empty text copies nothing.
    void CopyTextButton(const std::string& copyText);

protected:
    void Awake() override;

private:
    engine::Ref<engine::Text> userIDText;
    engine::Ref<CopyTextAnim> copiedTextAnim;
};

// A small label that rises and fades out where the copy button was pressed.
class CopyTextAnim : public engine::Component {
public:
    static constexpr float kRiseSeconds = 1.0f;
    static constexpr float kFadeSeconds = 1.2f;

    static void Describe(engine::Fields<CopyTextAnim>& fields);

    engine::Text* ActiveText() const { return activeText.Get(); }
    engine::Object& ActiveRectTransform() const { return GetObject(); }

    void StartCloseCallEffect(const std::string& text);

    engine::Color currentColor = engine::Color::FromBytes(0x4B, 0x9F, 0x2C);
    int moveUpValue = 60;

protected:
    void Awake() override;

private:
    engine::Ref<engine::Text> activeText;
    engine::Color tempColor;
    glm::vec2 tempVector{0.0f};
    glm::vec2 initialLoc{0.0f};
};

// Puts a text on the system clipboard.
class CopyToClipboard {
public:
    static void CopyToClip(std::string_view s);
};

}  // namespace online
