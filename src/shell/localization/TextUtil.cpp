#include "TextUtil.h"

#include "engine/text/Localization.h"
#include "engine/text/Text.h"

namespace shell {

void TextUtil::SetText(engine::Text& textComponent, const std::string& text) {
    if (!engine::Localization::IsRightToLeft()) {
        textComponent.SetText(text);
        return;
    }
    textComponent.SetText(engine::Localization::FixRightToLeft(text, kRightToLeftLineLength));
}

}  // namespace shell
