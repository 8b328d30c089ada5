/*
 * Fetches a promoted game's picture in a routine and ties the texture's life to a shared owner.
 * Failures are logged and leave the picture as it was.
 */
#include "PromotionList.h"

#include "engine/core/Log.h"
#include "engine/render/Textures.h"
#include "services/WebService.h"

namespace data {

PromotedGamePicture::~PromotedGamePicture() {
    // An id whose texture is already gone is skipped.
    if (engine::Textures::Exists(texture)) engine::Textures::Destroy(texture);
}

engine::Routine PromotedGame::LoadGameImage() {
    if (!services::WebService::IsWebAddress(image)) {
        engine::Log::Info("PromotedGame: {} has no picture to download", package);
        co_return;
    }
    // Shared with the fetch, which fills it while this routine is suspended.
    auto answer = std::make_shared<services::WebService::Answer>();
    co_await services::WebService::Fetch(image, answer);
    if (answer->outcome != services::TaskOutcome::Completed) {
        engine::Log::Info("PromotedGame: the picture of {} could not be downloaded: {}", package, answer->bytesOrCause);
        co_return;
    }
    // Undecodable bytes end in a log line, not an exception for the awaiting caller.
    try {
        imageSprite =
            std::make_shared<const PromotedGamePicture>(engine::Textures::Decode(answer->bytesOrCause, image));
    } catch (const std::exception& error) {
        engine::Log::Info("PromotedGame: {}", error.what());
    }
}

}  // namespace data
