/*
 * Tries the files functions on real directories: the order of lookup, names that must be refused,
 * the record of misses, and saves that are cut off by a size limit or a kill. Sandbox has already
 * called files::setUp once, so a test that calls it again plays a new start of the program. That
 * call also clears away drafts of unfinished saves, which the last tests rely on.
 */
#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "engine/storage/sandbox.h"

namespace zuvo {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::SizeIs;

using Files = Sandbox;

TEST_F(Files, SearchPathsComeBeforeAssetRootsAndRootsKeepTheirOrder) {
    const std::string name = "Baby’s cot, red.png";
    put(root / "school" / name, "school");
    put(assets / name, "sample");
    put(assets / "fonts/a.ttf", "font");
    put(data / name, "stored");
    // The same name lies in both roots and in data. The first root wins, and the copy in data is
    // not preferred until data is made a search path.
    files::setUp({root / "school/", assets}, data);
    EXPECT_EQ(files::read(name), "school");

    files::setSearchPaths({data});
    EXPECT_EQ(files::read(name), "stored");
    EXPECT_EQ(files::read("fonts/a.ttf"), "font");

    // Setting up again drops the search paths, so the name leads to the assets once more, while a
    // full path into data still works.
    files::setUp({assets}, data);
    EXPECT_EQ(files::read(name), "sample");
    EXPECT_EQ(files::read((data / name).string()), "stored");
}

TEST_F(Files, NoNameLeadsOutsideOrToAnythingButAFile) {
    put(root / "private", "x");
    put(root / "data-other/private", "x");
    put(assets / "fonts/a.ttf", "x");
    // Opening a pipe for reading normally waits for a writer, so a lookup that simply opened it
    // would hang here.
    mkfifo((assets / "pipe").c_str(), 0600);
    // The capitals must fail even where the file system ignores case. "data-other" begins with the
    // same letters as the data folder, so comparing the start of the path as text would let it in.
    // The last name has 16 bytes with a zero after "fonts/a.ttf", where a C function would stop
    // and find the real font.
    const std::vector<std::string> names{"",
                                         "fonts",
                                         "pipe",
                                         "FONTS/A.TTF",
                                         "../private",
                                         "fonts/../../private",
                                         root / "private",
                                         root / "data-other/private",
                                         data / "../private",
                                         std::string("fonts/a.ttf\0.png", 16)};
    for (const auto& name : names) EXPECT_FALSE(files::exists(name)) << name;
    EXPECT_THAT(complaints, SizeIs(0));

    EXPECT_FALSE(files::writeAtomically("../private", "changed"));
    EXPECT_FALSE(files::remove("../private"));
    EXPECT_EQ(bytesOf(root / "private"), "x");
}

TEST_F(Files, AMissIsLoggedAndRecordedOnce) {
    EXPECT_FALSE(files::require("a.png"));
    EXPECT_FALSE(files::read("a.png"));
    EXPECT_THAT(files::missing(), ElementsAre("a.png"));
    EXPECT_THAT(complaints, SizeIs(1));
    files::forgetMissing();
    EXPECT_THAT(files::missing(), SizeIs(0));
}

TEST_F(Files, AnEmptyFileIsReadAndAHugeOneIsNot) {
    put(assets / "a", "");
    EXPECT_EQ(files::read("a"), "");
    // Growing the file by resizing it puts it one byte over the limit without writing out its
    // content.
    fs::resize_file(assets / "a", files::maxSize + 1);
    EXPECT_FALSE(files::read("a"));
    EXPECT_THAT(complaints, SizeIs(1));
}

TEST_F(Files, AWriteThatRunsOutOfRoomLeavesTheOldFileAndNothingElse) {
    ASSERT_TRUE(files::writeAtomically("progress", "old"));
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Just the soft limit is lowered, since an ordinary process cannot raise its hard limit again.
    const rlimit tight{100, usual.rlim_max};
    // Going over the limit raises this signal, which by default ends the process. Once it is
    // ignored, the write fails with an error that writeAtomically can report.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tight);
    const bool written = files::writeAtomically("progress", std::string(1000, 'n'));
    // The limit is lifted before the checks, so that it cannot cut off anything the test program
    // itself writes to a file.
    setrlimit(RLIMIT_FSIZE, &usual);

    EXPECT_FALSE(written);
    EXPECT_EQ(bytesOf(data / "progress"), "old");
    EXPECT_EQ(std::distance(fs::directory_iterator(data), {}), 1);
    EXPECT_THAT(complaints, SizeIs(1));
}

TEST_F(Files, AProcessKilledWhileItSavesLeavesTheOldOrTheNewFile) {
    // The two differ in length and in letter, so a file that is cut short or mixed equals neither.
    const std::string older(1 << 20, 'o');
    const std::string newer(2 << 20, 'n');
    ASSERT_TRUE(files::writeAtomically("progress", older));
    for (int round = 1; round <= 20; ++round) {
        const pid_t saver = fork();
        ASSERT_GE(saver, 0);
        // In the parent the condition is false from the start. The child saves the two texts in
        // turn, without end, until it is killed.
        for (bool flip = true; saver == 0; flip = !flip)
            files::writeAtomically("progress", flip ? newer : older);
        // The pause grows from 0.7 to 14 milliseconds, so the kill falls at different moments of a
        // save.
        usleep(round * 700);
        kill(saver, SIGKILL);
        waitpid(saver, nullptr, 0);
        const auto left = bytesOf(data / "progress");
        ASSERT_TRUE(left == older || left == newer) << left.size() << " bytes in round " << round;
    }
    // Killed savers may have left drafts behind. After a new start the saved file must be alone
    // again.
    files::setUp({assets}, data);
    EXPECT_EQ(std::distance(fs::directory_iterator(data), {}), 1);
}

TEST_F(Files, AStartRemovesWhatAnInterruptedSaveLeftAndNothingElse) {
    // Near misses of a draft's name: five or seven characters after the dash in place of six,
    // something in front, or a dot among the six.
    const std::vector<std::string> others{".saving-a1b2c", ".saving-a1b2c3d", "x.saving-a1b2c3",
                                          ".saving-a1.b2c", "progress"};
    for (const auto& name : others) put(data / name, "keep");
    put(data / ".saving-a1b2c3", "draft");
    put(data / ".saving-Zz09Q_", "draft");
    fs::create_directory(data / ".saving-folder");
    fs::create_symlink(data / "progress", data / ".saving-linked");
    // The draft of another window, which is saving right now.
    put(data / ".saving-b2c3d4", "live");
    // A flock belongs to the open file and not to the process, so this descriptor can stand for
    // another program's lock.
    const int writer = ::open((data / ".saving-b2c3d4").c_str(), O_RDWR | O_CLOEXEC);
    ASSERT_EQ(::flock(writer, LOCK_EX), 0);

    files::setUp({assets}, data);
    EXPECT_FALSE(fs::exists(data / ".saving-a1b2c3"));
    for (const auto& name : others) EXPECT_EQ(bytesOf(data / name), "keep") << name;
    EXPECT_TRUE(fs::exists(data / ".saving-Zz09Q_"));
    EXPECT_TRUE(fs::is_directory(data / ".saving-folder"));
    EXPECT_TRUE(fs::is_symlink(data / ".saving-linked"));
    EXPECT_EQ(bytesOf(data / ".saving-b2c3d4"), "live");

    ::close(writer);
    // Closing the descriptor gave up the lock, so the same draft now counts as abandoned.
    files::setUp({assets}, data);
    EXPECT_FALSE(fs::exists(data / ".saving-b2c3d4"));
}

TEST_F(Files, KeepingAsideNeverOverwritesAnEarlierCopy) {
    for (const auto* bytes : {"first", "second"}) {
        put(data / "progress", bytes);
        // The file is moved and not copied, which frees the name "progress" for the next round.
        // The second move finds ".damaged" taken and goes to "-2".
        ASSERT_TRUE(files::keepAside("progress"));
    }
    EXPECT_FALSE(fs::exists(data / "progress"));
    EXPECT_EQ(bytesOf(data / "progress.damaged"), "first");
    EXPECT_EQ(bytesOf(data / "progress.damaged-2"), "second");
}

}  // namespace
}  // namespace zuvo
