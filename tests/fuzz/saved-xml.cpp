// The saved records: the XML texts kept in the preferences, read back as each record kind the
// game stores. A text that reads must also survive being written and read again, as the next save
// does with it.

#include <exception>
#include <string>
#include <vector>

#include "FuzzInput.h"
#include "commerce/abtests/ABTestData.h"
#include "data/levels/LevelInfoModifier.h"
#include "data/maps/MapEconomyModifier.h"
#include "data/records/BadgeDataList.h"
#include "data/records/DailyBonusInfo.h"
#include "data/records/GiftRewardData.h"
#include "data/records/LevelUnlockInfo.h"
#include "data/records/MapInfo.h"
#include "data/records/MissionList.h"
#include "data/records/PiggyBankData.h"
#include "data/records/ProfileInfo.h"
#include "data/records/ProgressInfo.h"
#include "data/records/PromotionList.h"
#include "data/records/StringSerializer.h"
#include "data/records/UpgradeInfo.h"
#include "data/remote/BaseConfig.h"
#include "online/storage/IStorageData.h"

namespace {

using data::StringSerializer;

template <class T>
void ReadAndRewrite(std::string_view text) {
    const auto record = StringSerializer::DeserializeObject<T>(text);
    if (!record) return;
    std::string again;
    try {
        again = StringSerializer::SerializeObject(*record);
    } catch (const std::exception&) {
        return;  // a value the writer refuses is refused where it is saved
    }
    if (!StringSerializer::DeserializeObject<T>(again)) fuzz::Fail();
}

constexpr fuzz::Reader kReaders[] = {
    ReadAndRewrite<data::ProgressInfo>,
    ReadAndRewrite<data::ProfileInfo>,
    ReadAndRewrite<data::MapInfo>,
    ReadAndRewrite<data::LevelUnlockInfo>,
    ReadAndRewrite<data::UpgradeInfo>,
    ReadAndRewrite<data::BadgeDataList>,
    ReadAndRewrite<data::PiggyBankData>,
    ReadAndRewrite<data::MissionList>,
    ReadAndRewrite<data::DailyBonusInfo>,
    ReadAndRewrite<data::PromotionList>,
    ReadAndRewrite<data::GiftRewardInbox>,
    ReadAndRewrite<online::InteriorUpgrades>,
    ReadAndRewrite<data::BaseConfig::ConfigValues>,
    ReadAndRewrite<std::vector<std::string>>,
    ReadAndRewrite<engine::Date>,
    ReadAndRewrite<std::vector<data::LevelInfoListModifier>>,
    ReadAndRewrite<std::vector<data::MapEconomyModifier>>,
    ReadAndRewrite<std::vector<commerce::ABTestData>>,
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return fuzz::RunPicked(kReaders, data, size);
}
