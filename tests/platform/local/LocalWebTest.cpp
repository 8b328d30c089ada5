#include <gtest/gtest.h>

#include <filesystem>

#include "../../engine/storage/TempFolder.h"
#include "local/LocalAndroidBridge.h"
#include "local/LocalWeb.h"

namespace {

TEST(LocalWebTest, OnlyWebAddressesOfFilesInsideTheWebFolderAreRead) {
    testing_support::TempFolder cloud("web");
    const std::string inside = cloud.Write("web/games.example/list.json", "{}");
    cloud.Write("secret.txt", "key");
    // The link leads from inside the web folder back to its parent, so "up/secret.txt" looks like
    // an inside path until links are followed.
    std::filesystem::create_directory_symlink(cloud.Path(), cloud.Path() / "web/games.example/up");
    local::LocalWeb web(cloud.Path().string());

    // Query and fragment are cut off before the file is looked up, and the scheme may be in
    // capitals. The expected path is made canonical because the temporary folder may itself lie
    // behind a symbolic link.
    EXPECT_EQ(web.FileOf("https://games.example/list.json?v=2#top"),
              std::filesystem::weakly_canonical(inside).string());
    EXPECT_EQ(web.FileOf("HTTP://games.example/list.json"), std::filesystem::weakly_canonical(inside).string());
    // Covers climbing out by "..", also in place of the host, leaving through the link, other
    // schemes, a missing host and a host without a file.
    for (const char* url :
         {"https://games.example/../secret.txt", "https://../secret.txt", "https://games.example/up/secret.txt",
          "file:///etc/passwd", "ftp://games.example/list.json", "https:///list.json", "javascript:alert(1)",
          "https://games.example"}) {
        SCOPED_TRACE(url);
        EXPECT_EQ(web.FileOf(url), "");
    }
}

TEST(LocalWebTest, ThePackageManagerKnowsTheGameAndTheInstalledApps) {
    testing_support::TempFolder data("device");
    local::LocalAndroidBridge bridge(data.Path().string());
    auto packages = bridge.GetStatic(services::AndroidBridge::kPlayerClass, "currentActivity")
                        ->Call("getApplicationContext")
                        ->Call("getPackageManager");
    // A missing package is reported by an exception, so catching it is the "no" answer. The same
    // package manager object is asked before and after Install and must notice the change.
    const auto installed = [&packages](const std::string& name) {
        try {
            packages->Call("getApplicationInfo", {name, 0});
            return true;
        } catch (const services::AndroidJavaException&) {
            return false;
        }
    };
    EXPECT_TRUE(installed("com.quorvex.grillmont"));
    EXPECT_FALSE(installed("com.example.farm"));
    local::LocalAndroidBridge::Install(data.Path().string(), "com.example.farm");
    EXPECT_TRUE(installed("com.example.farm"));
    // Names are compared whole: the beginning of an installed name doesn't count.
    EXPECT_FALSE(installed("com.example"));
    EXPECT_THROW(bridge.GetStatic("other.Player", "currentActivity"), services::AndroidJavaException);
}

}  // namespace
