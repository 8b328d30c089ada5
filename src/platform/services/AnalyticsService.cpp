#include "AnalyticsService.h"

namespace services {

namespace {

std::vector<std::unique_ptr<AnalyticsService>>& List() {
    static std::vector<std::unique_ptr<AnalyticsService>> services;
    return services;
}

}  // namespace

void AnalyticsServices::Add(std::unique_ptr<AnalyticsService> service) {
    List().push_back(std::move(service));
}

AnalyticsService* AnalyticsServices::Find(std::string_view name) {
    for (auto& service : List())
        if (service->Name() == name) return service.get();
    return nullptr;
}

size_t AnalyticsServices::Count() {
    return List().size();
}

void AnalyticsServices::Clear() {
    List().clear();
}

}  // namespace services
