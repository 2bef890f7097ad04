/*
 * Checks which settings and secrets survive a restart, a damaged file or a failed save. Setters
 * change the values in memory, save() writes them to preferences.plist in the data folder, and
 * load() replaces memory with what the file holds, so a second load() stands for a restart.
 * Secrets are tied to a key file in the same folder, and without that key a stored text cannot be
 * read.
 */
#include "engine/storage/preferences.h"

#include "engine/host/application.h"
#include "engine/host/runtime.h"
#include "engine/storage/sandbox.h"
#include "engine/storage/secret_store.h"

namespace zuvo {
namespace {

namespace fs = std::filesystem;

using Preferences = Sandbox;
using SecretStore = Sandbox;

TEST_F(Preferences, OnlyWhatWasSavedOutlivesARestart) {
    preferences::load();
    preferences::setBool("SoundStatus", true);
    preferences::setInt("RemainTimeLimit", 900);
    preferences::setFloat("DeviceVersionCode", 1.1F);
    preferences::setText("mydata", "{\"a\": \"<क>\"}\r\n");
    preferences::setText("UserId", "1");
    ASSERT_TRUE(preferences::save());
    preferences::erase("UserId");
    ASSERT_TRUE(preferences::save());
    // This comes after the last save, so the load below must bring back 900 and drop 899.
    preferences::setInt("RemainTimeLimit", 899);

    preferences::load();
    EXPECT_TRUE(preferences::getBool("SoundStatus"));
    EXPECT_EQ(preferences::getInt("RemainTimeLimit"), 900);
    EXPECT_EQ(preferences::getFloat("DeviceVersionCode"), 1.1F);
    EXPECT_EQ(preferences::getText("mydata"), "{\"a\": \"<क>\"}\r\n");
    EXPECT_EQ(preferences::getText("UserId"), "");
    EXPECT_TRUE(complaints.empty());
}

TEST_F(Preferences, ADamagedFileIsKeptAsideAndReadsAsAFirstLaunch) {
    // The key and its value are complete before the cut, yet the flag must read as false: nothing
    // is taken from a file that breaks off.
    const std::string cutShort = "<plist><dict><key>FirstTimeLaunch</key><true/>";
    put(data / "preferences.plist", cutShort);
    preferences::load();
    EXPECT_FALSE(preferences::getBool("FirstTimeLaunch"));
    EXPECT_EQ(bytesOf(data / "preferences.plist.damaged"), cutShort);
    EXPECT_EQ(complaints.size(), 1);
}

TEST_F(Preferences, AFailedSaveIsMadeUpForByTheNext) {
    preferences::load();
    preferences::setText("UserId", "1");
    // Removing works because the folder is still empty, as nothing has been saved yet.
    fs::remove(data);
    EXPECT_FALSE(preferences::save());
    fs::create_directory(data);
    // No setter runs between the two saves, so the failed one must leave the change marked as
    // unsaved, or this one would have nothing to write.
    EXPECT_TRUE(preferences::save());
    preferences::load();
    EXPECT_EQ(preferences::getText("UserId"), "1");
}

TEST_F(Preferences, GoingToTheBackgroundAndEndingBothSaveThem) {
    // The handlers do nothing, so whatever reaches the file was saved by the engine and not by the
    // application.
    struct Quiet : Application {
        void launch() override {}
        void enterBackground() override {}
        void enterForeground() override {}
    } app;
    {
        const Runtime runtime({{assets}, data, audio::Output::record});
        preferences::setText("UserId", "7");
        sendToBackground(app);
        EXPECT_THAT(bytesOf(data / "preferences.plist"), testing::HasSubstr("<string>7</string>"));
        // No save follows. The 8 must be written when the Runtime is destroyed at the end of this
        // block.
        preferences::setText("UserId", "8");
    }
    preferences::load();
    EXPECT_EQ(preferences::getText("UserId"), "8");
}

TEST_F(SecretStore, ASecretComesBackOnlyWithItsKeyWhichOnlyTheUserCanRead) {
    const auto stored = secret_store::protect("tiger lily");
    EXPECT_THAT(stored, testing::Not(testing::HasSubstr("tiger")));
    // The same secret gives a different text each time, so equal secrets cannot be told from their
    // stored forms.
    EXPECT_NE(secret_store::protect("tiger lily"), stored);
    EXPECT_EQ(secret_store::reveal(secret_store::protect("")), "");
    EXPECT_EQ(secret_store::reveal(stored), "tiger lily");
    EXPECT_EQ(fs::status(data / "secret.key").permissions(), fs::perms::owner_read | fs::perms::owner_write);

    // With the key file damaged, old texts are lost for good. The next protect() must still work,
    // and its text must be readable, though it does not bring the old ones back.
    put(data / "secret.key", "damaged");
    EXPECT_FALSE(secret_store::reveal(stored));
    EXPECT_EQ(secret_store::reveal(secret_store::protect("new")), "new");
    EXPECT_FALSE(secret_store::reveal(stored));
}

TEST_F(SecretStore, AnAlteredTextRevealsNothing) {
    auto altered = secret_store::protect("tiger lily");
    // The last character is sure to change: a 0 becomes 1, and anything else becomes 0.
    altered.back() = altered.back() == '0' ? '1' : '0';
    for (const auto& text :
         std::vector<std::string>{altered, "", "tiger lily", "file:", "file:00", "file:zz"}) {
        EXPECT_FALSE(secret_store::reveal(text)) << text;
    }
}

}  // namespace
}  // namespace zuvo
