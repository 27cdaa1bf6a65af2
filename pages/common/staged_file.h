#pragma once
// A file a page receives for the user that replaces the user's file only once
// the whole operation has gone well. The file arrives in a private folder
// beside the target (same file system, same bare name, so the device is asked
// for the name the user chose); Commit moves it over the target, Discard (or
// the end of the object) removes it and the folder, and the user's file, an
// earlier one of that name included, stays as it was.
//
//   StagedFile staged;
//   if (!staged.Begin(target)) ... say FileNotWritableText
//   receive into staged.Path() ...
//   if (operation went well) ok = staged.Commit(); else staged.Discard();
//
// Every file a page receives for the user arrives so: the Configuration
// File save, the MAC ACL download, the View Log fetch.
//
// Paths are POSIX paths (file_names.h).

#include <string>

// What a page says when the file cannot be received where the user chose:
// the private folder cannot be made there, or the file cannot be moved over
// the target. "The file cannot be written in its folder."
extern const char* const FileNotWritableText;

class StagedFile {
public:
    StagedFile() = default;
    ~StagedFile();
    StagedFile(const StagedFile&) = delete;
    StagedFile& operator=(const StagedFile&) = delete;

    // Makes the private folder beside target (one staged before is
    // discarded); false when it cannot be made.
    bool Begin(const std::string& target);
    // Where the file is to arrive: the private folder and the target's name.
    const std::string& Path() const { return staged_; }
    // Moves the arrived file over the target; false (and the user's file as
    // it was) when no file arrived or it cannot be moved.
    bool Commit();
    // Removes what arrived and the private folder.
    void Discard();

private:
    std::string target_;
    std::string folder_;
    std::string staged_;
};
