/*
 * Sends the program's message boxes, file dialogs and beep to the installed DialogService, or to
 * one QtDialogs made on first use when none is installed. SaveFileDialog loops: it asks the
 * service for a name, adds the default suffix, and asks before replacing an existing file. A No
 * answer opens the dialog again on the chosen name.
 */
#include "platform/ui/dialog_service.h"

#include <sys/stat.h>

#include "platform/os/ascii_case.h"
#include "platform/ui/application.h"
#include "platform/ui/qt_dialogs.h"

namespace ui {

namespace {

DialogService& DefaultService() {
    static QtDialogs service;
    return service;
}

DialogService* installed = nullptr;

// A directory of that name also counts as existing. Any failing stat counts as absent.
bool Exists(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0;
}

// Only '/' separates. A path without one is its own name, so "a/b.dcf" gives "b.dcf" and "b.dcf"
// gives "b.dcf".
std::string NameOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool EndsWithIgnoringCase(const std::string& text, const std::string& end) {
    return text.size() >= end.size() && os::EqualIgnoringCase(text.substr(text.size() - end.size()), end);
}

}  // namespace

const char* const ReplaceQuestionCaption = "Confirm Save As";

std::string ReplaceQuestion(const std::string& fileName) {
    return fileName + " already exists.\nDo you want to replace it?";
}

DialogService& Dialogs() { return installed != nullptr ? *installed : DefaultService(); }

DialogService* SetDialogService(DialogService* service) {
    DialogService* previous = installed;
    installed = service;
    return previous;
}

Answer MessageBox(const std::string& text, const std::string& caption, Buttons buttons, Icon icon) {
    return Dialogs().ShowMessageBox(caption, text, buttons, icon);
}

void ShowMessage(const std::string& text) {
    Application* app = Application::Instance();
    MessageBox(text, app != nullptr ? app->Title() : std::string(), Buttons::Ok, Icon::None);
}

bool OpenFileDialog(const FileDialogRequest& request, std::string& path) {
    return Dialogs().ChooseOpenFile(request, path);
}

std::string WithDefaultSuffix(const std::string& path, const std::string& suffix) {
    // Only the name is tested. "notes.DCF" with ".dcf" stays as it is, "notes" becomes
    // "notes.dcf", and "x.dcf/notes" still gets ".dcf".
    if (suffix.empty() || EndsWithIgnoringCase(NameOf(path), suffix)) return path;
    return path + suffix;
}

bool SaveFileDialog(const FileDialogRequest& request, std::string& path) {
    FileDialogRequest asked = request;
    for (;;) {
        std::string chosen;
        if (!Dialogs().ChooseSaveFile(asked, chosen)) return false;
        // The suffix comes from the original request. `asked` differs from it only in folder and
        // file name.
        chosen = WithDefaultSuffix(chosen, request.defaultSuffix);
        if (!Exists(chosen) ||
            MessageBox(ReplaceQuestion(NameOf(chosen)), ReplaceQuestionCaption, Buttons::YesNo, Icon::Warning) ==
                Answer::Yes) {
            path = chosen;
            return true;
        }
        // The next round offers the full path already chosen, with its suffix added, and no
        // separate initial folder.
        asked.initialFolder.clear();
        asked.fileName = chosen;
    }
}

void Beep() { Dialogs().Beep(); }

}  // namespace ui
