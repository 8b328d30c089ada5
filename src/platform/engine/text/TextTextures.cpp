#include "TextTextures.h"

namespace engine {

namespace {

TextTextures::Create create;
TextTextures::Release release;

}  // namespace

void TextTextures::Set(Create newCreate, Release newRelease) {
    create = std::move(newCreate);
    release = std::move(newRelease);
}

bool TextTextures::Available() {
    return static_cast<bool>(create);
}

TextureId TextTextures::Make(const TextPixels& pixels) {
    return create ? create(pixels) : 0;
}

void TextTextures::Free(TextureId texture) {
    if (texture != 0 && release) release(texture);
}

}  // namespace engine
