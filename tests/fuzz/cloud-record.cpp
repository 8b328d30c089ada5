// The cloud save record: the JSON object a signed-in player's save is kept as, read as it comes
// down from the cloud. A record that reads must also survive being uploaded and read again.

#include "FuzzInput.h"
#include "online/storage/FirebaseStorageService.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using online::FirebaseStorageService;
    fuzz::Quiet();
    const auto record = FirebaseStorageService::FromJson(fuzz::Whole(data, size));
    if (!record) return 0;
    if (!FirebaseStorageService::FromJson(FirebaseStorageService::ToJson(*record))) fuzz::Fail();
    return 0;
}
