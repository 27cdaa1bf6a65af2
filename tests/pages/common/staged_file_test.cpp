// A file received for the user beside the file it is to replace: it replaces
// it only on Commit, and a discarded one leaves the user's file and the
// folder as they were.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "pages/common/file_names.h"
#include "pages/common/staged_file.h"
#include "tests/support/temp_folder.h"

namespace {

std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

void Write(const std::string& path, const std::string& content) { std::ofstream(path, std::ios::binary) << content; }

using Names = std::vector<std::string>;

TEST(StagedFile, ArrivesBesideTheTargetUnderItsName) {
    support::TempFolder folder;
    const std::string target = folder.File("backup.dcf");
    StagedFile staged;
    ASSERT_TRUE(staged.Begin(target));
    EXPECT_EQ(FileNameOf(staged.Path()), "backup.dcf") << "the device is asked for the user's name";
    EXPECT_EQ(FolderOf(FolderOf(staged.Path())), folder.Path()) << "on the target's file system";
    EXPECT_NE(FolderOf(staged.Path()), folder.Path());
    Write(staged.Path(), "arrived");
    EXPECT_FALSE(IsRegularFile(target));
}

// Each way out, over an earlier file of that name or none: what the target
// holds afterwards, and that nothing else is left in the folder.
TEST(StagedFile, ReplacesTheUsersFileOnlyOnCommit) {
    struct Case {
        const char* label;
        bool earlier;   // a file of that name is there before
        bool arrived;   // the file arrived whole
        bool commit;    // else discarded
        bool committed; // what Commit says
        const char* left;  // the target afterwards, null: none
    };
    const Case cases[] = {
        {"commit over an earlier file", true, true, true, true, "arrived"},
        {"commit into a new name", false, true, true, true, "arrived"},
        {"discard over an earlier file", true, true, false, false, "earlier"},
        {"discard, no earlier file", false, true, false, false, nullptr},
        {"commit with nothing arrived", true, false, true, false, "earlier"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        support::TempFolder folder;
        const std::string target = folder.File("backup.dcf");
        if (c.earlier) Write(target, "earlier");
        StagedFile staged;
        ASSERT_TRUE(staged.Begin(target));
        if (c.arrived) Write(staged.Path(), "arrived");
        if (c.commit) EXPECT_EQ(staged.Commit(), c.committed);
        else staged.Discard();
        if (c.left != nullptr) {
            EXPECT_EQ(Read(target), c.left);
            EXPECT_EQ(folder.Entries(), Names{"backup.dcf"});
        } else {
            EXPECT_EQ(folder.Entries(), Names{});
        }
    }
}

TEST(StagedFile, OneDroppedUnfinishedLeavesNothing) {
    support::TempFolder folder;
    const std::string target = folder.File("backup.dcf");
    Write(target, "earlier");
    {
        StagedFile staged;
        ASSERT_TRUE(staged.Begin(target));
        Write(staged.Path(), "half");
        StagedFile again;
        ASSERT_TRUE(again.Begin(target));
        ASSERT_TRUE(staged.Begin(target)) << "a second begin drops the first";
        Write(staged.Path(), "half again");
    }
    EXPECT_EQ(Read(target), "earlier");
    EXPECT_EQ(folder.Entries(), Names{"backup.dcf"});
}

TEST(StagedFile, AFolderThatCannotBeWrittenIsSaidAtOnce) {
    support::TempFolder folder;
    StagedFile staged;
    EXPECT_FALSE(staged.Begin(folder.File("missing") + "/backup.dcf"));
    EXPECT_FALSE(staged.Begin(folder.Path() + "/"));
    EXPECT_FALSE(staged.Commit());
}

}  // namespace
