#include "engine/host/desktop_host.h"

#include <chrono>
#include <optional>
#include <thread>

#include "engine/storage/sandbox.h"

namespace zuvo {
namespace {

namespace fs = std::filesystem;

// Sets an environment variable for as long as it lives.
class Variable {
public:
    Variable(const char* name, const std::string& value) : name_(name) {
        // Copied at once, since setenv may invalidate the pointer. It stays empty for an unset
        // variable, which the destructor then unsets again.
        if (const char* before = std::getenv(name)) before_ = before;
        setenv(name, value.c_str(), 1);
    }
    ~Variable() { before_ ? setenv(name_, before_->c_str(), 1) : unsetenv(name_); }

private:
    const char* name_;
    std::optional<std::string> before_;
};

class Desktop : public Sandbox {
protected:
    Desktop() {
        // The record is renamed into place only when complete, so a reader never sees half of it.
        // The full path to mv is needed because PATH names just this directory.
        put(opener, "#!/bin/sh\nprintf '[%s]' \"$@\" > \"$0.part\" && /bin/mv \"$0.part\" \"$0.got\"\n");
        fs::permissions(opener, fs::perms::owner_all);
    }

    // The arguments that the desktop's opener was given.
    std::string opened() {
        const fs::path record = opener.string() + ".got";
        // Gives up after some ten seconds.
        for (int tries = 0; tries < 2000 && !fs::exists(record); ++tries) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return bytesOf(record);
    }

    const fs::path opener = root / "xdg-open";
    const Variable path{"PATH", root};
    DesktopHost desktop{{}};
};

TEST_F(Desktop, OpensWebAddressesOnlyAndWithNoShellInBetween) {
    for (const auto* refused : {"", "--help", "file:///etc/passwd"}) desktop.openUrl(refused);
    EXPECT_EQ(complaints.size(), 3);
    // A shell would run the part in parentheses and split at the semicolon; one pair of brackets
    // shows one untouched argument.
    desktop.openUrl("https://example.org/?a=$(id); b");
    EXPECT_EQ(opened(), "[https://example.org/?a=$(id); b]");
}

TEST_F(Desktop, SharesAPictureFromTheWritableDirectory) {
    put(data / "ScreenShot.png", "picture");
    desktop.shareImage("../xdg-open");
    EXPECT_EQ(complaints.size(), 1);
    desktop.shareImage("ScreenShot.png");
    EXPECT_EQ(opened(), "[" + (data / "ScreenShot.png").string() + "]");
}

TEST_F(Desktop, TheWritableDirectoryFollowsXdg) {
    const Variable home("HOME", "/home/asha");
    // A relative path is passed over in favour of the home directory, as the XDG rules demand.
    const Variable relative("XDG_DATA_HOME", "relative");
    EXPECT_EQ(defaultWritableDirectory(), "/home/asha/.local/share/pelvoni-zuvo");
    const Variable absolute("XDG_DATA_HOME", "/data");
    EXPECT_EQ(defaultWritableDirectory(), "/data/pelvoni-zuvo");
}

}  // namespace
}  // namespace zuvo
