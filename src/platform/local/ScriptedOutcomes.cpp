/*
 * Keeps one outcome per service name in a map shared by the whole program. Get leaves the entry in
 * place, so an outcome repeats until Set replaces it or Clear removes it.
 */
#include "ScriptedOutcomes.h"

#include <map>

namespace local {

namespace {

std::map<std::string, std::string, std::less<>>& Outcomes() {
    static std::map<std::string, std::string, std::less<>> outcomes;
    return outcomes;
}

}  // namespace

void ScriptedOutcomes::Set(std::string_view service, std::string_view outcome) {
    Outcomes()[std::string(service)] = std::string(outcome);
}

std::string ScriptedOutcomes::Get(std::string_view service) {
    auto found = Outcomes().find(service);
    return found == Outcomes().end() ? std::string() : found->second;
}

void ScriptedOutcomes::Clear() {
    Outcomes().clear();
}

}  // namespace local
