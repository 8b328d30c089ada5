/*
 * Helps the player reach support, by a prepared mail or by copying a text such as their id.
 * EmailUs opens what MailLink builds from the translated prompts, the device details and the id
 * given to SetFirebaseID. CopyTextButton reads a label, plays the CopyTextAnim effect and fills
 * the clipboard. The effect depends on the start position and text that CopyTextAnim finds in its
 * Awake.
 */
#include "Support.h"

#include <fmt/format.h>

#include "commerce/analytics/AnalyticsBroadcaster.h"
#include "engine/animation/PropertyTweens.h"
#include "engine/core/App.h"
#include "engine/core/Clipboard.h"
#include "engine/core/Clock.h"
#include "engine/core/Object.h"
#include "engine/text/Localization.h"
#include "engine/text/Text.h"

namespace online {

ENGINE_TYPE(SendEmail);
ENGINE_TYPE(SupportManager);
ENGINE_TYPE(CopyTextAnim);

namespace {

constexpr const char* kMessageTerm = "EnterMessage";
constexpr const char* kKeepTerm = "NotModify";

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    // The search resumes after the inserted text, so a replacement is never searched again:
    // "a+b+c" becomes "a%20b+c", and the next search starts at index 4, on "b". `from` must not be
    // empty, as it would match at every position without end.
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

}  // namespace

void SendEmail::Describe(engine::Fields<SendEmail>& fields) {
    fields("firebaseID", &SendEmail::firebaseID)("supportMail", &SendEmail::supportMail);
    fields.Call("EmailUs", &SendEmail::EmailUs);
}

std::string SendEmail::MyEscapeURL(std::string_view url) {
    return ReplaceAll(engine::App::EscapeUrl(url), "+", "%20");
}

std::string SendEmail::MailLink() const {
    const std::string product = engine::App::ProductName();
    // Subject and body are escaped separately, before they are joined. Escaping the whole link
    // would also change the "?", "&" and "=" that hold it together.
    const std::string subject = MyEscapeURL(fmt::format("{}:FEEDBACK/SUGGESTION", product));
    const std::string body =
        MyEscapeURL(engine::Localization::Translate(kMessageTerm) + "\n\n\n\n________\n\n" +
                    engine::Localization::Translate(kKeepTerm) + "\n\nApplication Name: " + product +
                    "\n\nApplication Version: " + engine::App::Version() + "\n\nModel: " + engine::App::DeviceModel() +
                    "\n\nOS: " + engine::App::OperatingSystem() + "\n\nFirebase ID: " + firebaseID +
                    "\n\nUTC Time: " + engine::Clock::UtcNow().ToIso() + "\n\n________");
    return "mailto:" + supportMail + "?subject=" + subject + "&body=" + body;
}

void SendEmail::EmailUs() {
    engine::App::OpenUrl(MailLink());
    Quorvex::Analytics::AnalyticsBroadcaster::LogCustomEvent("Open_URL", "Support_Mail", 1);
}

void SupportManager::Describe(engine::Fields<SupportManager>& fields) {
    fields("copiedTextAnim", &SupportManager::copiedTextAnim);
    fields.Call("CopyTextButton", &SupportManager::CopyTextButton);
}

void SupportManager::Awake() {
    userIDText = GetObject().Find<engine::Text>(kUserIdPath);
}

void SupportManager::SetUserIDText(engine::Text* text) {
    // Replaces the label that Awake looked up at kUserIdPath.
    userIDText = text;
}

void SupportManager::CopyTextButton(const std::string& copyText) {
    const auto* source = GetObject().Find<engine::Text>(copyText);
    // A wrong path and an empty text end the same way: the clipboard keeps its content and no
    // effect plays.
    if (!source || source->GetText().empty()) return;
    if (copiedTextAnim && copiedTextAnim->ActiveText())
        copiedTextAnim->StartCloseCallEffect(copiedTextAnim->ActiveText()->GetText());
    engine::Clipboard::SetText(source->GetText());
}

void CopyTextAnim::Describe(engine::Fields<CopyTextAnim>& fields) {
    fields("currentColor", &CopyTextAnim::currentColor)("moveUpValue", &CopyTextAnim::moveUpValue);
}

void CopyTextAnim::Awake() {
    activeText = GetObject().FindInChildren<engine::Text>(true);
    if (activeText) activeText->SetEnabled(false);
    // Every effect starts from and returns to this point, so repeated presses don't make the label
    // climb.
    initialLoc = GetObject().GetTransform().position;
}

void CopyTextAnim::StartCloseCallEffect(const std::string& text) {
    if (!activeText) return;
    // The rise runs on this component and the fade on its text, so both are stopped. Left running,
    // an old rise would pull against the new one, and the end of an old fade would hide the label
    // early.
    engine::Tweens::KillAll(*this);
    engine::Tweens::KillAll(*activeText);
    GetObject().SetPosition(initialLoc);
    activeText->SetEnabled(true);
    activeText->color = currentColor;
    activeText->SetText(text);
    // With a start at y = 100 and the default 60, the label rises to y = 160.
    tempVector = {initialLoc.x, initialLoc.y + static_cast<float>(moveUpValue)};
    engine::TweenPosition(*this, tempVector, kRiseSeconds, engine::Ease::Out);
    tempColor = currentColor.WithAlpha(0);
    // The fade does the tidying up because it lasts longer, 1.2 seconds against 1.0. If the rise
    // outlasted it, the rise would still be moving the label after its position was put back.
    engine::TweenColor(*activeText, tempColor, kFadeSeconds, engine::Ease::In).OnComplete([this] {
        GetObject().SetPosition(initialLoc);
        if (activeText) activeText->SetEnabled(false);
    });
}

void CopyToClipboard::CopyToClip(std::string_view s) {
    engine::Clipboard::SetText(s);
}

}  // namespace online
