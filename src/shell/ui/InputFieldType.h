#pragma once
// Hands the input field of its object to whoever needs it.

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/ui/InputField.h"

namespace shell {

// Takes the input field on its object when it wakes.
class InputFieldType : public engine::Component {
public:
    static void Describe(engine::Fields<InputFieldType>&) {}

    engine::InputField* InputField() const { return inputField.Get(); }

protected:
    void Awake() override { inputField = GetObject().Get<engine::InputField>(); }

private:
    engine::Ref<engine::InputField> inputField;
};

}  // namespace shell
