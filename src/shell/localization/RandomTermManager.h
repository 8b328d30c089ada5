#pragma once
// Shows a term drawn at random from a list each time its object appears, such as a tip.

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/text/LocalizedText.h"

namespace shell {

// A designer's list of terms, kept as a data file.
struct TermNames {
    std::vector<engine::TermName> termNames;

    static void Describe(engine::Fields<TermNames>& fields) { fields("termNames", &TermNames::termNames); }

    const std::vector<engine::TermName>& GetTermNames() const { return termNames; }
    // One of the terms, each as likely; empty for an empty list.
    std::string GetRandomTermName() const;
};

// Beside a localised text: every time it is enabled it shows another term of its list.
class RandomTermManager : public engine::Component {
public:
    // The resource path of the term list, such as "Data/Common/LoadingTips".
    std::string termNamesHolder;

    static void Describe(engine::Fields<RandomTermManager>& fields) {
        fields("termNamesHolder", &RandomTermManager::termNamesHolder);
    }

protected:
    void Awake() override;
    void OnEnable() override;

private:
    engine::Ref<engine::LocalizedText> localize;
    TermNames terms;
};

}  // namespace shell
