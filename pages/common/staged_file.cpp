/*
 * Stages a received file in a fresh temporary folder beside its target. Commit renames the file
 * over the target, while Discard or the destructor removes the file and the folder. The order is
 * Begin, then writing to Path(), then Commit or Discard.
 */
#include "pages/common/staged_file.h"

#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <vector>

#include "pages/common/file_names.h"

const char* const FileNotWritableText = "The file cannot be written in its folder.";

StagedFile::~StagedFile() { Discard(); }

bool StagedFile::Begin(const std::string& target) {
    Discard();
    const std::string folder = FolderOf(target);
    const std::string name = FileNameOf(target);
    if (name.empty()) return false;
    // With folder "/home/u" and name "a.cfg", the pattern is "/home/u/.a.cfg.arriving-XXXXXX". A
    // folder of "/" gets no doubled slash, and an empty folder leaves the pattern relative.
    std::string pattern = (folder.empty() ? "" : folder == "/" ? "/" : folder + "/") + "." + name + ".arriving-XXXXXX";
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    // mkdtemp rewrites the six X's in place, so the buffer must be writable and null-terminated.
    if (::mkdtemp(buffer.data()) == nullptr) return false;
    target_ = target;
    folder_ = buffer.data();
    staged_ = folder_ + "/" + name;
    return true;
}

bool StagedFile::Commit() {
    // A staged path that is not a regular file is never moved. Because it lies beside the target,
    // rename replaces the target in one step.
    const bool moved = !folder_.empty() && IsRegularFile(staged_) &&
                       std::rename(staged_.c_str(), target_.c_str()) == 0;
    Discard();
    return moved;
}

void StagedFile::Discard() {
    if (folder_.empty()) return;
    ::unlink(staged_.c_str());
    ::rmdir(folder_.c_str());
    folder_.clear();
    staged_.clear();
    target_.clear();
}
