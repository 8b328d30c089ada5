/*
 * Polls the time validator on every Update and writes the answer to an overlay label. Awake finds
 * the label and switches its object on, Start colours it, and Update refreshes the text; without a
 * label the component still keeps `connection` current.
 */
#include "InternetConnectionController.h"

#include "data/time/InternetTimeValidator.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/text/Text.h"

namespace online {

ENGINE_TYPE(InternetConnectionController);

namespace {

constexpr const char* kLabelPath = "Overlay/Connection";

}  // namespace

void InternetConnectionController::Describe(engine::Fields<InternetConnectionController>& fields) {
    fields("frameCountThreshold", &InternetConnectionController::frameCountThreshold)(
        "textColor", &InternetConnectionController::textColor)("fontSize", &InternetConnectionController::fontSize)(
        "connection", &InternetConnectionController::connection);
}

void InternetConnectionController::Awake() {
    engine::Scenes::KeepAcrossLoads(GetObject());
    engine::Object* found = GetObject().Find(kLabelPath);
    label = found ? found->Get<engine::Text>() : nullptr;
    if (found) found->SetActive(true);
}

void InternetConnectionController::Start() {
    // Forces full opacity, so a colour set with a low alpha cannot hide the label.
    textColor.a = 1;
    if (label) label->color = textColor;
    // Fills the text now, so the label does not wait for the first regular Update.
    Update();
}

void InternetConnectionController::Update() {
    connection = data::InternetTimeValidator::GetTheTime() ? kConnected : kDisconnected;
    if (label) label->SetText(connection);
}

}  // namespace online
