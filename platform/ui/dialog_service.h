#pragma once
// The services that talk to the user outside the program's own forms: message
// boxes, file open and save dialogs, and the beep. The program calls the free
// functions below; they go to the installed DialogService. The default one
// shows real Qt dialogs; tests install ScriptedDialogs, which records and
// answers instead.

#include <string>

namespace ui {

enum class Buttons { Ok, OkCancel, YesNo };
enum class Answer { Ok, Cancel, Yes, No };
enum class Icon { None, Information, Warning, Error, Question };

// Filter in the form "Description|*.ext;*.ex2|All files|*.*" (pairs of a
// description and patterns, separated by '|'). defaultSuffix (".dcf"), for a
// save dialog: the suffix a chosen name that does not end in it is given.
struct FileDialogRequest {
    std::string title;
    std::string filter;
    std::string initialFolder;
    std::string fileName;
    std::string defaultSuffix;
};

class DialogService {
public:
    virtual ~DialogService() = default;
    // Modal; returns the button the user chose (closing the box counts as
    // Cancel for OK-Cancel, No for Yes-No, Ok for a plain box).
    virtual Answer ShowMessageBox(const std::string& caption, const std::string& text,
                                  Buttons buttons, Icon icon) = 0;
    // True with the chosen path, false when the user cancelled. A save
    // dialog neither adds the default suffix nor asks about replacing a file
    // itself: SaveFileDialog does both, for the path really written.
    virtual bool ChooseOpenFile(const FileDialogRequest& request, std::string& path) = 0;
    virtual bool ChooseSaveFile(const FileDialogRequest& request, std::string& path) = 0;
    virtual void Beep() = 0;
};

// The installed service.
DialogService& Dialogs();
// Installs `service` (null: the default Qt one) and returns the one it
// replaces. The caller keeps ownership.
DialogService* SetDialogService(DialogService* service);

Answer MessageBox(const std::string& text, const std::string& caption,
                  Buttons buttons = Buttons::Ok, Icon icon = Icon::None);
// A plain box with an OK button, captioned with the application's title.
void ShowMessage(const std::string& text);
bool OpenFileDialog(const FileDialogRequest& request, std::string& path);
// The save dialog; the path it gives is the file that will be written: the
// chosen one with the request's default suffix unless its name ends in it
// (in any letter case). When that file exists, ReplaceQuestion asks (Yes or
// No); No opens the dialog again, on that name.
bool SaveFileDialog(const FileDialogRequest& request, std::string& path);
// The chosen path with the default suffix added unless its name ends in it.
std::string WithDefaultSuffix(const std::string& path, const std::string& suffix);
// The question before an existing file is replaced: its caption, and its
// text for the file's name.
extern const char* const ReplaceQuestionCaption;  // "Confirm Save As"
std::string ReplaceQuestion(const std::string& fileName);
void Beep();

}  // namespace ui
