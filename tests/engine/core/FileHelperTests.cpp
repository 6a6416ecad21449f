/*
 * Runs the file helpers against a real temporary folder and compares the tree that results, then
 * checks the path, URL, form and digest helpers on plain strings. Each fixture file contains its
 * own original path, so after a move or copy the listing shows both where a file is and where it
 * came from.
 */
#include "engine/core/io/FileHelper.h"
#include "engine/core/io/Helpers.h"
#include "engine/core/io/HttpExtensions.h"
#include "platform/base/Files.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TemporaryFolder.h"

using namespace BrellowEngine;
using namespace FileHelper;
using testing::UnorderedElementsAre;

namespace {

class FileHelperTest : public testing::Test {
protected:
    FileHelperTest()
    {
        for (const char* name : {"from/a", "from/sub/b", "to/a", "to/sub/c"})
            WriteTextFile(root / name, name);
    }

    /// "path=content" for every file below the folder.
    std::vector<std::string> Contents(const char* folder) const
    {
        std::vector<std::string> files;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root / folder)) {
            if (entry.is_regular_file())
                files.push_back(entry.path().lexically_relative(root / folder).string() + "=" + Files::Read(entry));
        }
        // Directory iteration has no fixed order, so callers compare the result with unordered
        // matchers.
        return files;
    }

    // Must be declared before root, which is initialised from it.
    TemporaryFolder temporary;
    const Path root = temporary.Path();
    LogCapture log;
};

} // namespace

TEST_F(FileHelperTest, MovingADirectoryNeverCostsFilesUnlessItReplacesThem)
{
    const auto before = Contents("");
    // The refused pairs are an absent source, a folder onto itself, the same folder spelled
    // differently, a folder onto its parent and a folder into its own child. Clearing the target
    // first would destroy the source in several of these.
    for (const auto& [from, to] :
         {std::pair{"missing", "to"}, {"to", "to"}, {"to/", "from/../to"}, {"to/sub", "to"}, {"to", "to/sub"}})
        EXPECT_FALSE(SafeMoveDirectory(root / from, root / to)) << from << " " << to;
    EXPECT_THAT(Contents(""), testing::UnorderedElementsAreArray(before));

    EXPECT_TRUE(SafeMoveDirectory(root / "from", root / "to"));
    // The target is replaced as a whole, not merged, so to/sub/c is gone.
    EXPECT_THAT(Contents(""), UnorderedElementsAre("to/a=from/a", "to/sub/b=from/sub/b"));
}

TEST_F(FileHelperTest, SingleFilesAreNeverOverwritten)
{
    EXPECT_FALSE(SafeCopyFile(root / "from/a", root / "to/a"));
    EXPECT_TRUE(SafeCopyFile(root / "from/a", root / "from/new"));
    // The existing to/a survives, and from/a stays behind instead of being lost. Subfolders follow
    // the rule for directories: to/sub is replaced, which is why to/sub/c no longer appears.
    SafeMoveDirectoryContents(root / "from", root / "to");
    EXPECT_THAT(Contents(""),
                UnorderedElementsAre("from/a=from/a", "to/a=to/a", "to/new=from/a", "to/sub/b=from/sub/b"));
    EXPECT_EQ(log.Lines().size(), 2u);
}

TEST_F(FileHelperTest, CopyingFiltersAndRenames)
{
    DirectoryCopy(root / "missing", root / "nothing", true);
    EXPECT_FALSE(std::filesystem::exists(root / "nothing"));
    // The callback gets the name by reference and may change it. The exchange sets it to "c" and
    // returns the old name, so b is accepted and lands over sub/c, while a is filtered out. Folder
    // names are not passed through it, since sub keeps its name.
    DirectoryCopy(root / "from", root / "to", true, [](std::string& name) { return std::exchange(name, "c") == "b"; });
    EXPECT_THAT(Contents("to"), UnorderedElementsAre("a=to/a", "sub/c=from/sub/b"));
}

TEST_F(FileHelperTest, FailuresAreAnsweredOrLogged)
{
    // Deleting a file that is already gone counts as success, but not when its folder is absent or
    // the path is a directory.
    EXPECT_TRUE(SafeDeleteFile(root / "to/missing"));
    EXPECT_FALSE(SafeDeleteFile(root / "missing/a") || SafeDeleteFile(root / "to"));
    EXPECT_FALSE(SafeDeleteDirectory(root / "to", false) || SafeDeleteDirectory(root / "missing", true));
    EXPECT_TRUE(SafeDeleteDirectory(root / "to", true));

    // An ordinary file stands where a folder would be needed, so the write can't succeed.
    EXPECT_FALSE(WriteTextFile(root / "from/a/below", "text"));
    EXPECT_EQ(log.Warnings().size(), 2u);
    EXPECT_ANY_THROW(ForEachLine(root / "missing", nullptr));
    EXPECT_TRUE(log.Has("Failed to read file: "));
}

TEST_F(FileHelperTest, LinesCanBeRemovedAndSkippedWhileWalking)
{
    // The literal is split because "d" is a hexadecimal digit and would otherwise become part of
    // the \xBF escape.
    WriteTextFile(root / "lines", "\xEF\xBB\xBF"
                                  "drop\r\nskip\rdrop\ndrop\nkeep\n");
    // The result is added to the normal step to the next line. After an erase, -1 revisits the
    // same index, where the following line now sits, and 1 jumps over a line. Here the first drop
    // goes, skip protects the second, the third goes and keep stays.
    const auto edit = [](std::vector<std::string>& lines, int index) {
        if (lines[index] != "drop")
            return lines[index] == "skip" ? 1 : 0;
        lines.erase(lines.begin() + index);
        return -1;
    };
    ForEachLine(root / "lines", edit, root / "new/lines");
    // The byte order mark is gone, all three kinds of line ending become \n, and the absent folder
    // is created.
    EXPECT_EQ(Files::Read(root / "new/lines"), "skip\ndrop\nkeep\n");
}

TEST(IoHelpers, MakePathsUrlsFormsAndDigests)
{
    // A rooted part discards what came before it, so "x" disappears, and empty parts add no
    // separator.
    EXPECT_EQ(CombinePaths({"x", "/a/", "", "b", "c", ""}), "/a/b/c");
    EXPECT_EQ(AddLocalFileUrlScheme("/data/x"), AddLocalFileUrlScheme("data/x"));
    EXPECT_EQ(AddLocalFileUrlScheme(""), "file:///");
    EXPECT_EQ(Extensions::HttpPost("http://localhost", {{"b", "1&2"}, {"a", ""}}).body, "b=1%262&a=");
    EXPECT_EQ(Helpers::CryptoHash("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}
