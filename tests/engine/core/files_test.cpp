// Whole-file reads and crash-safe writes.
#include "engine/core/files.h"

#include <gmock/gmock.h>

#include <fstream>

#include "tests/engine/core/fixture.h"

namespace core_test {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

TEST(CoreFiles, WriteCreatesFoldersAndReplacesTheFileWhole) {
    temp_dir dir;
    // Neither "a" nor "b" exists yet, so the first write has to create both levels.
    fs::path file = dir.path() / "a" / "b" / "data.json";
    std::string error;
    ASSERT_TRUE(engine::write_file_atomic(file, "first", &error)) << error;
    ASSERT_TRUE(engine::write_file_atomic(file, "second, longer", &error)) << error;
    EXPECT_EQ(engine::read_file(file).value_or("?"), "second, longer");
    ASSERT_TRUE(engine::write_file_atomic(file, "", &error)) << error;
    // The fallback "?" tells a failed read from an empty file, which is a valid result here.
    EXPECT_EQ(engine::read_file(file).value_or("?"), "");
}

TEST(CoreFiles, AbandonedWriteKeepsTheOldFileAndLeavesNoTemporary) {
    temp_dir dir;
    fs::path file = dir.path() / "data.json";
    ASSERT_TRUE(engine::write_file_atomic(file, "old"));
    engine::write_options crash;
    // Returning false from this hook stops the write just before the new content takes the file's
    // place, which stands in for a crash at that moment.
    crash.before_rename = [] { return false; };
    std::string error;
    EXPECT_FALSE(engine::write_file_atomic(file, "new", &error, crash));
    EXPECT_EQ(error, "write of " + file.string() + " abandoned before rename");
    EXPECT_EQ(engine::read_file(file).value_or("?"), "old");
    // The temporary file would sit beside the target under its name plus ".tmp". An abandoned
    // write has to remove it.
    EXPECT_FALSE(fs::exists(dir.path() / "data.json.tmp"));
}

TEST(CoreFiles, BackupKeepsTheReplacedFile) {
    temp_dir dir;
    fs::path file = dir.path() / "data.json";
    engine::write_options keep;
    keep.backup_suffix = ".bak";
    ASSERT_TRUE(engine::write_file_atomic(file, "one", nullptr, keep));
    EXPECT_FALSE(fs::exists(dir.path() / "data.json.bak")) << "nothing to keep the first time";
    ASSERT_TRUE(engine::write_file_atomic(file, "two", nullptr, keep));
    ASSERT_TRUE(engine::write_file_atomic(file, "three", nullptr, keep));
    EXPECT_EQ(engine::read_file(file).value_or("?"), "three");
    // The backup holds only the version replaced last: writing "three" saved "two" over the
    // earlier copy of "one".
    EXPECT_EQ(engine::read_file(dir.path() / "data.json.bak").value_or("?"), "two");
}

TEST(CoreFiles, ReadsWholeFilesWhateverSizeTheyReport) {
    temp_dir dir;
    // Bytes of every value, past any buffer size, and a file of one byte.
    std::string big(300000, '\0');
    // 7 and 256 share no factor, so each run of 256 bytes holds every value once (0, 7, 14 and so
    // on). Zero bytes and line ends are among them, so a read that treats the content as text
    // would show up.
    for (std::size_t i = 0; i < big.size(); ++i) big[i] = static_cast<char>(i * 7 % 256);
    ASSERT_TRUE(engine::write_file_atomic(dir.path() / "big.bin", big));
    EXPECT_EQ(engine::read_file(dir.path() / "big.bin"), big);
    ASSERT_TRUE(engine::write_file_atomic(dir.path() / "one", "x"));
    EXPECT_EQ(engine::read_file(dir.path() / "one"), "x");
    // The kernel's files report a size of 0 and still have content (free memory is read from one).
    const auto status = engine::read_file("/proc/self/status");
    // An ASSERT, because the next line dereferences the result.
    ASSERT_TRUE(status);
    EXPECT_THAT(*status, HasSubstr("VmRSS:"));
}

TEST(CoreFiles, ErrorsNameTheFile) {
    temp_dir dir;
    std::string error;
    EXPECT_FALSE(engine::read_file(dir.path() / "none.json", &error));
    EXPECT_THAT(error, HasSubstr("cannot open " + (dir.path() / "none.json").string()));
    // The temporary stream closes at the end of this statement, so "plain" exists as a regular
    // file before the write below needs it to be a folder, which must fail.
    std::ofstream(dir.path() / "plain") << "x";
    EXPECT_FALSE(engine::write_file_atomic(dir.path() / "plain" / "inside.json", "x", &error));
    EXPECT_THAT(error, HasSubstr((dir.path() / "plain" / "inside.json").string()));
    EXPECT_FALSE(engine::read_file(dir.path(), &error)) << "a folder is not a file";
}

TEST(CoreFiles, DataFolderFollowsXdg) {
    const char* old = std::getenv("XDG_DATA_HOME");
    // Copied before setenv, which may invalidate the pointer. The pointer itself is used later
    // only to tell whether the variable was set at all.
    std::string saved = old ? old : "";
    ::setenv("XDG_DATA_HOME", "/tmp/xdg-test", 1);
    EXPECT_EQ(engine::default_data_folder(), fs::path("/tmp/xdg-test/mindbend"));
    // Later tests in this process see the same environment, so the old value is put back, or the
    // variable removed if there was none. The check above is an EXPECT, so a failure there still
    // reaches this step.
    if (old)
        ::setenv("XDG_DATA_HOME", saved.c_str(), 1);
    else
        ::unsetenv("XDG_DATA_HOME");
}

}  // namespace
}  // namespace core_test
