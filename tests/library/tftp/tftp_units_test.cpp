// Status texts, the status record's count, request parsing, name
// confinement and the upload file.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include "library/tftp/served_path.h"
#include "library/tftp/tftp_msg.h"
#include "library/tftp/tftp_packet.h"
#include "library/tftp/tftp_status.h"
#include "library/tftp/upload_file.h"
#include "tests/library/tftp/tftp_test_files.h"
#include "tests/support/temp_folder.h"

namespace {

using namespace tftptest;
using support::TempFolder;

// Values just past each end of the known range (4, -1, -1100, -1115) give an empty text, not a
// neighbouring entry's text.
TEST(TftpStatusText, FollowsTheTableIndexRule) {
    const struct {
        int status;
        const char* text;
    } cases[] = {
        {3, "(VkTFTP) Success to transfer file."},
        {2, "(VkTFTP) File is transferring..."},
        {1, "(VkTFTP) A TFTP session is connected..."},
        {0, "(VkTFTP) A TFTP session is disconnected..."},
        {-1101, "(VkTFTP) Undefined error:"},
        {-1102, "(VkTFTP) File not found!"},
        {-1109, "(VkTFTP) Fail to open socket!Please check if the network is ready."},
        {-1111, "(VkTFTP) Socket is not ready!"},
        {-1113, "(VkTFTP) Timeout!"},
        {-1114, "(VkTFTP) Transfer has been canceled."},
        {4, ""},
        {-1, ""},
        {-1100, ""},
        {-1115, ""},
    };
    // Streaming the status names the failing case, since many expected texts are alike and some
    // are empty.
    for (const auto& c : cases) EXPECT_EQ(VkTFTPStatusText(c.status), c.text) << c.status;
}

// One transfer may pass 2 GiB: the count of the status record goes on past
// the largest 32-bit number.
TEST(TftpStatusRecord, CountsBytesPastTwoGibibytes) {
    VkTFTPMsg msg;
    // Starting at the largest signed 32-bit value makes the first addition carry past it:
    // 2147483647 + 512 = 2147484159, which a 32-bit count could not hold.
    msg.bytesTransferred = 2147483647;
    msg.bytesTransferred += 512;
    EXPECT_EQ(msg.bytesTransferred, 2147484159LL);
    // Adding 2^32 shows the bits above the low 32 are kept: 2147484159 + 4294967296 = 6442451455.
    msg.bytesTransferred += 4294967296LL;
    EXPECT_EQ(msg.bytesTransferred, 6442451455LL);
}

// Each datagram's length is given explicitly because the literals hold zero bytes, which would end
// a string built from a plain C literal.
TEST(TftpRequestParsing, ReadsNameAndModeWithinTheDatagram) {
    const struct {
        std::string datagram;
        bool accepted;
        uint16_t opcode;
        const char* fileName;
        const char* mode;
    } cases[] = {
        {std::string("\0\1fw.bin\0octet\0", 15), true, 1, "fw.bin", "octet"},
        {std::string("\0\2cfg.dcf\0netascii\0", 19), true, 2, "cfg.dcf", "netascii"},
        // Options after the mode are ignored.
        {std::string("\0\1f\0octet\0tsize\0" "0\0blksize\0" "512\0", 30), true, 1, "f", "octet"},
        {std::string("\0\1name-without-zero", 19), true, 1, "name-without-zero", ""},
        {std::string("\0\1f\0", 4), true, 1, "f", ""},
        {std::string("\0\1\0octet\0", 9), true, 1, "", "octet"},
        {std::string("\0\1f", 3), false, 0, "", ""},
        {std::string("\0\3f\0octet\0", 10), false, 0, "", ""},
        {std::string("\0\5\0\1\0", 5), false, 0, "", ""},
    };
    for (const auto& c : cases) {
        tftp::Request request;
        // ASSERT stops at the first mismatch before its fields are read; a rejected case checks
        // only the return value.
        ASSERT_EQ(tftp::ParseRequest(c.datagram, request), c.accepted) << c.fileName;
        if (!c.accepted) continue;
        EXPECT_EQ(request.opcode, c.opcode);
        EXPECT_EQ(request.fileName, c.fileName);
        EXPECT_EQ(request.mode, c.mode);
    }
}

// Dots inside or at the start of a name are allowed, while an empty name, . and .., either kind of
// slash, and a drive colon are all refused.
TEST(TftpServedNames, OnlyBareNamesReachTheFolder) {
    const struct {
        const char* name;
        bool bare;
    } cases[] = {
        {"firmware.bin", true}, {"LogFile.RD", true},  {".hidden", true},  {"a..b", true},
        {"", false},            {".", false},          {"..", false},      {"../x", false},
        {"/etc/hostname", false}, {"a/b", false},      {"a\\b", false},    {"C:x", false},
        {"c:\\boot.ini", false},
    };
    for (const auto& c : cases) EXPECT_EQ(tftp::IsBareFileName(c.name), c.bare) << c.name;
}

// A folder beside the served one whose name begins the same ("served" and
// "served-old") is outside it: a link in the served folder into it reaches
// nothing, for reading or writing, while a link to a file inside the served
// folder is served.
TEST(TftpServedNames, ASiblingWhoseNameBeginsTheSameIsOutside) {
    // The sibling's name begins with the served folder's name, so a containment check by string
    // prefix alone would place it inside.
    TempFolder root;
    const std::string served = root.File("served");
    const std::string sibling = root.File("served-old");
    ASSERT_EQ(::mkdir(served.c_str(), 0755), 0);
    ASSERT_EQ(::mkdir(sibling.c_str(), 0755), 0);
    WriteFile(served + "/own.txt", "own");
    WriteFile(sibling + "/secret.txt", "secret");
    ASSERT_EQ(::symlink("own.txt", (served + "/same").c_str()), 0);
    // The relative target leaves the served folder through .. and ends in the sibling, so only
    // where the link leads decides its case.
    ASSERT_EQ(::symlink("../served-old/secret.txt", (served + "/old").c_str()), 0);
    const struct {
        const char* name;
        bool readable;
        bool writable;
    } cases[] = {
        {"own.txt", true, true},
        {"same", true, true},
        {"new.txt", false, true},
        {"old", false, false},
        {"../served-old/secret.txt", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both lookups return the folder and name joined on success and an empty string on
        // refusal; new.txt is writable but not readable because it does not exist yet.
        EXPECT_EQ(tftp::ReadablePath(served, c.name), c.readable ? served + "/" + c.name : "");
        EXPECT_EQ(tftp::WritablePath(served, c.name), c.writable ? served + "/" + c.name : "");
    }
    // The secret file still holds its bytes after the writable lookups, which gave no path to it.
    EXPECT_EQ(ReadFile(sibling + "/secret.txt"), "secret");
}

TEST(TftpUploadFile, ReplacesTheTargetOnlyOnCommit) {
    TempFolder folder;
    std::string target = folder.File("cfg.dcf");
    WriteFile(target, "old");
    {
        // Open makes a temporary file beside the target and Write fills it, so the target keeps
        // "old" until Commit.
        tftp::UploadFile upload;
        ASSERT_TRUE(upload.Open(target));
        ASSERT_TRUE(upload.Write("new", 3));
        EXPECT_EQ(ReadFile(target), "old");
        EXPECT_EQ(folder.Entries().size(), 2u);  // the target and the temporary file
    }  // gone without Commit
    EXPECT_EQ(ReadFile(target), "old");
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"cfg.dcf"});

    tftp::UploadFile upload;
    ASSERT_TRUE(upload.Open(target));
    ASSERT_TRUE(upload.Write("new", 3));
    // Commit puts the written bytes in place of the target, so the folder again holds one entry,
    // now with "new".
    ASSERT_TRUE(upload.Commit());
    EXPECT_EQ(ReadFile(target), "new");
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"cfg.dcf"});
}

TEST(TftpUploadFile, CannotBeCreatedInAMissingFolder) {
    TempFolder folder;
    tftp::UploadFile upload;
    // Open fails when the target's folder does not exist, since the temporary file has nowhere to
    // be made.
    EXPECT_FALSE(upload.Open(folder.File("missing/cfg.dcf")));
}

}  // namespace
